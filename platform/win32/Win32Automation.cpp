/*
 * Creates COM automation objects from a programmatic identifier and drives them by member name.
 * Each call on an object turns the name into a dispatch id and then invokes it with a single
 * argument. Create first makes sure the COM functions were found, then enters the apartment,
 * resolves the class, creates the object and hands its IDispatch pointer to a wrapper that
 * releases it on destruction. The function table is shared by everything here and is filled once;
 * its pointers are called unchecked, so ComAvailable has to come first. Failures come back as
 * false or null with the wording in reason.
 */
#include "platform/win32/Win32Automation.h"

#include <windows.h>
// The COM headers build on the types of windows.h.
#include <objbase.h>
#include <oleauto.h>

#include <cstdio>
#include <mutex>

#include "platform/win32/SystemLibrary.h"
#include "platform/win32/WideText.h"

namespace fendrel::platform::win32 {
namespace {

// An HRESULT of 0x80070005 for "Setting Visible" gives "Setting Visible failed (0x80070005)",
// followed by a colon and the system's wording when there is one. The code takes ten characters
// and a terminator, so the buffer of 16 holds it.
std::string HresultText(const std::string& what, HRESULT result) {
  char code[16];
  std::snprintf(code, sizeof(code), "0x%08lX", static_cast<unsigned long>(result));
  std::string text = what + " failed (" + code + ")";
  std::string system = SystemMessage(static_cast<unsigned long>(result));
  return system.empty() ? text : text + ": " + system;
}

// A server whose last window just closed may still be unregistering its class
// as the next creation asks for it; the system then reports the class as
// unregistered or the server as stopping. Asking again a moment later starts
// a fresh server (measured under Wine: the second attempt, after 0.5-1 s).
constexpr int kCreateAttempts = 4;
// Milliseconds. Four attempts have three pauses between them, so Create sleeps at most 1.5 seconds
// on the calling thread.
constexpr DWORD kCreatePause = 500;

// False for success as well as for unrelated failures, so the creation loop stops at once on
// either. The last code is a Win32 error and has to be converted, because COM returns it in
// HRESULT form.
bool ServerWasLeaving(HRESULT result) {
  return result == REGDB_E_CLASSNOTREG || result == CO_E_SERVER_STOPPING ||
         result == RPC_E_DISCONNECTED || result == HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE);
}

// COM and automation, looked up when the first object is asked for.
struct ComFunctions {
  HRESULT(WINAPI* initialize)(LPVOID, DWORD) = nullptr;
  HRESULT(WINAPI* clsid_from_prog_id)(LPCOLESTR, LPCLSID) = nullptr;
  HRESULT(WINAPI* create_instance)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*) = nullptr;
  BSTR(WINAPI* alloc_string)(const OLECHAR*, UINT) = nullptr;
  HRESULT(WINAPI* clear)(VARIANTARG*) = nullptr;
};

const ComFunctions& Com() {
  // A function-local static is initialised once even when several threads arrive together;
  // afterwards the table is only read.
  static const ComFunctions functions = [] {
    ComFunctions found;
    found.initialize = SystemFunction<decltype(found.initialize)>(L"ole32.dll", "CoInitializeEx");
    found.clsid_from_prog_id =
        SystemFunction<decltype(found.clsid_from_prog_id)>(L"ole32.dll", "CLSIDFromProgID");
    found.create_instance =
        SystemFunction<decltype(found.create_instance)>(L"ole32.dll", "CoCreateInstance");
    found.alloc_string =
        SystemFunction<decltype(found.alloc_string)>(L"oleaut32.dll", "SysAllocStringLen");
    found.clear = SystemFunction<decltype(found.clear)>(L"oleaut32.dll", "VariantClear");
    return found;
  }();
  return functions;
}

// All five or nothing: CallMethod uses the string and clearing functions without a check of its
// own, so an object must not exist unless they were found too.
bool ComAvailable() {
  const ComFunctions& com = Com();
  return com.initialize != nullptr && com.clsid_from_prog_id != nullptr &&
         com.create_instance != nullptr && com.alloc_string != nullptr && com.clear != nullptr;
}

// What VariantInit does, without its library.
void MakeEmpty(VARIANT& variant) { variant.vt = VT_EMPTY; }

class ComApartment {
 public:
  // Kept for the whole process: objects may be released as late as shutdown.
  static void Enter() {
    static std::once_flag once;
    std::call_once(once, [] {
      // S_FALSE or RPC_E_CHANGED_MODE: the thread already has an apartment.
      Com().initialize(nullptr, COINIT_APARTMENTTHREADED);
    });
  }
};

