/*
 * Paints the village square and its balloons with a Pen and hands the finished shapes to the pack
 * builder under fixed names. The backdrop is one shape built back to front, each helper painting
 * over what the one before it left on the same pen. Positions hang together through kGround, the
 * lamp constants and garlandY, which other code can call too, so that what it hangs there follows
 * the drawn garland.
 */
#include "tools/assetgen/movies/jingle_bells/scene2_art.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/backdrop.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::jb2 {
namespace {

using kit::Pen;

const SceneSpace kSpace{Registration::topLeft};
// Both garland() and garlandY() read these, so a moved lamp takes the garland's end with it.
constexpr double kLampL = 70, kLampR = 1210, kLampTop = 300;

void sky(Pen& p) {
  nightSky(p, {.bottom = kSpace.backBottom(),
               .horizon = 520,
               .stars = {Rect::of(16, 12, kSceneW - 32, 300), 48, 2602},
               .twinkles = {{150, 60}, {420, 40}, {690, 110}, {960, 50}, {1230, 160}}});
}

// The houses round the square: tall gables, snow on the roofs, warm windows.
void houses(Pen& p) {
  const kit::Palette& pal = p.palette();
  // Neighbours overlap by 10 (the first ends at 190, the second starts at 180), so no gap opens
  // between the walls; later rows paint over earlier ones.
  const struct {
    double x, w, top;
    Rgba wall;
  } row[] = {{0, 190, 330, kit::mix(pal.cocoa, pal.night, 0.45)},
             {180, 170, 280, kit::mix(pal.hollyDark, pal.night, 0.45)},
             {340, 200, 350, kit::mix(pal.teal, pal.night, 0.55)},
             {530, 180, 300, kit::mix(pal.cocoaLight, pal.night, 0.5)},
             {700, 210, 340, kit::mix(pal.plum, pal.night, 0.45)},
             {900, 180, 290, kit::mix(pal.pineDark, pal.night, 0.4)},
             {1070, 210, 330, kit::mix(pal.hollyDark, pal.night, 0.5)}};
  const double base = kGround - 90;
  // The outlines keep inside the picture's sides (half an outline and the snow's overhang).
  const double edge = 6;
  for (const auto& h : row) {
    // The margin moves the walls but not the ridge: the first house's wall starts at 6, yet its
    // ridge stays at (0 + 190) / 2 = 95.
    const double l = std::max(h.x, edge), r = std::min(h.x + h.w, kSceneW - edge);
    const double mid = (h.x + std::min(h.x + h.w, kSceneW)) / 2;
    p.outline().fill(h.wall);
    p.polygon({{l, base}, {l, h.top}, {mid, h.top - 70}, {r, h.top}, {r, base}});
    // A bent band: three points along its top from eave to ridge to eave, then three back
    // underneath, 20 apart at the ridge.
    p.fill(pal.snow).polygon({{std::max(l - 2, 3.5), h.top + 4},
                              {mid, h.top - 74},
                              {std::min(r + 2, kSceneW - 3.5), h.top + 4},
                              {r - 16, h.top + 10},
                              {mid, h.top - 54},
                              {l + 16, h.top + 10}});
    p.thinOutline().fill(pal.goldLight);
    for (int row2 = 0; row2 < 2; ++row2) {
      for (double wx : {mid - 46, mid + 18}) {
        const double wy = h.top + 40 + row2 * 80;
        // Keeps windows clear of the ground. With base at 574 the limit for wy is 524: a top of
        // 350 puts the lower row at 470, which stays, while a top below 404 would lose it.
        if (wy + 40 > base - 10) continue;
        p.roundRect(wx, wy, 28, 36, 4);
      }
    }
    p.fill(pal.goldLight).circle(mid, h.top - 26, 9);
  }
  // The houses' outlines stop at the picture's sides.
  p.noOutline().fill(kit::mix(pal.night, pal.nightLight, 0.5)).rect(0, base - 4, kSceneW, 8);
}

void square(Pen& p) {
  const kit::Palette& pal = p.palette();
  const double bottom = kSpace.backBottom();
  p.noOutline().linear(pal.snow, kit::mix(pal.snowShade, pal.nightLight, 0.6), {0, kGround - 90},
                       {0, bottom});
  // Starts at the houses' base, 574, and covers the lower half of the strip houses() ends with, so
  // it has to be painted after them.
  p.rect(0, kGround - 90, kSceneW, bottom - kGround + 90);
  p.line(withinWidth({0, kGround - 90}, {kSceneW, kGround - 90}, 4), pal.outlineWidth, pal.outline);
  // The cobbles showing through where the snow is trodden, and soft drifts.
  p.fill(kit::withAlpha(pal.snowShade, 0.7));
  p.blob({{80, 720}, {300, 700}, {520, 730}, {300, 760}, {100, 752}});
  p.blob({{700, 724}, {960, 706}, {1200, 728}, {960, 756}});
  p.fill(kit::withAlpha(pal.nightLight, 0.25));
  p.ellipse(640, 830, 600, 90);
}

// The lamps at the square's corners and the holly garland with its ribbons between them.
void garland(Pen& p) {
  const kit::Palette& pal = p.palette();
  for (double x : {kLampL, kLampR}) {
    auto s = p.scoped();
    p.fill(pal.greyDark).roundRect(x - 7, kLampTop, 14, kGround - kLampTop, 4);
    p.roundRect(x - 16, kGround - 20, 32, 20, 5);
    // The glow fades to nothing at 70, the circle's own radius, so no rim shows; it goes down
    // before the lantern, which then stays crisp on top.
    p.noOutline().radial(kit::withAlpha(pal.goldLight, 0.6), kit::withAlpha(pal.goldLight, 0),
                         {x, kLampTop - 26}, 70);
    p.circle(x, kLampTop - 26, 70);
    p.outline()
        .fill(pal.goldLight)
        .roundPolygon({{x - 18, kLampTop - 2},
                       {x - 24, kLampTop - 44},
                       {x + 24, kLampTop - 44},
                       {x + 18, kLampTop - 2}},
                      6);
    p.fill(pal.greyDark)
        .roundPolygon({{x - 30, kLampTop - 42}, {x, kLampTop - 64}, {x + 30, kLampTop - 42}}, 5);
    p.fill(pal.snow).roundRect(x - 28, kLampTop - 56, 56, 12, 6);
  }
  std::vector<Point> swag = trace(kLampL, kLampR, 12, garlandY);
  p.fill(pal.pine).tube(swag, 20);
  for (double x = kLampL + 50; x < kLampR - 30; x += 95) {
    const double y = garlandY(x);
    p.fill(pal.holly).circle(x - 6, y + 2, 5).circle(x + 5, y - 3, 5);
    p.fill(pal.pineLight).teardrop(x + 10, y + 8, 5, 12);
  }
}

ShapeData backdrop(const kit::Palette& pal) {
  Pen p(pal);
  sky(p);
  houses(p);
  square(p);
  garland(p);
  return p.shape();
}

// The origin is the string's lower end, and lean shifts the balloon sideways from it. The string
// bends by fractions of lean: at -10 it passes x = 0, 1, -12 and -10. It ends at y = -132, under
// the small neck painted over it.
ShapeData balloon(const kit::Palette& pal, Rgba color, double lean) {
  Pen p(pal);
  const double bx = lean, by = -176;
  p.line({{0, 0}, {bx * 0.3 + 4, -60}, {bx * 0.8 - 4, -112}, {bx, by + 44}}, 2.5, pal.outline);
  p.fill(color).roundPolygon({{bx - 6, by + 47}, {bx + 6, by + 47}, {bx, by + 39}}, 2);
  p.radial(kit::lighter(color, 0.35), color, {bx - 12, by - 16}, 52);
  p.ellipse(bx, by, 34, 40);
  p.noOutline().fill(kit::withAlpha(pal.glint, 0.7));
  p.ellipse(bx - 15, by - 16, 6, 11).circle(bx - 8, by - 31, 3);
  return p.shape();
}

// The balloons' post: a short wooden post with a snowy cap, origin at its foot.
ShapeData post(const kit::Palette& pal) {
  Pen p(pal);
  p.fill(pal.cocoaLight).roundRect(-9, -110, 18, 110, 4);
  p.fill(pal.snow).roundRect(-12, -116, 24, 12, 6);
  p.fill(pal.holly).roundRect(-11, -100, 22, 8, 3);
  return p.shape();
}

}  // namespace

// Half a sine wave, hanging down because y grows downwards: 256 at either lamp, level with the
// lantern's top edge, and 326 at x = 640. Beyond the lamps the sine turns negative and the curve
// climbs, so x belongs between 70 and 1210.
double garlandY(double x) {
  const double u = (x - kLampL) / (kLampR - kLampL);
  return kLampTop - 44 + 70 * std::sin(M_PI * u);
}

void addPictures(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("jb_sc2_back", backdrop(pal), kit::Origin::joint);
  movie.shape("jb_sc2_balloon_red", balloon(pal, pal.holly, -10), kit::Origin::joint);
  movie.shape("jb_sc2_balloon_blue", balloon(pal, pal.sky, 14), kit::Origin::joint);
  movie.shape("jb_sc2_post", post(pal), kit::Origin::feet);
}

}  // namespace hh::movies::jb2
