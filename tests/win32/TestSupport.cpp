/*
 * Gives the Win32 tests their file helpers, child processes, registry edits through reg.exe, a
 * recorder that stands in for a browser, and a loopback HTTP server. RunReg starts reg.exe as a
 * ChildProcess, and WebAddressHandler makes its changes through RunReg. InstalledRecorder copies a
 * helper program under a browser's name and polls for the log that its run leaves. The server
 * works on its own thread and shares its list of request lines with the test under a mutex.
 * Destructors end the child, stop the thread and put the web handler back.
 */
#include "tests/win32/TestSupport.h"

#include <winsock2.h>
#include <ws2tcpip.h>
// After winsock2.h, which refuses to follow it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

#include "platform/win32/CommandLine.h"

namespace fendrel::wintest {

// An absolute path such as /home/x becomes Z:\home\x. A relative one would come out as Z:x, which
// Windows takes from the current folder of that drive.
std::wstring FromUnixPath(const std::string& path) {
  std::wstring wide = Widen(path);
  for (wchar_t& c : wide) {
    if (c == L'/') c = L'\\';
  }
  return L"Z:" + wide;
}

std::wstring SourcePath(const std::string& relative) {
  return FromUnixPath(std::string(FENDREL_SOURCE_DIR) + "/" + relative);
}

std::wstring TestProgramFolder() {
  std::wstring path(32768, L'\0');
  DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(length);
  return path.substr(0, path.find_last_of(L'\\'));
}

// Works from the leaves up, because RemoveDirectoryW takes only an empty folder. A path that does
// not exist passes through without effect.
void RemoveTree(const std::wstring& path) {
  for (const std::wstring& name : FolderEntries(path)) {
    std::wstring child = path + L"\\" + name;
    DWORD attributes = GetFileAttributesW(child.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) continue;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
      RemoveTree(child);
    } else {
      // DeleteFileW refuses a read-only file, and one left behind would keep the folder too.
      SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW(child.c_str());
    }
  }
  RemoveDirectoryW(path.c_str());
}

std::optional<std::string> ReadBytes(const std::wstring& path) {
  // Sharing write access lets the polling helpers open a file that another program, if it shares
  // reading, is still writing.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0) {
    bytes.append(buffer, read);
  }
  CloseHandle(file);
  return bytes;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) std::abort();
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

bool FileExists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::wstring> FolderEntries(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    std::wstring name = found.cFileName;
    // RemoveTree depends on this: "." and ".." would send it back into the same folder and up into
    // the parent.
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

bool WaitForFile(const std::wstring& path, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!FileExists(path)) {
    if (std::chrono::steady_clock::now() > end) return false;
    Sleep(20);
  }
  return true;
}

// The content comes back on a timeout too, so the caller must look for the text itself. A file
// that cannot be opened counts as empty and is tried again.
std::string WaitForContent(const std::wstring& path, const std::string& text,
                           std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    std::string content = ReadBytes(path).value_or("");
    if (content.find(text) != std::string::npos || std::chrono::steady_clock::now() > end) {
      return content;
    }
    Sleep(20);
  }
}

ChildProcess::ChildProcess(const std::wstring& program, const std::vector<std::wstring>& arguments,
                           bool quiet) {
  std::vector<std::string> narrow;
  for (const std::wstring& argument : arguments) narrow.push_back(Narrow(argument));
  // CreateProcessW may write to its command line, so it gets this string's own buffer and not a
  // constant.
  std::wstring line = Widen(platform::win32::BuildCommandLine(Narrow(program), narrow));
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  HANDLE nul = INVALID_HANDLE_VALUE;
  if (quiet) {
    // TRUE makes the handle inheritable; the child can use it only because quiet is also passed as
    // the inherit flag below.
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    nul = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      &inherit, OPEN_EXISTING, 0, nullptr);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nul;
    startup.hStdOutput = nul;
    startup.hStdError = nul;
  }
  PROCESS_INFORMATION info = {};
  BOOL started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, quiet, 0, nullptr,
                                nullptr, &startup, &info);
  if (nul != INVALID_HANDLE_VALUE) CloseHandle(nul);
  // On failure process_ stays null, which Wait answers with nullopt and Terminate with nothing.
  if (started) {
    CloseHandle(info.hThread);
    process_ = info.hProcess;
  }
}

