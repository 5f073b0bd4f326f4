// Quitting: the quit button and every close of the window write the whole
// file once and end the program; a failed write is told and may be retried.

#include <sys/stat.h>

#include "MainFixture.h"

namespace fendrel::testing {
namespace {

// One session in a folder of its own: the user picks a category, searches
// once and changes the browser, then the program ends by `end`.
struct Session {
  enum class End { QuitButton, CloseWindow };

  explicit Session(End end) {
    IniContent content = CatalogueContent(folder);
    content.history = {"older"};
    content.left = "3000";
    content.top = "1500";
    folder.WriteIni(content);
    original = MakeIni(content);

    record.ProgramDir = folder.Path();
    ScriptedServices services(record);
    auto registry = FakeRegistry::WithBothBrowsers();
    TestToolkit toolkit;
    WindowSet windows(record, toolkit, services.Get());
    windows.Main().Start(*registry);
    QWidget& main = WidgetOf(windows.Main().Frame());
    main.move(210, 120);
    QTest::qWait(10);

    auto* categories = Child<QComboBox>(&main, main_controls::kCategories);
    categories->showPopup();
    categories->view()->setCurrentIndex(categories->model()->index(0, 0));  // "Reference"
    QTest::keyClick(categories->view(), Qt::Key_Return);
    QTest::keyClicks(Child<QComboBox>(&main, main_controls::kKeywords), "new york");
    QTest::mouseClick(Child<QPushButton>(&main, main_controls::kSearch), Qt::LeftButton);
    record.BrowserChoice = "IE";
    before_end = folder.ReadIni();

    if (end == End::QuitButton) {
      QTest::mouseClick(Child<QPushButton>(&main, main_controls::kQuit), Qt::LeftButton);
    } else {
      EXPECT_TRUE(main.close());
    }
    visible_after = main.isVisible();
    saved = folder.ReadIni();

    // Neither another close nor the application quitting saves again.
    FixtureFolder::WriteFile(folder.IniPath(), "left alone");
    main.close();
    windows.Main().Shutdown();
    QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection);
    after_more = folder.ReadIni();
    quits = toolkit.quits;
  }

  // The saved file with this session's folder written as "<dir>".
  std::string SavedInAnyFolder() const {
    std::string text = saved;
    for (std::size_t at; (at = text.find(folder.Path())) != std::string::npos;) {
      text.replace(at, folder.Path().size(), "<dir>");
    }
    return text;
  }

  FixtureFolder folder;
  ProgramRecord record;
  std::string original, before_end, saved, after_more;
  bool visible_after = true;
  int quits = 0;
};

TEST(MainShutdownPaths, QuitAndCloseLeaveTheSameExpectedFileOnce) {
  const Session quit(Session::End::QuitButton);
  const Session close(Session::End::CloseWindow);

  for (const Session* session : {&quit, &close}) {
    EXPECT_EQ(session->before_end, session->original);  // nothing written before the end
    EXPECT_EQ(session->quits, 1);
    EXPECT_FALSE(session->visible_after);
    EXPECT_EQ(session->after_more, "left alone");
  }
  EXPECT_EQ(quit.SavedInAnyFolder(), close.SavedInAnyFolder());

  // Every value of the run, the window's place in twips, logo paths in the
  // file's own form.
  IniContent expected = CatalogueContent(close.folder);
  expected.history = {"new york", "older"};
  expected.browser = "IE";
  expected.left = "3150";
  expected.top = "1800";
  EXPECT_EQ(close.saved, MakeIni(expected));
}

class MainShutdown : public MainFixture {};

TEST_F(MainShutdown, ReleasesTheBrowserAfterSaving) {
  Start(CatalogueContent(folder));
  std::string file_at_release;
  Main().SetRelease([&] { file_at_release = folder.ReadIni(); });
  Type("saved first");
  Click(main_controls::kSearch);
  Click(main_controls::kQuit);
  EXPECT_EQ(file_at_release, folder.ReadIni());
  EXPECT_NE(file_at_release, MakeIni(CatalogueContent(folder)));
  EXPECT_EQ(record.ExplorerObject, nullptr);
}

TEST_F(MainShutdown, AFailedSaveNamesFileAndReasonAndRetryWrites) {
  IniContent content = CatalogueContent(folder);
  Start(content);
  Type("kept");
  Click(main_controls::kSearch);
  ASSERT_EQ(::chmod(folder.IniPath().c_str(), 0444), 0);

  services.prompt.Queue(UserPrompt::Answer::Retry);
  services.prompt.Queue(UserPrompt::Answer::Retry);
  int shown = 0;
  services.prompt.on_show = [&](const ScriptedPrompt::Asked&) {
    // The user makes the file writable before the second try.
    if (++shown == 2) ::chmod(folder.IniPath().c_str(), 0644);
  };
  Click(main_controls::kQuit);

  ASSERT_EQ(services.prompt.asked.size(), 2u);
  const ScriptedPrompt::Asked& box = services.prompt.asked[0];
  EXPECT_NE(box.text.find(folder.IniPath()), std::string::npos) << box.text;
  EXPECT_NE(box.text.find("read-only"), std::string::npos) << box.text;
  EXPECT_EQ(box.buttons, UserPrompt::Buttons::RetryQuit);
  EXPECT_EQ(box.icon, UserPrompt::Icon::Critical);
  EXPECT_EQ(box.title, "Fendrel");
  EXPECT_NE(folder.ReadIni().find("1=kept\r\n"), std::string::npos);
  EXPECT_EQ(toolkit.quits, 1);
}

TEST_F(MainShutdown, QuitWithoutSavingLeavesTheFileAndEnds) {
  Start(CatalogueContent(folder));
  Type("lost");
  Click(main_controls::kSearch);
  const std::string before = folder.ReadIni();
  ASSERT_EQ(::chmod(folder.IniPath().c_str(), 0444), 0);
  services.prompt.Queue(UserPrompt::Answer::Quit);
  MainWidget().close();
  EXPECT_EQ(services.prompt.asked.size(), 1u);
  EXPECT_EQ(folder.ReadIni(), before);
  EXPECT_EQ(toolkit.quits, 1);
}

TEST_F(MainShutdown, AFullCatalogueTellsItsLimitAndSavesAllHundred) {
  IniContent content;
  for (int n = 1; n <= 100; ++n) {
    content.entries.push_back(Entry("E" + std::to_string(n), "C", "http://h.test/"));
  }
  Start(content);
  services.prompt.Queue(UserPrompt::Answer::Ok);
  Click(main_controls::kQuit);
  ASSERT_EQ(services.prompt.asked.size(), 1u);
  EXPECT_EQ(services.prompt.asked[0].text, "Only the first 100 entries\rwill be saved!");
  const std::string saved = folder.ReadIni();
  EXPECT_NE(saved.find("total=100\r\n"), std::string::npos);
  EXPECT_NE(saved.find("[100]\r\nname=E100\r\n"), std::string::npos);
}

}  // namespace
}  // namespace fendrel::testing
