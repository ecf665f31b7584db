#include "platform/backend/sdl/single_instance.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace hh {
namespace {

volatile sig_atomic_t frontRequested = 0;

void onFrontRequest(int) {
  frontRequested = 1;
}

// Keeps letters, digits, '.' and '-'; anything else becomes '-'.
std::string fileNamePart(const std::string& s) {
  std::string out;
  for (char c : s) {
    auto u = static_cast<unsigned char>(c);
    out += std::isalnum(u) || c == '.' || c == '-' ? c : '-';
  }
  return out;
}

// An X display name "host:number.screen" without its screen: the server is what counts.
std::string x11Name(const std::string& display) {
  auto colon = display.rfind(':');
  if (colon == std::string::npos) return fileNamePart(display);
  std::string host = display.substr(0, colon), number = display.substr(colon + 1);
  number = number.substr(0, number.find('.'));
  if (host == "unix") host.clear();
  return fileNamePart(host.empty() ? number : host + "-" + number);
}

bool isDirectory(const char* path) {
  struct stat st {};
  return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

std::string sysError(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

}  // namespace

std::string desktopName(const std::string& videoDriver, const char* display,
                        const char* waylandDisplay) {
  std::string driver;
  for (char c : videoDriver)
    driver += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (driver.empty() || driver == "dummy" || driver == "offscreen") return "";
  if (driver == "x11") return "x11-" + x11Name(display && *display ? display : ":0");
  if (driver == "wayland")
    return "wayland-" +
           fileNamePart(waylandDisplay && *waylandDisplay ? waylandDisplay : "wayland-0");
  return fileNamePart(driver);
}

std::string instanceLockPath(const char* runtimeDir, const std::string& desktop, std::string* error,
                             const std::string& tmp) {
  if (runtimeDir && runtimeDir[0] == '/' && isDirectory(runtimeDir))
    return std::string(runtimeDir) + "/hollyhop-" + desktop + ".lock";
  // No runtime folder: a folder of the user's own under tmp, which nobody else may have made
  // or may write to (else another user could hold the lock, or swap the file for a link).
  const uid_t uid = ::getuid();
  const std::string dir = tmp + "/hollyhop-" + std::to_string(uid);
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    if (error) *error = sysError("cannot make " + dir);
    return "";
  }
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid ||
      (st.st_mode & 077) != 0) {
    if (error) *error = dir + " is not a private folder of this user";
    return "";
  }
  return dir + "/" + desktop + ".lock";
}

InstanceLock::InstanceLock(const std::string& path) {
  // Close-on-exec: a browser started from the help page must not inherit the lock and keep it
  // after the app has gone.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) {
    error_ = sysError("cannot open " + path);
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::held;
    std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, pid.data(), pid.size(), 0) < 0) {
      // Still held; a second launch just cannot call this copy to the front.
    }
    return;
  }
  if (errno != EWOULDBLOCK) {
    error_ = sysError("cannot lock " + path);
    ::close(fd_);
    fd_ = -1;
    return;
  }
  state_ = State::taken;
  // The holder writes its id just after it took the lock: give it a moment.
  for (int attempt = 0; attempt < 10 && holder_ == 0; ++attempt) {
    char text[32] = {};
    ssize_t n = ::pread(fd_, text, sizeof text - 1, 0);
    if (n > 0) holder_ = static_cast<pid_t>(std::atol(text));
    if (holder_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::close(fd_);
  fd_ = -1;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the only descriptor releases the lock
}

void listenForFrontRequests() {
  struct sigaction sa {};
  sa.sa_handler = onFrontRequest;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGUSR1, &sa, nullptr);
}

bool takeFrontRequest() {
  if (!frontRequested) return false;
  frontRequested = 0;
  return true;
}

bool askToComeToFront(pid_t pid) {
  return pid > 0 && ::kill(pid, SIGUSR1) == 0;
}

}  // namespace hh
