// Plays a browser's open-URL service for the hand-off tests: service
// "NETSCAPE", topic "WWW_OpenUrl". Every event goes to a log file as one line:
// "connect <topic>", "request <item>", "disconnect".
//
//   dde_server.exe answer|block|hang <log file> <ready file>
//
// answer: replies to each request; block: holds every request back for good
// (the conversation stays alive); hang: stops handling messages altogether.
#include <windows.h>
// ddeml.h needs the types of windows.h.
#include <ddeml.h>

#include <string>

namespace {

DWORD instance = 0;
HSZ service = nullptr;
std::wstring log_path;
std::string mode;

void Log(const std::string& line) {
  HANDLE file = CreateFileW(log_path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  std::string record = line + "\n";
  DWORD written = 0;
  WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
  CloseHandle(file);
}

std::string Text(HSZ handle) {
  char buffer[4096] = {};
  DWORD length = DdeQueryStringA(instance, handle, buffer, sizeof(buffer), CP_WINANSI);
  return std::string(buffer, length);
}

HDDEDATA CALLBACK Callback(UINT type, UINT, HCONV, HSZ hsz1, HSZ hsz2, HDDEDATA, ULONG_PTR,
                           ULONG_PTR) {
  switch (type) {
    case XTYP_CONNECT: {
      std::string topic = Text(hsz1);
      Log("connect " + topic);
      return reinterpret_cast<HDDEDATA>(lstrcmpiA(topic.c_str(), "WWW_OpenUrl") == 0);
    }
    case XTYP_REQUEST: {
      Log("request " + Text(hsz2));
      if (mode == "block") return CBR_BLOCK;
      if (mode == "hang") Sleep(INFINITE);
      static const char reply[] = "1";
      return DdeCreateDataHandle(instance, reinterpret_cast<LPBYTE>(const_cast<char*>(reply)),
                                 sizeof(reply), 0, hsz2, CF_TEXT, 0);
    }
    case XTYP_DISCONNECT:
      Log("disconnect");
      return nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) return 2;
  for (const wchar_t* c = argv[1]; *c != L'\0'; ++c) mode.push_back(static_cast<char>(*c));
  log_path = argv[2];

  if (DdeInitializeA(&instance, Callback,
                     APPCLASS_STANDARD | CBF_FAIL_ADVISES | CBF_FAIL_POKES | CBF_FAIL_EXECUTES,
                     0) != DMLERR_NO_ERROR) {
    return 3;
  }
  service = DdeCreateStringHandleA(instance, "NETSCAPE", CP_WINANSI);
  if (DdeNameService(instance, service, nullptr, DNS_REGISTER) == nullptr) return 4;

  HANDLE ready = CreateFileW(argv[3], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
  if (ready == INVALID_HANDLE_VALUE) return 5;
  CloseHandle(ready);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
