#include "ui/win32/LabelControl.h"

#include <memory>

#include "platform/win32/WideText.h"
#include "ui/win32/WindowText.h"

namespace fendrel::ui::win32 {

std::unique_ptr<LabelControl> LabelControl::Create(const ControlSite& site) {
  HWND window = CreateControlWindow(site, L"STATIC", SS_LEFT | SS_NOPREFIX,
                                    site.layout->border ? WS_EX_STATICEDGE : 0, "");
  if (window == nullptr) return nullptr;
  std::unique_ptr<LabelControl> label(new LabelControl(window, ""));
  label->SetText(site.layout->caption);
  return label;
}

// The text is kept as given; the control is shown its line breaks as the
// pairs it breaks lines at.
void LabelControl::SetText(const std::string& text) {
  text_ = text;
  SetWindowTextW(window_, WithLineBreaks(platform::win32::Widen(text)).c_str());
}

}  // namespace fendrel::ui::win32
