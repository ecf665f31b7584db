/*
 * Builds the barking clip from one pose function of the frame number, which turns the list of bark
 * frames into offsets for the body, head, tail and legs. The open mouth and the burst lines are
 * registered as shapes first, then used by name. The mouth is an overlay on the head, while the
 * lines are a part of their own, placed through the same pose function so that they stay with the
 * muzzle.
 */
#include "tools/assetgen/movies/merry_dog.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/merry_acting.h"
#include "tools/assetgen/movies/merry_kit.h"

namespace hh::movies {
namespace {

using kit::Pen;

// The dog's mouth wide open in a bark, over its muzzle (its head's joint is the origin).
ShapeData dogMouth(const kit::Palette& pal, Rgba muzzle) {
  Pen p(pal);
  p.translate(-32, 58);
  p.fill(muzzle).ellipse(66, -66, 16, 10);
  p.thinOutline().fill(kit::darker(pal.hollyDark, 0.35));
  p.moveTo(52, -76)
      .curveTo(56, -58, 80, -56, 84, -76)
      .curveTo(72, -72, 62, -72, 52, -76)
      .closePath()
      .endPath();
  p.noOutline().fill(pal.softPink).ellipse(68, -63, 8, 4.5);
  return p.shape();
}

}  // namespace

kit::ClipBuilder barkingDog(kit::PackBuilder& movie, const content::Sources& src,
                            const std::string& prefix, const std::vector<int>& barks, bool leap) {
  const kit::Palette& pal = src.palette;
  movie.shape(prefix + "_dog_bark", dogMouth(pal, src.looks.at("dog").color("muzzle", pal)),
              kit::Origin::joint);
  movie.shape(prefix + "_woof", burstLines(pal, 14, 34, 6), kit::Origin::joint);
  // Needs at least one bark, with the latest last, as the length hangs on back(): a last bark on
  // frame 30 gives 52 frames with a leap and 40 without.
  const int frames = barks.back() + (leap ? 22 : 10);
  // How high the head is thrown on frame f, from 0 to 1.
  auto headUp = [=](double f) {
    // The strongest pulse counts, not the sum, so barks close together cannot throw the head past
    // 1.
    double up = 0;
    for (int b : barks)
      up = std::max(up, leap ? pulse(f, b - 3, b + 1, b + 12) : pulse(f, b - 4, b, b + 6));
    return up;
  };
  auto pose = [=](int fi) {
    double f = fi;
    Pose q;
    double legs = 0;
    for (int b : barks) {
      if (leap) {
        q.body = both(q.body, hop(f, b + 11, 11, 56));
        legs = std::max(legs, bump(f, b, b + 11));
      } else {
        double up = bump(f, b - 5, b + 3);
        q.body.dy -= 12 * up;
        q.body.rot -= 4 * up;
        legs = std::max(legs, up);
      }
      // The mouth opens on the bark's own frame: a bark on 20 shows it on 20 to 23, or to 25 with
      // a leap.
      if (f >= b && f < b + (leap ? 6 : 4)) q.shown.insert("bark");
    }
    q.parts["head"] = Offset{0, 0, 1, 1, -16 * headUp(f)};
    // Fades the wag in over the first frames and out over the last six, so the tail begins and
    // ends at rest.
    double wag = ease(f, 1, 4) * (1 - ease(f, frames - 6, frames));
    q.parts["tail"] = Offset{0, 0, 1, 1, 24 * std::sin(2 * M_PI * (f - 1) / 6) * wag};
    q.parts["leg_fr"] = Offset{0, 0, 1, 1, -18 * legs};
    q.parts["leg_fl"] = Offset{0, 0, 1, 1, -14 * legs};
    q.parts["leg_br"] = Offset{0, 0, 1, 1, (leap ? 16 : 0) * legs};
    q.parts["leg_bl"] = Offset{0, 0, 1, 1, (leap ? 12 : 0) * legs};
    return q;
  };
  Performer dog(partsOf(movie, "dog"), frames);
  dog.idle("dog").thinKeys(kTight).overlay(prefix + "_dog_bark", "bark", "head").pose(pose);
  kit::ClipBuilder clip = dog.build();
  Placement hidden;
  hidden.visible = false;
  kit::SpanRef lines = clip.part(prefix + "_woof", "woof", hidden);
  keyThinned(lines, 1, frames, kTight, [&](int f) {
    Placement pl = hidden;
    for (int b : barks) {
      if (f < b || f >= b + 5) continue;
      Point at = dog.pointOn("head", {54, -8}, pose(f));
      pl.x = at.x;
      pl.y = at.y;
      // The lines turn with the head, 4 degrees further, and grow from 0.7 to 1.1 over their five
      // frames.
      pl.rotation = -16 * headUp(f) - 4;
      pl.scaleX = pl.scaleY = 0.7 + 0.1 * (f - b);
      pl.visible = true;
    }
    return pl;
  });
  return clip;
}

}  // namespace hh::movies
