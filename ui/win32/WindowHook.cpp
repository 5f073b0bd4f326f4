#include "ui/win32/WindowHook.h"

#include <unordered_map>
#include <vector>

namespace fendrel::ui::win32 {

namespace {

struct Hook {
  SUBCLASSPROC procedure;  // none once unhooked: the places below keep their numbers
  UINT_PTR id;
  DWORD_PTR data;
};

struct Chain {
  WNDPROC original = nullptr;
  std::vector<Hook> hooks;  // the last one hooked runs first
  int next = -1;            // the hook that NextHook calls, during a message
  int depth = 0;            // messages under way
  bool gone = false;        // past WM_NCDESTROY
};

std::unordered_map<HWND, Chain>& Chains() {
  static std::unordered_map<HWND, Chain> chains;
  return chains;
}

Chain* ChainOf(HWND window) {
  const auto found = Chains().find(window);
  return found == Chains().end() ? nullptr : &found->second;
}

LRESULT CALLBACK HookedProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Chain* chain = ChainOf(window);
  if (chain == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  ++chain->depth;
  const int outer = chain->next;
  chain->next = static_cast<int>(chain->hooks.size()) - 1;
  const LRESULT result = NextHook(window, message, wparam, lparam);
  chain->next = outer;
  --chain->depth;
  if (message == WM_NCDESTROY) chain->gone = true;
  if (chain->gone && chain->depth == 0) Chains().erase(window);
  return result;
}

bool AnyHook(const Chain& chain) {
  for (const Hook& hook : chain.hooks) {
    if (hook.procedure != nullptr) return true;
  }
  return false;
}

}  // namespace

bool HookWindow(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data) {
  if (window == nullptr || procedure == nullptr || !IsWindow(window)) return false;
  Chain* chain = ChainOf(window);
  if (chain == nullptr) {
    const auto original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HookedProc)));
    if (original == nullptr) return false;
    chain = &Chains()[window];
    chain->original = original;
  }
  for (Hook& hook : chain->hooks) {
    if (hook.procedure == procedure && hook.id == id) {
      hook.data = data;
      return true;
    }
  }
  chain->hooks.push_back(Hook{procedure, id, data});
  return true;
}

void UnhookWindow(HWND window, SUBCLASSPROC procedure, UINT_PTR id) {
  Chain* chain = ChainOf(window);
  if (chain == nullptr) return;
  for (Hook& hook : chain->hooks) {
    if (hook.procedure == procedure && hook.id == id) hook.procedure = nullptr;
  }
  // The window's own procedure comes back only when nothing hooked it since.
  if (chain->depth == 0 && !AnyHook(*chain) &&
      GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&HookedProc)) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chain->original));
    Chains().erase(window);
  }
}

bool HookData(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR& data) {
  const Chain* chain = ChainOf(window);
  if (chain == nullptr) return false;
  for (const Hook& hook : chain->hooks) {
    if (hook.procedure == procedure && hook.id == id) {
      data = hook.data;
      return true;
    }
  }
  return false;
}

LRESULT NextHook(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Chain* chain = ChainOf(window);
  if (chain == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  int at = chain->next;
  while (at >= 0 && chain->hooks[static_cast<std::size_t>(at)].procedure == nullptr) --at;
  if (at < 0) return CallWindowProcW(chain->original, window, message, wparam, lparam);
  const Hook hook = chain->hooks[static_cast<std::size_t>(at)];
  const int outer = chain->next;
  chain->next = at - 1;
  const LRESULT result = hook.procedure(window, message, wparam, lparam, hook.id, hook.data);
  chain->next = outer;
  return result;
}

}  // namespace fendrel::ui::win32
