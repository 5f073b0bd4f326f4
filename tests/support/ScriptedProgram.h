#pragma once

// The program for the window tests: a program folder with its fendrel.ini,
// the record, the scripted seams and the three windows over a toolkit,
// started the way the program starts them; the test plays the user.

#include <memory>
#include <type_traits>

#include "WindowTestSupport.h"
#include "ui/common/WindowSet.h"
#include "ui/main/MainWindow.h"

namespace fendrel::testing {

// A toolkit that shows message boxes and the file dialog itself (the fake
// one) takes the scripted ones; a real toolkit's are its own.
template <typename Toolkit>
Toolkit ToolkitWith(ScriptedServices& services) {
  if constexpr (std::is_constructible_v<Toolkit, UserPrompt&, FileDialog&>) {
    return Toolkit(services.prompt, services.files);
  } else {
    return Toolkit();
  }
}

template <typename Toolkit>
class ScriptedProgram {
 public:
  ScriptedProgram() = default;
  virtual ~ScriptedProgram() = default;
  ScriptedProgram(const ScriptedProgram&) = delete;
  ScriptedProgram& operator=(const ScriptedProgram&) = delete;

  // Writes the settings and starts the program from the folder.
  void Start(const IniContent& content) {
    folder.WriteIni(content);
    StartFromFolder();
  }
  void StartFromFolder() {
    record.ProgramDir = folder.Path();
    windows_ = std::make_unique<WindowSet>(record, toolkit, services.Get());
    windows_->Main().Start(*registry);
    Started();
  }
  // The windows go; the folder, the record and the seams stay to be read.
  void Stop() { windows_.reset(); }

  WindowSet& Windows() { return *windows_; }

  FixtureFolder folder;
  ProgramRecord record;
  ScriptedServices services{record};
  std::unique_ptr<FakeRegistry> registry = FakeRegistry::WithBothBrowsers();
  Toolkit toolkit = ToolkitWith<Toolkit>(services);

 protected:
  // Waits, where the toolkit needs it, until the main window can take input.
  virtual void Started() {}

 private:
  std::unique_ptr<WindowSet> windows_;
};

// n entries named "Engine k" in category "Cat k" (k = 1..n).
inline std::vector<EngineEntry> NumberedEntries(int n) {
  std::vector<EngineEntry> entries;
  for (int k = 1; k <= n; ++k) {
    entries.push_back(Entry("Engine " + std::to_string(k), "Cat " + std::to_string(k),
                            "http://home" + std::to_string(k) + ".test/",
                            "http://adv" + std::to_string(k) + ".test/",
                            "http://s" + std::to_string(k) + ".test/?q="));
  }
  return entries;
}

inline IniContent ContentWith(std::vector<EngineEntry> entries, std::string startup = "1") {
  IniContent content;
  content.entries = std::move(entries);
  content.startup = std::move(startup);
  return content;
}

// A catalogue that exercises the lists: two categories differing only in
// letter case, an entry without category, entries lacking a home, advanced
// or prefix address, and logos that load, one that does not and none.
inline IniContent CatalogueContent(const FixtureFolder& folder) {
  folder.WriteLogo("green.bmp", Colour{0, 200, 0});
  folder.WriteLogo("red.bmp", Colour{220, 0, 0});
  IniContent content;
  content.entries = {
      Entry("Google", "Web", "http://g.test/", "http://g.test/adv", "http://g.test/?q=", "",
            "\\logo\\green.bmp"),
      Entry("Bing", "Web", "http://b.test/", "", "http://b.test/s?q=", "&form=x",
            "\\logo\\red.bmp"),
      Entry("Wikipedia", "Reference", "http://w.test/", "", "http://w.test/?s=", "&go=1", ""),
      Entry("wiki", "reference", "http://lw.test/", "http://lw.test/adv", "", "#end",
            "\\logo\\missing.bmp"),
      Entry("Loose", "", "http://loose.test/", "", "http://loose.test/?q=", "", ""),
      Entry("Archive", "Web", "", "http://a.test/adv", "", "", ""),
      Entry("Britannica", "Reference", "http://br.test/", "", "http://br.test/?q=", "", ""),
  };
  content.startup = "2";
  return content;
}

}  // namespace fendrel::testing
