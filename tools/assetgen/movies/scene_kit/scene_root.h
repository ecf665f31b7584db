// A scene movie's root clip, from the song's scene file: one frame per scene clip and one for
// the end picture, each registered as the player places it (an `asPlaced` or `rootY` scene at
// the movie's top-left, a centred one about the middle of a 1280 × 800 screen, a standing one
// on its bottom edge). The root stops on every frame: the player moves it, it never plays on
// by itself.
//
//   addSceneRoot(movie, "MerryChristmas", scenes);  // after every scene clip is registered
#pragma once

#include <string>

#include "playback/scene_file/scene_data.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies {

// How the movie draws a scene clip that the player places so.
Registration registrationOf(const ScenePlace& place);

// The space a scene clip placed so is drawn in.
SceneSpace spaceOf(const ScenePlace& place);

// Registers the clip `name` in `movie`, `scenes.frames` frames long.
void addSceneRoot(kit::PackBuilder& movie, const std::string& name, const SceneFile& scenes);

}  // namespace hh::movies
