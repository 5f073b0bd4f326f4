// A process that claims a settings file as the program does, for the claim's
// tests: prints "held", "elsewhere" or "unavailable", then "called" for every
// later start that calls it, until its standard input closes. With "spawn"
// it first starts `sleep 600` and prints "child <pid>": started programs
// must not hold the claim.
#include <spawn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/InstanceClaim.h"

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  auto claim = fendrel::platform::CreateInstanceClaim(argv[1]);
  using Outcome = fendrel::platform::InstanceClaim::Outcome;
  const Outcome outcome = claim->Claim([] {
    std::puts("called");
    std::fflush(stdout);
  });
  if (argc > 2 && std::strcmp(argv[2], "spawn") == 0) {
    pid_t child = 0;
    char sleep_name[] = "sleep";
    char seconds[] = "600";
    char* child_argv[] = {sleep_name, seconds, nullptr};
    if (posix_spawnp(&child, "sleep", nullptr, nullptr, child_argv, environ) != 0) return 3;
    std::printf("child %d\n", static_cast<int>(child));
  }
  std::puts(outcome == Outcome::Held ? "held" : outcome == Outcome::Elsewhere ? "elsewhere"
                                                                              : "unavailable");
  std::fflush(stdout);
  char ignored[64];
  while (read(STDIN_FILENO, ignored, sizeof(ignored)) > 0) {
  }
  return 0;
}
