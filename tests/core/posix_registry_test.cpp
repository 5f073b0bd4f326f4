/*
 * Checks how programs installed on a POSIX desktop are located, how PosixRegistry presents them as
 * registry values, and what browser detection makes of those. The fixture holds two program
 * folders and an environment kept in a map, so a test shapes a desktop by writing files and
 * setting entries, not by touching the real environment. Since bin1 stands before bin2 on the
 * PATH, the folder a program is put in matters to what a test proves.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "TestFiles.h"
#include "app/ProgramRecord.h"
#include "browser/AppPaths.h"
#include "browser/BrowserDetection.h"
#include "platform/posix/BrowserLocator.h"
#include "platform/posix/PosixRegistry.h"

namespace fendrel {
namespace {

namespace fs = std::filesystem;
using platform::RegistryHive;
using platform::posix::EnvironmentLookup;
using platform::posix::PosixRegistry;
using testing::TempFolder;

// A desktop made of folders of executables and an environment of our own.
class PosixDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "bin1");
    fs::create_directories(dir / "bin2");
    env["PATH"] = (dir / "bin1") + ":" + (dir / "bin2");
  }
  // Writes a minimal script and returns its full path. The mode is set on each call, so the same
  // path can be made executable or not.
  std::string Program(const std::string& relative, bool executable = true) {
    const std::string path = dir / relative;
    test::WriteBytes(path, "#!/bin/sh\nexit 0\n");
    chmod(path.c_str(), executable ? 0755 : 0644);
    return path;
  }
  // The lookup reads the map when it is called, so entries changed after a registry was built are
  // still seen. A missing name gives nullopt, which keeps unset apart from empty. It must not
  // outlive the fixture.
  EnvironmentLookup Environment() {
    return [this](const std::string& name) -> std::optional<std::string> {
      auto found = env.find(name);
      if (found == env.end()) return std::nullopt;
      return found->second;
    };
  }
  std::optional<std::string> UserBrowser() {
    return platform::posix::LocateUserBrowser(Environment());
  }

  TempFolder dir;
  std::map<std::string, std::string> env;
};

TEST_F(PosixDesktop, BrowserVariableGivesTheFirstEntryThatIsAnExecutable) {
  Program("bin1/not-executable", false);
  fs::create_directories(dir / "bin1/a-folder");
  const std::string named = Program("bin2/my browser");
  const std::string by_path = Program("elsewhere");
  Program("bin1/x-www-browser");

  // Each entry before the blank-named one fails for its own reason: no such program, no execute
  // permission, a folder, an empty entry, and a full path to nothing. "my browser" is then found
  // in bin2, and the valid path after it is not reached.
  env["BROWSER"] = "missing:not-executable:a-folder::" + (dir / "gone") + ":my browser:" + by_path;
  EXPECT_EQ(UserBrowser(), named);
  env["BROWSER"] = by_path + ":my browser";
  EXPECT_EQ(UserBrowser(), by_path);
  // The old "command %s" form names no program and is passed over.
  env["BROWSER"] = "my browser %s";
  EXPECT_EQ(UserBrowser(), dir / "bin1/x-www-browser");
}

TEST_F(PosixDesktop, SystemBrowserCommandIsKeptAsTheLinkFound) {
  const std::string real = Program("bin2/real-browser");
  fs::create_symlink(real, dir / "bin1/x-www-browser");
  Program("bin2/firefox");
  // The expected path is the link, not its target in bin2, and it wins although firefox is
  // installed too.
  EXPECT_EQ(UserBrowser(), dir / "bin1/x-www-browser");
  // An empty variable counts as one that is not set.
  env["BROWSER"] = "";
  EXPECT_EQ(UserBrowser(), dir / "bin1/x-www-browser");
}

TEST_F(PosixDesktop, CommonBrowsersAreTriedInTheirOrder) {
  EXPECT_EQ(UserBrowser(), std::nullopt);
  Program("bin1/konqueror");
  EXPECT_EQ(UserBrowser(), dir / "bin1/konqueror");
  // The order of browsers outranks the order of folders: chromium in bin2 beats konqueror in bin1,
  // though bin1 is searched first.
  Program("bin2/chromium");
  EXPECT_EQ(UserBrowser(), dir / "bin2/chromium");
  Program("bin2/firefox");
  EXPECT_EQ(UserBrowser(), dir / "bin2/firefox");
}

TEST_F(PosixDesktop, CurrentFolderIsNeverSearched) {
  const fs::path before = fs::current_path();
  fs::current_path(dir.path());
  Program("firefox");
  // The leading empty entry and the "." both mean the current folder, where firefox has just been
  // placed; bin1 itself is empty.
  env["PATH"] = ":" + (dir / "bin1") + ":.";
  env["BROWSER"] = "firefox";
  const auto found = UserBrowser();
  // Restored before the check, so that later tests do not start inside the temporary folder.
  fs::current_path(before);
  EXPECT_EQ(found, std::nullopt);
}

TEST_F(PosixDesktop, RegistryAnswersBothAppPathsKeysAsPlainStrings) {
  const std::string browser = Program("bin1/x-www-browser");
  const std::string opener = Program("bin2/xdg-open");
  PosixRegistry registry(Environment());

  // The value comes back as stored, with its terminator counted as part of the string.
  EXPECT_EQ(FindNavigator(registry), browser + '\0');
  EXPECT_EQ(FindExplorer(registry), opener + '\0');
  // Key names ignore letter case, as the registry's do.
  EXPECT_EQ(
      ReadAppPath(registry, RegistryHive::LocalMachine,
                  "software\\microsoft\\windows\\currentversion\\app paths\\NETSCAPE.EXE", ""),
      browser + '\0');

  auto key = registry.OpenKeyForRead(RegistryHive::LocalMachine, kNavigatorKey);
  ASSERT_NE(key, nullptr);
  // Too small for the path on purpose: the query must report the size needed, terminator included,
  // instead of a cut value.
  unsigned char small[8] = {};
  std::uint32_t type = 0;
  std::uint32_t size = sizeof small;
  EXPECT_EQ(key->QueryValue("", type, small, size), platform::kRegMoreData);
  EXPECT_EQ(size, browser.size() + 1);
  // The failed query replaced the size with the length needed, so the real room has to be set
  // again.
  size = sizeof small;
  EXPECT_EQ(key->QueryValue("Path", type, small, size), platform::kRegFileNotFound);

  for (const char* other : {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\opera.exe",
                            "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths", ""}) {
    EXPECT_EQ(registry.OpenKeyForRead(RegistryHive::LocalMachine, other), nullptr) << other;
  }
}

// The URL opener is both the Explorer road and the default browser here.
TEST_F(PosixDesktop, DetectionOnThisDesktop) {
  // A row gives the programs installed and the choice held before detection, then the choice
  // expected afterwards and whether NoBrowserFound should report true.
  struct Case {
    const char* what;
    bool browser;
    bool opener;
    const char* choice_read;
    const char* choice;
    bool warned;
  };
  // A choice whose program is missing moves to one that is present: with only a browser, IE and
  // DEFAULT become NN; with only an opener, NN becomes DEFAULT. With neither, the choice still
  // ends as NN, and only the warning tells that case from a browser being there.
  const Case cases[] = {
      {"both", true, true, "IE", "IE", false},
      {"both", true, true, "NN", "NN", false},
      {"both", true, true, "DEFAULT", "DEFAULT", false},
      {"browser only", true, false, "IE", "NN", false},
      {"browser only", true, false, "DEFAULT", "NN", false},
      {"opener only", false, true, "IE", "IE", false},
      {"opener only", false, true, "NN", "DEFAULT", false},
      {"opener only", false, true, "DEFAULT", "DEFAULT", false},
      {"neither", false, false, "IE", "NN", true},
      {"neither", false, false, "DEFAULT", "NN", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", file says " + c.choice_read);
    // Clears what the previous row installed; removing a file that is not there is no error.
    fs::remove(dir / "bin1/firefox");
    fs::remove(dir / "bin2/xdg-open");
    const std::string browser = c.browser ? Program("bin1/firefox") : "";
    const std::string opener = c.opener ? Program("bin2/xdg-open") : "";
    PosixRegistry registry(Environment());
    ProgramRecord record;
    record.BrowserChoice = c.choice_read;
    DetectBrowsers(record, registry);
    // The two paths differ in form: NavigatorPath is expected without the terminator, ExplorerPath
    // with it.
    EXPECT_EQ(record.NavigatorPath, browser);
    EXPECT_EQ(record.ExplorerPath, c.opener ? opener + '\0' : "");
    EXPECT_EQ(record.DefaultBrowserCommand, opener);
    EXPECT_EQ(record.BrowserOptions.Option3Enabled, c.opener);
    EXPECT_EQ(record.BrowserChoice, c.choice);
    EXPECT_EQ(NoBrowserFound(record), c.warned);
  }
}

TEST_F(PosixDesktop, WebAddressesOpenWithTheUrlOpener) {
  PosixRegistry registry(Environment());
  EXPECT_EQ(registry.OpenCommandOf("http"), "");
  // Installed after the registry was built and asked once, so the earlier miss must not have been
  // remembered.
  const std::string opener = Program("bin2/xdg-open");
  for (const char* scheme : {"http", "https", "HTTP"}) {
    EXPECT_EQ(registry.OpenCommandOf(scheme), opener) << scheme;
  }
  for (const char* scheme : {"ftp", "file", "mailto", ""}) {
    EXPECT_EQ(registry.OpenCommandOf(scheme), "") << scheme;
  }
  EXPECT_EQ(FindDefaultBrowser(registry), opener);
}

TEST_F(PosixDesktop, PathTooLongForTheValueBufferGivesTheMarker) {
  // Registry values are read into 256 bytes: a 255-byte path fits with its terminator.
  std::string folder = dir.path();
  const std::string name = "/firefox";
  // Sized so that folder, slash, room - 1 letters and name make 255. With a folder of 20
  // characters, room is 227 and 20 + 1 + 226 + 8 = 255. The temporary folder's path must be short
  // enough for this subtraction not to wrap.
  const std::size_t room = 255 - folder.size() - name.size();
  std::string fits = folder + "/" + std::string(room - 1, 'd') + name;
  ASSERT_EQ(fits.size(), 255u);
  fs::create_directories(fs::path(fits).parent_path());
  test::WriteBytes(fits, "#!/bin/sh\n");
  chmod(fits.c_str(), 0755);
  env["BROWSER"] = fits;
  PosixRegistry registry(Environment());
  EXPECT_EQ(FindNavigator(registry), fits + '\0');

  // One letter more gives 256 bytes, 257 with the terminator, which no longer fits the buffer.
  std::string longer = folder + "/" + std::string(room, 'd') + name;
  fs::create_directories(fs::path(longer).parent_path());
  test::WriteBytes(longer, "#!/bin/sh\n");
  chmod(longer.c_str(), 0755);
  env["BROWSER"] = longer;
  EXPECT_EQ(FindNavigator(registry), "--Not String--");
}

}  // namespace
}  // namespace fendrel
