#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Automation.h"
#include "platform/ProcessStarter.h"
#include "platform/win32/WideText.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempFolder.h"

namespace fendrel::wintest {

using namespace std::chrono_literals;

using platform::win32::Narrow;
using platform::win32::Widen;
using testing::ScriptedPrompt;
using testing::TempFolder;

// A path of the Linux side as Wine's Z: drive shows it.
std::wstring FromUnixPath(const std::string& path);
// The source tree, as seen from Windows.
std::wstring SourcePath(const std::string& relative);
// The folder of the running test program, where the helper programs lie too.
std::wstring TestProgramFolder();

void RemoveTree(const std::wstring& path);
std::optional<std::string> ReadBytes(const std::wstring& path);
void WriteBytes(const std::wstring& path, const std::string& bytes);
bool FileExists(const std::wstring& path);
std::vector<std::wstring> FolderEntries(const std::wstring& folder);
// Polls until the file exists or the time is up.
bool WaitForFile(const std::wstring& path, std::chrono::milliseconds limit);
// Polls until the file holds `text` or the time is up; gives the last content.
std::string WaitForContent(const std::wstring& path, const std::string& text,
                           std::chrono::milliseconds limit);

// A child program the test owns; ended when the object goes.
class ChildProcess {
 public:
  // quiet: its standard handles go to NUL.
  ChildProcess(const std::wstring& program, const std::vector<std::wstring>& arguments,
               bool quiet = false);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();
  bool started() const { return process_ != nullptr; }
  // Exit code, or nullopt when it has not ended in time.
  std::optional<unsigned long> Wait(std::chrono::milliseconds limit);
  void Terminate();

 private:
  void* process_ = nullptr;
};

// Runs the system's reg.exe, as `wine reg` does, and gives its exit code.
int RunReg(const std::vector<std::wstring>& arguments);

// An HTTP server on 127.0.0.1 that answers every request with a small page
// and keeps the request lines.
class LocalHttpServer {
 public:
  LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;
  ~LocalHttpServer();
  std::string Url(const std::string& path_and_query) const;
  // True once a request line "GET <path_and_query> HTTP/..." has come in.
  bool WaitForGet(const std::string& path_and_query, std::chrono::milliseconds limit);
  std::vector<std::string> RequestLines();

 private:
  void Serve();
  std::uintptr_t socket_;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::string> lines_;
  std::thread thread_;
};

// What the argument recorder saw: its arguments as the C runtime and as
// CommandLineToArgvW split them, and its raw command line.
struct Recorded {
  std::vector<std::string> crt;
  std::vector<std::string> shell;
  std::string command_line;
};

// The argument recorder, installed the way a browser is: as netscape.exe under
// a folder with blanks.
class InstalledRecorder {
 public:
  InstalledRecorder();
  // Installed as netscape.exe in `folder`, an existing folder the caller owns.
  explicit InstalledRecorder(const std::wstring& folder);
  std::string program() const { return Narrow(program_); }
  bool Ran() const { return FileExists(log_); }
  // Forgets the last run, so that the next one can be awaited.
  void Clear() const;
  // What the recorder saw, once it has run; nullopt when it did not run in time.
  std::optional<Recorded> Await(std::chrono::milliseconds limit = 15s) const;

 private:
  void Install(const std::wstring& folder);

  std::unique_ptr<TempFolder> folder_;
  std::wstring program_;
  std::wstring log_;
};

// The program the prefix opens http and https addresses with, for the life of
// the object; what was registered before comes back afterwards.
class WebAddressHandler {
 public:
  WebAddressHandler();
  WebAddressHandler(const WebAddressHandler&) = delete;
  WebAddressHandler& operator=(const WebAddressHandler&) = delete;
  ~WebAddressHandler();
  // HKCR\<scheme>\shell\open\command for both schemes.
  void Register(const std::wstring& command);
  // No program for either scheme.
  void Remove();

 private:
  std::optional<std::wstring> saved_[2];
};

// Passes every start on to the real starter and counts it.
class CountingStarter : public platform::ProcessStarter {
 public:
  explicit CountingStarter(std::unique_ptr<platform::ProcessStarter> real)
      : real_(std::move(real)) {}
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    std::string& reason) override {
    ++starts;
    last_call = std::chrono::steady_clock::now();
    return real_->StartProgram(program, arguments, reason);
  }
  bool OpenInDefaultBrowser(const std::string& address, std::string& reason) override {
    return real_->OpenInDefaultBrowser(address, reason);
  }
  int starts = 0;
  std::chrono::steady_clock::time_point last_call;

 private:
  std::unique_ptr<platform::ProcessStarter> real_;
};

// Passes every creation on to the real factory and counts it.
class CountingFactory : public platform::AutomationFactory {
 public:
  explicit CountingFactory(std::unique_ptr<platform::AutomationFactory> real)
      : real_(std::move(real)) {}
  std::unique_ptr<platform::AutomationObject> Create(const std::string& prog_id,
                                                     std::string& reason) override {
    ++creations;
    return real_->Create(prog_id, reason);
  }
  int creations = 0;

 private:
  std::unique_ptr<platform::AutomationFactory> real_;
};

}  // namespace fendrel::wintest
