#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/UserPrompt.h"

namespace fendrel::testing {

// Answers message boxes from a queue the test fills and keeps every box that
// was shown. A box with no answer queued for it fails the test: a test that
// expects a box says how the user answers it. The failing box is still
// answered (Ok, No or Quit, never Retry, so a failing save cannot loop).
class ScriptedPrompt : public UserPrompt {
 public:
  struct Asked {
    std::string text;
    std::string title;
    Buttons buttons;
    Icon icon;
  };

  void Queue(Answer answer) { answers_.push_back(answer); }

  Answer Show(const std::string& text, const std::string& title, Buttons buttons,
              Icon icon) override {
    asked.push_back({text, title, buttons, icon});
    if (on_show) on_show(asked.back());
    if (!answers_.empty()) {
      Answer answer = answers_.front();
      answers_.pop_front();
      return answer;
    }
    ADD_FAILURE() << "a message box the test did not expect: " << title << ": " << text;
    switch (buttons) {
      case Buttons::Ok:
        return Answer::Ok;
      case Buttons::YesNo:
        return Answer::No;
      case Buttons::RetryQuit:
        return Answer::Quit;
    }
    return Answer::Ok;
  }

  std::vector<Asked> asked;
  std::function<void(const Asked&)> on_show;  // runs while the "box" is up

 private:
  std::deque<Answer> answers_;
};

inline std::ostream& operator<<(std::ostream& out, const ScriptedPrompt::Asked& box) {
  return out << box.title << ": " << box.text;
}

}  // namespace fendrel::testing
