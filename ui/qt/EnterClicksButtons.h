#pragma once

class QAbstractButton;

namespace fendrel::qt {

// Enter on the focused button clicks it, as Space does: the platform the
// windows were designed on hands the key to the button with the focus.
// For push and picture buttons; check boxes and option buttons take only Space.
void LetEnterClick(QAbstractButton* button);

}  // namespace fendrel::qt
