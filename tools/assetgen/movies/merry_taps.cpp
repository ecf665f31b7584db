/*
 * Registers the small tap pictures and builds the tap clips of a house and a cloud. Each clip
 * starts as a Performer acting the body; once that is built, the puffs or flakes are added to it
 * as props placed by their progress u. Strokes are cut off at frames - 1, so a shorter clip
 * shortens them. cloudTap finds its flake by name, so it needs the prefix that addTapPictures was
 * given.
 */
#include "tools/assetgen/movies/merry_taps.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/merry_acting.h"
#include "tools/assetgen/movies/merry_keys.h"

namespace hh::movies {

namespace motion = kit::motion;

void addTapPictures(kit::PackBuilder& movie, const kit::Palette& pal, const std::string& prefix) {
  {
    kit::Pen p(pal);
    p.thinOutline().fill(pal.snow).star(0, 0, 6, 13, 6, 2);
    p.noOutline().fill(pal.skyPale).circle(0, 0, 3.5);
    movie.shape(prefix + "flake", p.shape(), kit::Origin::centre);
  }
  {
    kit::Pen p(pal);
    p.thinOutline().radial(pal.glint, pal.gold, {0, 0}, 14).star(0, 0, 4, 16, 5, 2);
    movie.shape(prefix + "sparkle", p.shape(), kit::Origin::centre);
  }
}

kit::ClipBuilder houseTap(int frames) {
  Performer house({{"body", "house_dark", {}}}, frames);
  house.thinKeys().swap("body", "house_lit", 2, frames - 1);
  // A happy jump: a crouch, a little leap and a squashy landing.
  house.body(motion::jump(18, 1), 2, std::min(frames - 1, 22));
  kit::ClipBuilder clip = house.build();
  // Two puffs of smoke rise from the chimney, one after the other.
  const Point chimney{51, -226};
  for (int i = 0; i < 2; ++i) {
    // The puffs run over frames 4 to 24 and 13 to 33, so both get their full 20 frames only from
    // 34 frames up.
    int from = 4 + 9 * i, to = std::min(frames - 1, from + 20);
    prop(clip, "train_puff", "puff" + std::to_string(i + 1), from, to, [=](double u) {
      Placement at;
      at.x = chimney.x + 14 * u + 6 * std::sin(u * 5);
      at.y = chimney.y - 10 - 70 * u;
      at.scaleX = at.scaleY = 0.35 + 0.65 * u;
      at.alpha = u < 0.6 ? 1 : 1 - (u - 0.6) / 0.4;
      return at;
    });
  }
  return clip;
}

kit::ClipBuilder cloudTap(const kit::PackBuilder& pb, const std::string& prefix, int frames) {
  Performer cloud(partsOf(pb, "cloud"), frames);
  cloud.idle("cloud", 2, frames - 1).thinKeys();
  cloud.move("body", motion::squash(0.14, 1) + motion::shake(4, 2), 2, std::min(frames - 1, 22));
  kit::ClipBuilder clip = cloud.build();
  // Snowflakes drop from its underside, turning, and melt away.
  const double xs[] = {-62, -18, 28, 70, 4};
  for (int i = 0; i < 5; ++i) {
    int from = 3 + 3 * i, to = std::min(frames - 1, from + 18);
    double x = xs[i];
    prop(clip, prefix + "flake", "flake" + std::to_string(i + 1), from, to, [=](double u) {
      Placement at;
      // Adding i shifts the phase, so the flakes don't sway in step.
      at.x = x + 8 * std::sin(u * 6 + i);
      at.y = 34 + 120 * u;
      at.rotation = 120 * u * (i % 2 ? 1 : -1);
      // Scales cycle through 0.8, 0.95 and 1.1; multiplying by 0.3 before halving avoids an
      // integer division.
      at.scaleX = at.scaleY = 0.8 + 0.3 * (i % 3) / 2;
      at.alpha = u < 0.7 ? 1 : 1 - (u - 0.7) / 0.3;
      return at;
    });
  }
  return clip;
}

}  // namespace hh::movies
