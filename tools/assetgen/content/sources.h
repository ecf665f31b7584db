// What the content is made from: the palette and the data files of assets/, and the font.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "playback/scene_file/scene_data.h"
#include "tools/assetgen/kit/palette.h"
#include "tools/assetgen/kit/params.h"

namespace hh::content {

struct Sources {
  kit::Palette palette;
  kit::Params looks;               // assets/library/looks.json: colours per character
  kit::Params motions;             // assets/library/motions.json: timing and amplitudes per clip
  std::vector<std::uint8_t> font;  // Font1
  kit::Params animals{{}, "animals.json:"};  // assets/library/animals.json: looks and timing
  kit::Params objects{{}, "objects.json:"};  // assets/library/objects.json: looks and timing
  kit::Params help{{}, "help.json:"};        // assets/library/help.json: help screen and gate
  kit::Params screens{{}, "screens.json:"};  // assets/library/screens.json: menus and buttons
  // assets/scenes/*.json by movie: each song's scenes and hotspots, the trigger frames the
  // movie's hotspots act on (playback/scene_file/scene_file.h shows how to read them).
  std::map<std::string, SceneFile> scenes;
};

// Reads everything; throws kit::Error naming the file (and for a scene file the scene and the
// key) that is missing or malformed.
Sources loadSources(const std::string& assetsDir, const std::string& fontPath);

}  // namespace hh::content
