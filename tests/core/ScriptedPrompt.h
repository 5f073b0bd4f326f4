#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/UserPrompt.h"

namespace fendrel::test {

// Answers message boxes from a queue (Ok when empty) and keeps what was shown.
class ScriptedPrompt : public UserPrompt {
 public:
  struct Shown {
    std::string text;
    std::string title;
    Buttons buttons;
    Icon icon;
  };

  Answer Show(const std::string& text, const std::string& title, Buttons buttons,
              Icon icon) override {
    shown.push_back({text, title, buttons, icon});
    if (answers.empty()) return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    const Answer next = answers.front();
    answers.pop_front();
    return next;
  }

  std::deque<Answer> answers;
  std::vector<Shown> shown;
};

}  // namespace fendrel::test
