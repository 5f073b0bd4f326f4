#pragma once

#include "platform/Registry.h"

namespace fendrel {

struct ProgramRecord;
class UserPrompt;

// Sets NavigatorPath, ExplorerPath, ExplorerDir, narrows BrowserChoice and the
// browser options' states to the browsers found. An Explorer value too short
// to hold a directory part leaves ExplorerDir empty.
void DetectBrowsers(ProgramRecord& record, platform::Registry& registry);

// True when neither browser was found; the main window then tells the user.
bool NoBrowserFound(const ProgramRecord& record);

// Lines joined by single carriage returns.
extern const char* const kNoBrowserMessage;

// The start-up step as a whole: DetectBrowsers, then the critical box with
// kNoBrowserMessage when NoBrowserFound. Start-up goes on after the box.
void RunBrowserDetection(ProgramRecord& record, platform::Registry& registry, UserPrompt& prompt);

}  // namespace fendrel
