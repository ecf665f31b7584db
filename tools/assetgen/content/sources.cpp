/*
 * Gathers the palette, the raw font bytes, the JSON tables under library and the scene files into
 * one Sources. The palette, looks, motions and font go in as the object is built, and the rest are
 * assigned afterwards. Font and scene file failures come out as kit::Error.
 */
#include "tools/assetgen/content/sources.h"

#include <fstream>
#include <iterator>

#include "playback/scene_file/scene_file.h"
#include "tools/assetgen/kit/error.h"

namespace hh::content {

Sources loadSources(const std::string& assetsDir, const std::string& fontPath) {
  kit::Params palette = kit::Params::load(assetsDir + "/palette.json");
  std::ifstream in(fontPath, std::ios::binary);
  if (!in) throw kit::Error(fontPath + ": cannot be read");
  std::vector<std::uint8_t> font{std::istreambuf_iterator<char>(in), {}};
  // Catches a file that opens but yields no bytes, and must run before font is moved from below.
  if (font.empty()) throw kit::Error(fontPath + ": is empty");
  Sources src{kit::paletteFromJson(palette.json()),
              kit::Params::load(assetsDir + "/library/looks.json"),
              kit::Params::load(assetsDir + "/library/motions.json"), std::move(font)};
  src.animals = kit::Params::load(assetsDir + "/library/animals.json");
  src.objects = kit::Params::load(assetsDir + "/library/objects.json");
  src.help = kit::Params::load(assetsDir + "/library/help.json");
  src.screens = kit::Params::load(assetsDir + "/library/screens.json");
  try {
    src.scenes = readSceneFiles(assetsDir + "/scenes");
  } catch (const SceneFileError& e) {
    throw kit::Error(e.what());
  }
  return src;
}

}  // namespace hh::content
