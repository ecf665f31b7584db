#include "platform/backend/common/open_library.h"

#include <iostream>

#include "platform/assets/library.h"
#include "platform/render/fonts.h"

namespace hh {

bool openLibrary(const std::string& assetsDir, SymbolSpace& space, double& fps,
                 std::string& error) {
  if (!loadLibrary(assetsDir + "/" + libraryFileName, space, fps, error)) return false;
  for (FontBlob& font : space.fonts()) {
    std::string why;
    if (!registerFont(font.name, font.bold, std::move(font.bytes), &why)) {
      error = assetsDir + "/" + libraryFileName + ": font " + font.name + ": " + why;
      return false;
    }
  }
  return true;
}

bool openAppLibrary(const std::string& assetsDir, SymbolSpace& space, double& fps) {
  if (assetsDir.empty()) return true;
  std::string error;
  if (openLibrary(assetsDir, space, fps, error)) return true;
  std::cerr << "hollyhop: " << error << "\n";
  return false;
}

}  // namespace hh
