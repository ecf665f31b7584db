// The homes of Jingle Bells and the two ways they light up:
//  - a light switch: frame 1 dark, frame 2 lit with smoke curling from the chimney (the player
//    sends it to frame 2 and stops it there, and back to frame 1);
//  - lighting up: played from dark, the windows light with a happy hop and stay lit on the
//    last frame, where the player holds it; frame 1 is dark again.
// The pictures are the library's cottage (house_dark, house_lit: origin at the middle of its
// base, its chimney at (51, −226)) or a home of the scene's own, dark and lit.
#pragma once

#include <string>

#include "platform/display/geometry.h"
#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"

namespace hh::movies {

struct HomeLook {
  std::string dark = "house_dark", lit = "house_lit";
  Point chimney = {51, -226};  // where its smoke comes out, in its own space
};

// Registers the chimney smoke loop once per movie.
void addHomeSmoke(kit::PackBuilder& movie);

kit::ClipBuilder lightSwitch(const HomeLook& home = {});
// Dark on frame 1, lit from `on` to the last frame, `frames` long.
kit::ClipBuilder lightingUp(int on, int frames, const HomeLook& home = {});

}  // namespace hh::movies
