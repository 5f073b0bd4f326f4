// Which activation routine runs when, as a window manager hands the focus
// around: never for a disabled window, exactly once for the window below one
// that closes, and once at start-up.

#include <QAbstractItemModel>

#include "SetupTestSupport.h"

namespace fendrel::testing {
namespace {

// Lets the focus changes that are on their way arrive.
void Settle() { QTest::qWait(100); }

// The main window's routine builds the category list anew: each run, and
// nothing else, fills it from empty.
class MainRoutineRuns {
 public:
  explicit MainRoutineRuns(QWidget& main) {
    QAbstractItemModel* lines = Child<QComboBox>(&main, main_controls::kCategories)->model();
    QObject::connect(lines, &QAbstractItemModel::rowsInserted, &context_, [this, lines] {
      if (lines->rowCount() == 1) ++count_;
    });
  }
  int Count() const { return count_; }

 private:
  QObject context_;
  int count_ = 0;
};

// The setup window's routine as the tracker runs it, counted.
class SetupRoutineRuns {
 public:
  explicit SetupRoutineRuns(Program& program) {
    SetupWindow& setup = program.Setup();
    program.Windows().Tracker().Register(setup.Frame(), [this, &setup] {
      ++count_;
      setup.ActivationRoutine();
    });
  }
  int Count() const { return count_; }

 private:
  int count_ = 0;
};

// Gives `below` the focus the moment `closing` hides, before the program has
// enabled and activated it: what a window manager does when a window goes.
class FocusBelowOnHide : public QObject {
 public:
  FocusBelowOnHide(QWidget& closing, QWidget& below) : closing_(closing), below_(below) {
    closing_.installEventFilter(this);
  }
  ~FocusBelowOnHide() override { closing_.removeEventFilter(this); }
  // The focus went below while the program was still at work.
  bool Handed() const { return handed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &closing_ && event->type() == QEvent::Hide) {
      below_.activateWindow();
      QCoreApplication::processEvents();
      handed_ = QGuiApplication::focusWindow() == below_.windowHandle();
    }
    return false;
  }

