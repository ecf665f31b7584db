// Where the generated asset packs are.
#pragma once

#include <string>

namespace hh {

// $HOLLYHOP_ASSETS when set; else <dir of the executable>/../assets when it holds the library
// (a build tree or an installed prefix); else <dir of the executable>/assets when it does;
// else the system-wide /usr/share/hollyhop/assets.
std::string defaultAssetsDir();

// The same rule with its inputs given: `env` the variable's value (nullptr: unset) and
// `exePath` the executable's path.
std::string findAssetsDir(const char* env, const std::string& exePath);

}  // namespace hh
