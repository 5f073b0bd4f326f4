#pragma once

namespace fendrel {

// Where every action of the main window ends: opens the record's
// PendingAddress in the browser that BrowserChoice names.
class AddressOpener {
 public:
  virtual ~AddressOpener() = default;
  virtual void OpenAddress() = 0;
};

}  // namespace fendrel
