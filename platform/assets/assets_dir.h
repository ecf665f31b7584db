// Where the generated asset packs are.
#pragma once

#include <string>

namespace hh {

// $HOLLYHOP_ASSETS when set; else, the first that holds the library, beside the executable:
// ../share/hollyhop/assets (an installed prefix), ../assets (a build tree) or assets; else the
// system-wide /usr/share/hollyhop/assets.
std::string defaultAssetsDir();

// The same rule with its inputs given: `env` the variable's value (nullptr: unset) and
// `exePath` the executable's path.
std::string findAssetsDir(const char* env, const std::string& exePath);

}  // namespace hh
