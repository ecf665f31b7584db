/*
 * Draws the still pictures of a farm scene and registers them in the movie under fixed names.
 * addPictures drives it: first the backdrop, painted from far to near, then eight figures built
 * from a table of looks, then the props. A prop that an arm or the head carries is plotted in
 * whole-figure coordinates and shifted so that the part's joint falls on the origin, which lets it
 * turn with that part. Loose props are plotted around the origin directly.
 */
#include "tools/assetgen/movies/twelve_days/day8_art.h"

#include <cmath>

#include "tools/assetgen/content/lady.h"
#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/twelve_days/scenery.h"

namespace hh::movies::day8 {
namespace {

using kit::Pen;

// The figure is symmetrical about x = 0, so a right-hand joint is the left one with x negated and
// y kept.
constexpr Point kShoulderR{-content::kLadyShoulderL.x, content::kLadyShoulderL.y};
constexpr Point kHandR{-content::kLadyHandL.x, content::kLadyHandL.y};
// pailOnHead subtracts this point, so it has to agree with the neck joint of the figure that
// drawLady makes.
constexpr Point kNeck{0, -112};

void barn(Pen& p) {
  const kit::Palette& pal = p.palette();
  p.outline().fill(pal.holly).polygon(
      {{860, 250}, {980, 170}, {1100, 250}, {1100, 420}, {860, 420}});
  // The snow strip painted next has its lower edge 8 to 10 units above this one's, which leaves a
  // dark eave showing under it.
  p.fill(pal.greyDark)
      .roundPolygon({{846, 256}, {980, 160}, {1114, 256}, {1100, 264}, {980, 178}, {860, 264}}, 4);
  p.fill(pal.snow).roundPolygon(
      {{842, 252}, {980, 154}, {1118, 252}, {1104, 256}, {980, 168}, {856, 256}}, 4);
  p.fill(pal.hollyDark).rect(940, 320, 80, 100);
  // The inset of 4 keeps the 7-wide stroke, 3.5 to either side of its path, within the door.
  p.noFill().outline(pal.snow, 7).rect(944, 324, 72, 92);
  p.line({{948, 328}, {1012, 412}}, 6, pal.snow).line({{1012, 328}, {948, 412}}, 6, pal.snow);
  p.outline().fill(kit::darker(pal.cocoa, 0.4)).rect(955, 218, 50, 40);
}

void churn(Pen& p, double x, double foot) {
  const kit::Palette& pal = p.palette();
  p.outline().linear(kit::lighter(pal.grey, 0.4), pal.grey, {x - 30, 0}, {x + 30, 0});
  p.roundPolygon({{x - 30, foot},
                  {x - 32, foot - 60},
                  {x - 16, foot - 84},
                  {x + 16, foot - 84},
                  {x + 32, foot - 60},
                  {x + 30, foot}},
                 8);
  // The lid ends at foot - 82, two units below the top of the neck, so no gap opens between them.
  p.fill(pal.greyDark).roundRect(x - 18, foot - 96, 36, 14, 5);
  p.noFill().thinOutline().line({{x - 30, foot - 40}, {x + 30, foot - 40}}, 3);
}

void hayBale(Pen& p, double x, double foot) {
  const kit::Palette& pal = p.palette();
  const Rgba straw = kit::mix(pal.gold, pal.cream, 0.3);
  p.outline().fill(straw).roundRect(x - 70, foot - 70, 140, 70, 12);
  p.noFill().line({{x - 30, foot - 70}, {x - 30, foot}}, 4, pal.cocoaLight);
  p.line({{x + 30, foot - 70}, {x + 30, foot}}, 4, pal.cocoaLight);
  p.thinOutline();
  // Gives four straw lines, at 56, 42, 28 and 14 above the foot; the limit stops a fifth from
  // landing on the bottom edge.
  for (double y = foot - 56; y < foot - 8; y += 14)
    p.line({{x - 60, y}, {x + 60, y + 3}}, 2.5, kit::darker(straw, 0.12));
}

ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  tdoc::sky(p, s, 440, pal.sky, kit::mix(pal.skyPale, pal.cream, 0.5));
  tdoc::hills(p, 360, 160, kit::mix(pal.snowShade, pal.sky, 0.35), true, 9);
  tdoc::hills(p, 400, 120, kit::mix(pal.pineLight, pal.skyPale, 0.35), false, 10);
  // Later calls paint over earlier ones, so the barn has to come after both ranges of hills and
  // before the meadow and fence in front of it.
  barn(p);
  tdoc::meadow(p, s, 420, 10, pal.pineLight, kit::mix(pal.pine, pal.pineLight, 0.45));
  tdoc::fence(p, 20, 1260, 440, 60);
  tdoc::snowPatch(p, 640, 450, 300);
  churn(p, 60, 460);
  hayBale(p, 1180, 470);
  tdoc::flakes(p, {{100, 80}, {360, 140}, {560, 60}, {760, 120}, {1200, 90}, {420, 260}});
  return p.shape();
}

// A milk pail with its handle, hanging from `hand`.
void pail(Pen& p, Point hand) {
  const kit::Palette& pal = p.palette();
  // The rim lies 14 below the hand while the handle's radius is 18, so the handle's crown passes 4
  // above the hand and the grip falls inside it.
  const double top = hand.y + 14, x = hand.x;
  p.noFill().outline().arc(x, top, 18, 180, 360, 3.5);
  p.outline().linear(kit::lighter(pal.grey, 0.45), pal.grey, {x - 20, 0}, {x + 20, 0});
  p.roundPolygon({{x - 20, top}, {x + 20, top}, {x + 16, top + 34}, {x - 16, top + 34}}, 4);
  p.noOutline().fill(pal.snow).ellipse(x, top + 1, 17, 4);
}

ShapeData glass(const kit::Palette& pal) {
  Pen p(pal);
  // Moves the shoulder to the origin; the points below can then stay in figure coordinates,
  // relative to the hand.
  p.translate(-kShoulderR.x, -kShoulderR.y);
  p.outline()
      .fill(kit::withAlpha(pal.skyPale, 0.8))
      .roundPolygon({{kHandR.x - 10, kHandR.y - 26},
                     {kHandR.x + 10, kHandR.y - 26},
                     {kHandR.x + 8, kHandR.y + 6},
                     {kHandR.x - 8, kHandR.y + 6}},
                    3);
  // The milk starts 8 units below the rim of the glass, which leaves a clear strip at the top.
  p.noOutline().fill(pal.snow).roundRect(kHandR.x - 8, kHandR.y - 18, 16, 22, 2);
  return p.shape();
}

// Serves both arms: the caller passes the shoulder and hand of the same side, since the shoulder
// becomes the origin.
ShapeData pailIn(const kit::Palette& pal, Point shoulder, Point hand) {
  Pen p(pal);
  p.translate(-shoulder.x, -shoulder.y);
  pail(p, hand);
  return p.shape();
}

// A fist with its thumb up, over the hand (right arm space).
ShapeData thumb(const kit::Palette& pal, Rgba skin) {
  Pen p(pal);
  p.translate(-kShoulderR.x, -kShoulderR.y);
  p.outline().fill(skin).roundRect(kHandR.x - 9, kHandR.y - 6, 18, 16, 6);
  // The thumb reaches down to 4 above the hand and the fist starts at 6 above, so the two overlap
  // and read as one shape.
  p.roundRect(kHandR.x - 4, kHandR.y - 22, 8, 18, 4);
  return p.shape();
}

ShapeData pailOnHead(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(-kNeck.x, -kNeck.y);
  // With the hand at -232 the rim is at -218 and the base at -184; after the shift by the neck
  // they lie 106 and 72 above the joint.
  pail(p, {0, -232});
  return p.shape();
}

ShapeData pailAlone(const kit::Palette& pal) {
  Pen p(pal);
  // Puts the body between -18 and 16, so that the origin falls near its middle.
  pail(p, {0, -32});
  return p.shape();
}

ShapeData splash(const kit::Palette& pal) {
  Pen p(pal);
  p.thinOutline().fill(pal.snow);
  for (int i = -3; i <= 3; ++i) {
    auto sc = p.scoped();
    // Seven drops fan out from -72 to 72 degrees. The middle one starts at y = -32 and the
    // outermost at -14, so the spray is tallest in the centre. The scope undoes each turn before
    // the next, otherwise the angles would add up.
    p.rotateAbout(i * 24, 0, 10).teardrop(0, -14 - 6 * (3 - std::abs(i)), 6, 14);
  }
  p.ellipse(0, 10, 40, 8);
  return p.shape();
}

}  // namespace

