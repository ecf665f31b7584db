/*
 * Draws Day 12's night square and the santas' drums, sticks and mallet, and registers them by name
 * for day12.cpp to put on the santas. Each function returns a finished shape from its own Pen, and
 * addPictures passes it to the pack builder. Drums are drawn in the standing Santa's coordinates
 * and moved to the body joint, while sticks and mallet are moved to the shoulder, so they swing
 * with the arm that holds them. Snare, bongos and toy drum share drumShell; the bass drum is seen
 * face on and has its own drawing.
 */
#include "tools/assetgen/movies/twelve_days/day12_art.h"

#include <cmath>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/twelve_days/scenery.h"

namespace hh::movies::day12 {
namespace {

using kit::Pen;

// These follow the library Santa's rig. Seen from the shoulder the left hand is at (-29, 60), and
// a stick starts exactly there, so a changed arm needs new values here.
constexpr Point kBody{0, -60}, kShoulderL{-42, -164}, kHandL{-71, -104};  // the library Santa

void roofs(Pen& p) {
  const kit::Palette& pal = p.palette();
  // The third house ends at x 588 and the fourth starts at 692, leaving a gap centred on 640,
  // where day12.cpp places the tree.
  const struct {
    double x, w, top;
    Rgba walls;
  } houses[] = {{8, 200, 250, kit::mix(pal.holly, pal.night, 0.35)},
                {208, 170, 220, kit::mix(pal.teal, pal.night, 0.4)},
                {378, 210, 270, kit::mix(pal.plum, pal.night, 0.3)},
                {692, 200, 260, kit::mix(pal.pine, pal.night, 0.35)},
                {892, 180, 230, kit::mix(pal.cocoa, pal.night, 0.3)},
                {1072, 200, 256, kit::mix(pal.holly, pal.night, 0.45)}};
  for (const auto& h : houses) {
    p.outline().fill(h.walls).polygon({{h.x, h.top},
                                       {h.x + h.w / 2, h.top - 60},
                                       {h.x + h.w, h.top},
                                       {h.x + h.w, 420},
                                       {h.x, 420}});
    p.fill(pal.snow).roundPolygon({{h.x + 4, h.top + 4},
                                   {h.x + h.w / 2, h.top - 66},
                                   {h.x + h.w - 4, h.top + 4},
                                   {h.x + h.w - 8, h.top + 12},
                                   {h.x + h.w / 2, h.top - 50},
                                   {h.x + 8, h.top + 12}},
                                  4);
    // Windows start at 20% and 60% of the width and are 20% wide, which leaves equal margins: on a
    // house 200 wide they cover 40 to 80 and 120 to 160.
    for (int i = 0; i < 2; ++i)
      p.fill(pal.goldLight).roundRect(h.x + h.w * (0.2 + 0.4 * i), h.top + 40, h.w * 0.2, 50, 4);
  }
}

// A string of coloured bulbs hung across the square.
void lights(Pen& p, double y, double sag) {
  const kit::Palette& pal = p.palette();
  std::vector<Point> rope;
  // Half a sine wave makes the rope hang lowest at x 640. With y 40 and sag 60 it dips to 100
  // there and is near 41 at the ends.
  for (double x = 8; x <= 1272; x += 16) rope.push_back({x, y + sag * std::sin(M_PI * x / 1280)});
  p.noFill().line(rope, 3, pal.outline);
  const Rgba bulbs[] = {pal.holly, pal.gold, pal.teal, pal.softPink, pal.pineLight};
  int i = 0;
  // A bulb hangs on each fourth rope point, 64 apart, from x 40 to 1192. The test adds 2 to k
  // because subtracting from the unsigned size would wrap on a very short rope.
  for (std::size_t k = 2; k + 2 < rope.size(); k += 4, ++i) {
    p.noOutline().fill(kit::withAlpha(bulbs[i % 5], 0.35)).circle(rope[k].x, rope[k].y + 12, 14);
    p.thinOutline().fill(bulbs[i % 5]).teardrop(rope[k].x, rope[k].y + 14, 6, 10);
  }
}

ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  tdoc::sky(p, s, 420, pal.night, kit::mix(pal.plum, pal.nightLight, 0.5));
  p.noOutline().fill(pal.goldLight).circle(1130, 90, 36);
  tdoc::flakes(p, {{100, 60}, {300, 120}, {520, 40}, {760, 90}, {980, 50}, {640, 160}, {200, 190}},
               3.5);
  roofs(p);
  // The square, snowy paving lit by the windows, calm under the lyric line.
  p.noOutline().linear(kit::mix(pal.snowShade, pal.sky, 0.2),
                       kit::mix(pal.snowShade, pal.nightLight, 0.35), {0, 420},
                       {0, s.backBottom()});
  // The paving is painted after the houses and starts at 420, where their walls end, so it covers
  // the outline along their feet.
  p.rect(0, 420, kSceneW, s.backBottom() - 420);
  // The lights come last because they hang in front of the sky and its moon.
  lights(p, 40, 60);
  return p.shape();
}

Pen inBody(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(-kBody.x, -kBody.y);
  return p;
}

// A drum seen from the front and a little above, standing before the belly.
void drumShell(Pen& p, double cx, double top, double rx, double h, Rgba shell) {
  const kit::Palette& pal = p.palette();
  p.outline().linear(kit::lighter(shell, 0.2), shell, {cx - rx, 0}, {cx + rx, 0});
  // The path goes down the left side, along the bulging bottom and up the right, then closes
  // straight across the top.
  p.moveTo(cx - rx, top)
      .lineTo(cx - rx, top + h)
      .curveTo(cx - rx, top + h + rx * 0.3, cx + rx, top + h + rx * 0.3, cx + rx, top + h);
  p.lineTo(cx + rx, top).closePath().endPath();
  // The skin hides that straight top edge. Its half height of 0.26 rx is close to the bottom's
  // bulge of 0.225 rx, about 14 and 12 on the snare, so both ends seem viewed from the same
  // height.
  p.fill(pal.snow).ellipse(cx, top, rx, rx * 0.26);
}

ShapeData snare(const kit::Palette& pal) {
  Pen p = inBody(pal);
  drumShell(p, 0, -112, 54, 38, pal.holly);
  p.noFill().thinOutline();
  p.line({{-50, -100}, {-30, -80}, {-10, -100}, {10, -80}, {30, -100}, {50, -80}}, 4, pal.gold);
  return p.shape();
}

ShapeData bongos(const kit::Palette& pal) {
  Pen p = inBody(pal);
  const Rgba wood = kit::mix(pal.cocoaLight, pal.gold, 0.3);
  drumShell(p, -30, -112, 30, 40, wood);
  // The smaller drum starts 4 lower and is 4 shorter, so both sides end at y -72.
  drumShell(p, 32, -108, 26, 36, kit::darker(wood, 0.1));
  p.noFill().thinOutline().line({{-60, -92}, {0, -92}}, 3, pal.cocoa);
  return p.shape();
}

ShapeData bass(const kit::Palette& pal) {
  Pen p = inBody(pal);
  p.outline().radial(pal.snow, pal.snowShade, {-10, -120}, 70).circle(0, -104, 62);
  // The thick ring at radius 60 covers the edge of the skin at 62. The outline must be set back to
  // the usual one before the star.
  p.noFill().outline(pal.nightLight, 10).circle(0, -104, 60);
  p.outline().fill(pal.gold).star(0, -104, 5, 30, 13, 3);
  return p.shape();
}

ShapeData toyDrum(const kit::Palette& pal) {
  Pen p = inBody(pal);
  drumShell(p, 0, -106, 40, 30, pal.teal);
  p.noFill().thinOutline();
  for (double x : {-26.0, 0.0, 26.0}) p.line({{x - 10, -100}, {x + 10, -78}}, 3, pal.snow);
  return p.shape();
}

// A drumstick in the left mitten, pointing in over the drum; the right one is its mirror.
ShapeData stick(const kit::Palette& pal, bool right) {
  Pen p(pal);
  // The mirror has to come before the shift. This way the hand lands at (29, 60) from the right
  // shoulder; the other way round it would land at x 113.
  if (right) p.mirrorX();
  p.translate(-kShoulderL.x, -kShoulderL.y);
  p.outline()
      .fill(kit::mix(pal.cream, pal.gold, 0.3))
      .tube({{kHandL.x, kHandL.y}, {kHandL.x + 48, kHandL.y - 24}}, 7);
  p.fill(pal.cream).circle(kHandL.x + 50, kHandL.y - 25, 6);
  return p.shape();
}

// A bass drum's mallet in the right mitten.
ShapeData mallet(const kit::Palette& pal) {
  Pen p(pal);
  // Always mirrored, as day12.cpp hangs the mallet on arm_r only.
  p.mirrorX();
  p.translate(-kShoulderL.x, -kShoulderL.y);
  p.outline().fill(pal.cocoaLight).tube({{kHandL.x, kHandL.y}, {kHandL.x + 40, kHandL.y - 10}}, 7);
  p.fill(pal.snow).circle(kHandL.x + 46, kHandL.y - 12, 13);
  return p.shape();
}

}  // namespace

// santaWith looks these shapes up by name, so addDay12 calls this before it builds a santa.
void addPictures(kit::PackBuilder& movie, const content::Sources& src, const SceneSpace& s) {
  const kit::Palette& pal = src.palette;
  movie.shape("tdoc_sc12_back", backdrop(s, pal), kit::Origin::topLeft);
  movie.shape("tdoc_sc12_snare", snare(pal), kit::Origin::joint);
  movie.shape("tdoc_sc12_bongos", bongos(pal), kit::Origin::joint);
  movie.shape("tdoc_sc12_bass", bass(pal), kit::Origin::joint);
  movie.shape("tdoc_sc12_toydrum", toyDrum(pal), kit::Origin::joint);
  movie.shape("tdoc_sc12_stick_l", stick(pal, false), kit::Origin::joint);
  movie.shape("tdoc_sc12_stick_r", stick(pal, true), kit::Origin::joint);
  movie.shape("tdoc_sc12_mallet", mallet(pal), kit::Origin::joint);
}

}  // namespace hh::movies::day12
