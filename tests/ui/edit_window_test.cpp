/*
 * Drives the entry editor through its own widgets and checks what reaches the catalogue, the
 * engine list and the settings on disk. A test builds a Program over some settings, opens the
 * setup window, shows its engine list and then clicks Add or Edit, since the editor works for the
 * setup window. Type fills the boxes and Shown reads them back, both in the order that Boxes
 * gives. Answers to messages and file picks are queued before the click that asks for them. The
 * outcome is read from program.record, from the widgets, or from a second record loaded from the
 * same folder.
 */
#include <QLineEdit>

#include "SetupTestSupport.h"
#include "app/Settings.h"

namespace fendrel::testing {
namespace {

using Texts = std::vector<std::string>;

// Compared as a whole, so the two carriage returns and the run of blanks before the second
// sentence count as much as the words.
const char* const kDuplicateText = "Duplicate name/category detected.\r\r       Please Correct.";

// The order is that of the fields of EngineEntry: name, category, home, advanced, prefix, suffix,
// logo. Shown and Type match texts to boxes by position alone, so a box added or moved here has to
// be added or moved in both of them.
std::vector<QLineEdit*> Boxes(Program& program) {
  std::vector<QLineEdit*> boxes;
  for (const auto name : {edit_controls::kName, edit_controls::kCategory, edit_controls::kHome,
                          edit_controls::kAdvanced, edit_controls::kPrefix, edit_controls::kSuffix,
                          edit_controls::kLogoPath}) {
    boxes.push_back(program.Box(name));
  }
  return boxes;
}

// Reads what the boxes hold at this moment, whether or not it was accepted, as an entry that can
// be compared with one of the catalogue. The indexes 0 to 6 need Boxes to give seven boxes.
EngineEntry Shown(Program& program) {
  std::vector<std::string> t;
  for (QLineEdit* box : Boxes(program)) t.push_back(Utf8(box->text()));
  return EngineEntry{t[0], t[1], t[2], t[3], t[4], t[5], t[6]};
}

// Types the fields the way a user does, replacing what the boxes held.
void Type(Program& program, const EngineEntry& entry) {
  // Same order as Boxes: texts[i] goes into boxes[i], and the loop takes its bound from the boxes.
  const std::vector<std::string> texts = {entry.name,   entry.category, entry.home, entry.advanced,
                                          entry.prefix, entry.suffix,   entry.logo};
  const std::vector<QLineEdit*> boxes = Boxes(program);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Selecting and deleting first matters for empty fields: keyClicks sends no key for an empty
    // text, so without the Delete the old text would stay in the box.
    boxes[i]->selectAll();
    QTest::keyClick(boxes[i], Qt::Key_Delete);
    QTest::keyClicks(boxes[i], QString::fromStdString(texts[i]));
  }
}

// Takes one pixel for the whole picture, which must be at least 2 by 2 pixels for (1, 1) to lie
// inside it. An empty preview gives 0, which has no alpha and so differs from each opaque colour
// the tests expect.
QRgb PreviewColour(Program& program) {
  const QPixmap preview = program.Preview()->pixmap();
  return preview.isNull() ? 0 : preview.toImage().pixel(1, 1);
}

// One editor window is taken through both modes: first opened by Add, cancelled, then opened by
// Edit on the third entry.
TEST(EditWindow, IsBuiltAsDesignedAndCaptionedByMode) {
  Program program(ContentWith(NumberedEntries(3), "2"));
  program.OpenSetup();
  program.ShowEngines();
  program.ClickAdd();
  QWidget& edit = program.EditWidget();
  EXPECT_EQ(edit.objectName(), "edit");
  EXPECT_EQ(edit.windowTitle(), "Add an entry");
  EXPECT_EQ(edit.size(), QSize(315, 247));
  EXPECT_EQ(edit.windowType(), Qt::Dialog);
  // The title bar offers no way to close the window. The close command is still possible and has
  // its own test below.
  EXPECT_FALSE(edit.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(edit.windowFlags().testFlag(Qt::WindowSystemMenuHint));
  // Adding starts from blank boxes, although entry 2 is the one in use.
  EXPECT_EQ(Shown(program), EngineEntry{});
  EXPECT_TRUE(program.Preview()->pixmap().isNull());
  EXPECT_TRUE(program.Preview()->hasScaledContents());
  EXPECT_NE(program.Preview()->frameShape(), QFrame::NoFrame);
  // The names are typed by the control they stand for, so the lookup below also checks that each
  // one is a label.
  const std::vector<std::pair<edit_controls::Name<ui::Label>, const char*>> labels = {
      {edit_controls::kNameCaption, "Name:"},
      {edit_controls::kCategoryCaption, "Category:"},
      {edit_controls::kHomeCaption, "Main URL :"},
      {edit_controls::kAdvancedCaption, "Advanced URL :"},
      {edit_controls::kPrefixCaption, "Search Prefix :"},
      {edit_controls::kSuffixCaption, "Search Suffix :"},
      {edit_controls::kLogoPathCaption, "Search Logo :"}};
  for (const auto& [name, text] : labels) {
    EXPECT_EQ(Utf8(Child<QLabel>(&edit, name)->text()), text) << name.text;
  }
  EXPECT_EQ(program.EditButton(edit_controls::kBrowse)->text(), "..");
  EXPECT_EQ(program.EditButton(edit_controls::kOk)->text(), "OK");
  EXPECT_EQ(program.EditButton(edit_controls::kCancel)->text(), "Cancel");
  EXPECT_NE(Child<QFrame>(&edit, edit_controls::kPanel), nullptr);
  // Both windows below stay disabled while the editor is open, not just the setup window that
  // opened it.
  EXPECT_FALSE(program.SetupWidget().isEnabled());
  EXPECT_FALSE(program.MainWidget().isEnabled());

  // Enter and Escape are no buttons' keys: the editor stays as it is.
  Type(program, Entry("Typed", "Cat 1"));
  QTest::keyClick(program.Box(edit_controls::kName), Qt::Key_Return);
  QTest::keyClick(program.Box(edit_controls::kName), Qt::Key_Escape);
  EXPECT_TRUE(edit.isVisible());
  EXPECT_EQ(program.Box(edit_controls::kName)->text(), "Typed");
  // Return in a text box has added nothing: the three entries of the start are still the only
  // ones.
  EXPECT_EQ(program.record.Catalogue.EngineCount, 3);
  program.Cancel();

  // Rows count from 0 and entries from 1, so in the unsorted list row 2 is entry 3.
  program.ClickRow(2);
  program.ClickEdit();
  EXPECT_EQ(edit.windowTitle(), "Edit an entry");
  EXPECT_EQ(Shown(program), program.record.Catalogue.Entry(3));
}

TEST(EditWindow, EditingWithoutChangesIsAccepted) {
  Program program(ContentWith(NumberedEntries(4), "1"));
  program.OpenSetup();
  program.ShowEngines();
  // After a header click the row no longer tells the entry number, so the number is read from
  // CurrentEngine once the row is chosen.
  program.ClickHeader(1);
  program.ClickRow(1);
  const int current = program.record.Catalogue.CurrentEngine;
  const EngineEntry before = program.record.Catalogue.Entry(current);
  program.ClickEdit();
  program.Ok();
  EXPECT_TRUE(program.Prompt().asked.empty());
  EXPECT_FALSE(program.EditWidget().isVisible());
  EXPECT_TRUE(program.SetupWidget().isEnabled());
  EXPECT_EQ(program.record.EditorMode, EditorMode::None);
  // The duplicate test has to leave out the entry being edited, or its own name and category would
  // refuse it.
  EXPECT_EQ(program.record.Catalogue.Entry(current), before);
  EXPECT_EQ(program.SelectedId(), std::to_string(current));
  EXPECT_TRUE(program.List().Sorted());
}

// Each case starts from Atlas/Web as entry 1 and Zeta/News as entry 2. A result is refused only
// when both name and category equal those of another entry, letter case and blanks included:
// "Atlas " with Web goes in, Atlas with Web does not.
TEST(EditWindow, DuplicateTestComparesNameAndCategoryExactly) {
  struct Case {
    const char* what;
    int edit_entry;  // 0: add
    std::string name, category;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"same pair", 0, "Atlas", "Web", false},
      {"other letter case", 0, "atlas", "Web", true},
      {"category in other case", 0, "Atlas", "web", true},
      {"trailing blank", 0, "Atlas ", "Web", true},
      {"same name, other category", 0, "Atlas", "News", true},
      {"same category, other name", 0, "Borealis", "Web", true},
      {"second pair", 0, "Zeta", "News", false},
      {"edit into another's pair", 2, "Atlas", "Web", false},
      {"edit keeping its own pair", 2, "Zeta", "News", true},
      {"edit into a new pair", 1, "Atlas", "News", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Program program(ContentWith({Entry("Atlas", "Web"), Entry("Zeta", "News")}, "1"));
    program.OpenSetup();
    program.ShowEngines();
    if (c.edit_entry != 0) {
      // edit_entry counts from 1 and the rows from 0, so entry 2 is clicked as row 1.
      program.ClickRow(c.edit_entry - 1);
      program.ClickEdit();
    } else {
      program.ClickAdd();
    }
    // The address differs from those in the catalogue, so even the case that keeps its own pair
    // shows whether the new texts were stored.
    const EngineEntry typed = Entry(c.name, c.category, "http://typed.test/");
    Type(program, typed);
    // Queued for refused cases only. An accepted case must ask nothing, which the empty list of
    // questions confirms.
    if (!c.accepted) program.Prompt().Queue(UserPrompt::Answer::Ok);
    program.Ok();
    EngineCatalogue& catalogue = program.record.Catalogue;
    if (c.accepted) {
      EXPECT_TRUE(program.Prompt().asked.empty());
      EXPECT_FALSE(program.EditWidget().isVisible());
      // An edited entry keeps its number. An added one goes behind the two that are there and
      // becomes entry 3, and either way it is the current entry afterwards.
      const int number = c.edit_entry != 0 ? c.edit_entry : 3;
      EXPECT_EQ(catalogue.EngineCount, c.edit_entry != 0 ? 2 : 3);
      EXPECT_EQ(catalogue.Entry(number), typed);
      EXPECT_EQ(catalogue.CurrentEngine, number);
    } else {
      ASSERT_EQ(program.Prompt().asked.size(), 1u);
      const ScriptedPrompt::Asked& asked = program.Prompt().asked[0];
      EXPECT_EQ(asked.text, kDuplicateText);
      EXPECT_EQ(asked.title, "ERROR");
      EXPECT_EQ(asked.buttons, UserPrompt::Buttons::Ok);
      EXPECT_EQ(asked.icon, UserPrompt::Icon::Critical);
      // A refusal leaves the editor open over the disabled setup window, and both entries as they
      // were.
      EXPECT_TRUE(program.EditWidget().isVisible());
      EXPECT_FALSE(program.SetupWidget().isEnabled());
      EXPECT_EQ(catalogue.EngineCount, 2);
      EXPECT_EQ(catalogue.Entry(1), Entry("Atlas", "Web"));
      EXPECT_EQ(catalogue.Entry(2), Entry("Zeta", "News"));
    }
  }
}

// Blank fields get no special treatment: the first blank entry is stored as entry 3, and the
// second is refused because that one already holds the blank pair.
TEST(EditWindow, EmptyNameAndCategoryAreAPairLikeAnyOther) {
  Program program(ContentWith(NumberedEntries(2), "1"));
  program.OpenSetup();
  program.ShowEngines();
  program.ClickAdd();
  program.Ok();
  EXPECT_TRUE(program.Prompt().asked.empty());
  EXPECT_EQ(program.record.Catalogue.EngineCount, 3);
  // Stored as it was left, with all seven fields empty.
  EXPECT_EQ(program.record.Catalogue.Entry(3), EngineEntry{});
  program.ClickAdd();
  program.Prompt().Queue(UserPrompt::Answer::Ok);
  program.Ok();
  ASSERT_EQ(program.Prompt().asked.size(), 1u);
  EXPECT_EQ(program.Prompt().asked[0].text, kDuplicateText);
  EXPECT_EQ(program.record.Catalogue.EngineCount, 3);
}

TEST(EditWindow, DuplicateMessageLeavesEveryTextInPlaceAPickedPathIncluded) {
  Program program(ContentWith({Entry("Atlas", "Web")}, "1"));
  const std::string blue = program.folder.WriteLogo("blue.bmp", Colour{0, 0, 255});
  program.OpenSetup();
  program.ShowEngines();
  program.ClickAdd();
  // The logo is left out here, so Type empties that box and the path found in it later can only
  // come from the picker.
  const EngineEntry typed =
      Entry("Atlas", "Web", "http://h.test/", "http://a.test/", "http://s.test/?q=", "&x=1");
  Type(program, typed);
  // The answer must be waiting before the click, because the click shows the dialog and takes its
  // result.
  program.Files().Queue(blue);
  Program::Click(program.EditButton(edit_controls::kBrowse));
  ASSERT_EQ(program.Box(edit_controls::kLogoPath)->text().toStdString(), blue);
  ASSERT_EQ(PreviewColour(program), QColor(Qt::blue).rgb());

  program.Prompt().Queue(UserPrompt::Answer::Ok);
  program.Ok();
  ASSERT_EQ(program.Prompt().asked.size(), 1u);
  // What should be on show is the typed entry plus the picked path. The path never went through
  // Type, so it could be lost separately.
  EngineEntry expected = typed;
  expected.logo = blue;
  EXPECT_EQ(Shown(program), expected);
  EXPECT_EQ(PreviewColour(program), QColor(Qt::blue).rgb());
  // The mode must outlast the refusal, since the second OK below still has to know that it adds an
  // entry.
  EXPECT_EQ(program.record.EditorMode, EditorMode::Add);

  // Corrected, the same texts go in.
  program.Box(edit_controls::kCategory)->setText("Maps");
  // Atlas/Maps is no longer the pair of entry 1, so the entry is appended as number 2.
  program.Ok();
  expected.category = "Maps";
  EXPECT_EQ(program.record.Catalogue.Entry(2), expected);
}

TEST(EditWindow, AddingToTwelveGivesTheCurrentSelectedThirteenth) {
  Program program(ContentWith(NumberedEntries(12), "4"));
  program.OpenSetup();
  program.ShowEngines();
  QComboBox* total = program.StartupBox();
  total->lineEdit()->setText("9");  // typed only: an accepted result puts 4 back
  program.ClickAdd();
  // The advanced address is empty on purpose, so the reload at the end also covers an empty field
  // between filled ones.
  const EngineEntry typed =
      Entry("New one", "Fresh", "http://new.test/", "", "http://new.test/?q=");
  Type(program, typed);
  program.Ok();

  const EngineCatalogue& catalogue = program.record.Catalogue;
  EXPECT_EQ(catalogue.EngineCount, 13);
  EXPECT_EQ(catalogue.CurrentEngine, 13);
  EXPECT_EQ(catalogue.Entry(13), typed);
  EXPECT_EQ(program.SelectedId(), "13");
  // The list is unsorted here, so the new entry is the last row.
  EXPECT_EQ(program.Column(2).back(), "New one");
  // The start-up box offers one number for each entry, so it has to grow from 12 to 13 items.
  Texts numbers;
  for (int k = 1; k <= 13; ++k) numbers.push_back(std::to_string(k));
  EXPECT_EQ(program.StartupItems(), numbers);
  // The new entry becomes the current one but not the start-up one, which remains 4.
  EXPECT_EQ(total->currentText(), "4");
  EXPECT_EQ(program.record.EditorMode, EditorMode::None);

  // Closing the setup window brings the main window's two lists to the current entry, here the one
  // just added.
  program.Done();
  EXPECT_EQ(Child<QComboBox>(&program.MainWidget(), main_controls::kCategories)->currentText(),
            "Fresh");
  EXPECT_EQ(Child<QComboBox>(&program.MainWidget(), main_controls::kEngines)->currentText(),
            "New one");

  // Quit, start again: it is all there.
  program.Main().Shutdown();
  // A fresh record on the same folder shares no memory with the running program, so what it holds
  // was read from the settings that were written.
  ProgramRecord again;
  again.ProgramDir = program.folder.Path();
  LoadSettings(again);
  EXPECT_EQ(again.Catalogue.EngineCount, 13);
  EXPECT_EQ(again.Catalogue.Entry(13), typed);
  EXPECT_EQ(again.Catalogue.StartupEngine, "4");
}

TEST(EditWindow, BuildsACatalogueFromNothingThatTheNextStartFinds) {
  // The start-up number is 1 although there is no entry yet for it to name.
  Program program(ContentWith({}, "1"));
  program.OpenSetup();
  program.ShowEngines();
  const std::vector<EngineEntry> typed = {
      Entry("Atlas", "Maps", "http://atlas.test/", "http://atlas.test/adv",
            "http://atlas.test/?q=", "&l=en"),
      Entry("Zeta", "News", "http://zeta.test/", "", "http://zeta.test/s?", "")};
  for (const EngineEntry& entry : typed) {
    program.ClickAdd();
    Type(program, entry);
    program.Ok();
  }
  EXPECT_EQ(program.Column(2), (Texts{"Atlas", "Zeta"}));
  QComboBox* total = program.StartupBox();
  // The box gets the focus first, because the key is meant to step its selection as it would for a
  // user.
  total->setFocus();
  QTest::keyClick(total, Qt::Key_Down);  // from 1 to 2
  // The choice is in the record at once, before Done is clicked.
  EXPECT_EQ(program.record.Catalogue.StartupEngine, "2");
  program.Done();
  program.Main().Shutdown();

  ProgramRecord again;
  again.ProgramDir = program.folder.Path();
  LoadSettings(again);
  // Asserted, because the entries compared next exist only when the count is right.
  ASSERT_EQ(again.Catalogue.EngineCount, 2);
  EXPECT_EQ(again.Catalogue.Entry(1), typed[0]);
  EXPECT_EQ(again.Catalogue.Entry(2), typed[1]);
  EXPECT_EQ(again.Catalogue.StartupEngine, "2");
}

TEST(EditWindow, CancelAfterChangesChangesNothingAndRebuildsNothing) {
  Program program(ContentWith(NumberedEntries(5), "2"));
  program.OpenSetup();
  program.ShowEngines();
  // Sorting first means that a rebuild of the list could also show up as a lost selection.
  program.ClickHeader(2);
  program.ClickRow(3);
  const int current = program.record.Catalogue.CurrentEngine;
  // A copy of the whole catalogue, so that later changes to the record can't reach it.
  const EngineCatalogue before = program.record.Catalogue;
  // Typed into the start-up box: a rebuild would put the start-up number back.
  program.StartupBox()->lineEdit()->setText("9");

  program.ClickEdit();
  // All seven fields differ from the stored entry, so a single field written through in spite of
  // Cancel would be noticed.
  Type(program, Entry("Changed", "Changed", "x", "y", "z", "w", "v"));
  program.Cancel();
  program.ClickAdd();
  Type(program, Entry("Added", "Added"));
  program.Cancel();

  EXPECT_EQ(program.record.EditorMode, EditorMode::None);
  EXPECT_FALSE(program.EditWidget().isVisible());
  EXPECT_TRUE(program.SetupWidget().isEnabled());
  EXPECT_EQ(program.record.Catalogue.EngineCount, 5);
  EXPECT_EQ(program.record.Catalogue.CurrentEngine, current);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(program.record.Catalogue.Entry(n), before.Entry(n));
  EXPECT_EQ(program.StartupBox()->currentText(), "9");
  // The selection still names the entry chosen before both openings, so the cancelled Add has not
  // moved it.
  EXPECT_EQ(program.SelectedId(), std::to_string(current));

  // The next opening shows the entry as it is, not what was typed.
  program.ClickEdit();
  EXPECT_EQ(Shown(program), before.Entry(current));
}

TEST(EditWindow, LogoPickerDrivesTheDialogAndCancellingChangesNothing) {
  IniContent content = ContentWith(NumberedEntries(2), "1");
  Program program(content);
  const std::string red = program.folder.WriteLogo("red.bmp", Colour{255, 0, 0});
  // Set in the record after the program is built, because the picture is written into the
  // program's own folder, and before the editor opens and reads it.
  program.record.Catalogue.Slot(1).logo = red;
  program.OpenSetup();
  program.ShowEngines();
  program.ClickEdit();
  ASSERT_EQ(PreviewColour(program), QColor(Qt::red).rgb());

  // An empty optional stands for a dialog the user cancelled.
  program.Files().Queue(std::nullopt);
  Program::Click(program.EditButton(edit_controls::kBrowse));
  ASSERT_EQ(program.Files().shown.size(), 1u);
  const ScriptedFileDialog::Shown& shown = program.Files().shown[0];
  // The dialog starts in the logo folder with a pattern for a file name, not with the path the
  // entry already has.
  EXPECT_EQ(shown.initial_dir, program.folder.LogoDir());
  EXPECT_EQ(shown.filter, "*.bmp");
  EXPECT_EQ(shown.flags, 4);
  EXPECT_EQ(shown.title, "Choose Picture");
  EXPECT_EQ(shown.file_name, "*.bmp");
  EXPECT_EQ(program.Box(edit_controls::kLogoPath)->text().toStdString(), red);
  EXPECT_EQ(PreviewColour(program), QColor(Qt::red).rgb());

  // A file that is no picture: its path goes in, the preview stays.
  const std::string text_file = program.folder.Path() + "/logo/notes.bmp";
  // The name ends in .bmp but the content is no picture, so it matches the filter and fails only
  // when it is loaded.
  FixtureFolder::WriteFile(text_file, "not a bitmap");
  program.Files().Queue(text_file);
  Program::Click(program.EditButton(edit_controls::kBrowse));
  EXPECT_EQ(program.Box(edit_controls::kLogoPath)->text().toStdString(), text_file);
  EXPECT_EQ(PreviewColour(program), QColor(Qt::red).rgb());
  EXPECT_EQ(program.Files().shown.back().file_name, "*.bmp") << "each showing starts anew";

  // A picked picture: absolute path, preview shown; Cancel drops it.
  const std::string green = program.folder.WriteLogo("green.bmp", Colour{0, 255, 0});
  program.Files().Queue(green);
  Program::Click(program.EditButton(edit_controls::kBrowse));
  EXPECT_EQ(program.Box(edit_controls::kLogoPath)->text().toStdString(), green);
  EXPECT_TRUE(std::filesystem::path(green).is_absolute());
  EXPECT_EQ(PreviewColour(program), QColor(Qt::green).rgb());
  program.Cancel();
  // The picks changed the box and the preview only. The entry still names the red logo, as nothing
  // was accepted.
  EXPECT_EQ(program.record.Catalogue.Entry(1).logo, red);
}

// The three entries stand for the three cases: a logo that loads, a path with no file behind it,
// and no path. A failed load leaves the old picture, while an empty path clears it.
TEST(EditWindow, LogoThatDoesNotLoadKeepsThePreviewLastShown) {
  Program program(ContentWith(NumberedEntries(3), "1"));
  program.record.Catalogue.Slot(1).logo = program.folder.WriteLogo("red.bmp", Colour{255, 0, 0});
  program.record.Catalogue.Slot(2).logo = program.folder.Path() + "/logo/missing.bmp";
  program.OpenSetup();
  program.ShowEngines();
  program.ClickEdit();
  EXPECT_EQ(PreviewColour(program), QColor(Qt::red).rgb());
  program.Ok();
  program.ClickRow(1);
  program.ClickEdit();
  // The box shows the path of entry 2 while the preview still holds the picture of entry 1, so the
  // two can disagree.
  EXPECT_EQ(program.Box(edit_controls::kLogoPath)->text().toStdString(),
            program.record.Catalogue.Entry(2).logo);
  EXPECT_EQ(PreviewColour(program), QColor(Qt::red).rgb());
  program.Cancel();
  program.ClickRow(2);  // no logo at all: an empty preview
  program.ClickEdit();
  EXPECT_TRUE(program.Preview()->pixmap().isNull());
}

TEST(EditWindow, PreviewReadsLogoPathsWrittenWithBackslashes) {
  // A shipped settings file names its logos as "\\logo\\name.bmp".
  IniContent content = ContentWith(NumberedEntries(1), "1");
  content.entries[0].logo = "\\logo\\red.bmp";
  Program program(content);
  program.folder.WriteLogo("red.bmp", Colour{255, 0, 0});
  // The catalogue puts the program folder in front and keeps the backslashes as written, so it is
  // left to the preview to open such a path.
  ASSERT_EQ(program.record.Catalogue.Entry(1).logo, program.folder.Path() + "\\logo\\red.bmp");
  program.OpenSetup();
  program.ShowEngines();
  program.ClickEdit();
  EXPECT_EQ(PreviewColour(program), QColor(Qt::red).rgb());
}

// The limit of 100 is tested at two moments: when Add is clicked, where no editor opens, and at
// OK, where an open editor stays.
TEST(EditWindow, AHundredAndFirstEntryIsRefused) {
  Program program(ContentWith(NumberedEntries(100), "1"));
  program.OpenSetup();
  program.ShowEngines();
  program.Prompt().Queue(UserPrompt::Answer::Ok);
  program.ClickAdd();
  ASSERT_EQ(program.Prompt().asked.size(), 1u);
  // Only one word of the message is looked for, so the rest of its wording is free to change.
  EXPECT_NE(program.Prompt().asked[0].text.find("full"), std::string::npos);
  EXPECT_EQ(program.Prompt().asked[0].icon, UserPrompt::Icon::Critical);
  // HasEdit comes first, so the widget is asked for only when there is an editor.
  EXPECT_FALSE(program.Windows().HasEdit() && program.EditWidget().isVisible());
  EXPECT_EQ(program.record.EditorMode, EditorMode::None);
  EXPECT_TRUE(program.SetupWidget().isEnabled());
  EXPECT_EQ(program.record.Catalogue.EngineCount, 100);

  // Checked again at OK: the catalogue filled up while the editor was open.
  program.Prompt().asked.clear();
  // Row 99 is entry 100. Deleting it makes room for one, so that Add opens the editor again.
  program.ClickRow(99);
  program.Prompt().Queue(UserPrompt::Answer::Yes);
  program.ClickDelete();
  ASSERT_EQ(program.record.Catalogue.EngineCount, 99);
  program.ClickAdd();
  ASSERT_TRUE(program.EditWidget().isVisible());
  Type(program, Entry("Late", "Late"));
  // Takes the last free place behind the editor's back: 99 entries become 100 while the typed one
  // still waits for OK.
  ASSERT_TRUE(program.record.Catalogue.AppendEntry(Entry("Other", "Other")));
  program.Prompt().Queue(UserPrompt::Answer::Ok);
  program.Ok();
  EXPECT_NE(program.Prompt().asked.back().text.find("full"), std::string::npos);
  EXPECT_EQ(program.record.Catalogue.EngineCount, 100);
  // The last place belongs to the entry that came first, and the late one has not overwritten it.
  EXPECT_EQ(program.record.Catalogue.Entry(100), Entry("Other", "Other"));
  EXPECT_TRUE(program.EditWidget().isVisible()) << "the typed texts are not lost";
}

TEST(EditWindow, EditingAnEntryThatIsGoneTouchesNoOther) {
  Program program(ContentWith(NumberedEntries(3), "2"));
  program.OpenSetup();
  program.ShowEngines();
  program.ClickEdit();
  Type(program, Entry("Changed", "Changed"));
  // OK writes to the current entry, and 7 lies outside 1 to 3. The result must be a message, not a
  // write to some other entry.
  program.record.Catalogue.CurrentEngine = 7;  // names no entry any more
  program.Prompt().Queue(UserPrompt::Answer::Ok);
  program.Ok();
  ASSERT_FALSE(program.Prompt().asked.empty());
  EXPECT_EQ(program.Prompt().asked.back().text, "Please select an entry first.");
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(program.record.Catalogue.Entry(n), NumberedEntries(3)[n - 1]);
  }
  EXPECT_EQ(program.record.Catalogue.EngineCount, 3);
}

// Entry numbers follow the order of adding and rows follow the sort, so the two part ways here,
// and the selection has to follow the number.
TEST(EditWindow, AHeaderSortSurvivesAddAndEditWithTheRowWhereTheSortPutsIt) {
  Program program(
      ContentWith({Entry("Delta", "Web"), Entry("Alpha", "News"), Entry("Echo", "Books")}, "1"));
  program.OpenSetup();
  program.ShowEngines();
  program.ClickHeader(2);  // by name
  ASSERT_EQ(program.Column(2), (Texts{"Alpha", "Delta", "Echo"}));

  program.ClickAdd();
  Type(program, Entry("Charlie", "Web"));
  program.Ok();
  EXPECT_EQ(program.Column(2), (Texts{"Alpha", "Charlie", "Delta", "Echo"}));
  // The numbers beside the names: Alpha is entry 2, Charlie the new 4, Delta 1 and Echo 3.
  EXPECT_EQ(program.Column(0), (Texts{"2", "4", "1", "3"}));
  EXPECT_EQ(program.SelectedId(), "4");

  // Renaming moves the entry to its new place, still selected.
  program.ClickRow(0);  // Alpha, entry 2
  program.ClickEdit();
  Type(program, Entry("Foxtrot", "News"));
  program.Ok();
  // The renamed entry goes from the first row to the last and keeps number 2, so a selection kept
  // by row would now be on Charlie.
  EXPECT_EQ(program.Column(2), (Texts{"Charlie", "Delta", "Echo", "Foxtrot"}));
  EXPECT_EQ(program.SelectedId(), "2");
  EXPECT_TRUE(program.List().Sorted());
}

TEST(EditWindow, OkWithNoResultPendingSaysSoAndKeepsTheTexts) {
  Program program(ContentWith(NumberedEntries(3), "2"));
  program.OpenSetup();
  program.ShowEngines();
  program.ClickEdit();
  Type(program, Entry("Changed", "Cat 2"));
  // The mode is what tells OK whether to add or to edit. Without it there is no place for the
  // texts to go.
  program.record.EditorMode = EditorMode::None;  // whatever reset it, nothing is pending now
  program.Prompt().Queue(UserPrompt::Answer::Ok);
  Program::Click(program.EditButton(edit_controls::kOk));
  ASSERT_EQ(program.Prompt().asked.size(), 1u);
  EXPECT_EQ(program.Prompt().asked[0].buttons, UserPrompt::Buttons::Ok);
  EXPECT_TRUE(program.EditWidget().isVisible()) << "never closes as if it had saved";
  EXPECT_EQ(program.Box(edit_controls::kName)->text(), "Changed");
  EXPECT_EQ(program.record.Catalogue.Entry(2), NumberedEntries(3)[1]);
  EXPECT_EQ(program.record.Catalogue.EngineCount, 3);
  // Cancel needs no pending mode: it still closes the editor's work and enables the setup window.
  program.Cancel();
  EXPECT_TRUE(program.SetupWidget().isEnabled());
}

// The same key does nothing in a text box, as the first test shows. It works here because the
// button itself has the focus.
TEST(EditWindow, EnterOnAFocusedButtonClicksIt) {
  Program program(ContentWith(NumberedEntries(3), "2"));
  program.OpenSetup();
  program.ShowEngines();
  program.ClickEdit();
  Type(program, Entry("Renamed", "Cat 2"));
  QAbstractButton* ok = program.EditButton(edit_controls::kOk);
  ok->setFocus();
  QTest::keyClick(ok, Qt::Key_Return);
  EXPECT_FALSE(program.EditWidget().isVisible());
  EXPECT_EQ(program.record.Catalogue.Entry(2).name, "Renamed");
  // The setup window must be active again before its button is given the focus and a key.
  ASSERT_TRUE(WaitFocus(program.SetupWidget()));
  QAbstractButton* done = program.SetupButton(setup_controls::kDone);
  done->setFocus();
  // Key_Enter is the one on the keypad and Key_Return the main one, so between them the two
  // buttons cover both keys.
  QTest::keyClick(done, Qt::Key_Enter);
  EXPECT_FALSE(program.SetupWidget().isVisible());
}

TEST(EditWindow, CloseCommandEqualsCancel) {
  Program program(ContentWith(NumberedEntries(3), "2"));
  program.OpenSetup();
  program.ShowEngines();
  program.StartupBox()->lineEdit()->setText("8");
  program.ClickEdit();
  Type(program, Entry("Changed", "Changed"));
  EXPECT_TRUE(program.CloseCommand(program.EditWidget()));
  // The close command does away with the window itself, so asking for its widget is no use until
  // the next Add or Edit has made another.
  EXPECT_FALSE(program.Windows().HasEdit());
  EXPECT_EQ(program.record.EditorMode, EditorMode::None);
  EXPECT_TRUE(program.SetupWidget().isEnabled());
  EXPECT_TRUE(WaitFocus(program.SetupWidget()));
  EXPECT_EQ(program.record.Catalogue.Entry(2), NumberedEntries(3)[1]);
  EXPECT_EQ(program.StartupBox()->currentText(), "8") << "nothing rebuilt";

  // The next use makes the editor anew.
  program.ClickEdit();
  EXPECT_TRUE(program.EditWidget().isVisible());
  EXPECT_EQ(program.EditWidget().windowTitle(), "Edit an entry");
  // The name comes from the catalogue again, not from the text typed before the close.
  EXPECT_EQ(program.Box(edit_controls::kName)->text(), "Engine 2");
}

// The editor stays above the setup window it works for, also when that
// window was closed and made anew after the editor's first opening.
TEST(EditWindow, StaysAboveTheSetupWindowMadeAnew) {
  Program program(ContentWith(NumberedEntries(2), "1"));
  program.OpenSetup();
  program.ShowEngines();
  program.ClickAdd();
  // The transient parent is the window that the window system keeps this one above.
  EXPECT_EQ(program.EditWidget().windowHandle()->transientParent(),
            program.SetupWidget().windowHandle());
  program.Cancel();
  ASSERT_TRUE(program.CloseCommand(program.SetupWidget()));

  program.OpenSetup();
  program.ShowEngines();
  program.ClickAdd();
  ASSERT_TRUE(program.EditWidget().isVisible());
  // The parent has to be set at this opening too: one kept from the first would belong to the
  // setup window that was closed.
  EXPECT_EQ(program.EditWidget().windowHandle()->transientParent(),
            program.SetupWidget().windowHandle());
  EXPECT_TRUE(WaitFocus(program.EditWidget()));
}

TEST(EditWindow, HelpBarFollowsTheOptionAtEachOpening) {
  Program program(ContentWith(NumberedEntries(2), "1"));
  program.OpenSetup();
  program.ShowEngines();
  program.ClickEdit();
  EXPECT_TRUE(program.EditHelpBar()->isVisible());
  // The offscreen platform finds the window under the pointer without regard
  // to stacking: the setup window below the editor steps aside.
  program.SetupWidget().move(700, 0);
  // Moves the pointer to the middle of the control and waits up to a second, because the help text
  // changes only once the mouse event has been handled.
  auto shows_at = [&](QWidget* w, const QString& expected) {
    QTest::mouseMove(w, w->rect().center());
    return QTest::qWaitFor([&] { return program.EditHelpBar()->text() == expected; }, 1000);
  };
  EXPECT_TRUE(
      shows_at(program.EditButton(edit_controls::kBrowse), "Set Path to the Engine's Logo"));
  EXPECT_TRUE(shows_at(program.Preview(), "Engine Logo"));
  program.Cancel();

  // The option is on at the start, as the visible bar showed, so one click turns it off. Its check
  // box is on another tab, hence the way there and back.
  program.ShowTab(1);
  Program::Click(program.HelpBars());
  program.ShowEngines();
  program.ClickAdd();
  EXPECT_FALSE(program.EditHelpBar()->isVisible());
}

}  // namespace
}  // namespace fendrel::testing
