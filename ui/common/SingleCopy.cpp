#include "ui/common/SingleCopy.h"

#include "platform/InstanceClaim.h"
#include "ui/common/WindowSet.h"
#include "ui/controls/Toolkit.h"

namespace fendrel {

namespace {

// A holder that no longer answers is on its way out and soon lets go; one
// that never does is left alone, and so is its file.
constexpr int kTries = 3;

}  // namespace

bool ClaimSettingsFile(platform::InstanceClaim& claim, ui::Toolkit& toolkit, WindowSet& windows) {
  const auto on_call = [&toolkit, &windows] {
    toolkit.Post([&windows] { windows.BringForward(); });
  };
  for (int attempt = 0; attempt < kTries; ++attempt) {
    switch (claim.Claim(on_call)) {
      case platform::InstanceClaim::Outcome::Held:
      case platform::InstanceClaim::Outcome::Unavailable:
        return true;
      case platform::InstanceClaim::Outcome::Elsewhere:
        if (claim.CallForward()) return false;
        break;
    }
  }
  return false;
}

}  // namespace fendrel