 private:
  QWidget& closing_;
  QWidget& below_;
  bool handed_ = false;
};

TEST(Activation, ADisabledMainWindowRunsNothingAndHandsTheFocusToTheSetupWindow) {
  Program program(ContentWith(NumberedEntries(3), "1"));
  program.OpenSetup();
  MainRoutineRuns main_runs(program.MainWidget());
  // Options changed in the setup window wait for Done.
  program.record.HelpBarsOn = 0;
  program.record.AlwaysOnTop = 1;

  QWidget& main = program.MainWidget();
  ASSERT_FALSE(main.isEnabled());
  main.activateWindow();  // what a click-to-focus window manager does
  Settle();
  EXPECT_TRUE(WaitFocus(program.SetupWidget()));
  EXPECT_EQ(main_runs.Count(), 0);
  EXPECT_EQ(main.height(), kClientWithHelpBar);
  EXPECT_FALSE(main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  program.Done();
  Settle();
  EXPECT_EQ(main_runs.Count(), 1);
  EXPECT_EQ(main.height(), kClientWithoutHelpBar);
  EXPECT_TRUE(main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(Activation, ADisabledSetupWindowLeavesTheEditorsResultPending) {
  Program program(ContentWith(NumberedEntries(3), "1"));
  program.OpenSetup();
  program.ShowEngines();
  program.ClickRow(1);
  program.ClickEdit();
  SetupRoutineRuns setup_runs(program);

  // With the editor open the setup window and the main window are disabled:
  // a click on either brings the focus back to the editor.
  for (QWidget* below : {&program.SetupWidget(), &program.MainWidget()}) {
    ASSERT_FALSE(below->isEnabled());
    below->activateWindow();
    Settle();
    EXPECT_TRUE(WaitFocus(program.EditWidget())) << Utf8(below->objectName());
    EXPECT_EQ(program.record.EditorMode, EditorMode::Edit) << Utf8(below->objectName());
  }
  EXPECT_EQ(setup_runs.Count(), 0);

  // OK on the unchanged entry is accepted, not refused as its own duplicate.
  program.Ok();
  EXPECT_TRUE(program.Prompt().asked.empty());
  EXPECT_FALSE(program.EditWidget().isVisible());
  EXPECT_EQ(program.record.Catalogue.Entry(2), NumberedEntries(3)[1]);
}

TEST(Activation, TheWindowBelowRunsItsRoutineOnceHoweverTheWindowAboveCloses) {
  enum class How { Button, CloseCommand };
  for (How how : {How::Button, How::CloseCommand}) {
    const char* way = how == How::Button ? "Done" : "close command";
    Program program(ContentWith(NumberedEntries(3), "1"));
    program.OpenSetup();
    MainRoutineRuns main_runs(program.MainWidget());
    if (how == How::Button) {
      program.Done();
    } else {
      program.CloseCommand(program.SetupWidget());
    }
    Settle();
    EXPECT_EQ(main_runs.Count(), 1) << way;
  }

  enum class EditorEnd { Ok, Cancel, CloseCommand };
  for (EditorEnd end : {EditorEnd::Ok, EditorEnd::Cancel, EditorEnd::CloseCommand}) {
    Program program(ContentWith(NumberedEntries(3), "1"));
    program.OpenSetup();
    program.ShowEngines();
    program.ClickEdit();
    SetupRoutineRuns setup_runs(program);
    switch (end) {
      case EditorEnd::Ok:
        program.Ok();
        break;
      case EditorEnd::Cancel:
        program.Cancel();
        break;
      case EditorEnd::CloseCommand:
        program.CloseCommand(program.EditWidget());
        break;
    }
    Settle();
    EXPECT_EQ(setup_runs.Count(), 1) << static_cast<int>(end);
    EXPECT_EQ(program.record.EditorMode, EditorMode::None) << static_cast<int>(end);
  }
}

// The window system may give the window below the focus before the program
// enables it; the program's own activation then changes no focus, and the
// routine still runs, once.
TEST(Activation, TheWindowBelowRunsItsRoutineWhenTheWindowSystemFocusedItFirst) {
  {
    Program program(ContentWith(NumberedEntries(3), "1"));
    program.OpenSetup();
    program.record.HelpBarsOn = 0;
    MainRoutineRuns main_runs(program.MainWidget());
    FocusBelowOnHide window_system(program.SetupWidget(), program.MainWidget());
    program.Done();
    Settle();
    ASSERT_TRUE(window_system.Handed());
    EXPECT_EQ(main_runs.Count(), 1);
    EXPECT_EQ(program.MainWidget().height(), kClientWithoutHelpBar);
  }
  for (const bool ok : {true, false}) {
    Program program(ContentWith(NumberedEntries(3), "1"));
    program.OpenSetup();
    program.ShowEngines();
    program.ClickEdit();
    SetupRoutineRuns setup_runs(program);
    FocusBelowOnHide window_system(program.EditWidget(), program.SetupWidget());
    if (ok) {
      program.Ok();
    } else {
      program.Cancel();
    }
    Settle();
    ASSERT_TRUE(window_system.Handed()) << ok;
    EXPECT_EQ(setup_runs.Count(), 1) << ok;
    EXPECT_EQ(program.record.EditorMode, EditorMode::None) << ok;
  }
}

// With no task bar entry a minimized window above would be out of reach.
TEST(Activation, AClickOnTheDisabledWindowBringsTheMinimizedOneAboveBack) {
  Program program(ContentWith(NumberedEntries(3), "1"));
  program.OpenSetup();
  program.ShowEngines();
  program.ClickEdit();
  program.EditWidget().setWindowState(Qt::WindowMinimized);
  program.MainWidget().activateWindow();
  Settle();
  EXPECT_TRUE(WaitFocus(program.EditWidget()));
  EXPECT_FALSE(program.EditWidget().windowState().testFlag(Qt::WindowMinimized));
  EXPECT_EQ(program.record.EditorMode, EditorMode::Edit);
}

TEST(Activation, StartUpRunsTheRoutineOnceAndReadsTheLogoOnce) {
  FixtureFolder folder;
  folder.WriteLogo("logo.bmp", Colour{0, 0, 200});
  IniContent content = ContentWith(NumberedEntries(2), "1");
  content.entries[0].logo = "\\logo\\logo.bmp";
  folder.WriteIni(content);

  ProgramRecord record;
  record.ProgramDir = folder.Path();
  ScriptedServices services(record);
  auto registry = FakeRegistry::WithBothBrowsers();
  TestToolkit toolkit;
  {
    WindowSet windows(record, toolkit, services.Get());
    QWidget& main = WidgetOf(windows.Main().Frame());
    MainRoutineRuns runs(main);
    windows.Main().Start(*registry);
    ASSERT_TRUE(WaitFocus(main));
    Settle();
    EXPECT_EQ(runs.Count(), 1) << "the window system's first activation is the start's own";

    // A logo already shown is not read again: a later activation keeps the
    // picture even when the file has changed since.
    QPushButton* img = Child<QPushButton>(&main, main_controls::kLogo);
    const auto colour = [img] {
      const QImage image = img->icon().pixmap(img->iconSize()).toImage();
      return image.pixelColor(image.width() / 2, image.height() / 2);
    };
    ASSERT_EQ(colour(), QColor(0, 0, 200));
    folder.WriteLogo("logo.bmp", Colour{200, 0, 0});
    Program::Click(Child<QPushButton>(&main, main_controls::kSetup));
    QWidget& setup = WidgetOf(windows.Setup().Frame());
    ASSERT_TRUE(WaitFocus(setup));
    Program::Click(Child<QPushButton>(&setup, setup_controls::kDone));
    ASSERT_TRUE(WaitFocus(main));
    Settle();
    EXPECT_EQ(runs.Count(), 2);
    EXPECT_EQ(colour(), QColor(0, 0, 200));
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace fendrel::testing
