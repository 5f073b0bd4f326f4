/*
 * Shows fixed messages through the prompt it is handed, each with just an OK button, and keeps no
 * state.
 */
#include "ui/common/EditorRefusals.h"

#include "app/UserPrompt.h"

namespace fendrel {

void TellCatalogueFull(UserPrompt& prompt) {
  // The 100 is plain text here, so it must be changed by hand along with the catalogue's limit.
  prompt.Show(
      "The list of engines is full (100 entries).\r"
      "Delete an entry before adding a new one.",
      kAppTitle, UserPrompt::Buttons::Ok, UserPrompt::Icon::Critical);
}

void TellNothingToSave(UserPrompt& prompt) {
  prompt.Show(
      "This entry can no longer be saved from here.\r"
      "Press Cancel, then open the entry again.",
      kAppTitle, UserPrompt::Buttons::Ok, UserPrompt::Icon::Critical);
}

void TellNoEntrySelected(UserPrompt& prompt) {
  prompt.Show("Please select an entry first.", kAppTitle, UserPrompt::Buttons::Ok,
              UserPrompt::Icon::None);
}

}  // namespace fendrel