ChildProcess::~ChildProcess() {
  Terminate();
  if (process_ != nullptr) CloseHandle(process_);
}

std::optional<unsigned long> ChildProcess::Wait(std::chrono::milliseconds limit) {
  if (process_ == nullptr) return std::nullopt;
  if (WaitForSingleObject(process_, static_cast<DWORD>(limit.count())) != WAIT_OBJECT_0) {
    return std::nullopt;
  }
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  return code;
}

void ChildProcess::Terminate() {
  if (process_ == nullptr) return;
  if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_, 1);
    // TerminateProcess can return before the process has ended; the wait, 5 seconds at most, gives
    // it time to go before the caller cleans up.
    WaitForSingleObject(process_, 5000);
  }
}

int RunReg(const std::vector<std::wstring>& arguments) {
  wchar_t system[MAX_PATH + 1] = {};
  GetSystemDirectoryW(system, MAX_PATH);
  ChildProcess reg(std::wstring(system) + L"\\reg.exe", arguments, true);
  std::optional<unsigned long> code = reg.Wait(30s);
  // -1 stands for both a reg.exe that did not start and one still running after 30 seconds, which
  // the destructor then ends.
  return code ? static_cast<int>(*code) : -1;
}

namespace {

// Moves `at` past each zero it uses, so a second call goes on where the first stopped. If the
// bytes run out, the list is shorter than count.
std::vector<std::string> SplitNuls(const std::string& bytes, std::size_t& at, int count) {
  std::vector<std::string> items;
  for (int i = 0; i < count; ++i) {
    std::size_t end = bytes.find('\0', at);
    if (end == std::string::npos) break;
    items.push_back(bytes.substr(at, end - at));
    at = end + 1;
  }
  return items;
}

// Expects a line such as "crt 1 shell 1", the zero-ended arguments of both lists, one byte that is
// skipped, and then the raw command line.
Recorded ParseRecord(const std::string& bytes) {
  Recorded recorded;
  int crt_count = 0;
  int shell_count = 0;
  std::sscanf(bytes.c_str(), "crt %d shell %d", &crt_count, &shell_count);
  // Without a newline find gives npos, and adding 1 wraps to 0, so empty input yields an empty
  // record.
  std::size_t at = bytes.find('\n') + 1;
  recorded.crt = SplitNuls(bytes, at, crt_count);
  recorded.shell = SplitNuls(bytes, at, shell_count);
  recorded.command_line = bytes.substr(std::min(at + 1, bytes.size()));
  return recorded;
}

}  // namespace

InstalledRecorder::InstalledRecorder()
    : folder_(std::make_unique<TempFolder>(L"fendrel recorder")) {
  std::wstring install = *folder_ / L"Program Files";
  CreateDirectoryW(install.c_str(), nullptr);
  install += L"\\Navigator dir";
  CreateDirectoryW(install.c_str(), nullptr);
  Install(install);
}

// folder_ stays null here, so the copied program and its log remain until the caller removes the
// folder.
InstalledRecorder::InstalledRecorder(const std::wstring& folder) { Install(folder); }

void InstalledRecorder::Install(const std::wstring& folder) {
  program_ = folder + L"\\netscape.exe";
  log_ = folder + L"\\argv.bin";
  CopyFileW((TestProgramFolder() + L"\\argv_recorder.exe").c_str(), program_.c_str(), FALSE);
}

void InstalledRecorder::Clear() const { DeleteFileW(log_.c_str()); }

// A log from an earlier run satisfies this at once, so call Clear before starting the program
// again.
std::optional<Recorded> InstalledRecorder::Await(std::chrono::milliseconds limit) const {
  if (!WaitForFile(log_, limit)) return std::nullopt;
  return ParseRecord(ReadBytes(log_).value_or(""));
}

namespace {
const wchar_t* const kWebSchemes[] = {L"http", L"https"};

std::optional<std::wstring> OpenCommandKeyValue(const wchar_t* scheme) {
  const std::wstring key = std::wstring(scheme) + L"\\shell\\open\\command";
  wchar_t value[4096] = {};
  DWORD size = sizeof(value);
  if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::wstring(value);
}
}  // namespace

