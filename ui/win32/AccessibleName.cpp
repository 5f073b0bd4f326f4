/*
 * Answers a screen reader's WM_GETOBJECT for a control's client area with an object that speaks
 * the name, help text and role from the control's layout. ServeAccessibleName puts those into a
 * heap-held Spoken and hooks the window with AccessibleProc, which owns it until WM_NCDESTROY. On
 * a request, Answer wraps the system's standard object in a NamedAccessible and turns it into the
 * message result; if that cannot be done, the message goes on down the hook chain.
 * ChangeAccessibleName edits the same Spoken through the hook's data, so requests made afterwards
 * get the new name.
 */
#include "ui/win32/AccessibleName.h"

// After windows.h, which they need.
#include <commctrl.h>
#include <oleacc.h>

#include "platform/win32/SystemLibrary.h"
#include "platform/win32/WideText.h"
#include "ui/win32/WindowHook.h"

namespace fendrel::ui::win32 {

namespace {

// IID_IAccessible, spelt out: the import library's symbol of that name is
// the address of an import thunk in a static link, not the identifier.
constexpr IID kAccessibleId = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// Its hook's data is what the window says, for a name changed later.
constexpr UINT_PTR kAccessibleSubclass = 0x4143;

// What one control says. ServeAccessibleName fills it by position, and name and description share
// a type, so swapping those fields would still compile and exchange the two texts.
struct Spoken {
  std::wstring name;
  std::wstring description;
  long role = ROLE_SYSTEM_CLIENT;
};

// Has no default case, so a compiler that warns about unhandled enumerators can point out a Kind
// added without a role.
long RoleOf(Kind kind) {
  switch (kind) {
    case Kind::DropList:
    case Kind::KeywordBox:
    case Kind::ChoiceBox:
      return ROLE_SYSTEM_COMBOBOX;
    case Kind::TextBox:
      return ROLE_SYSTEM_TEXT;
    case Kind::PushButton:
    case Kind::PictureButton:
      return ROLE_SYSTEM_PUSHBUTTON;
    case Kind::CheckBox:
      return ROLE_SYSTEM_CHECKBUTTON;
    case Kind::OptionButton:
      return ROLE_SYSTEM_RADIOBUTTON;
    case Kind::Label:
      return ROLE_SYSTEM_STATICTEXT;
    case Kind::Picture:
    case Kind::Image:
      return ROLE_SYSTEM_GRAPHIC;
    case Kind::ColumnList:
      return ROLE_SYSTEM_LIST;
    case Kind::Tabs:
      return ROLE_SYSTEM_PAGETABLIST;
    case Kind::Frame:
      return ROLE_SYSTEM_GROUPING;
    case Kind::Panel:
      return ROLE_SYSTEM_PANE;
  }
  // Reached only by a value outside the cases above; it gives the same role a Spoken starts with.
  return ROLE_SYSTEM_CLIENT;
}

// Parts are numbered from 1 and CHILDID_SELF is 0, so a combo box's or list's part fails this test
// and is left to the standard object.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// A string of COM's, from its library loaded on first need.
BSTR Text(const std::wstring& text);

// The standard object, with the control's own name, role and description
// for the control itself; its parts (a combo box's field and list, a list's
// rows) and everything else are the standard object's.
class NamedAccessible final : public IAccessible {
 public:
  // Takes over the caller's reference to standard without adding one; the destructor gives it
  // back.
  NamedAccessible(IAccessible* standard, const Spoken& spoken)
      : standard_(standard), spoken_(spoken) {}
  NamedAccessible(const NamedAccessible&) = delete;
  NamedAccessible& operator=(const NamedAccessible&) = delete;

  // Answers for the three interfaces IAccessible is made of and no others. The standard object is
  // not asked, since an interface pointer of its own would lead the reader past the names given
  // here.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (id == IID_IUnknown || id == IID_IDispatch || id == kAccessibleId) {
      *out = static_cast<IAccessible*>(this);
      // COM's rule: a pointer handed out carries a reference, which the receiver releases.
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because the object, and references_ with it, is gone after the
    // delete.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override {
    // An empty name counts as none given, so the standard object's answer, drawn from the window
    // itself, still stands.
    if (!IsSelf(child) || spoken_.name.empty()) return standard_->get_accName(child, out);
    *out = Text(spoken_.name);
    // The string now belongs to the caller, who frees it; a null one means the allocation failed.
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
    if (!IsSelf(child) || spoken_.description.empty()) {
      return standard_->get_accDescription(child, out);
    }
    *out = Text(spoken_.description);
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override {
    if (!IsSelf(child)) return standard_->get_accRole(child, out);
    *out = VARIANT{};
    // A role goes out as a number in a VT_I4 variant, for example ROLE_SYSTEM_LIST for a
    // ColumnList.
    out->vt = VT_I4;
    out->lVal = spoken_.role;
    return S_OK;
  }

