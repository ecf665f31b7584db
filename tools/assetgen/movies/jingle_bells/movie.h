// The Jingle Bells scene movie: nine frames, eight night scenes and the end picture. Each
// scene has a layout file (sceneN.cpp: what stands where and how it acts, with the verb
// library) and an art file (sceneN_art.cpp: its backdrop and pictures). What the player
// addresses in it, and the frames its hotspots act on, come from the song's scene file
// (assets/scenes/jingle_bells.json).
#pragma once

#include <string_view>

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/movies/scene_kit/scene_triggers.h"

namespace hh::movies {

// Registers the movie "jingleBells" with its root clip and every scene clip.
void addJingleBells(kit::PackBuilder& library, const content::Sources& src);

// What a scene's layout is made with.
struct JingleScene {
  kit::PackBuilder& movie;
  const content::Sources& src;
  const SceneTriggers& triggers;
  const SceneFile& scenes;

  // Where the scene file's first frame rule of the hotspot acts: the frame a clip that comes
  // in by itself is stopped on. Throws kit::Error when the hotspot has no frame rule.
  int ruleFrame(std::string_view sceneClip, std::string_view path) const;
};

// Each registers its scene clip `jingleScN` in the movie's pack.
void addJingleSc1(const JingleScene& j);
void addJingleSc2(const JingleScene& j);
void addJingleSc3(const JingleScene& j);
void addJingleSc4(const JingleScene& j);
void addJingleSc5(const JingleScene& j);
void addJingleSc6(const JingleScene& j);
void addJingleSc7(const JingleScene& j);
void addJingleSc8(const JingleScene& j);

}  // namespace hh::movies
