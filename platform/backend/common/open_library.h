// What every backend does before the app starts: read the library pack (the symbols, the
// movie frame rate) and hand its fonts to the renderer.
#pragma once

#include <string>

#include "platform/assets/symbol_space.h"

namespace hh {

// Reads `<assetsDir>/library.hhp` into `space` and registers its fonts. On failure `error`
// names the file and what is wrong.
bool openLibrary(const std::string& assetsDir, SymbolSpace& space, double& fps, std::string& error);

// Everything in `table` (a structure table's JSON text, platform/assets/structure_table.h) that
// the library in `space` lacks, as one message naming the file; "" when it lacks nothing.
std::string libraryLacks(const SymbolSpace& space, const std::string& table,
                         const std::string& file);

// What both backends do at launch: opens the library unless no assets folder is given (a run
// without a library) and checks it holds all that `expected` (a structure table's text; "":
// nothing) lists. False with `error`: one line naming the file and what is wrong.
bool openAppLibrary(const std::string& assetsDir, SymbolSpace& space, double& fps,
                    const std::string& expected, std::string& error);

}  // namespace hh
