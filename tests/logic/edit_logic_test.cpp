// The editor's routines over the fake toolkit: activation by mode, accept
// with the duplicate test, cancel, the logo picker and the close command.

#include "LogicFixture.h"
#include "store/LogoPath.h"

namespace fendrel::testing {
namespace {

using Strings = std::vector<std::string>;

class EditLogic : public LogicFixture {};

TEST_F(EditLogic, OpensCaptionedAndFilledByMode) {
  folder.WriteLogo("a.bmp", {10, 20, 30});
  // The vector counts from 0 and the catalogue from 1: entries[1] is "Engine 2", the entry that
  // startup "2" selects and the editor opens.
  std::vector<EngineEntry> entries = NumberedEntries(2);
  entries[1].logo = "\\logo\\a.bmp";
  Start(ContentWith(entries, "2"));
  OpenSetup();
  ClickEdit();
  EXPECT_EQ(EditWin().Caption(), "Edit an entry");
  EXPECT_EQ(Box(edit_controls::kName).Text(), "Engine 2");
  EXPECT_EQ(Box(edit_controls::kPrefix).Text(), "http://s2.test/?q=");
  // The logo is stored relative to the program folder with a leading backslash; the box shows it
  // with the folder put in front.
  EXPECT_EQ(Box(edit_controls::kLogoPath).Text(), folder.Path() + "\\logo\\a.bmp");
  EXPECT_TRUE(In<FakeImage>(edit_controls::kLogo).HasPicture());
  // The setup window is disabled for as long as the editor is open, so Cancel has to come before
  // the click on Add below.
  EXPECT_FALSE(SetupWin().IsEnabled());
  EXPECT_TRUE(EditWin().IsActive());
  EXPECT_TRUE(Box(edit_controls::kName).HasFocus());
  Cancel();

  ClickAdd();
  EXPECT_EQ(EditWin().Caption(), "Add an entry");
  // The editor was filled with entry 2 a moment ago; Add must show none of its texts and no
  // picture.
  EXPECT_EQ(Box(edit_controls::kName).Text(), "");
  EXPECT_EQ(Box(edit_controls::kLogoPath).Text(), "");
  EXPECT_FALSE(In<FakeImage>(edit_controls::kLogo).HasPicture());
}

// A pair is refused only when name and category both match to the letter: another case, a trailing
// blank or another category makes it a new entry. Each row has its own folder, record and toolkit,
// because an accepted row adds an entry that the next row would otherwise be compared with.
TEST_F(EditLogic, DuplicateTestComparesNameAndCategoryExactly) {
  const struct {
    const char* name;
    const char* category;
    bool refused;
  } rows[] = {
      {"Atlas", "Web", true},   {"atlas", "Web", false}, {"Atlas ", "Web", false},
      {"Atlas", "News", false}, {"Other", "Web", false}, {"Atlas", "web", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.name) + "/" + row.category);
    FixtureFolder own;
    ProgramRecord own_record;
    ScriptedServices own_services(own_record);
    FakeToolkit kit(own_services.prompt, own_services.files);
    own.WriteIni(ContentWith({Entry("Atlas", "Web"), Entry("Beacon", "Web")}));
    // Start-up reads the settings from this folder, so the file is written and the folder set
    // before the windows start.
    own_record.ProgramDir = own.Path();
    {
      // The block ends the windows before the toolkit is flushed, the same order as Stop and Flush
      // in the fixture.
      WindowSet windows(own_record, kit, own_services.Get());
      windows.Main().Start(*registry);
      ASSERT_TRUE(kit.Window("main")->Fake<FakePictureButton>(main_controls::kSetup).UserClick());
      ASSERT_TRUE(kit.Window("setup")->Fake<FakeButton>(setup_controls::kAdd).UserClick());
      FakeWindow& edit = *kit.Window("edit");
      edit.Fake<FakeTextBox>(edit_controls::kName).UserType(row.name);
      edit.Fake<FakeTextBox>(edit_controls::kCategory).UserType(row.category);
      // The box is answered while the click on Ok is still running, so the answer has to be queued
      // first. An accepted row queues none, as no box may come up.
      if (row.refused) own_services.prompt.Queue(UserPrompt::Answer::Ok);
      ASSERT_TRUE(edit.Fake<FakeButton>(edit_controls::kOk).UserClick());
      EXPECT_EQ(edit.IsVisible(), row.refused);
      // The file holds two entries: a refused row leaves 2, an accepted one makes 3.
      EXPECT_EQ(own_record.Catalogue.EngineCount, row.refused ? 2 : 3);
      EXPECT_EQ(own_services.prompt.asked.size(), row.refused ? 1u : 0u);
    }
    kit.Flush();
  }
}

TEST_F(EditLogic, EditingWithoutChangesIsAcceptedAndRebuildsTheList) {
  // Entry 1 has neither name nor category and is the one edited. Accepting it unchanged shows that
  // the duplicate test does not count an entry as a duplicate of itself.
  Start(ContentWith({Entry("", ""), Entry("Beacon", "Web")}, "1"));
  OpenSetup();
  ClickEdit();
  Ok();
  EXPECT_TRUE(services.prompt.asked.empty());
  // An accepted Ok hides the editor but does not remove it at once; EditWin would throw if it were
  // gone.
  EXPECT_FALSE(EditWin().IsVisible());
  EXPECT_TRUE(SetupWin().IsActive());
  // A second empty pair is a duplicate of the first.
  ClickAdd();
  services.prompt.Queue(UserPrompt::Answer::Ok);
  Ok();
  ASSERT_EQ(services.prompt.asked.size(), 1u);
  const auto& box = services.prompt.asked[0];
  EXPECT_EQ(box.text, "Duplicate name/category detected.\r\r       Please Correct.");
  EXPECT_EQ(box.title, "ERROR");
  EXPECT_EQ(box.icon, UserPrompt::Icon::Critical);
  EXPECT_TRUE(EditWin().IsVisible());
}

TEST_F(EditLogic, DuplicateMessageLeavesEveryTextInPlaceAPickedPathIncluded) {
  const std::string logo = folder.WriteLogo("pick.bmp", {1, 2, 3});
  Start(ContentWith({Entry("Atlas", "Web")}));
  OpenSetup();
  ClickAdd();
  TypeEntry(Entry("Atlas", "Web", "h", "a", "p", "s"));
  // Picked after TypeEntry, which also writes the logo box and would replace the path.
  services.files.Queue(logo);
  ASSERT_TRUE(EditButton(edit_controls::kBrowse).UserClick());
  services.prompt.Queue(UserPrompt::Answer::Ok);
  Ok();
  EXPECT_EQ(Box(edit_controls::kName).Text(), "Atlas");
  EXPECT_EQ(Box(edit_controls::kSuffix).Text(), "s");
  EXPECT_EQ(Box(edit_controls::kLogoPath).Text(), logo);
  EXPECT_EQ(record.Catalogue.EngineCount, 1);
}

// Entries count from 1 and list rows from 0, so the new entry is number 13 in row 12. The startup
// box gains a thirteenth line but keeps "4": adding an entry moves the current one, not the
// startup choice. After Done the main window shows the current entry.
TEST_F(EditLogic, AddingToTwelveGivesTheCurrentSelectedThirteenth) {
  Start(ContentWith(NumberedEntries(12), "4"));
  OpenSetup();
  ClickAdd();
  TypeEntry(Entry("Thirteen", "Cat 13"));
  Ok();
  EXPECT_EQ(record.Catalogue.EngineCount, 13);
  EXPECT_EQ(record.Catalogue.CurrentEngine, 13);
  EXPECT_EQ(List().SelectedRow(), 12);
  EXPECT_EQ(StartupBox().Count(), 13);
  EXPECT_EQ(StartupBox().Text(), "4");
  Done();
  EXPECT_EQ(Engines().CurrentText(), "Thirteen");
}

TEST_F(EditLogic, CancelAndTheCloseCommandChangeNothingAndRebuildNothing) {
  Start(ContentWith(NumberedEntries(3), "1"));
  OpenSetup();
  List().UserClickHeader(2);
  // Row 1 holds entry 2 here. The selection must still be there after both rounds, which is how
  // the test sees that the list was left alone.
  List().UserSelectRow(1);
  for (bool by_command : {false, true}) {
    SCOPED_TRACE(by_command ? "close command" : "Cancel");
    ClickEdit();
    Box(edit_controls::kName).UserType("Changed");
    if (by_command) {
      EditWin().UserClose();
    } else {
      Cancel();
    }
    // After the close command the editor is gone only once the toolkit is flushed; without this
    // the check for a null window after the loop would fail.
    toolkit.Flush();
    EXPECT_EQ(record.Catalogue.Entry(2).name, "Engine 2");
    EXPECT_EQ(record.EditorMode, EditorMode::None);
    EXPECT_TRUE(SetupWin().IsEnabled());
    EXPECT_TRUE(SetupWin().IsActive());
    EXPECT_EQ(List().SelectedRow(), 1);
    EXPECT_EQ(record.Catalogue.CurrentEngine, 2);
  }
  EXPECT_EQ(toolkit.Window("edit"), nullptr);
  // This editor is a new one, as the close command removed the last, and it is filled from the
  // catalogue, not with the "Changed" typed before.
  ClickEdit();
  EXPECT_EQ(Box(edit_controls::kName).Text(), "Engine 2");
}

// The editor belongs to the setup window and goes with it when the close
// command destroys that window: the next Add builds a new editor over the new
// setup window, and no window is left disabled.
TEST_F(EditLogic, TheEditorComesBackAfterItsSetupWindowWasClosedByCommand) {
  Start(ContentWith(NumberedEntries(3), "1"));
  OpenSetup();
  // The editor must have been built once under the first setup window, or there would be nothing
  // to go with it.
  ClickAdd();
  Cancel();
  SetupWin().UserClose();
  toolkit.Flush();
  EXPECT_EQ(toolkit.Window("edit"), nullptr) << "gone with the setup window";
  EXPECT_TRUE(MainWin().IsEnabled());
  EXPECT_TRUE(MainWin().IsActive());

  OpenSetup();
  ClickAdd();
  EXPECT_TRUE(EditWin().IsVisible());
  EXPECT_TRUE(EditWin().IsActive());
  // SetupWin finds the setup window built by the second OpenSetup, so an editor still tied to the
  // first one would fail here.
  EXPECT_EQ(EditWin().Owner(), &SetupWin().Frame());
  EXPECT_EQ(EditWin().Caption(), "Add an entry");
  TypeEntry(Entry("Added", "Cat 1", "http://added.test/"));
  Ok();
  EXPECT_EQ(record.Catalogue.EngineCount, 4);
  EXPECT_TRUE(SetupWin().IsEnabled());
  EXPECT_TRUE(SetupWin().IsActive());
  Done();
  EXPECT_TRUE(MainWin().IsEnabled());
  EXPECT_TRUE(MainWin().IsActive());
}

TEST_F(EditLogic, LogoPickerDrivesTheDialogAndCancellingChangesNothing) {
  const std::string logo = folder.WriteLogo("pick.bmp", {1, 2, 3});
  folder.WriteFile(folder.Path() + "/logo/not-a-picture.bmp", "hello");
  Start(ContentWith(NumberedEntries(1)));
  OpenSetup();
  ClickEdit();
  // An empty optional is the user cancelling the file dialog.
  services.files.Queue(std::nullopt);
  ASSERT_TRUE(EditButton(edit_controls::kBrowse).UserClick());
  ASSERT_EQ(services.files.shown.size(), 1u);
  const auto& shown = services.files.shown[0];
  EXPECT_EQ(shown.initial_dir, folder.LogoDir());
  EXPECT_EQ(shown.filter, "*.bmp");
  EXPECT_EQ(shown.flags, 4);
  EXPECT_EQ(shown.title, "Choose Picture");
  EXPECT_EQ(shown.file_name, "*.bmp");
  EXPECT_EQ(Box(edit_controls::kLogoPath).Text(), "");

  services.files.Queue(logo);
  ASSERT_TRUE(EditButton(edit_controls::kBrowse).UserClick());
  EXPECT_EQ(Box(edit_controls::kLogoPath).Text(), logo);
  auto& preview = In<FakeImage>(edit_controls::kLogo);
  EXPECT_EQ(preview.PicturePath(), logo);
  // A file that is no picture: the path is taken, the preview stays.
  services.files.Queue(folder.Path() + "/logo/not-a-picture.bmp");
  ASSERT_TRUE(EditButton(edit_controls::kBrowse).UserClick());
  EXPECT_EQ(Box(edit_controls::kLogoPath).Text(), folder.Path() + "/logo/not-a-picture.bmp");
  EXPECT_EQ(preview.PicturePath(), logo);
  Cancel();
  // Picking only fills the controls of the editor; the entry keeps its empty logo because the
  // editor was cancelled.
  EXPECT_EQ(record.Catalogue.Entry(1).logo, "");
}

// The limit is tested at the click on Add, before an editor is built, so the user never fills in
// an entry that has no room.
TEST_F(EditLogic, AHundredAndFirstEntryIsRefused) {
  Start(ContentWith(NumberedEntries(100)));
  OpenSetup();
  services.prompt.Queue(UserPrompt::Answer::Ok);
  ASSERT_TRUE(SetupButton(setup_controls::kAdd).UserClick());
  ASSERT_EQ(services.prompt.asked.size(), 1u);
  EXPECT_EQ(services.prompt.asked[0].text,
            "The list of engines is full (100 entries).\rDelete an entry before adding a new one.");
  EXPECT_EQ(toolkit.Window("edit"), nullptr);
  EXPECT_EQ(record.Catalogue.EngineCount, 100);
}

TEST_F(EditLogic, OkWithNoResultPendingNeverClosesAsIfSaved) {
  Start(ContentWith(NumberedEntries(2)));
  OpenSetup();
  ClickEdit();
  Box(edit_controls::kName).UserType("Changed");
  // What the setup window's routine did when it ran too early.
  record.EditorMode = EditorMode::None;
  services.prompt.Queue(UserPrompt::Answer::Ok);
  // With the mode gone Ok has nowhere to put the texts. It must say so and stay open, as closing
  // would look like a successful save.
  Ok();
  EXPECT_TRUE(EditWin().IsVisible());
  EXPECT_EQ(record.Catalogue.Entry(1).name, "Engine 1");
  ASSERT_EQ(services.prompt.asked.size(), 1u);
  EXPECT_EQ(
      services.prompt.asked[0].text,
      "This entry can no longer be saved from here.\rPress Cancel, then open the entry again.");
}

TEST_F(EditLogic, HelpBarFollowsTheOptionAtEachOpeningAndNamesControls) {
  Start(ContentWith(NumberedEntries(1)));
  OpenSetup();
  ClickEdit();
  auto& bar = In<FakeLabel>(edit_controls::kHelpBar);
  EXPECT_TRUE(bar.IsVisible());
  EditWin().UserHover(edit_controls::kBrowse);
  EXPECT_EQ(bar.Text(), "Set Path to the Engine's Logo");
  EditWin().UserHover(edit_controls::kLogo);
  EXPECT_EQ(bar.Text(), "Engine Logo");
  // The panel has no help text of its own, so hovering over it clears the text of the control
  // before.
  EditWin().UserHover(edit_controls::kPanel);
  EXPECT_EQ(bar.Text(), "");
  Cancel();
  record.HelpBarsOn = 0;
  // The option was changed while the editor was closed and is applied at this opening. The label
  // found earlier is still the right one, because Cancel hides the editor and keeps it.
  ClickEdit();
  EXPECT_FALSE(bar.IsVisible());
}

}  // namespace
}  // namespace fendrel::testing
