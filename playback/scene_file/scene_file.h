// Reads a song's scene file: the one source of its scenes and hotspots (where each scene stands
// in the movie, how it is fitted and placed, its end window and hand-over, and per hotspot its
// path, tap target, sound pair and asset, trigger frames, set-up state and flags), with the
// song's special behaviours bound in by name. The file format is assets/scenes/FORMAT.md.
//
// Three readers, one file, so that the player, the structure check and the movie cannot
// disagree:
//   - the player binds it to its hooks (playback/scene_binding.h) and runs it;
//   - the generator's structure check (tools/assetgen/structure_check.cpp) checks the movie
//     against every child, frame and trigger the file names;
//   - the movie code takes each hotspot's trigger frames from it by name, instead of writing
//     them again:
//
//       const SceneFile& merry = src.scenes.at("MerryChristmas");   // content::Sources
//       for (int at : merry.triggers("Merry_Sc1", "merrych_boy_sc1"))  // the boy's claps
//         clap(boy, at);
//       merry.framesUsed("Merry_Sc5", "merrych_fire_sc5");  // every frame its actions use
//       merry.scene("Merry_Sc3").place.anchor;               // Anchor::bottom: drawn standing
//
// The file is plain JSON. Every fault (unreadable text, a missing, mistyped or unknown key, a
// scene or frame number out of range) throws SceneFileError with a message that names the
// file, the scene and the key: "merry_christmas.json: scene 3 (Merry_Sc3): hotspots[2]
// (merrych_girl_sc3): triggers: must be a list of whole numbers from 1".
#pragma once

#include <map>
#include <string>

#include "playback/scene_file/scene_data.h"

namespace hh {

// `fileName` is what the messages call the file.
SceneFile parseSceneFile(const std::string& jsonText, const std::string& fileName);
// Reads the file at `path` (its messages use the file's own name).
SceneFile readSceneFile(const std::string& path);
// Every scene file (*.json) in `dir`, by the movie each describes.
std::map<std::string, SceneFile> readSceneFiles(const std::string& dir);

}  // namespace hh
