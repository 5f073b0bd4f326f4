// Shows the three windows as their descriptions build them, filled with a
// small catalogue, for a look or a screenshot. The help bars name the control
// under the pointer. The close command of any of them ends it. With
// --painted, it writes that file once every window it shows, and every
// control in them, has painted all it has to.
//
//   fendrel_gallery [--logo <bitmap>] [--tab <setup page>] [--no-editor]
//                  [--painted <file>]

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ui/edit/EditLayout.h"
#include "ui/main/MainLayout.h"
#include "ui/setup/SetupLayout.h"
#include "ui/win32/TopLevelWindow.h"
#include "ui/win32/Win32Toolkit.h"

namespace {

using namespace fendrel;
using namespace fendrel::ui;

// The timer callback gets no context pointer, so the toolkit is reached through this global. main
// sets it before any window is built and keeps owning the toolkit.
ui::Toolkit* running = nullptr;

BOOL CALLBACK NeedsPaint(HWND window, LPARAM found) {
  if (IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE)) {
    *reinterpret_cast<bool*>(found) = true;
  }
  return TRUE;
}

// Paints what each shown window and its controls have left to paint, and
// tells whether nothing is left.
bool PaintAll(const std::vector<HWND>& windows) {
  bool left = false;
  for (HWND window : windows) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    NeedsPaint(window, reinterpret_cast<LPARAM>(&left));
    EnumChildWindows(window, &NeedsPaint, reinterpret_cast<LPARAM>(&left));
  }
  return !left;
}

// Once all is painted (controls may ask for more as they are first drawn),
// the file; tried again after the messages waiting by then.
void ReportPainted(std::vector<HWND> windows, std::string file) {
  if (!PaintAll(windows)) {
    running->Post([windows, file] { ReportPainted(windows, file); });
    return;
  }
  // The name as the command line gave it, in the ANSI code page.
  HANDLE written = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  if (written != INVALID_HANDLE_VALUE) CloseHandle(written);
}

HWND HandleOf(BuiltWindow& window) {
  return dynamic_cast<ui::win32::TopLevelWindow&>(window.Frame()).Handle();
}

// W is deduced from the control name, so one template serves the different windows. The handler
// keeps a reference to the bar, which must last as long as the handler can be called.
template <typename W>
void ShowHover(BuiltWindow& window, ControlName<W, Label> help_bar) {
  auto& bar = window.Get(help_bar);
  window.OnHover([&bar](const std::string& name) { bar.SetText(name); });
}

void FillMain(BuiltWindow& main, const std::string& logo) {
  auto& categories = main.Get(main_controls::kCategories);
  for (const char* category : {"Web", "News", "Reference", "Shopping"}) categories.Add(category);
  categories.SetCurrent(3);
  auto& engines = main.Get(main_controls::kEngines);
  for (const char* engine : {"DuckDuckGo", "Bing", "Startpage"}) engines.Add(engine);
  engines.SetCurrent(1);
  auto& keywords = main.Get(main_controls::kKeywords);
  keywords.SetItems({"weather", "train times"});
  keywords.SetText("weather");
  if (!logo.empty()) main.Get(main_controls::kLogo).LoadPicture(logo);
  // Text to start with, replaced by a control's name at the first hover. The result of Find is
  // used unchecked, so kSearch must stay in the layout.
  main.Get(main_controls::kHelpBar).SetText(MainWindowLayout().Find(main_controls::kSearch)->help);
  Window& frame = main.Frame();
  // Size and place are set before Show, so the window does not appear elsewhere first. The 213 by
  // 121 include the frame and caption.
  frame.SetOuterSize(213, 121);
  frame.MoveTo({100, 10});
  ShowHover(main, main_controls::kHelpBar);
  frame.Show();
}

