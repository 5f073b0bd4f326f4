#pragma once

// What the window tests share whatever toolkit is under the windows: scripted
// seams for message boxes, the file dialog, the browser hand-off and the
// registry, and a throw-away program folder holding a fendrel.ini.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "ScriptedPrompt.h"
#include "TempFolder.h"
#include "app/AddressOpener.h"
#include "app/ProgramRecord.h"
#include "app/UserPrompt.h"
#include "browser/AppPaths.h"
#include "platform/Registry.h"
#include "store/EngineEntry.h"
#include "ui/common/FileDialog.h"
#include "ui/common/Services.h"

namespace fendrel::testing {

// Takes the user's pick from a queue: a path, or nullopt for Cancel (which
// leaves FileName as it was). Keeps the fields each showing was given.
class ScriptedFileDialog : public FileDialog {
 public:
  struct Shown {
    std::string initial_dir;
    std::string filter;
    int flags;
    std::string title;
    std::string file_name;
  };

  void Queue(std::optional<std::string> pick) { picks_.push_back(std::move(pick)); }

  void ShowOpen() override {
    shown.push_back({InitialDir, Filter, Flags, DialogTitle, FileName});
    if (picks_.empty()) return;
    std::optional<std::string> pick = picks_.front();
    picks_.pop_front();
    if (pick) FileName = *pick;
  }

  std::vector<Shown> shown;

 private:
  std::deque<std::optional<std::string>> picks_;
};

// Stands in for the browser hand-off: records what each call would open.
class RecordingOpener : public AddressOpener {
 public:
  struct Opened {
    std::string address;
    std::string browser;
  };

  explicit RecordingOpener(const ProgramRecord& record) : record_(record) {}

  void OpenAddress() override {
    opened.push_back({record_.PendingAddress, record_.BrowserChoice});
    if (on_open) on_open();
  }

  std::vector<std::string> Addresses() const {
    std::vector<std::string> result;
    for (const Opened& o : opened) result.push_back(o.address);
    return result;
  }

  std::vector<Opened> opened;
  std::function<void()> on_open;

 private:
  const ProgramRecord& record_;
};

// A registry holding default values (REG_SZ) of keys under HKEY_LOCAL_MACHINE.
class FakeRegistry : public platform::Registry {
 public:
  std::map<std::string, std::string> defaults;  // key path -> default value

  static std::unique_ptr<FakeRegistry> WithBothBrowsers() {
    auto registry = std::make_unique<FakeRegistry>();
    registry->defaults[kNavigatorKey] = "C:\\Program Files\\Netscape\\netscape.exe";
    registry->defaults[kExplorerKey] = "C:\\Program Files\\Internet Explorer\\iexplore.exe";
    return registry;
  }

  std::unique_ptr<platform::RegistryKey> OpenKeyForRead(platform::RegistryHive,
                                                        const std::string& path) override {
    auto found = defaults.find(path);
    if (found == defaults.end()) return nullptr;
    return std::make_unique<Key>(found->second);
  }

 private:
  class Key : public platform::RegistryKey {
   public:
    explicit Key(std::string value) : value_(std::move(value)) {}
    long QueryValue(const std::string& name, std::uint32_t& type, unsigned char* buffer,
                    std::uint32_t& size) override {
      if (!name.empty()) return platform::kRegFileNotFound;
      const auto needed = static_cast<std::uint32_t>(value_.size() + 1);
      type = platform::kRegSz;
      if (needed > size) {
        size = needed;
        return platform::kRegMoreData;
      }
      std::memcpy(buffer, value_.c_str(), needed);
      size = needed;
      return platform::kRegSuccess;
    }
    void Close() override {}

   private:
    std::string value_;
  };
};

// The content of a fendrel.ini, written with every key in the order the
// program writes them, so a file saved from it differs only in changed values.
struct IniContent {
  std::string statusbar = "1";
  std::string ontop = "0";
  std::string browser = "NN";
  std::string left = "3000";
  std::string top = "1500";
  std::vector<std::string> history;  // up to five; the rest are written empty
  std::string startup = "1";
  std::vector<EngineEntry> entries;
  std::string total;  // empty: the number of entries
  std::string newline = "\r\n";
};

inline std::string MakeIni(const IniContent& content) {
  const std::string& nl = content.newline;
  std::ostringstream out;
  out << "[general]" << nl << "statusbar=" << content.statusbar << nl << "ontop=" << content.ontop << nl
      << "browser=" << content.browser << nl << "left=" << content.left << nl << "top=" << content.top << nl
      << "[history]" << nl;
  for (std::size_t k = 0; k < 5; ++k) {
    out << (k + 1) << "=" << (k < content.history.size() ? content.history[k] : std::string()) << nl;
  }
  out << "[engines]" << nl << "startup=" << content.startup << nl
      << "total=" << (content.total.empty() ? std::to_string(content.entries.size()) : content.total) << nl;
  for (std::size_t n = 0; n < content.entries.size(); ++n) {
    const EngineEntry& e = content.entries[n];
    out << "[" << (n + 1) << "]" << nl << "name=" << e.name << nl << "cat=" << e.category << nl
        << "home=" << e.home << nl << "adv=" << e.advanced << nl << "pre=" << e.prefix << nl
        << "suf=" << e.suffix << nl << "pic=" << e.logo << nl;
  }
  return out.str();
}

inline EngineEntry Entry(std::string name, std::string category, std::string home = {},
                         std::string advanced = {}, std::string prefix = {},
                         std::string suffix = {}, std::string logo = {}) {
  return EngineEntry{std::move(name),   std::move(category), std::move(home), std::move(advanced),
                     std::move(prefix), std::move(suffix),   std::move(logo)};
}

// A program folder of its own in the temp directory, with an empty logo/,
// removed afterwards.
class FixtureFolder {
 public:
  FixtureFolder() : folder_("fendrel-ui") {
    std::filesystem::create_directories(folder_.where() / "logo");
  }

  const std::string& Path() const { return folder_.path(); }
  // Joined the way the program joins its folder and a name.
  static constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);
  std::string IniPath() const { return Path() + kSeparator + "fendrel.ini"; }
  std::string LogoDir() const { return Path() + kSeparator + "logo"; }

  void WriteIni(const std::string& text) const { WriteFile(IniPath(), text); }
  void WriteIni(const IniContent& content) const { WriteIni(MakeIni(content)); }
  std::string ReadIni() const { return ReadFile(IniPath()); }

  // A bitmap of one colour in logo/; returns its full path.
  std::string WriteLogo(const std::string& file_name, Colour colour, int width = 40,
                        int height = 20) const {
    const std::string full = Path() + "/logo/" + file_name;
    WriteFile(full, BitmapBytes(colour, width, height));
    return full;
  }

  static void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    EXPECT_TRUE(out.good()) << path;
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  TempFolder folder_;
};

// The three seams of a window test, wired to one record.
struct ScriptedServices {
  explicit ScriptedServices(const ProgramRecord& record) : opener(record) {}
  Services Get() { return Services{prompt, files, opener}; }

  ScriptedPrompt prompt;
  ScriptedFileDialog files;
  RecordingOpener opener;
};

}  // namespace fendrel::testing
