#pragma once

#include "platform/Registry.h"

namespace fendrel {

struct ProgramRecord;
class UserPrompt;

// Sets NavigatorPath, ExplorerPath, ExplorerDir and DefaultBrowserCommand,
// narrows BrowserChoice and the browser options' states to the browsers
// found. An Explorer value too short to hold a directory part leaves
// ExplorerDir empty. A choice whose browser is missing moves to the default
// browser when there is one, else to the browser that is there.
void DetectBrowsers(ProgramRecord& record, platform::Registry& registry);

// True when nothing at all can open an address: neither browser and no
// default browser. The main window then tells the user.
bool NoBrowserFound(const ProgramRecord& record);

// Lines joined by single carriage returns.
extern const char* const kNoBrowserMessage;

// The start-up step as a whole: DetectBrowsers, then the critical box with
// kNoBrowserMessage when NoBrowserFound. Start-up goes on after the box.
void RunBrowserDetection(ProgramRecord& record, platform::Registry& registry, UserPrompt& prompt);

}  // namespace fendrel
