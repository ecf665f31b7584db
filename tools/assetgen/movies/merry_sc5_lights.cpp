// Scene 5's two lights: the fireplace, whose fire goes out, smoulders and catches again, and
// the standing lamp that clicks on and off. Their frame stretches are fixed because the
// player jumps between them (see merry_sc5_parts.h).
#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/merry_acting.h"
#include "tools/assetgen/movies/merry_kit.h"
#include "tools/assetgen/movies/merry_sc5_parts.h"

namespace hh::movies::sc5 {
namespace {

using kit::Pen;
namespace motion = kit::motion;

// --- The fire

constexpr int kFireFrames = 84;
constexpr int kDark = 30;     // the fire is out: embers only, up to kCatch − 1
constexpr int kCatch = 50;    // first frame of the flames growing again
constexpr int kBurning = 61;  // first frame of the burning loop
constexpr int kLoop = kFireFrames - kBurning + 1;  // 24 frames, one second

// Glowing coals on the logs (the library's logs lie across (0, −22), 108 long).
ShapeData embers(const kit::Palette& pal) {
  Pen p(pal);
  p.noOutline().radial(kit::withAlpha(pal.orange, 0.8), kit::withAlpha(pal.holly, 0), {0, -20}, 62);
  p.ellipse(0, -20, 62, 22);
  // Cracks glowing in the bark, and hot spots where the logs cross.
  for (double side : {-1.0, 1.0}) {
    auto s = p.scoped();
    p.rotateAbout(side * -10, 0, -22);
    p.line({{side * 40, -24}, {side * 28, -20}, {side * 16, -24}}, 3.5, pal.orange);
    p.line({{side * 34, -16}, {side * 22, -14}}, 3, pal.gold);
  }
  p.radial(pal.goldLight, kit::withAlpha(pal.orange, 0.6), {0, -22}, 12).ellipse(0, -22, 14, 8);
  p.fill(pal.gold).circle(-30, -10, 3.5).circle(24, -9, 3).circle(6, -6, 2.5);
  p.fill(pal.orange).circle(-14, -6, 3).circle(40, -7, 2.5).circle(-44, -8, 2.5);
  return p.shape();
}

// A curl of smoke, its foot at the origin.
ShapeData smoke(const kit::Palette& pal) {
  Pen p(pal);
  p.line({{0, 0}, {-10, -24}, {6, -48}, {-6, -74}}, 9, kit::withAlpha(pal.grey, 0.7));
  p.line({{12, -6}, {20, -26}, {10, -46}}, 6, kit::withAlpha(pal.grey, 0.5));
  return p.shape();
}

// Two stockings hanging under the mantel, either side of the opening.
ShapeData stockings(const kit::Palette& pal) {
  Pen p(pal);
  const struct {
    double x, toe;
    Rgba sock;
  } socks[] = {{-92, -1, pal.holly}, {92, 1, pal.pine}};
  for (const auto& s : socks) {
    double x = s.x, t = s.toe;
    p.fill(s.sock);
    p.blob({{x - 12 * t, -178},
            {x + 12 * t, -178},
            {x + 13 * t, -140},
            {x + 2 * t, -122},
            {x - 22 * t, -120},
            {x - 28 * t, -130},
            {x - 12 * t, -144}});
    p.fill(pal.snow).roundRect(x - 16, -192, 32, 16, 7);
    p.noOutline().fill(kit::withAlpha(pal.snow, 0.8)).ellipse(x - 20 * t, -127, 6, 4);
    p.outline();
  }
  p.fill(pal.gold).star(-94, -152, 5, 8, 4, 1.5);
  return p.shape();
}

// The flames' flicker in the burning loop: each flame has its own beat and sway, all of them
// repeating within the loop's 24 frames.
struct Flame {
  const char* name;
  int outBy;      // shrunk away by this frame
  int catchFrom;  // starts growing again on this frame
  int beats;
  double sway;
};
constexpr Flame kFlames[] = {
    {"flame_l", 20, 51, 3, -5}, {"flame_r", 23, 50, 4, 5}, {"flame_c", 27, 52, 2, 3}};

Offset flicker(const Flame& f, int frame) {
  int k = ((frame - kBurning) % kLoop + kLoop) % kLoop;
  double u = double(k) / kLoop;
  return (motion::squash(0.13, f.beats) + motion::swing(f.sway, f.beats - 1)).at(u);
}

// Size of a flame on a frame: whole while burning, dwindling, gone, then catching with a
// little leap past its size.
double flameSize(const Flame& f, int frame) {
  if (frame <= f.outBy) return 1 - ease(frame, 1, f.outBy);
  if (frame < f.catchFrom) return 0;
  if (frame >= 60) return 1;
  double t = double(frame - f.catchFrom) / (60 - f.catchFrom);
  double back = 1.6;  // overshoot
  double g = 1 + (back + 1) * std::pow(t - 1, 3) + back * std::pow(t - 1, 2);
  return std::max(0.05, g);
}

}  // namespace

kit::ClipBuilder fire(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("mc_sc5_embers", embers(pal), kit::Origin::joint);
  movie.shape("mc_sc5_smoke", smoke(pal), kit::Origin::joint);
  movie.shape("mc_sc5_stockings", stockings(pal), kit::Origin::joint);
  // The embers breathe by themselves, so that the dark fireplace still glows when stopped.
  {
    kit::ClipBuilder glowing(48);
    glowing.part("mc_sc5_embers", "coals");
    placeEach(glowing.find("coals"), 1, 48, [](int f, const Placement& rest) {
      Placement p = rest;
      p.alpha = 0.7 + 0.3 * std::cos(2 * M_PI * 2 * (f - 1) / 48.0);
      return p;
    });
    movie.clip("mc_sc5_embers_glow", glowing, kit::Origin::joint);
  }

  kit::ClipBuilder clip = rigFrom(movie, "fire", kFireFrames);
  clip.part("mc_sc5_stockings", "stockings");
  for (const Flame& f : kFlames) {
    placeEach(clip.find(f.name), 1, kFireFrames, [&](int frame, const Placement& rest) {
      double size = flameSize(f, frame);
      Offset o = flicker(f, frame);
      o.sx *= size;
      o.sy *= size;
      Placement p = motion::apply(rest, o);
      p.visible = size > 0.02;
      return p;
    });
  }
  // The glow in the opening fades with the flames and comes back with them.
  placeEach(clip.find("glow"), 1, kFireFrames, [](int f, const Placement& rest) {
    Placement p = rest;
    if (f < kBurning) {
      p.alpha = f < kCatch ? 1 - ease(f, 1, 26) : ease(f, kCatch, 60);
      p.visible = p.alpha > 0.01;
    } else {
      p = motion::apply(rest, motion::breathe(0, 0.06, 2).at(double(f - kBurning) / kLoop));
    }
    return p;
  });

  Placement onLogs;
  onLogs.visible = false;
  clip.part("mc_sc5_embers_glow", "embers", onLogs);
  placeEach(clip.find("embers"), 1, kFireFrames, [](int f, const Placement& rest) {
    Placement p = rest;
    p.alpha = f < kCatch ? ease(f, 8, kDark) : 1 - ease(f, kCatch + 1, 59);
    p.visible = p.alpha > 0.01;
    return p;
  });

  // A curl of smoke rises from the logs as the last flame dies, and is gone by the dark frame.
  Placement wisp;
  wisp.y = -40;
  wisp.visible = false;
  clip.part("mc_sc5_smoke", "smoke", wisp);
  placeEach(clip.find("smoke"), 1, kFireFrames, [](int f, const Placement& rest) {
    Placement p = rest;
    p.visible = f >= 17 && f < kDark;
    double t = ease(f, 17, kDark - 1);
    p.y = rest.y - 90 * t;
    p.x = rest.x - 8 * t;
    p.scaleX = p.scaleY = 0.6 + 0.7 * t;
    p.alpha = std::min(1.0, 3 * t) * (1 - t);
    return p;
  });
  return clip;
}

// --- The lamp

namespace {

constexpr int kLampFrames = 20;
constexpr Point kShade{0, -372};  // middle of the shade
constexpr Point kCordTop{52, -322};

struct LampLook {
  Rgba pole, poleShade, foot, shade, shadeDark, trim;
};

LampLook lampLook(const kit::Palette& pal) {
  return {pal.goldLight, pal.gold, pal.cocoa, pal.holly, pal.hollyDark, pal.gold};
}

ShapeData lampBody(const kit::Palette& pal) {
  const LampLook l = lampLook(pal);
  Pen p(pal);
  p.linear(l.pole, l.poleShade, {-6, 0}, {6, 0}).roundRect(-6, -330, 12, 318, 6);
  p.roundRect(-11, -210, 22, 14, 7);
  p.radial(kit::lighter(l.foot, 0.25), l.foot, {-14, -26}, 60);
  p.roundPolygon({{-46, 0}, {46, 0}, {34, -18}, {12, -26}, {-12, -26}, {-34, -18}}, 7);
  p.noOutline().fill(kit::withAlpha(pal.glint, 0.35)).ellipse(-18, -14, 10, 3);
  return p.shape();
}

void shadeOutline(Pen& p) {
  p.roundPolygon({{-54, -428}, {54, -428}, {86, -318}, {-86, -318}}, 8);
}

ShapeData lampShade(const kit::Palette& pal, bool lit) {
  const LampLook l = lampLook(pal);
  Pen p(pal);
  p.fill(l.trim).circle(0, -436, 8);
  if (lit) {
    p.radial(pal.goldLight, kit::mix(l.shade, pal.orange, 0.55), {0, -360}, 96);
  } else {
    p.linear(l.shade, l.shadeDark, {-60, 0}, {70, 0});
  }
  shadeOutline(p);
  // Pleats and a gold band round the hem and the crown.
  Rgba pleat = kit::withAlpha(lit ? pal.orange : l.shadeDark, lit ? 0.45 : 0.9);
  for (double x : {-36.0, -12.0, 12.0, 36.0}) {
    p.line({{x * 0.9, -420}, {x * 1.45, -328}}, 3, pleat);
  }
  p.fill(l.trim).roundPolygon({{-84, -332}, {84, -332}, {88, -316}, {-88, -316}}, 5);
  p.roundPolygon({{-56, -430}, {56, -430}, {58, -418}, {-58, -418}}, 4);
  if (!lit) {
    p.noOutline().fill(kit::withAlpha(pal.glint, 0.25));
    p.roundPolygon({{-40, -412}, {-28, -412}, {-44, -340}, {-60, -340}}, 5);
  }
  return p.shape();
}

// The light itself: a halo round the shade and a soft cone down to the floor.
ShapeData lampHalo(const kit::Palette& pal) {
  Pen p(pal);
  p.noOutline();
  p.radial(kit::withAlpha(pal.goldLight, 0.85), kit::withAlpha(pal.goldLight, 0), kShade, 124);
  p.circle(kShade.x, kShade.y, 124);
  p.linear(kit::withAlpha(pal.goldLight, 0.45), kit::withAlpha(pal.goldLight, 0), {0, -318},
           {0, -120});
  p.polygon({{-82, -318}, {82, -318}, {118, -120}, {-118, -120}});
  return p.shape();
}

// The pull cord with its bead, hanging from the shade's hem; origin where it is tied.
ShapeData lampCord(const kit::Palette& pal) {
  Pen p(pal);
  p.line({{0, 0}, {0, 44}}, 3, pal.cocoa);
  p.radial(pal.goldLight, pal.gold, {-2, 48}, 9).thinOutline().teardrop(0, 52, 7, 12);
  return p.shape();
}

}  // namespace

kit::ClipBuilder lamp(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("mc_sc5_lamp_body", lampBody(pal), kit::Origin::feet);
  movie.shape("mc_sc5_lamp_shade", lampShade(pal, false), kit::Origin::joint);
  movie.shape("mc_sc5_lamp_shade_lit", lampShade(pal, true), kit::Origin::joint);
  movie.shape("mc_sc5_lamp_light", lampHalo(pal), kit::Origin::joint);
  movie.shape("mc_sc5_lamp_cord", lampCord(pal), kit::Origin::joint);

  kit::ClipBuilder clip(kLampFrames);
  Placement off;
  off.visible = false;
  clip.part("mc_sc5_lamp_light", "light", off);
  clip.part("mc_sc5_lamp_body", "body");
  Placement cordAt;
  cordAt.x = kCordTop.x;
  cordAt.y = kCordTop.y;
  clip.part("mc_sc5_lamp_cord", "cord", cordAt);
  clip.part("mc_sc5_lamp_shade", "shade");
  clip.part("mc_sc5_lamp_shade_lit", "shade_lit", off);

  // On: the click on frame 2 lights it at once, the glow swells to full by frame 8 and holds
  // to 13. Off: the click on frame 14 puts it out; dark to the end.
  auto lit = [](int f) { return f >= 2 && f < 14 ? 0.45 + 0.55 * ease(f, 2, 8) : 0.0; };
  for (const char* part : {"light", "shade_lit"}) {
    placeEach(clip.find(part), 1, kLampFrames, [&](int f, const Placement& rest) {
      Placement p = rest;
      p.alpha = lit(f);
      p.visible = p.alpha > 0;
      return p;
    });
  }
  // The cord: pulled down for each click, springing back after.
  const double pull[kLampFrames + 1] = {0, 0,  16, 9,  -3, 1,  0, 0, 0, 0, 0,
                                        4, 10, 16, 16, 7,  -3, 1, 0, 0, 0};
  keyEach(clip.find("cord"), 1, kLampFrames, [&](int f) { return Offset{0, pull[f], 1, 1, 0}; });
  return clip;
}

}  // namespace hh::movies::sc5
