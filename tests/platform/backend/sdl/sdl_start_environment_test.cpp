/*
 * Checks that an object living in a scope changes environment variables while it exists and puts
 * them back when it is destroyed. Each case sets three variables, creates the object, looks at
 * what it changed and compares all three again after the scope ends. The environment is shared by
 * the whole process, so the test saves the outside values first and restores them last.
 */
#include "platform/backend/sdl/sdl_start_environment.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace hh {
namespace {

namespace fs = std::filesystem;

using Value = std::optional<std::string>;

// Keeps an unset variable apart from an empty one, and copies the text because a later setenv may
// invalidate the pointer getenv gave.
Value get(const char* name) {
  const char* v = std::getenv(name);
  return v ? Value(v) : std::nullopt;
}

void put(const char* name, const Value& v) {
  v ? ::setenv(name, v->c_str(), 1) : ::unsetenv(name);
}

// While SDL starts the compose table is the empty one, and where no session bus is to be found
// libdbus is given one that is not there (so that it starts none); afterwards every variable is
// as it was.
TEST(SdlStartEnvironment, SetsWhatSdlStartsWithThenPutsEverythingBack) {
  // The saved values follow the order of these names, since the restoring loop pairs them by
  // index.
  const char* names[] = {"XCOMPOSEFILE", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"};
  std::vector<Value> outside;
  for (const char* n : names) outside.push_back(get(n));
  // The process id keeps test runs side by side out of each other's folder.
  const fs::path runtime = fs::temp_directory_path() / ("hh-runtime-" + std::to_string(::getpid()));
  fs::create_directories(runtime);
  // An ordinary file rather than a socket: its presence under this name is enough for the third
  // case to count as having a bus.
  std::ofstream(runtime / "bus").put('\n');
  const fs::path noBus = runtime / "empty";
  fs::create_directories(noBus);

  struct Case {
    const char* what;
    Value compose, bus, runtimeDir;
    bool busLeftAlone;
  };
  // Empty strings appear on purpose: an empty bus address counts as none and is replaced, yet must
  // come back empty, not unset.
  const std::vector<Case> cases = {
      {"nothing set", std::nullopt, std::nullopt, std::nullopt, false},
      {"the user's compose file, a bus address", "/home/a/.XCompose", "unix:path=/run/bus",
       std::nullopt, true},
      {"the session's bus in the runtime folder", "", std::nullopt, runtime.string(), true},
      {"a runtime folder without a bus", std::nullopt, "", noBus.string(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put("XCOMPOSEFILE", c.compose);
    put("DBUS_SESSION_BUS_ADDRESS", c.bus);
    put("XDG_RUNTIME_DIR", c.runtimeDir);
    {
      SdlStartEnvironment start;
      EXPECT_EQ(get("XCOMPOSEFILE"), Value("/dev/null"));
      const Value bus = get("DBUS_SESSION_BUS_ADDRESS");
      if (c.busLeftAlone) {
        // In the third case this means the variable is still unset, as the bus is found through
        // the folder.
        EXPECT_EQ(bus, c.bus);
      } else {
        ASSERT_TRUE(bus && bus->rfind("unix:path=/nonexistent/", 0) == 0) << bus.value_or("unset");
      }
    }
    EXPECT_EQ(get("XCOMPOSEFILE"), c.compose);
    EXPECT_EQ(get("DBUS_SESSION_BUS_ADDRESS"), c.bus);
    EXPECT_EQ(get("XDG_RUNTIME_DIR"), c.runtimeDir);
  }
  for (std::size_t i = 0; i < outside.size(); ++i) put(names[i], outside[i]);
  fs::remove_all(runtime);
}

}  // namespace
}  // namespace hh
