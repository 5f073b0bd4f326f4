/*
 * Fits typed keywords into a search address: "red  fox" becomes "red++fox".
 */
#include "ui/main/SearchAddress.h"

namespace fendrel {

std::string EncodeKeywords(const std::string& keywords) {
  std::string encoded = keywords;
  for (char& c : encoded) {
    if (c == ' ') c = '+';
  }
  return encoded;
}

}  // namespace fendrel