WebAddressHandler::WebAddressHandler() {
  for (int i = 0; i < 2; ++i) saved_[i] = OpenCommandKeyValue(kWebSchemes[i]);
}

WebAddressHandler::~WebAddressHandler() {
  for (int i = 0; i < 2; ++i) {
    const std::wstring shell = std::wstring(L"HKCR\\") + kWebSchemes[i] + L"\\shell";
    if (saved_[i]) {
      RunReg({L"add", shell + L"\\open\\command", L"/ve", L"/d", *saved_[i], L"/f"});
    } else {
      // Register creates the levels below the scheme as well, so a scheme that had no command
      // loses its whole shell key.
      RunReg({L"delete", shell, L"/f"});
    }
  }
}

void WebAddressHandler::Register(const std::wstring& command) {
  for (const wchar_t* scheme : kWebSchemes) {
    const std::wstring key = std::wstring(L"HKCR\\") + scheme + L"\\shell\\open\\command";
    EXPECT_EQ(RunReg({L"add", key, L"/ve", L"/d", command, L"/f"}), 0) << Narrow(key);
  }
}

// The exit code is ignored, as the key may not be there; reading the command back is what proves
// the removal.
void WebAddressHandler::Remove() {
  for (const wchar_t* scheme : kWebSchemes) {
    RunReg({L"delete", std::wstring(L"HKCR\\") + scheme + L"\\shell", L"/f"});
    EXPECT_FALSE(OpenCommandKeyValue(scheme)) << Narrow(scheme);
  }
}

LocalHttpServer::LocalHttpServer() {
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  SOCKET listener = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, which getsockname then reports for Url.
  address.sin_port = 0;
  ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  ::listen(listener, 16);
  int length = sizeof(address);
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  socket_ = listener;
  thread_ = std::thread([this] { Serve(); });
}

// An idle Serve notices the flag within about 0.1 seconds. Only after the join may the socket be
// closed, since the thread still uses it.
LocalHttpServer::~LocalHttpServer() {
  stop_ = true;
  thread_.join();
  ::closesocket(static_cast<SOCKET>(socket_));
}

std::string LocalHttpServer::Url(const std::string& path_and_query) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path_and_query;
}

void LocalHttpServer::Serve() {
  SOCKET listener = static_cast<SOCKET>(socket_);
  while (!stop_) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(listener, &readable);
    timeval wait = {0, 100000};
    if (::select(0, &readable, nullptr, nullptr, &wait) <= 0) continue;
    SOCKET client = ::accept(listener, nullptr, nullptr);
    if (client == INVALID_SOCKET) continue;
    // 5000 milliseconds for each recv, so a silent client cannot hold the single thread for good.
    DWORD receive_limit = 5000;
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&receive_limit),
                 sizeof(receive_limit));
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      int got = ::recv(client, buffer, sizeof(buffer), 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    {
      // Recorded before the answer goes out, so a client that has its page is already in the list.
      // The lock covers the list alone, not the socket calls.
      std::lock_guard<std::mutex> lock(mutex_);
      lines_.push_back(request.substr(0, request.find("\r\n")));
    }
    static const char page[] =
        "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: 40\r\n"
        "Connection: close\r\n\r\n<html><body>fendrel test</body></html>\r\n";
    ::send(client, page, sizeof(page) - 1, 0);
    ::shutdown(client, SD_SEND);
    ::closesocket(client);
  }
}

bool LocalHttpServer::WaitForGet(const std::string& path_and_query,
                                 std::chrono::milliseconds limit) {
  // The trailing part makes the match exact: "/a" does not accept "GET /ab HTTP/1.1". Lines are
  // never removed, so a request from before the call counts.
  const std::string wanted = "GET " + path_and_query + " HTTP/";
  auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    for (const std::string& line : RequestLines()) {
      if (line.rfind(wanted, 0) == 0) return true;
    }
    if (std::chrono::steady_clock::now() > end) return false;
    Sleep(50);
  }
}

std::vector<std::string> LocalHttpServer::RequestLines() {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_;
}

}  // namespace fendrel::wintest
