#pragma once

#include <QWidget>

namespace fendrel {

class WindowSet;

// Placeholder until the editor lands.
class EditWindow : public QWidget {
  Q_OBJECT
 public:
  explicit EditWindow(WindowSet& windows);
  void Open();  // shown, not modal, after EditorMode and CurrentEngine are set

 private:
  WindowSet& windows_;
};

}  // namespace fendrel
