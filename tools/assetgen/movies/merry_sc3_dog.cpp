/*
 * Builds the clip of a dog that barks on given frames, either bobbing on the spot or leaping. One
 * pose function turns a frame number into offsets for the body and its parts. The puppet performs
 * that pose, and the burst lines evaluate it again to stay on the moving head. The mouth and burst
 * shapes go into the movie first, under prefixed names that the puppet and clip then use.
 */
#include "tools/assetgen/movies/merry_sc3_dog.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/merry_sc3_puppet.h"

namespace hh::movies {
namespace {

using kit::Pen;
using sc34::bump;
using sc34::ease;
using sc34::Offset;
using sc34::Pose;
using sc34::pulse;

// The dog's mouth wide open in a bark, over its muzzle (its head's joint is the origin).
ShapeData dogMouth(const kit::Palette& pal, Rgba muzzle) {
  Pen p(pal);
  // Shifts the drawing so that its point (32, -58) lands on the head's joint.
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

// Lines bursting from a barking mouth.
ShapeData woof(const kit::Palette& pal) {
  Pen p(pal);
  for (double a : {-40.0, -10.0, 20.0}) {
    double r = a * M_PI / 180;
    p.line({{14 * std::cos(r), 14 * std::sin(r)}, {34 * std::cos(r), 34 * std::sin(r)}}, 6,
           pal.outline);
  }
  return p.shape();
}

}  // namespace

// `barks` must not be empty and should ascend, since its last entry sets the clip's length: a last
// bark on 30 gives 52 frames with a leap, 40 without.
kit::ClipBuilder barkingDog(kit::PackBuilder& movie, const content::Sources& src,
                            const std::string& prefix, const std::vector<int>& barks, bool leap) {
  const kit::Palette& pal = src.palette;
  movie.shape(prefix + "_dog_bark", dogMouth(pal, src.looks.at("dog").color("muzzle", pal)),
              kit::Origin::joint);
  movie.shape(prefix + "_woof", woof(pal), kit::Origin::joint);
  sc34::Puppet dog(movie, "dog");
  dog.overlay(prefix + "_dog_bark", "bark", "head");
  const int frames = barks.back() + (leap ? 22 : 10);
  kit::ClipBuilder clip(frames);
  // How high the head is thrown on frame f, from 0 to 1.
  auto headUp = [=](double f) {
    double up = 0;
    // Taking the largest value, not the sum, keeps the throw within 1 when barks overlap.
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
        q.body = sc34::both(q.body, sc34::hop(f, b + 11, 11, 56));
        legs = std::max(legs, bump(f, b, b + 11));
      } else {
        double up = bump(f, b - 5, b + 3);
        q.body.dy -= 12 * up;
        q.body.rot -= 4 * up;
        legs = std::max(legs, up);
      }
      if (f >= b && f < b + (leap ? 6 : 4)) q.shown.insert("bark");
    }
    q.parts["head"] = Offset{0, 0, 1, 1, -16 * headUp(f)};
    // The wag swings once every six frames; this factor fades it in at the start and out over the
    // last six.
    double wag = ease(f, 1, 4) * (1 - ease(f, frames - 6, frames));
    q.parts["tail"] = Offset{0, 0, 1, 1, 24 * std::sin(2 * M_PI * (f - 1) / 6) * wag};
    q.parts["leg_fr"] = Offset{0, 0, 1, 1, -18 * legs};
    q.parts["leg_fl"] = Offset{0, 0, 1, 1, -14 * legs};
    q.parts["leg_br"] = Offset{0, 0, 1, 1, (leap ? 16 : 0) * legs};
    q.parts["leg_bl"] = Offset{0, 0, 1, 1, (leap ? 12 : 0) * legs};
    return q;
  };
  dog.perform(clip, pose, "dog");
  Placement hidden;
  hidden.visible = false;
  kit::SpanRef lines = clip.part(prefix + "_woof", "woof", hidden);
  sc34::keyEveryFrame(lines, 1, frames, [&](int f) {
    Placement pl = hidden;
    for (int b : barks) {
      if (f < b || f >= b + 5) continue;
      Point at = dog.pointOn("head", {54, -8}, pose(f));
      pl.x = at.x;
      pl.y = at.y;
      pl.rotation = -16 * headUp(f) - 4;
      // Grows from 0.7 to 1.1 over the five frames shown.
      pl.scaleX = pl.scaleY = 0.7 + 0.1 * (f - b);
      pl.visible = true;
    }
    return pl;
  });
  return clip;
}

}  // namespace hh::movies
