// What every backend does before the app starts: read the library pack (the symbols, the
// movie frame rate) and hand its fonts to the renderer.
#pragma once

#include <string>

#include "platform/assets/symbol_space.h"

namespace hh {

// Reads `<assetsDir>/library.hhp` into `space` and registers its fonts. On failure `error`
// names the file and what is wrong.
bool openLibrary(const std::string& assetsDir, SymbolSpace& space, double& fps, std::string& error);

// What both backends do at launch: opens the library unless no assets folder is given (a run
// without a library); on failure writes the one line that says why on standard error.
bool openAppLibrary(const std::string& assetsDir, SymbolSpace& space, double& fps);

}  // namespace hh
