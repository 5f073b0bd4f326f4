// Which activation routine runs when, as a window manager hands the focus
// around: never for a disabled window, exactly once for the window below one
// that closes, and once at start-up.

#include <QSignalSpy>

#include "SetupTestSupport.h"

namespace fendrel::testing {
namespace {

// Lets the focus changes that are on their way arrive.
void Settle() { QTest::qWait(100); }

TEST(Activation, ADisabledMainWindowRunsNothingAndHandsTheFocusToTheSetupWindow) {
  Program program(SpecWith(NumberedEntries(3), "1"));
  program.OpenSetup();
  QSignalSpy main_runs(&program.Main(), &MainWindow::Activated);
  // Options changed in the setup window wait for Done.
  program.record.HelpBarsOn = 0;
  program.record.AlwaysOnTop = 1;

  ASSERT_FALSE(program.Main().isEnabled());
  program.Main().activateWindow();  // what a click-to-focus window manager does
  Settle();
  EXPECT_TRUE(WaitFocus(program.Setup()));
  EXPECT_EQ(main_runs.count(), 0);
  EXPECT_EQ(program.Main().height(), MainWindow::kHeightWithHelpBar);
  EXPECT_FALSE(program.Main().windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  program.Done();
  Settle();
  EXPECT_EQ(main_runs.count(), 1);
  EXPECT_EQ(program.Main().height(), MainWindow::kHeightWithoutHelpBar);
  EXPECT_TRUE(program.Main().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(Activation, ADisabledSetupWindowLeavesTheEditorsResultPending) {
  Program program(SpecWith(NumberedEntries(3), "1"));
  program.OpenSetup();
  program.ShowEngines();
  program.ClickRow(1);
  program.ClickEdit();
  QSignalSpy setup_runs(&program.Setup(), &SetupWindow::Activated);

  // With the editor open the setup window and the main window are disabled:
  // a click on either brings the focus back to the editor.
  for (QWidget* below :
       {static_cast<QWidget*>(&program.Setup()), static_cast<QWidget*>(&program.Main())}) {
    ASSERT_FALSE(below->isEnabled());
    below->activateWindow();
    Settle();
    EXPECT_TRUE(WaitFocus(program.Edit())) << Utf8(below->objectName());
    EXPECT_EQ(program.record.EditorMode, 1) << Utf8(below->objectName());
  }
  EXPECT_EQ(setup_runs.count(), 0);

  // OK on the unchanged entry is accepted, not refused as its own duplicate.
  program.Ok();
  EXPECT_TRUE(program.Prompt().asked.empty());
  EXPECT_FALSE(program.Edit().isVisible());
  EXPECT_EQ(program.record.Catalogue.Entry(2), NumberedEntries(3)[1]);
}

TEST(Activation, TheWindowBelowRunsItsRoutineOnceHoweverTheWindowAboveCloses) {
  enum class How { Button, CloseCommand };
  for (How how : {How::Button, How::CloseCommand}) {
    const char* way = how == How::Button ? "Done" : "close command";
    Program program(SpecWith(NumberedEntries(3), "1"));
    program.OpenSetup();
    QSignalSpy main_runs(&program.Main(), &MainWindow::Activated);
    if (how == How::Button) {
      program.Done();
    } else {
      program.CloseCommand(program.Setup());
    }
    Settle();
    EXPECT_EQ(main_runs.count(), 1) << way;
  }

  enum class EditorEnd { Ok, Cancel, CloseCommand };
  for (EditorEnd end : {EditorEnd::Ok, EditorEnd::Cancel, EditorEnd::CloseCommand}) {
    Program program(SpecWith(NumberedEntries(3), "1"));
    program.OpenSetup();
    program.ShowEngines();
    program.ClickEdit();
    QSignalSpy setup_runs(&program.Setup(), &SetupWindow::Activated);
    switch (end) {
      case EditorEnd::Ok:
        program.Ok();
        break;
      case EditorEnd::Cancel:
        program.Cancel();
        break;
      case EditorEnd::CloseCommand:
        program.CloseCommand(program.Edit());
        break;
    }
    Settle();
    EXPECT_EQ(setup_runs.count(), 1) << static_cast<int>(end);
    EXPECT_EQ(program.record.EditorMode, 0) << static_cast<int>(end);
  }
}

TEST(Activation, StartUpRunsTheRoutineOnceAndReadsTheLogoOnce) {
  FixtureFolder folder;
  folder.WriteLogo("logo.bmp", QColor(0, 0, 200));
  IniContent content = SpecWith(NumberedEntries(2), "1");
  content.entries[0].logo = "\\logo\\logo.bmp";
  folder.WriteIni(content);

  ProgramRecord record;
  record.ProgramDir = folder.Path();
  ScriptedServices services(record);
  auto registry = FakeRegistry::WithBothBrowsers();
  {
    WindowSet windows(record, services.Get());
    MainWindow& main = windows.Main();
    main.SetQuit([] {});
    QSignalSpy runs(&main, &MainWindow::Activated);
    main.Start(*registry);
    ASSERT_TRUE(WaitFocus(main));
    Settle();
    EXPECT_EQ(runs.count(), 1) << "the window system's first activation is the start's own";

    // A logo already shown is not read again: a later activation keeps the
    // picture even when the file has changed since.
    const auto colour = [&main] {
      const QImage image = main.Logo().toImage();
      return image.pixelColor(image.width() / 2, image.height() / 2);
    };
    ASSERT_EQ(colour(), QColor(0, 0, 200));
    folder.WriteLogo("logo.bmp", QColor(200, 0, 0));
    Program::Click(Child<QPushButton>(&main, "setup_button"));
    ASSERT_TRUE(WaitFocus(windows.Setup()));
    Program::Click(windows.Setup().DoneButton());
    ASSERT_TRUE(WaitFocus(main));
    Settle();
    EXPECT_EQ(runs.count(), 2);
    EXPECT_EQ(colour(), QColor(0, 0, 200));
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace fendrel::testing
