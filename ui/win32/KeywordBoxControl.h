/*
 * Declares an editable combo box that watches two windows through subclasses: the box, to keep an
 * empty list from opening, and the edit field inside it, to catch Enter. FieldProc works on the
 * object through a raw pointer.
 */
#pragma once

#include <functional>

#include "ui/win32/ChildControl.h"
#include "ui/win32/ControlSite.h"

namespace fendrel::ui::win32 {

// An editable combo box whose list is not sorted; Enter in its edit field is
// reported.
class KeywordBoxControl : public WindowControl<KeywordBox> {
 public:
  static std::unique_ptr<KeywordBoxControl> Create(const ControlSite& site);
  void Rescale(const RECT& place, HFONT font, int dpi) override;
  // Takes the subclass off a field that still exists, so that no later message reaches a deleted
  // object.
  ~KeywordBoxControl() override;

  std::string Text() const override;
  void SetText(const std::string& text) override;
  void SetItems(const std::vector<std::string>& items) override;
  std::vector<std::string> Items() const override;
  void OnEnter(std::function<void()> handler) override { on_enter_ = std::move(handler); }

  std::vector<HWND> Parts() const override;

 private:
  using WindowControl::WindowControl;
  static LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR id, DWORD_PTR self);
  static LRESULT CALLBACK BoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                  DWORD_PTR self);

  // Null when the box gave no edit field, and again once the field is destroyed.
  HWND field_ = nullptr;
  std::function<void()> on_enter_;
};

}  // namespace fendrel::ui::win32
