// Enter in the keyword box to the browser's first line: presses Enter through
// the X test extension and waits for the stand-in browser (exec_stamp) to note
// when it started. The program must be running on DISPLAY with its keyword
// box focused and the stand-in as its browser. Prints figures; asserts nothing.
//
//   enter_bench STAMP_FILE [searches] [label]
// STAMP_FILE is the BENCH_STARTS file the stand-in appends to.

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The few X calls needed, taken from the shared libraries at run time: the
// development headers of the test extension need not be installed.
struct X {
  using OpenDisplay = void* (*)(const char*);
  using KeysymToKeycode = unsigned char (*)(void*, unsigned long);
  using FakeKeyEvent = int (*)(void*, unsigned, int, unsigned long);
  using Flush = int (*)(void*);
  OpenDisplay open_display = nullptr;
  KeysymToKeycode keysym_to_keycode = nullptr;
  FakeKeyEvent fake_key_event = nullptr;
  Flush flush = nullptr;

  bool Load() {
    void* xlib = dlopen("libX11.so.6", RTLD_NOW);
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    if (xlib == nullptr || xtst == nullptr) return false;
    open_display = reinterpret_cast<OpenDisplay>(dlsym(xlib, "XOpenDisplay"));
    keysym_to_keycode = reinterpret_cast<KeysymToKeycode>(dlsym(xlib, "XKeysymToKeycode"));
    flush = reinterpret_cast<Flush>(dlsym(xlib, "XFlush"));
    fake_key_event = reinterpret_cast<FakeKeyEvent>(dlsym(xtst, "XTestFakeKeyEvent"));
    return open_display && keysym_to_keycode && flush && fake_key_event;
  }
};

constexpr unsigned long kReturnKeysym = 0xFF0D;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: enter_bench STAMP_FILE [searches] [label]\n");
    return 2;
  }
  const std::string stamps = argv[1];
  const int searches = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
  const std::string label = argc > 3 ? argv[3] : "program";
  X x;
  if (!x.Load()) {
    std::fprintf(stderr, "enter_bench: libX11.so.6 or libXtst.so.6 is missing\n");
    return 2;
  }
  void* display = x.open_display(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "enter_bench: no X display\n");
    return 2;
  }
  const unsigned keycode = x.keysym_to_keycode(display, kReturnKeysym);

  std::vector<long long> samples;
  for (int i = 0; i < searches; ++i) {
    std::filesystem::remove(stamps);
    const long long pressed = Now();
    x.fake_key_event(display, keycode, 1, 0);
    x.fake_key_event(display, keycode, 0, 0);
    x.flush(display);
    long long stamp = 0;
    for (int wait = 0; wait < 4000 && stamp == 0; ++wait) {
      std::ifstream(stamps) >> stamp;
      if (stamp == 0) usleep(500);
    }
    if (stamp > 0) samples.push_back(stamp - pressed);
    usleep(100000);  // let the program settle between searches
  }
  if (samples.empty()) {
    std::printf("  %s: key press to browser started: the browser was never started\n",
                label.c_str());
    return 1;
  }
  std::sort(samples.begin(), samples.end());
  std::printf(
      "  %s: Enter (key press) to the browser's first line   median %.2f ms"
      "   (min %.2f, max %.2f, %zu searches)\n",
      label.c_str(), samples[samples.size() / 2] / 1e6, samples.front() / 1e6, samples.back() / 1e6,
      samples.size());
  return 0;
}
