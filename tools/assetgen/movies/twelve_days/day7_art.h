// Day 7's own pictures: the lake among snowy hills (sky, far pines, the water, the jetty on the
// right and the near shore), the drifting clouds, a splash, a bubble, a beach ball with the
// shorts and sun hat beside it, and the swans' things, each in the swan's part that carries it:
// a swim ring (body), a snorkel and mask (neck) and a striped parasol (wing). Main-picture units.
#pragma once

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::day7 {

inline constexpr double kShore = 380;      // where the far shore meets the water
inline constexpr double kNearShore = 650;  // where the water meets the near shore
inline constexpr double kDeck = 540;       // the jetty's deck
inline constexpr double kJetty = 880;      // its left end; it runs to the picture's edge

// Registers "tdoc_sc7_back", "tdoc_sc7_splash" (origin at its foot), "tdoc_sc7_bubble",
// "tdoc_sc7_ball" (origin at its middle), "tdoc_sc7_shorts" and "tdoc_sc7_sunhat" (at their
// feet), the props "tdoc_sc7_tube" (body), "tdoc_sc7_snorkel" (neck), "tdoc_sc7_parasol" (wing)
// and the clip "tdoc_sc7_clouds" (origin at its top-left).
void addPictures(kit::PackBuilder& movie, const content::Sources& src, const SceneSpace& s);

// The snorkel's open top, in the neck's space.
inline constexpr Point kSnorkelTop{14, -120};

}  // namespace hh::movies::day7
