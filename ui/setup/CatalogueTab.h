#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "ui/setup/MultiColumnList.h"

namespace fendrel {

class WindowSet;

// The panel of the "Engines" tab: the catalogue list with its sorting and row
// selection, the edit, add and delete buttons, and the start-up box.
class CatalogueTab : public QFrame {
  Q_OBJECT
 public:
  CatalogueTab(WindowSet& windows, QWidget* parent);

  void EmptyLists();  // the list and the start-up box's items
  void FillEngineList();
  void FillStartupBox();
  void SelectCurrentRow();
  QString StartupText() const;

  MultiColumnList* List() const { return list_; }
  QComboBox* StartupBox() const { return total_; }
  QPushButton* EditButton() const { return edit_; }
  QPushButton* AddButton() const { return add_; }
  QPushButton* DeleteButton() const { return delete_; }

 signals:
  // A deletion changed the catalogue: the window runs its load routine.
  void Reload();

 private:
  void HeaderClick(int column);
  void RowSelection(int row);
  void EditRoutine();
  void AddRoutine();
  void DeleteRoutine();
  void OpenEditor(int mode);

  WindowSet& windows_;
  MultiColumnList* list_;
  QPushButton* edit_;
  QPushButton* add_;
  QPushButton* delete_;
  QLabel* label3_;
  QComboBox* total_;
  bool typed_commit_ = false;  // the text field is committing typed text
};

}  // namespace fendrel
