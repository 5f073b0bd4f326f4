#pragma once

#include <string>

namespace fendrel {

// The modal message boxes of the program. The windows answer with the toolkit;
// tests script the answers and read what was asked.
class UserPrompt {
 public:
  enum class Buttons { Ok, YesNo, RetryQuit };
  enum class Icon { None, Critical };
  enum class Answer { Ok, Yes, No, Retry, Quit };

  virtual ~UserPrompt() = default;

  // Text lines may be joined by carriage returns; they are shown as line breaks.
  virtual Answer Show(const std::string& text, const std::string& title, Buttons buttons,
                      Icon icon) = 0;
};

inline constexpr const char* kAppTitle = "Fendrel";

}  // namespace fendrel
