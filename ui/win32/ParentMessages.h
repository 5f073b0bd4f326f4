#pragma once

#include <windows.h>

namespace fendrel::ui::win32 {

// What controls tell their parent window (commands, notifications, colours,
// owner drawing) goes to one place, whichever window is their parent.
class ParentMessages {
 public:
  virtual ~ParentMessages() = default;
  // True when the message was one of those and `result` holds the answer.
  virtual bool FromControl(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) = 0;
};

}  // namespace fendrel::ui::win32
