// Runs the program's browser steps on this desktop: detection as at start-up,
// then one hand-off of an address. Message boxes are printed instead of shown.
//
//   fendrel_open_address CHOICE ADDRESS
//
// CHOICE is the browser choice as read from the settings file ("IE", "NN" or
// "DEFAULT").

#include <iostream>
#include <string>

#include "app/ProgramRecord.h"
#include "app/UserPrompt.h"
#include "browser/BrowserBridge.h"
#include "browser/BrowserDetection.h"
#include "platform/Platform.h"

namespace {

class PrintedPrompt : public fendrel::UserPrompt {
 public:
  Answer Show(const std::string& text, const std::string& title, Buttons, Icon icon) override {
    std::string lines = text;
    for (char& c : lines) {
      if (c == '\r') c = '\n';
    }
    std::cout << "box " << title << (icon == Icon::Critical ? " critical" : "") << ":\n"
              << lines << "\n.\n";
    return Answer::Ok;
  }
};

std::string WithoutTerminator(std::string text) {
  if (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: fendrel_open_address CHOICE ADDRESS\n";
    return 2;
  }
  fendrel::ProgramRecord record;
  record.BrowserChoice = argv[1];
  fendrel::platform::Platform platform = fendrel::platform::CreateNativePlatform();
  PrintedPrompt prompt;

  fendrel::RunBrowserDetection(record, *platform.registry, prompt);
  std::cout << "NavigatorPath=" << record.NavigatorPath << "\n"
            << "ExplorerPath=" << WithoutTerminator(record.ExplorerPath) << "\n"
            << "BrowserChoice=" << record.BrowserChoice << "\n"
            << "Option1Enabled=" << record.BrowserOptions.Option1Enabled << "\n"
            << "Option2Enabled=" << record.BrowserOptions.Option2Enabled << "\n"
            << "DefaultBrowser=" << record.DefaultBrowserCommand << "\n"
            << "Option3Enabled=" << record.BrowserOptions.Option3Enabled << "\n";

  record.PendingAddress = argv[2];
  fendrel::BrowserBridge bridge(record, platform, prompt);
  bridge.OpenAddress();
  bridge.Release();
  std::cout << "done\n";
  return 0;
}
