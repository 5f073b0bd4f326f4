#pragma once

// The three windows over the fake toolkit, started from a fixture folder the
// way the program starts them; the test plays the user.

#include <memory>
#include <string>
#include <vector>

#include "FakeToolkit.h"
#include "support/ScriptedProgram.h"
#include "ui/common/WindowSet.h"
#include "ui/edit/EditWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/setup/SetupWindow.h"

namespace fendrel::testing {

class LogicFixture : public ::testing::Test, public ScriptedProgram<FakeToolkit> {
 protected:
  ~LogicFixture() override {
    Stop();
    toolkit.Flush();
  }

  FakeWindow& Window(const std::string& name) {
    FakeWindow* window = toolkit.Window(name);
    if (window == nullptr) throw std::logic_error("no window " + name);
    return *window;
  }
  FakeWindow& MainWin() { return Window("main"); }
  FakeWindow& SetupWin() { return Window("setup"); }
  FakeWindow& EditWin() { return Window("edit"); }
  template <typename T>
  T& In(const std::string& window, const std::string& control) {
    return Window(window).Fake<T>(control);
  }
  FakeDropList& Categories() { return In<FakeDropList>("main", "cat_combo"); }
  FakeDropList& Engines() { return In<FakeDropList>("main", "eng_combo"); }
  FakeKeywordBox& Keywords() { return In<FakeKeywordBox>("main", "Searchstring"); }
  FakePictureButton& Button(const std::string& name) {
    return In<FakePictureButton>("main", name);
  }
  FakeColumnList& List() { return In<FakeColumnList>("setup", "E_list"); }
  FakeChoiceBox& StartupBox() { return In<FakeChoiceBox>("setup", "total"); }
  FakeButton& SetupButton(const std::string& name) { return In<FakeButton>("setup", name); }
  FakeTextBox& Box(const std::string& name) { return In<FakeTextBox>("edit", name); }
  FakeButton& EditButton(const std::string& name) { return In<FakeButton>("edit", name); }

  // The user's ways through the windows.
  void OpenSetup() { ASSERT_TRUE(Button("setup_button").UserClick()); }
  void Done() { ASSERT_TRUE(SetupButton("Command4").UserClick()); }
  void ClickEdit() { ASSERT_TRUE(SetupButton("command3").UserClick()); }
  void ClickAdd() { ASSERT_TRUE(SetupButton("Command6").UserClick()); }
  void Ok() { ASSERT_TRUE(EditButton("Command1").UserClick()); }
  void Cancel() { ASSERT_TRUE(EditButton("Command3").UserClick()); }
  void TypeEntry(const EngineEntry& e) {
    Box("Text1").UserType(e.name);
    Box("Text2").UserType(e.category);
    Box("h_address").UserType(e.home);
    Box("a_address").UserType(e.advanced);
    Box("prefix_spec").UserType(e.prefix);
    Box("suffix_spec").UserType(e.suffix);
    Box("pic_path").UserType(e.logo);
  }
  std::vector<std::string> Column(int column) { return List().Column(column); }
};

}  // namespace fendrel::testing
