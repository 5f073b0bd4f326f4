// What an open-file dialog does when it first looks at a drive, without the
// dialog: one thread asks for the drive's volume information, which Wine
// answers through its mount manager service, while another thread waits, as
// the dialog's RPC listener does; the process keeps to one processor, so the
// service answers before the asking thread waits for the answer and the
// server has to signal it. Under a runner that loses that signal a call
// fails or never returns (the test's time limit ends it) within a few
// thousand calls; otherwise they take a few seconds.
//
//   pending_io [CALLS]
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

DWORD WINAPI Listen(void*) {
  HANDLE pipe = CreateNamedPipeW(L"\\\\.\\pipe\\fendrel-pending-io", PIPE_ACCESS_DUPLEX, 0, 1, 64,
                                 64, 0, nullptr);
  // No client ever comes.
  if (pipe != INVALID_HANDLE_VALUE) ConnectNamedPipe(pipe, nullptr);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int calls = argc > 1 ? _wtoi(argv[1]) : 3000;
  DWORD_PTR process_mask = 0;
  DWORD_PTR system_mask = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process_mask, &system_mask) &&
      process_mask != 0) {
    SetProcessAffinityMask(GetCurrentProcess(), process_mask & (~process_mask + 1));
  }
  HANDLE listener = CreateThread(nullptr, 0, &Listen, nullptr, 0, nullptr);
  if (listener == nullptr) return 2;
  Sleep(100);

  wchar_t windows[MAX_PATH] = {};
  if (GetWindowsDirectoryW(windows, MAX_PATH) < 3) return 2;
  const wchar_t root[] = {windows[0], L':', L'\\', L'\0'};
  ULONGLONG worst = 0;
  for (int call = 0; call < calls; ++call) {
    wchar_t label[MAX_PATH + 1] = {};
    wchar_t file_system[MAX_PATH + 1] = {};
    DWORD serial = 0;
    DWORD name_length = 0;
    DWORD flags = 0;
    const ULONGLONG start = GetTickCount64();
    if (!GetVolumeInformationW(root, label, MAX_PATH + 1, &serial, &name_length, &flags,
                               file_system, MAX_PATH + 1)) {
      std::printf("volume information of %ls: error %lu\n", root, GetLastError());
      return 1;
    }
    const ULONGLONG took = GetTickCount64() - start;
    if (took > worst) worst = took;
  }
  std::printf("%d calls for %ls, the longest %llu ms\n", calls, root, worst);
  return 0;
}
