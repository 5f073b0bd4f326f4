#pragma once

#include "platform/Registry.h"

namespace fendrel {

struct ProgramRecord;

// Sets NavigatorPath, ExplorerPath, ExplorerDir, narrows BrowserChoice and the
// browser options' states to the browsers found.
void DetectBrowsers(ProgramRecord& record, platform::Registry& registry);

// True when neither browser was found; the main window then tells the user.
bool NoBrowserFound(const ProgramRecord& record);

// Lines joined by single carriage returns.
extern const char* const kNoBrowserMessage;

}  // namespace fendrel
