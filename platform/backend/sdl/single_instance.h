// One copy of the app per desktop. The running copy holds a lock file with flock() for as long
// as it runs; the kernel drops the lock when the process ends in any way, so a copy that
// crashed never blocks the next launch. The file holds the holder's process id, which a second
// launch uses to ask the running copy to come to the front (SIGUSR1) before it exits.
//
// Only runs that show a window on a desktop take part: headless runs and SDL's dummy and
// offscreen drivers (tests, automation) neither take the lock nor are stopped by it, and
// each desktop (an X display, a Wayland display) has its own lock, so test runs on virtual
// displays never meet a parent's copy.
#pragma once

#include <sys/types.h>

#include <string>

namespace hh {

// The name of the desktop an SDL video driver shows its window on, as part of a file name:
// "x11-0" for DISPLAY=:0, "x11-host-10" for host:10.0, "wayland-wayland-0", "kmsdrm"; ""
// for drivers that show nothing (dummy, offscreen), which take no lock.
std::string desktopName(const std::string& videoDriver, const char* display,
                        const char* waylandDisplay);

// Where the lock of `desktop` lives: <runtimeDir>/hollyhop-<desktop>.lock when runtimeDir
// ($XDG_RUNTIME_DIR) is an absolute path to a folder; else <tmp>/hollyhop-<uid>/<desktop>.lock,
// in a folder made (or found) private to the user. "" with a reason in *error when there is
// no safe place.
std::string instanceLockPath(const char* runtimeDir, const std::string& desktop, std::string* error,
                             const std::string& tmp = "/tmp");

class InstanceLock {
 public:
  enum class State {
    held,    // this process holds it: the app runs
    taken,   // another live process holds it
    failed,  // it could not be checked (error() says why)
  };

  // Tries once to take the lock at `path`; never waits for it.
  explicit InstanceLock(const std::string& path);
  ~InstanceLock();  // releases a held lock (the file stays)
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  State state() const { return state_; }
  // When taken: the holder's process id, 0 when it has not written it yet.
  pid_t holder() const { return holder_; }
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  State state_ = State::failed;
  pid_t holder_ = 0;
  std::string error_;
};

// The running copy's side: from now on a SIGUSR1 asks it to come to the front. Install before
// taking the lock, so that no request can arrive before it is understood.
void listenForFrontRequests();
// Whether a request came since the last call.
bool takeFrontRequest();
// The second launch's side: asks `pid` to come to the front; false when it cannot be reached.
bool askToComeToFront(pid_t pid);

}  // namespace hh
