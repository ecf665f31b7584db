// Runs a program (the hollyhop binary) as a child process without a shell: the arguments reach
// it as they are, whatever spaces, quotes or non-ASCII letters the paths in them hold.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace hh::test {

struct ProcessSpec {
  std::string program;
  std::vector<std::string> args;
  std::vector<std::string> set;    // NAME=VALUE: added to the environment, replacing NAME
  std::vector<std::string> unset;  // names taken out of the environment
  std::string stdinFile = "/dev/null";
  std::string stdoutFile = "/dev/null";
  std::string stderrFile = "/dev/null";
};

// Starts the process; -1 (with a test failure) when it cannot be started.
pid_t startProcess(const ProcessSpec& spec);

// Waits up to `seconds` for the process to end. Its exit status; -1 when a signal ended it or
// it was still running (then it is killed, with a test failure).
int finishProcess(pid_t pid, double seconds);

}  // namespace hh::test
