#pragma once

namespace fendrel {

class UserPrompt;

// The catalogue has no slot for another entry; said when Add is pressed and
// again when the editor would create the entry.
void TellCatalogueFull(UserPrompt& prompt);

// OK in an editor whose result is no longer awaited.
void TellNothingToSave(UserPrompt& prompt);

// Edit or Delete with no entry to act on.
void TellNoEntrySelected(UserPrompt& prompt);

}  // namespace fendrel
