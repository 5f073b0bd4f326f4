/*
 * Holds the help texts of three windows as fixed tables and looks them up by control name. Each
 * table is built at its first use and lives until the program ends, so a help bar can keep a
 * reference to it. The tables stay separate because names repeat between windows: "Command4"
 * returns to the main menu in one and sets the logo path in another.
 */
#include "ui/help/HelpTables.h"

namespace fendrel {

const HelpTable& MainHelpTable() {
  static const HelpTable table = {
      {"quit_button", "Quit"},
      {"setup_button", "Setup"},
      {"cat_combo", "Select Category"},
      {"eng_combo", "Select Engine"},
      {"img", "Go To Engine Homepage"},
      {"adv_button", "Go to Advanced Searchpage"},
      {"search_button", "Search Now!"},
      {"Searchstring", "Type Keyword(s)"},
  };
  return table;
}

// Case counts: "command3" has a row here, while "Command3" finds none.
const HelpTable& SetupHelpTable() {
  static const HelpTable table = {
      {"stat_bar", "Remove This Helpbar"},
      {"ontop", "Keep Windows On Top"},
      {"Check1", "For Future Use"},
      {"Check2", "For Future Use"},
      {"Option1", "Choose Internet Explorer as your Browser"},
      {"Option2", "Choose Netscape Navigator as your Browser"},
      {"Option3", "Choose your Default Browser"},
      {"Command4", "Return to the Main Menu"},
      {"Frame2", "Clear Search History"},
      {"E_list", "Click Entry to Select, Click Header to Sort"},
      {"command3", "Edit the Selected Entry"},
      {"Command6", "Add an Entry"},
      {"Command7", "Delete the Selected Entry"},
      {"total", "Select id. to use at Startup"},
  };
  return table;
}

// These texts equal the help fields in EditWindowLayout(); a change of wording belongs in both.
const HelpTable& EditHelpTable() {
  static const HelpTable table = {
      {"Text1", "Engine Name"},
      {"Text2", "Engine Category"},
      {"h_address", "Engine Homepage Address"},
      {"a_address", "Engine Advanced Search Address"},
      {"prefix_spec", "Search Prefix (=before Keyword)"},
      {"suffix_spec", "Search Suffix (=after Keyword)"},
      {"pic_path", "Path to the Engine's Logo"},
      {"Command4", "Set Path to the Engine's Logo"},
      {"Image1", "Engine Logo"},
      {"Command1", "Accept Changes"},
      {"Command3", "Cancel Changes"},
  };
  return table;
}

// Scans from the top, so the first of two equal names would win. The result is a copy.
std::string HelpText(const HelpTable& table, std::string_view control_name) {
  for (const auto& [control, text] : table) {
    if (control == control_name) return std::string(text);
  }
  return {};
}

}  // namespace fendrel
