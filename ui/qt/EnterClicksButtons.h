#pragma once

class QWidget;

namespace fendrel {

// Enter on a focused push button clicks it, as Space does: the platform the
// windows were designed on hands the key to the button with the focus.
void LetEnterClickButtons(QWidget* window);

}  // namespace fendrel
