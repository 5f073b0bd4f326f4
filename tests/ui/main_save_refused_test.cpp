// What the main window says and shows when files let it down: a settings file
// that could not be read at start cannot be saved over, and logos that cannot
// be read leave the picture as it is, without a word on the console.

#include <QBuffer>
#include <QtGlobal>
#include <filesystem>

#include "MainFixture.h"
#include "store/LogoPath.h"
#include "ui/qt/PictureFile.h"

namespace fendrel::testing {
namespace {

class MainSaveRefused : public MainFixture {};

TEST_F(MainSaveRefused, AnUnreadableFileIsToldAtStartAndOffersOnlyQuittingAtTheEnd) {
  // A folder where the file should be: reading it fails, and would every time.
  std::filesystem::create_directory(folder.IniPath());
  services.prompt.Queue(UserPrompt::Answer::Ok);
  StartFromFolder();

  // Told at once, before any work goes into the run.
  ASSERT_EQ(services.prompt.asked.size(), 1u);
  const ScriptedPrompt::Asked start = services.prompt.asked[0];
  EXPECT_EQ(start.text, "Fendrel could not read its settings from\r" + folder.IniPath() +
                            "\r\rIs a directory.\r\rFendrel starts with the settings it ships "
                            "with. Changes made in this run cannot be saved, and the file is "
                            "left as it is.");
  EXPECT_EQ(start.buttons, UserPrompt::Buttons::Ok);
  EXPECT_EQ(start.icon, UserPrompt::Icon::Critical);
  EXPECT_EQ(start.title, "Fendrel");
  EXPECT_TRUE(MainWidget().isVisible());
  EXPECT_TRUE(MainWidget().isEnabled());

  Type("lost");
  Click(main_controls::kSearch);
  services.prompt.Queue(UserPrompt::Answer::Ok);
  Click(main_controls::kQuit);

  ASSERT_EQ(services.prompt.asked.size(), 2u);
  const ScriptedPrompt::Asked& box = services.prompt.asked[1];
  EXPECT_EQ(box.buttons, UserPrompt::Buttons::Ok) << "no Retry that can only fail again";
  EXPECT_EQ(box.icon, UserPrompt::Icon::Critical);
  EXPECT_EQ(box.title, "Fendrel");
  EXPECT_EQ(box.text, "Fendrel could not save its settings to\r" + folder.IniPath() +
                          "\r\rThe file could not be read when Fendrel started. Is a directory. "
                          "Not knowing what it holds, this run leaves it as it is.\r\rFendrel "
                          "quits without saving this run's changes.");
  EXPECT_TRUE(std::filesystem::is_directory(folder.IniPath()));
  EXPECT_EQ(toolkit.quits, 1);
}

// Every message the toolkit prints while it is installed.
class ConsoleMessages {
 public:
  ConsoleMessages() {
    messages_ = &lines_;
    previous_ =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
          messages_->push_back(text.toStdString());
        });
  }
  ~ConsoleMessages() {
    qInstallMessageHandler(previous_);
    messages_ = nullptr;
  }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  static inline std::vector<std::string>* messages_ = nullptr;
  std::vector<std::string> lines_;
  QtMessageHandler previous_ = nullptr;
};

class MainLogoSilence : public MainFixture {};

TEST_F(MainLogoSilence, LogosThatCannotBeReadLeaveThePictureWithoutAWord) {
  folder.WriteLogo("green.bmp", Colour{0, 200, 0});
  FixtureFolder::WriteFile(folder.Path() + "/logo/text.bmp", "not a picture at all\n");
  FixtureFolder::WriteFile(folder.Path() + "/logo/empty.bmp", "");
  std::filesystem::create_directory(folder.Path() + "/logo/folder.bmp");
  IniContent content;
  content.entries = {
      Entry("Green", "Web", "http://g.test/", "", "", "", "\\logo\\green.bmp"),
      Entry("Missing", "Web", "http://m.test/", "", "", "", "\\logo\\missing.bmp"),
      Entry("Text", "Web", "http://t.test/", "", "", "", "\\logo\\text.bmp"),
      Entry("Empty", "Web", "http://e.test/", "", "", "", "\\logo\\empty.bmp"),
      Entry("Folder", "Web", "http://f.test/", "", "", "", "\\logo\\folder.bmp"),
      Entry("Gone", "Web", "http://x.test/", "", "", "", "\\nowhere\\at\\all.bmp"),
  };
  content.startup = "2";  // the first logo the window tries is missing

  ConsoleMessages console;
  Start(content);
  EXPECT_FALSE(LogoColour().isValid());
  Choose(Engines(), "Green");
  EXPECT_EQ(LogoColour(), QColor(0, 200, 0));
  for (const char* name : {"Missing", "Text", "Empty", "Folder", "Gone"}) {
    Choose(Engines(), name);
    EXPECT_EQ(LogoColour(), QColor(0, 200, 0)) << name;
  }
  std::string printed;
  for (const std::string& line : console.lines()) {
    // The offscreen platform's own remarks on the lists' pop-ups.
    if (line.rfind("This plugin does not support", 0) != 0) printed += line + "\n";
  }
  EXPECT_EQ(printed, "");
}

TEST(PictureFile, ALogoInAFolderWhoseNameIsNotUtf8Loads) {
  FixtureFolder folder;
  const std::string latin1 = folder.Path() + "/caf\xE9";  // as an older Linux system names folders
  std::filesystem::create_directory(latin1);
  QImage image(30, 10, QImage::Format_RGB32);
  image.fill(QColor(0, 0, 200));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&buffer, "BMP"));
  FixtureFolder::WriteFile(latin1 + "/blue.bmp", bytes.toStdString());

  // The form the catalogue holds after loading "\logo\..." from such a folder.
  const QPixmap picture = qt::LoadPictureFile(PictureFilePath(latin1 + "\\blue.bmp"));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.toImage().pixelColor(15, 5), QColor(0, 0, 200));
}

}  // namespace
}  // namespace fendrel::testing
