/*
 * The shipped text is parsed on the first call and kept thereafter.
 */
#include "store/ShippedSettings.h"

#include "store/IniDocument.h"

namespace fendrel {

const IniDocument& ShippedSettings() {
  static const IniDocument shipped = IniDocument::Parse(ShippedSettingsText());
  return shipped;
}

}  // namespace fendrel
