/*
 * Starts a child process with its own arguments, environment and standard streams, then polls for
 * its end. startProcess builds the strings first and points the C arrays into them. The pid it
 * returns goes to finishProcess, which reaps the child and also accepts the -1 of a failed start.
 */
#include "tests/support/app_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace hh::test {
namespace {

std::string nameOf(const std::string& assignment) {
  return assignment.substr(0, assignment.find('='));
}

// The pointers lead into v's own strings, so v must outlive the result and stay unchanged; the
// closing null marks the end of the array for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& v) {
  std::vector<char*> p;
  for (auto& s : v) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

}  // namespace

pid_t startProcess(const ProcessSpec& spec) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string kv = *e;
    const std::string name = nameOf(kv);
    bool drop = false;
    for (const auto& u : spec.unset) drop = drop || name == u;
    // An inherited NAME that is set anew has to go, or the child would get two entries for it.
    for (const auto& s : spec.set) drop = drop || name == nameOf(s);
    if (!drop) env.push_back(kv);
  }
  env.insert(env.end(), spec.set.begin(), spec.set.end());
  std::vector<std::string> argv{spec.program};
  argv.insert(argv.end(), spec.args.begin(), spec.args.end());
  auto cargv = pointers(argv);
  auto cenv = pointers(env);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, spec.stdinFile.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, spec.stdoutFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, spec.stderrFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    ADD_FAILURE() << "cannot start " << spec.program;
    return -1;
  }
  return pid;
}

int finishProcess(pid_t pid, double seconds) {
  // waitpid reads -1 as any child and kill reads it as every process that may be signalled, so a
  // failed start must stop here.
  if (pid <= 0) return -1;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (std::chrono::steady_clock::now() < until) {
    if (::waitpid(pid, &status, WNOHANG) == pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ADD_FAILURE() << "process " << pid << " did not end within " << seconds << " s";
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return -1;
}

}  // namespace hh::test
