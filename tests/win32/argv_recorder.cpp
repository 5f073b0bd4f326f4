// Stands in for a browser started with an address: records how the system
// split its command line, once by the C runtime (wmain) and once by
// CommandLineToArgvW, into argv.bin next to itself. Every argument after the
// program's own is written as UTF-8 followed by a NUL; the two lists are
// separated by a line holding their counts.
#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <shellapi.h>

#include <string>

namespace {

std::string Utf8(const wchar_t* text) {
  int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length > 0 ? length - 1 : 0), '\0');
  if (length > 1) {
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), length, nullptr, nullptr);
  }
  return bytes;
}

std::wstring OwnFolder() {
  wchar_t path[32768];
  DWORD length = GetModuleFileNameW(nullptr, path, 32768);
  std::wstring folder(path, length);
  return folder.substr(0, folder.find_last_of(L'\\'));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  int shell_count = 0;
  wchar_t** shell = CommandLineToArgvW(GetCommandLineW(), &shell_count);

  std::string record =
      "crt " + std::to_string(argc - 1) + " shell " + std::to_string(shell_count - 1) + "\n";
  for (int i = 1; i < argc; ++i) record += Utf8(argv[i]) + '\0';
  for (int i = 1; i < shell_count; ++i) record += Utf8(shell[i]) + '\0';
  record += "\n" + Utf8(GetCommandLineW());
  LocalFree(shell);

  // Written under another name first, so a reader never sees half a record.
  std::wstring folder = OwnFolder();
  std::wstring partial = folder + L"\\argv.part";
  std::wstring final_name = folder + L"\\argv.bin";
  HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 2;
  DWORD written = 0;
  WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
  CloseHandle(file);
  return MoveFileExW(partial.c_str(), final_name.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 3;
}