class Win32AutomationObject : public AutomationObject {
 public:
  // Takes over the caller's reference without adding one. The pointer must not be null, since the
  // destructor releases it unconditionally.
  explicit Win32AutomationObject(IDispatch* dispatch) : dispatch_(dispatch) {}
  // A copy would release the same reference a second time.
  Win32AutomationObject(const Win32AutomationObject&) = delete;
  Win32AutomationObject& operator=(const Win32AutomationObject&) = delete;
  ~Win32AutomationObject() override { dispatch_->Release(); }

  bool SetProperty(const std::string& name, bool value, std::string& reason) override {
    DISPID member = 0;
    if (!Lookup(name, member, reason)) return false;
    VARIANT argument;
    MakeEmpty(argument);
    argument.vt = VT_BOOL;
    // VARIANT_TRUE is -1, not 1, so the bool is translated rather than assigned.
    argument.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    // IDispatch wants the new value of a property passed as an argument named DISPID_PROPERTYPUT,
    // hence one argument and one named argument below. A VT_BOOL owns no memory, so nothing is
    // cleared afterwards.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters = {&argument, &named, 1, 1};
    HRESULT result = dispatch_->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT,
                                       &parameters, nullptr, nullptr, nullptr);
    if (FAILED(result)) {
      reason = HresultText("Setting " + name, result);
      return false;
    }
    return true;
  }

  bool CallMethod(const std::string& name, const std::string& argument_text,
                  std::string& reason) override {
    DISPID member = 0;
    if (!Lookup(name, member, reason)) return false;
    VARIANT argument;
    MakeEmpty(argument);
    std::wstring wide = Widen(argument_text);
    argument.vt = VT_BSTR;
    // Allocated with an explicit length, so the text is not cut at an embedded null. The argument
    // owns the string until it is cleared below.
    argument.bstrVal = Com().alloc_string(wide.data(), static_cast<UINT>(wide.size()));
    DISPPARAMS parameters = {&argument, nullptr, 1, 0};
    VARIANT returned;
    // Has to be a valid empty variant, as it is cleared below even when the call fails and nothing
    // was stored in it.
    MakeEmpty(returned);
    HRESULT result = dispatch_->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                       &parameters, &returned, nullptr, nullptr);
    // Both are cleared before the result is examined, so the failure path leaks neither the
    // argument string nor a returned string or object.
    Com().clear(&returned);
    Com().clear(&argument);
    if (FAILED(result)) {
      reason = HresultText("Calling " + name, result);
      return false;
    }
    return true;
  }

 private:
  // Runs before every invocation, and the id is not kept between calls. GetIDsOfNames takes
  // pointers to writable text, hence the local wide copy.
  bool Lookup(const std::string& name, DISPID& member, std::string& reason) {
    std::wstring wide = Widen(name);
    LPOLESTR names[] = {wide.data()};
    HRESULT result = dispatch_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member);
    if (FAILED(result)) {
      reason = HresultText("Looking up " + name, result);
      return false;
    }
    return true;
  }

  IDispatch* dispatch_;
};

}  // namespace

std::unique_ptr<AutomationObject> Win32AutomationFactory::Create(const std::string& prog_id,
                                                                 std::string& reason) {
  if (!ComAvailable()) {
    reason = "Creating " + prog_id + " failed: the system's COM libraries are missing";
    return nullptr;
  }
  // Must follow the availability check, because it calls through the table, and precede the
  // creation, which needs an apartment on this thread.
  ComApartment::Enter();
  CLSID clsid;
  std::wstring wide = Widen(prog_id);
  HRESULT result = Com().clsid_from_prog_id(wide.c_str(), &clsid);
  if (FAILED(result)) {
    reason = HresultText("Finding " + prog_id, result);
    return nullptr;
  }
  IDispatch* dispatch = nullptr;
  for (int attempt = 1;; ++attempt) {
    result = Com().create_instance(clsid, nullptr, CLSCTX_SERVER, IID_IDispatch,
                              reinterpret_cast<void**>(&dispatch));
    // The limit is tested before the pause, so the last failure is reported without another wait.
    if (!ServerWasLeaving(result) || attempt == kCreateAttempts) break;
    Sleep(kCreatePause);
  }
  // The null check upholds what the wrapper's destructor relies on.
  if (FAILED(result) || dispatch == nullptr) {
    reason = HresultText("Creating " + prog_id, result);
    return nullptr;
  }
  return std::make_unique<Win32AutomationObject>(dispatch);
}

}  // namespace fendrel::platform::win32
