# Writes INPUT as a byte array into the C++ source OUTPUT.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT}
  "// Generated from the shipped fendrel.ini; do not edit.\n"
  "#include <string_view>\n"
  "namespace fendrel {\n"
  "namespace { constexpr unsigned char kBytes[] = {${bytes} 0}; }\n"
  "std::string_view ShippedSettingsText() {\n"
  "  return {reinterpret_cast<const char*>(kBytes), ${size}};\n"
  "}\n"
  "}\n")
