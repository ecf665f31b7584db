// The Merry Christmas scene movie: nine frames, scenes 1 to 8 and the end picture. Each scene
// has a layout file (sceneN.cpp: what stands where and how it acts, with the verb library) and
// an art file (sceneN_art.cpp: its backdrop and pictures).
#pragma once

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/movies/scene_kit/scene_root.h"
#include "tools/assetgen/movies/scene_kit/scene_triggers.h"

namespace hh::movies {

// Registers the movie "MerryChristmas" with its root clip and every scene clip.
void addMerryChristmas(kit::PackBuilder& library, const content::Sources& src);

// What a scene's layout is made with.
struct MerryScene {
  kit::PackBuilder& movie;
  const content::Sources& src;
  const SceneFile& scenes;
  const SceneTriggers& triggers;

  // The space the scene clip `clip` is drawn in, as the scene file places it.
  SceneSpace space(const std::string& clip) const { return spaceOf(scenes.scene(clip).place); }
};

// Each registers its scene clip `Merry_ScN` in the movie's pack.
void addMerrySc1(const MerryScene& m);
void addMerrySc2(const MerryScene& m);
void addMerrySc3(const MerryScene& m);
void addMerrySc4(const MerryScene& m);
void addMerrySc5(const MerryScene& m);
void addMerrySc6(const MerryScene& m);
void addMerrySc7(const MerryScene& m);
void addMerrySc8(const MerryScene& m);

}  // namespace hh::movies