void FillSetup(BuiltWindow& setup, int tab) {
  setup.Get(setup_controls::kTabs).SetCurrent(tab);
  auto& list = setup.Get(setup_controls::kEngineList);
  // Tabs part the columns: "4\tReference\tWikipedia" holds a number, a category and a name.
  const char* rows[] = {"1\tWeb\tDuckDuckGo", "2\tWeb\tBing", "3\tWeb\tStartpage",
                        "4\tReference\tWikipedia", "5\tNews\tBing News"};
  for (const char* row : rows) {
    list.SetRowColour({0, 255, 255});
    list.AddRow(row);
  }
  // Row 0 exists only once the loop has added it.
  list.SelectRow(0);
  auto& startup = setup.Get(setup_controls::kStartupBox);
  for (const char* number : {"1", "2", "3", "4", "5"}) startup.Add(number);
  startup.SetText("1");
  setup.Get(setup_controls::kHelpBar)
      .SetText(SetupWindowLayout().Find(setup_controls::kEngineList)->help);
  ShowHover(setup, setup_controls::kHelpBar);
  setup.Frame().Show();
}

void FillEditor(BuiltWindow& edit, const std::string& logo) {
  edit.Frame().SetCaption("Edit an entry");
  // The logo path is only text for its box; the picture itself comes from the --logo argument.
  const std::pair<edit_controls::Name<TextBox>, const char*> fields[] = {
      {edit_controls::kName, "DuckDuckGo"},
      {edit_controls::kCategory, "Web"},
      {edit_controls::kHome, "https://duckduckgo.com/"},
      {edit_controls::kAdvanced, "https://duckduckgo.com/settings"},
      {edit_controls::kPrefix, "https://duckduckgo.com/?q="},
      {edit_controls::kSuffix, ""},
      {edit_controls::kLogoPath, "\\logo\\duckduckgo.bmp"},
  };
  for (const auto& [name, text] : fields) edit.Get(name).SetText(text);
  if (!logo.empty()) edit.Get(edit_controls::kLogo).LoadPicture(logo);
  edit.Get(edit_controls::kHelpBar).SetText(EditWindowLayout().Find(edit_controls::kName)->help);
  ShowHover(edit, edit_controls::kHelpBar);
  edit.Frame().Show();
}

}  // namespace

int main(int argc, char** argv) {
  std::string logo;
  std::string painted;
  int tab = 0;
  bool editor = true;
  for (int i = 1; i < argc; ++i) {
    const bool has_value = i + 1 < argc;
    if (std::strcmp(argv[i], "--no-editor") == 0) {
      editor = false;
    } else if (std::strcmp(argv[i], "--logo") == 0 && has_value) {
      logo = argv[++i];
    } else if (std::strcmp(argv[i], "--painted") == 0 && has_value) {
      painted = argv[++i];
    } else if (std::strcmp(argv[i], "--tab") == 0 && has_value) {
      tab = std::atoi(argv[++i]);
    }
  }
  std::unique_ptr<ui::Toolkit> toolkit = ui::win32::CreateWin32Toolkit();
  running = toolkit.get();
  std::unique_ptr<BuiltWindow> main = toolkit->Build(MainWindowLayout());
  std::unique_ptr<BuiltWindow> setup = toolkit->Build(SetupWindowLayout());
  std::unique_ptr<BuiltWindow> edit = toolkit->Build(EditWindowLayout());
  setup->Frame().SetOwner(&main->Frame());
  edit->Frame().SetOwner(&setup->Frame());
  for (BuiltWindow* window : {main.get(), setup.get(), edit.get()}) {
    window->Frame().OnCloseCommand([] { running->Quit(); });
  }
  FillMain(*main, logo);
  FillSetup(*setup, tab);
  if (editor) FillEditor(*edit, logo);
  if (!painted.empty()) {
    std::vector<HWND> shown{HandleOf(*main), HandleOf(*setup)};
    if (editor) shown.push_back(HandleOf(*edit));
    toolkit->Post([shown, painted] { ReportPainted(shown, painted); });
  }
  return toolkit->Run();
}
