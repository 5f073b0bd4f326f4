#pragma once

namespace fendrel {

namespace platform {
class InstanceClaim;
}
namespace ui {
class Toolkit;
}
class WindowSet;

// One running copy per settings file, settled before the file is read.
// True: this copy runs (it holds the file, or nothing can hold it) and from
// now on comes forward, on the toolkit's thread, whenever a later start
// calls. False: another copy holds the file and was asked to come forward;
// this one ends without reading or writing it and without showing anything.
bool ClaimSettingsFile(platform::InstanceClaim& claim, ui::Toolkit& toolkit, WindowSet& windows);

}  // namespace fendrel