std::string maid(int n) {
  return "tdoc_sc8_maid" + std::to_string(n);
}

std::vector<kit::Rig> addPictures(kit::PackBuilder& movie, const content::Sources& src,
                                  const SceneSpace& s) {
  const kit::Palette& pal = src.palette;
  movie.shape("tdoc_sc8_back", backdrop(s, pal), kit::Origin::topLeft);
  // Aprons and bonnets all, each her own colours and hair.
  const struct {
    // The rows fill these fields by position, and neighbouring colours share a type, so a swapped
    // pair would still compile.
    Rgba skin, hair, dress;
    const char* hairStyle;
    Rgba ribbon;
  } maids[] = {{pal.skinPeach, pal.hairAuburn, pal.sky, "braids", pal.holly},
               {pal.skinBrown, pal.hairBlack, pal.softPink, "bun", pal.teal},
               {pal.skinFair, pal.hairBlond, pal.pineLight, "long", pal.plum},
               {pal.skinDeep, pal.hairBlack, pal.gold, "braids", pal.holly},
               {pal.skinTan, pal.hairBrown, pal.plum, "long", pal.gold},
               {pal.skinPeach, pal.hairBrown, pal.teal, "bun", pal.softPink},
               {pal.skinFair, pal.hairAuburn, pal.holly, "bun", pal.pine},
               {pal.skinBrown, pal.hairBrown, pal.orange, "braids", pal.sky}};
  std::vector<content::LadyLook> looks;
  for (const auto& m : maids)
    looks.push_back({m.skin, m.hair, m.dress, pal.snow, pal.snow, pal.cocoa, m.hairStyle, "bonnet",
                     m.ribbon, true});
  std::vector<kit::Rig> rigs;
  // Names count from 1 and the tables from 0. The bound is written out, so a change to the number
  // of rows needs a change here too.
  for (int i = 0; i < 8; ++i) rigs.push_back(content::drawLady(movie, pal, maid(i + 1), looks[i]));
  movie.shape("tdoc_sc8_glass", glass(pal), kit::Origin::joint);
  movie.shape("tdoc_sc8_pail_l", pailIn(pal, content::kLadyShoulderL, content::kLadyHandL),
              kit::Origin::joint);
  movie.shape("tdoc_sc8_pail_r", pailIn(pal, kShoulderR, kHandR), kit::Origin::joint);
  // Index 6 is the seventh maid, whose hand this covers; if the rows are reordered, the index has
  // to follow her or the skin colours will differ.
  movie.shape("tdoc_sc8_thumb", thumb(pal, looks[6].skin), kit::Origin::joint);
  movie.shape("tdoc_sc8_pail_head", pailOnHead(pal), kit::Origin::joint);
  movie.shape("tdoc_sc8_pail", pailAlone(pal), kit::Origin::joint);
  movie.shape("tdoc_sc8_splash", splash(pal), kit::Origin::joint);
  return rigs;
}

}  // namespace hh::movies::day8