  // From here to put_accValue the calls go unchanged to the standard object, which knows the
  // window's live state, value, place and parts.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** out) override {
    return standard_->GetTypeInfo(index, locale, out);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* out) override {
    return standard_->GetIDsOfNames(id, names, count, locale, out);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* error,
                                   UINT* wrong) override {
    return standard_->Invoke(member, id, locale, flags, params, result, error, wrong);
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** out) override {
    return standard_->get_accParent(out);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* out) override {
    return standard_->get_accChildCount(out);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    return standard_->get_accChild(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override {
    return standard_->get_accValue(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override {
    return standard_->get_accState(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* out) override {
    return standard_->get_accHelp(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* out) override {
    return standard_->get_accKeyboardShortcut(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override {
    return standard_->get_accFocus(out);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override {
    return standard_->get_accSelection(out);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override {
    return standard_->get_accDefaultAction(child, out);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* out) override {
    return standard_->accNavigate(direction, start, out);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* out) override {
    return standard_->accHitTest(x, y, out);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  // Private, so the object can live only on the heap and end only through Release.
  ~NamedAccessible() { standard_->Release(); }

  IAccessible* standard_;
  // A copy, because a reader may hold the object after the window and its Spoken are gone. A later
  // ChangeAccessibleName therefore doesn't reach objects already handed out.
  const Spoken spoken_;
  // Starts at one for the creator, Answer, which releases it.
  ULONG references_ = 1;
};

// The accessibility library, and COM's, loaded when a reader first asks: a
// start without one does not pay for them.
struct AccessibilityLibrary {
  decltype(&CreateStdAccessibleObject) create_standard = nullptr;
  decltype(&LresultFromObject) result_from_object = nullptr;
  decltype(&CoInitializeEx) initialize = nullptr;
  decltype(&SysAllocString) alloc_string = nullptr;
};

// The lookup runs once, at the first call. A function that was not found stays null for the rest
// of the run, and Answer checks for that.
const AccessibilityLibrary& Library() {
  static const AccessibilityLibrary library = [] {
    AccessibilityLibrary loaded;
    if (HMODULE module = LoadLibraryW(L"oleacc.dll")) {
      loaded.create_standard = reinterpret_cast<decltype(&CreateStdAccessibleObject)>(
          reinterpret_cast<void*>(GetProcAddress(module, "CreateStdAccessibleObject")));
      loaded.result_from_object = reinterpret_cast<decltype(&LresultFromObject)>(
          reinterpret_cast<void*>(GetProcAddress(module, "LresultFromObject")));
    }
    loaded.initialize =
        platform::win32::SystemFunction<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
    loaded.alloc_string = platform::win32::SystemFunction<decltype(&SysAllocString)>(
        L"oleaut32.dll", "SysAllocString");
    return loaded;
  }();
  return library;
}

// Needs alloc_string to be present; Answer makes no NamedAccessible without it.
BSTR Text(const std::wstring& text) { return Library().alloc_string(text.c_str()); }

// Returns the message result for the reader, or 0 when no object could be made, which
// AccessibleProc takes as a sign to pass the message on.
LRESULT Answer(HWND window, WPARAM flags, const Spoken& spoken) {
  const AccessibilityLibrary& library = Library();
  if (library.create_standard == nullptr || library.result_from_object == nullptr ||
      library.initialize == nullptr || library.alloc_string == nullptr) {
    return 0;
  }
  // The object travels to the reader's process through COM, on this thread.
  static thread_local const bool com =
      SUCCEEDED(library.initialize(nullptr, COINIT_APARTMENTTHREADED));
  (void)com;
  IAccessible* standard = nullptr;
  if (FAILED(library.create_standard(window, OBJID_CLIENT, kAccessibleId,
                                     reinterpret_cast<void**>(&standard)))) {
    return 0;
  }
  // Owns standard from here on, so Answer must not release it itself.
  auto* named = new NamedAccessible(standard, spoken);
  const LRESULT result = library.result_from_object(kAccessibleId, flags, named);
  // Drops the creator's reference; the result keeps the object alive with its own until the reader
  // is done.
  named->Release();
  return result;
}

LRESULT CALLBACK AccessibleProc(HWND window, UINT message, WPARAM w_param, LPARAM l_param,
                                UINT_PTR /*id*/, DWORD_PTR data) {
  auto* spoken = reinterpret_cast<Spoken*>(data);
  switch (message) {
    // OBJID_CLIENT is -4. If l_param arrives as 0x00000000FFFFFFFC in a 64-bit build, comparing it
    // whole would fail; cut to 32 bits and read as signed it is -4 again.
    case WM_GETOBJECT:
      // The object number arrives as a 32-bit value.
      if (static_cast<LONG>(static_cast<DWORD>(l_param)) == OBJID_CLIENT) {
        if (const LRESULT result = Answer(window, w_param, *spoken)) return result;
      }
      break;
    case WM_NCDESTROY:
      // The hook comes off before its data is freed, so nothing can reach the Spoken through it
      // afterwards. The message is still passed on below for the window's remaining cleanup.
      UnhookWindow(window, &AccessibleProc, kAccessibleSubclass);
      delete spoken;
      break;
    default:
      break;
  }
  return NextHook(window, message, w_param, l_param);
}

}  // namespace

void ServeAccessibleName(HWND window, const ControlLayout& layout) {
  auto* spoken = new Spoken{platform::win32::Widen(AccessibleName(layout)),
                            platform::win32::Widen(layout.help), RoleOf(layout.kind)};
  // Once hooked, the Spoken belongs to AccessibleProc; if hooking fails it is freed here and the
  // window keeps its standard answers.
  if (!HookWindow(window, &AccessibleProc, kAccessibleSubclass,
                  reinterpret_cast<DWORD_PTR>(spoken))) {
    delete spoken;
  }
}

void ChangeAccessibleName(HWND window, const std::string& name) {
  DWORD_PTR spoken = 0;
  // Only the name is replaced; description and role stay as served. An empty name brings back the
  // standard object's.
  if (HookData(window, &AccessibleProc, kAccessibleSubclass, spoken) && spoken != 0) {
    reinterpret_cast<Spoken*>(spoken)->name = platform::win32::Widen(name);
  }
}

}  // namespace fendrel::ui::win32
