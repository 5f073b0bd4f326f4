#pragma once

#include "app/UserPrompt.h"

namespace fendrel::ui::win32 {

// The system's message box, owned by the program's active window, titled
// with the application's title when the caller names none.
class Win32UserPrompt : public UserPrompt {
 public:
  Answer Show(const std::string& text, const std::string& title, Buttons buttons,
              Icon icon) override;
};

// The caption the message box's second button takes when a failed save asks
// whether to try again.
inline constexpr const char* kQuitWithoutSaving = "Quit without saving";

}  // namespace fendrel::ui::win32
