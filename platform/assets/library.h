// Opening the app's library pack: the symbols every screen and song uses.
#pragma once

#include <string>

#include "platform/assets/symbol_space.h"

namespace hh {

inline constexpr const char* libraryFileName = "library.hhp";
inline constexpr const char* movieFileSuffix = ".hhm";

// Reads the library pack at `path` into the space (owner ""), and gives its frame rate, the
// movie frame rate. False with `error` naming the file, the symbol and what is wrong.
bool loadLibrary(const std::string& path, SymbolSpace& space, double& fps, std::string& error);

}  // namespace hh
