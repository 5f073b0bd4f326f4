/*
 * Sends web addresses through the real xdg-open and checks that they reach the desktop's handler
 * unchanged. The fixture registers the recorder script as handler for http and https in a
 * temporary home folder, and its tests then enter by the automation object, by the process starter
 * or by the whole BrowserBridge. This alters the environment of the test process itself, which
 * ScopedEnvironment undoes afterwards. The tests outside the fixture need no registered handler
 * and check refusals and their reasons.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "tests/support/ScriptedPrompt.h"
#include "TestFiles.h"
#include "app/ProgramRecord.h"
#include "browser/BrowserBridge.h"
#include "browser/BrowserDetection.h"
#include "platform/posix/BrowserLocator.h"
#include "platform/posix/PosixProcessStarter.h"
#include "platform/posix/UrlOpenerAutomation.h"
#include "posix_recorder.h"

namespace fendrel {
namespace {

namespace fs = std::filesystem;
using platform::posix::PosixProcessStarter;
using platform::posix::UrlOpenerAutomation;
using testing::TempFolder;

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
 public:
  void Set(const std::string& name, const std::optional<std::string>& value) {
    // Only the first Set of a name saves the old value. With HOME at /a, setting /b and then /c
    // must still restore /a, not /b.
    if (!saved_.count(name)) {
      const char* old = std::getenv(name.c_str());
      // Copied at once, because the text getenv points to may change with the next setenv. A
      // variable that was not set is remembered as nullopt and removed again at the end.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

// A desktop whose web-address handler is the recorder: xdg-open finds it
// through a desktop file of a home folder of its own.
class UrlOpenerRoute : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without xdg-open these tests have nothing to run, so they are skipped instead of failing.
    if (!platform::posix::LocateUrlOpener(platform::posix::ProcessEnvironment())) {
      GTEST_SKIP() << "xdg-open is not installed";
    }
    const std::string home = dir / "home";
    const std::string applications = home + "/.local/share/applications";
    fs::create_directories(applications);
    test::WriteRecorderScript(recorder, record);
    // The launcher puts the address in place of %u. The recorder's path stands unquoted in the
    // Exec line, so it must not contain a blank.
    test::WriteBytes(applications + "/fendrel-recorder.desktop",
                     "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + recorder +
                         " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
    env.Set("HOME", home);
    env.Set("DISPLAY", ":97");  // the handler is chosen only on a graphical desktop
    // Left set, these could point to configuration outside the temporary home or steer the choice
    // to another browser.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CURRENT_DESKTOP",
                             "DESKTOP_SESSION", "BROWSER", "WAYLAND_DISPLAY"}) {
      env.Set(name, std::nullopt);
    }
    // Has to follow the changes above: xdg-mime inherits them and so stores the default under the
    // temporary home, not in the user's own settings.
    ASSERT_EQ(std::system("xdg-mime default fendrel-recorder.desktop x-scheme-handler/http "
                          "x-scheme-handler/https"),
              0);
  }

  TempFolder dir;
  std::string record = dir / "record";
  std::string recorder = dir / "recorder";
  // Declared after the folder and therefore destroyed before it, so HOME is restored before the
  // folder object goes.
  ScopedEnvironment env;
  std::shared_ptr<PosixProcessStarter> starter = std::make_shared<PosixProcessStarter>();
};

TEST_F(UrlOpenerRoute, NavigateHandsTheAddressToTheDesktopHandlerWhole) {
  UrlOpenerAutomation automation(starter);
  std::string reason;
  auto object = automation.Create("InternetExplorer.Application", reason);
  ASSERT_NE(object, nullptr) << reason;
  // Holds UTF-8 letters, quotes, a variable name, a blank and shell separators, so a handler
  // command passed through a shell unquoted would change or split it.
  const std::string address =
      "http://127.0.0.1:9/search?q=gr\xC3\xBC\xC3\x9F"
      "e+\"zitat\"+'x'+$HOME&y=a b;c|d#frag";
  EXPECT_TRUE(object->SetProperty("Visible", true, reason)) << reason;
  EXPECT_TRUE(object->CallMethod("Navigate", address, reason)) << reason;
  // One element in the list also shows that the address was not broken up at the blank, the
  // semicolon or the bar.
  EXPECT_EQ(test::WaitForRecord(record), std::vector<std::string>{address});
}

TEST_F(UrlOpenerRoute, ExplorerChoiceOpensThroughTheNativePlatform) {
  platform::Platform platform = platform::CreateNativePlatform();
  ProgramRecord record_;
  record_.BrowserChoice = "IE";
  record_.PendingAddress = "https://example.org/find?q=two+words&lang=de#top";
  testing::ScriptedPrompt prompt;
  BrowserBridge bridge(record_, platform, prompt);
  bridge.OpenAddress();
  EXPECT_TRUE(prompt.asked.empty());
  // The bridge keeps the automation object in the record after opening the address; Release is
  // what clears it.
  EXPECT_NE(record_.ExplorerObject, nullptr);
  EXPECT_EQ(test::WaitForRecord(record), std::vector<std::string>{record_.PendingAddress});
  bridge.Release();
  EXPECT_EQ(record_.ExplorerObject, nullptr);
}

TEST_F(UrlOpenerRoute, DefaultBrowserStarterHandsTheAddressToTheDesktopHandlerWhole) {
  const std::string address =
      "https://127.0.0.1:9/find?q=\"zitat\"+'x'+$HOME+`id`&y=a b;c|d*#frag\xC3\xA9";
  std::string reason;
  EXPECT_TRUE(starter->OpenInDefaultBrowser(address, reason)) << reason;
  EXPECT_EQ(test::WaitForRecord(record), std::vector<std::string>{address});
}

// Detection finds the opener as the default browser and keeps the file's
// choice; a search reaches the desktop's handler, with no automation object.
TEST_F(UrlOpenerRoute, DefaultChoiceOpensThroughTheNativePlatform) {
  platform::Platform platform = platform::CreateNativePlatform();
  ProgramRecord record_;
  record_.BrowserChoice = "DEFAULT";
  testing::ScriptedPrompt prompt;
  RunBrowserDetection(record_, *platform.registry, prompt);
  EXPECT_TRUE(prompt.asked.empty());
  EXPECT_EQ(record_.BrowserChoice, "DEFAULT");
  // Compared with a lookup in the same environment, since the place of xdg-open differs between
  // systems. Finding none would fail here, as nullopt equals no string.
  EXPECT_EQ(record_.DefaultBrowserCommand,
            platform::posix::LocateUrlOpener(platform::posix::ProcessEnvironment()));

  record_.PendingAddress = "https://example.org/find?q=two+words&lang=de#top";
  BrowserBridge bridge(record_, platform, prompt);
  bridge.OpenAddress();
  EXPECT_TRUE(prompt.asked.empty());
  // Tells this road from the Explorer one, which reaches the same handler but leaves an object in
  // the record.
  EXPECT_EQ(record_.ExplorerObject, nullptr);
  EXPECT_EQ(test::WaitForRecord(record), std::vector<std::string>{record_.PendingAddress});
  bridge.Release();
}

TEST(PosixProcessStarter, DefaultBrowserWithoutAnOpenerFailsWithTheReason) {
  TempFolder empty;
  // Answers PATH with an empty folder and nothing else, so the result is the same whether or not
  // the machine has xdg-open. The lambda refers to the folder, which is declared first and so
  // outlives the starter.
  PosixProcessStarter starter([&](const std::string& name) {
    return name == "PATH" ? std::optional<std::string>(empty.path()) : std::nullopt;
  });
  std::string reason;
  EXPECT_FALSE(starter.OpenInDefaultBrowser("http://example.com/", reason));
  EXPECT_EQ(reason, "xdg-open, which opens web addresses on this desktop, is not installed.");
}

TEST(UrlOpenerAutomation, OnlyTheExplorerObjectExistsAndOnlyWithAnOpener) {
  auto starter = std::make_shared<PosixProcessStarter>();
  TempFolder empty;
  UrlOpenerAutomation without_opener(starter, [&](const std::string& name) {
    return name == "PATH" ? std::optional<std::string>(empty.path()) : std::nullopt;
  });
  std::string reason;
  EXPECT_EQ(without_opener.Create("InternetExplorer.Application", reason), nullptr);
  EXPECT_NE(reason.find("xdg-open"), std::string::npos) << reason;

  UrlOpenerAutomation automation(starter);
  // Cleared so that the text checked below can come only from this refusal.
  reason.clear();
  EXPECT_EQ(automation.Create("Word.Application", reason), nullptr);
  EXPECT_NE(reason.find("Word.Application"), std::string::npos) << reason;

  // Built directly, without Create and its search for an opener. The object accepts Visible and
  // refuses unknown names without needing the program; the missing file shows only when Navigate
  // tries to start it.
  platform::posix::UrlOpenerObject object(empty / "no-such-opener", starter);
  EXPECT_TRUE(object.SetProperty("Visible", true, reason));
  EXPECT_FALSE(object.SetProperty("Height", true, reason));
  EXPECT_FALSE(object.CallMethod("Quit", "", reason));
  EXPECT_FALSE(object.CallMethod("Navigate", "http://example.com/", reason));
  EXPECT_NE(reason.find("No such file or directory"), std::string::npos) << reason;
}

}  // namespace
}  // namespace fendrel
