// Where the tests find their inputs: the source tree, as the test runner reports it.
#pragma once

#include <cstdlib>
#include <string>

namespace hh::test {

inline std::string sourceDir() {
  const char* dir = std::getenv("HH_SOURCE_DIR");
  return dir ? dir : HH_TEST_SOURCE_DIR;
}

inline std::string tinySongPath() {
  return sourceDir() + "/tests/tools/soundgen/data/tiny_song.json";
}
inline std::string effectsPath() {
  return sourceDir() + "/assets/sounds/effects.json";
}

}  // namespace hh::test
