#include "platform/backend/sdl/sdl_start_environment.h"

#include <unistd.h>

#include <cstdlib>

namespace hh {
namespace {

// Where libdbus finds the session bus without starting one: the address it is given, or the
// bus of the user's session in the runtime folder.
bool sessionBusKnown() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && *runtime && ::access((std::string(runtime) + "/bus").c_str(), F_OK) == 0;
}

}  // namespace

SdlStartEnvironment::SdlStartEnvironment() : compose_(set("XCOMPOSEFILE", "/dev/null")) {
  if (!sessionBusKnown())
    bus_ = set("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/hollyhop-no-session-bus");
}

SdlStartEnvironment::~SdlStartEnvironment() {
  if (bus_) putBack(*bus_);
  putBack(compose_);
}

SdlStartEnvironment::Set SdlStartEnvironment::set(const char* name, const char* value) {
  Set s{name, std::nullopt};
  if (const char* before = std::getenv(name)) s.before = before;
  ::setenv(name, value, 1);
  return s;
}

void SdlStartEnvironment::putBack(const Set& s) {
  if (s.before) {
    ::setenv(s.name, s.before->c_str(), 1);
  } else {
    ::unsetenv(s.name);
  }
}

}  // namespace hh
