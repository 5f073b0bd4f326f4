#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "store/EngineEntry.h"

namespace fendrel {

class WindowSet;
class HoverTip;

// The engine editor: the seven fields of one entry, to change it (EditorMode
// 1, entry CurrentEngine) or to add a new one (EditorMode 2). OK and Cancel
// only hide it; each opening fills it anew.
class EditWindow : public QWidget {
  Q_OBJECT
 public:
  explicit EditWindow(WindowSet& windows);
  ~EditWindow() override;

  void Open();  // shown, not modal, after EditorMode and CurrentEngine are set

  void ActivationRoutine();
  void AcceptRoutine();
  void CancelRoutine();
  void PickLogo();

  QLineEdit* NameBox() const { return text1_; }
  QLineEdit* CategoryBox() const { return text2_; }
  QLineEdit* HomeBox() const { return h_address_; }
  QLineEdit* AdvancedBox() const { return a_address_; }
  QLineEdit* PrefixBox() const { return prefix_spec_; }
  QLineEdit* SuffixBox() const { return suffix_spec_; }
  QLineEdit* LogoBox() const { return pic_path_; }
  QLabel* Preview() const { return image1_; }
  QLabel* HelpBarLabel() const { return help_bar_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* PickButton() const { return pick_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  EngineEntry Texts() const;
  void ShowEntry(const EngineEntry& entry);
  bool IsDuplicate(const EngineEntry& texts) const;
  void LoadPreview(const std::string& path);

  WindowSet& windows_;
  QFrame* panel_;
  QLineEdit* text1_;
  QLineEdit* text2_;
  QLineEdit* h_address_;
  QLineEdit* a_address_;
  QLineEdit* prefix_spec_;
  QLineEdit* suffix_spec_;
  QLineEdit* pic_path_;
  QLabel* image1_;
  QPushButton* pick_;
  QLabel* help_bar_;
  QPushButton* ok_;
  QPushButton* cancel_;
  HoverTip* tip_;
};

}  // namespace fendrel
