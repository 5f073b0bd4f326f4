/*
 * Gives the logic tests a running program over a fake toolkit, access to the controls of its
 * windows and short names for what a user does there. The type of a control name tells which
 * layout it belongs to, and so which window is searched; the control comes back as its fake, which
 * can be clicked, typed into and read. Windows are looked up anew at each call, so a window must
 * have been built before a helper reaches into it.
 */
#pragma once

// The three windows over the fake toolkit, started from a fixture folder the
// way the program starts them; the test plays the user.

#include <memory>
#include <string>
#include <vector>

#include "FakeToolkit.h"
#include "support/ScriptedProgram.h"
#include "ui/common/WindowSet.h"
#include "ui/edit/EditLayout.h"
#include "ui/edit/EditWindow.h"
#include "ui/main/MainLayout.h"
#include "ui/main/MainWindow.h"
#include "ui/setup/SetupLayout.h"
#include "ui/setup/SetupWindow.h"

namespace fendrel::testing {

class LogicFixture : public ::testing::Test, public ScriptedProgram<FakeToolkit> {
 protected:
  ~LogicFixture() override {
    // Flush completes the removal of closed windows, so it comes after Stop and takes what
    // stopping leaves behind.
    Stop();
    toolkit.Flush();
  }

  FakeWindow& Window(const std::string& name) {
    FakeWindow* window = toolkit.Window(name);
    // Throws where the toolkit gives null, so a helper used before its window is built or after it
    // is gone ends the test with the name. A test that expects no window asks toolkit.Window
    // itself.
    if (window == nullptr) throw std::logic_error("no window " + name);
    return *window;
  }
  FakeWindow& MainWin() { return Window("main"); }
  FakeWindow& SetupWin() { return Window("setup"); }
  FakeWindow& EditWin() { return Window("edit"); }
  // The fake behind a control name, in the window whose layout declares it.
  template <typename T, typename I>
  T& In(main_controls::Name<I> control) {
    return MainWin().Fake<T>(control);
  }
  template <typename T, typename I>
  T& In(setup_controls::Name<I> control) {
    return SetupWin().Fake<T>(control);
  }
  template <typename T, typename I>
  T& In(edit_controls::Name<I> control) {
    return EditWin().Fake<T>(control);
  }
  FakeDropList& Categories() { return In<FakeDropList>(main_controls::kCategories); }
  FakeDropList& Engines() { return In<FakeDropList>(main_controls::kEngines); }
  FakeKeywordBox& Keywords() { return In<FakeKeywordBox>(main_controls::kKeywords); }
  FakePictureButton& Button(main_controls::Name<ui::PictureButton> name) {
    return In<FakePictureButton>(name);
  }
  FakeColumnList& List() { return In<FakeColumnList>(setup_controls::kEngineList); }
  FakeChoiceBox& StartupBox() { return In<FakeChoiceBox>(setup_controls::kStartupBox); }
  FakeButton& SetupButton(setup_controls::Name<ui::Button> name) { return In<FakeButton>(name); }
  FakeTextBox& Box(edit_controls::Name<ui::TextBox> name) { return In<FakeTextBox>(name); }
  FakeButton& EditButton(edit_controls::Name<ui::Button> name) { return In<FakeButton>(name); }

  // The user's ways through the windows.
  void OpenSetup() { ASSERT_TRUE(Button(main_controls::kSetup).UserClick()); }
  // A failed ASSERT leaves only the helper it stands in; the failure is recorded and the test body
  // goes on with its next line.
  void Done() { ASSERT_TRUE(SetupButton(setup_controls::kDone).UserClick()); }
  void ClickEdit() { ASSERT_TRUE(SetupButton(setup_controls::kEdit).UserClick()); }
  void ClickAdd() { ASSERT_TRUE(SetupButton(setup_controls::kAdd).UserClick()); }
  void Ok() { ASSERT_TRUE(EditButton(edit_controls::kOk).UserClick()); }
  void Cancel() { ASSERT_TRUE(EditButton(edit_controls::kCancel).UserClick()); }
  // Types into the logo box too, so a path picked with Browse has to come after this call.
  void TypeEntry(const EngineEntry& e) {
    Box(edit_controls::kName).UserType(e.name);
    Box(edit_controls::kCategory).UserType(e.category);
    Box(edit_controls::kHome).UserType(e.home);
    Box(edit_controls::kAdvanced).UserType(e.advanced);
    Box(edit_controls::kPrefix).UserType(e.prefix);
    Box(edit_controls::kSuffix).UserType(e.suffix);
    Box(edit_controls::kLogoPath).UserType(e.logo);
  }
  std::vector<std::string> Column(int column) { return List().Column(column); }
};

}  // namespace fendrel::testing
