#pragma once

#include "app/UserPrompt.h"

namespace fendrel::qt {

// The program's message boxes, shown by the toolkit and waited for.
class QtUserPrompt : public UserPrompt {
 public:
  Answer Show(const std::string& text, const std::string& title, Buttons buttons,
              Icon icon) override;
};

// Carriage returns, alone or before a line feed, become line breaks.
std::string PromptLines(const std::string& text);

}  // namespace fendrel::qt
