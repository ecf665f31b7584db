// What every backend does before the app starts: read the library pack (the symbols, the
// movie frame rate) and hand its fonts to the renderer.
#pragma once

#include <string>

#include "platform/assets/symbol_space.h"

namespace hh {

// Reads `<assetsDir>/library.hhp` into `space` and registers its fonts. On failure `error`
// names the file and what is wrong.
bool openLibrary(const std::string& assetsDir, SymbolSpace& space, double& fps,
                 std::string& error);

}  // namespace hh
