/*
 * Checks and records an address and, in system mode, spawns xdg-open for it. The child's pid stays
 * in children_ until poll() collects its exit status; open() and the destructor both poll, so
 * finished openers do not wait for an explicit call. onFailure can therefore run inside open(),
 * poll() or the destructor, and whatever it refers to must still be alive then.
 */
#include "platform/services/address_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/trace/trace.h"

extern char** environ;

namespace hh {
namespace {

// `prefix` must be lower case, since only `s` is folded. The cast matters because tolower is
// undefined for negative char values.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool isOpenableAddress(std::string_view url) {
  for (char c : url) {
    auto b = static_cast<unsigned char>(c);
    if (b <= 0x20 || b >= 0x7f) return false;  // controls, space, DEL and non-ASCII
  }
  // Something must follow the scheme: "http://" alone addresses nothing.
  for (std::string_view scheme : {"http://", "https://", "mailto:"})
    if (startsWithNoCase(url, scheme)) return url.size() > scheme.size();
  return false;
}

AddressOpener::AddressOpener(Mode mode) : mode(mode) {}

AddressOpener::~AddressOpener() {
  poll();
}

bool AddressOpener::open(const std::string& url) {
  poll();
  if (!isOpenableAddress(url)) return false;
  opened.push_back(url);
  trace::emit("open", {{"url", url}});
  if (mode != Mode::system) return true;

  // The opener must not read the app's input; its own output may go where ours goes.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // argv needs pointers to writable characters, so it points into local copies that outlive the
  // spawn call.
  std::string program = "xdg-open", arg = url;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number instead of setting errno, hence the tests on err.
  int err = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err == 0) {
    children_.push_back({pid, url});
  } else if (err == ENOENT) {
    fail("cannot open " + url + ": xdg-open is not installed (Debian package xdg-utils)");
  } else {
    fail("cannot open " + url + ": xdg-open cannot be started (" + std::strerror(err) + ")");
  }
  // True even when the opener did not start: the address was accepted, and the failure has gone to
  // fail().
  return true;
}

void AddressOpener::poll() {
  std::erase_if(children_, [this](const Child& child) {
    int status = 0;
    // With WNOHANG a child still running gives 0 and stays listed. Exit status 0 removes it
    // silently; status 3 is reported with its address first.
    pid_t r = waitpid(child.pid, &status, WNOHANG);
    if (r == child.pid && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
      fail("xdg-open could not open " + child.url + " (exit status " +
           std::to_string(WEXITSTATUS(status)) + ")");
    } else if (r == child.pid && WIFSIGNALED(status)) {
      fail("xdg-open could not open " + child.url + " (ended by signal " +
           std::to_string(WTERMSIG(status)) + ")");
    }
    return r != 0;  // finished (r == pid) or no longer ours to wait for (r < 0)
  });
}

void AddressOpener::fail(const std::string& line) const {
  if (onFailure) onFailure(line);
}

}  // namespace hh
