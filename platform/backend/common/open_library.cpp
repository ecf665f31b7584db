/*
 * Loads the library pack, registers its fonts and checks that it holds what the app addresses. The
 * launch step runs these in that order, because the check looks things up in the symbol space that
 * loading fills. Problems travel as text, with an empty string meaning success.
 */
#include "platform/backend/common/open_library.h"

#include "platform/assets/library.h"
#include "platform/assets/structure_table.h"
#include "platform/render/fonts.h"

namespace hh {

bool openLibrary(const std::string& assetsDir, SymbolSpace& space, double& fps,
                 std::string& error) {
  if (!loadLibrary(assetsDir + "/" + libraryFileName, space, fps, error)) return false;
  for (FontBlob& font : space.fonts()) {
    std::string why;
    // The font's bytes are offered for taking over, so they must not be relied on in the space
    // afterwards. The first font that fails ends the loop.
    if (!registerFont(font.name, font.bold, std::move(font.bytes), &why)) {
      error = assetsDir + "/" + libraryFileName + ": font " + font.name + ": " + why;
      return false;
    }
  }
  return true;
}

std::string libraryLacks(const SymbolSpace& space, const std::string& table,
                         const std::string& file) {
  StructureTable expected;
  std::string error;
  if (!parseStructureTable(table, "the app's structure table", expected, error)) return error;
  std::string lacks;
  // Collects every mismatch instead of stopping at the first, joined as "a (why); b (why)".
  for (const StructureExpect& x : expected.expect) {
    const std::string why = structureMismatch(space, "", x);
    if (!why.empty()) lacks += (lacks.empty() ? "" : "; ") + x.path + " (" + why + ")";
  }
  if (lacks.empty()) return "";
  return file + ": lacks what the app addresses: " + lacks;
}

bool openAppLibrary(const std::string& assetsDir, SymbolSpace& space, double& fps,
                    const std::string& expected, std::string& error) {
  // The result is read from error at the end, so a message left over from earlier would look like
  // a failure.
  error.clear();
  if (assetsDir.empty()) return true;
  if (openLibrary(assetsDir, space, fps, error) && !expected.empty())
    error = libraryLacks(space, expected, assetsDir + "/" + libraryFileName);
  return error.empty();
}

}  // namespace hh
