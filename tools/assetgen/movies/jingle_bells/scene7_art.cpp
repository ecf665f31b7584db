/*
 * Draws the snowball scene's vector pictures and registers each under the name the scene clips
 * place it by. addPictures is the way in: it calls a painter for each picture, and every painter
 * starts its own Pen on the palette passed in and returns a finished shape, so nothing carries
 * over from one to the next. Within a painter the order of calls is the depth, later strokes
 * covering earlier ones. The beam, the saucer and the light patterns are drawn about one shared
 * origin, so addSaucer can stack them without offsets.
 */
#include "tools/assetgen/movies/jingle_bells/scene7_art.h"

#include <cmath>

#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/backdrop.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::jb7 {
namespace {

using kit::Pen;

// The same registration as addJingleSc7 uses to place its parts, so a coordinate painted here and
// one placed there mean the same spot.
const SceneSpace kSpace{Registration::topLeft};
// One more than there are colours, so the first and last lights always match; being odd, it also
// puts a light at the very middle.
constexpr int kRimLights = 7;

void sky(Pen& p) {
  // The star area reaches down to 432 but the hill's crest rises to about 410, so the hill has to
  // be painted afterwards to cover the lowest stars.
  nightSky(p, {.bottom = kSpace.backBottom(),
               .darkness = 0.35,
               .stars = {Rect::of(16, 12, kSceneW - 32, 420), 60, 7707},
               .twinkles = {{300, 70}, {560, 40}, {960, 90}, {1200, 220}, {90, 300}, {1000, 330}}});
}

void hill(Pen& p) {
  const kit::Palette& pal = p.palette();
  const double bottom = kSpace.backBottom();
  p.noOutline().fill(kit::mix(pal.snowShade, pal.nightLight, 0.5));
  p.moveTo(0, 470).curveTo(260, 380, 520, 400, 760, 470).curveTo(980, 520, 1140, 480, kSceneW, 450);
  // Filled down to 620, below the snow field's edge at 570 to 600, so the field painted next hides
  // this straight bottom and leaves no gap.
  p.lineTo(kSceneW, 620).lineTo(0, 620).closePath().endPath();
  snowField(p, {{0, 600}, {400, 570}, {900, 590}, {kSceneW, 575}}, bottom, 580);
  p.noOutline().fill(kit::withAlpha(pal.snowShade, 0.7));
  p.blob({{340, 740}, {560, 720}, {760, 746}, {560, 770}});
  p.blob({{900, 730}, {1100, 712}, {1240, 736}, {1080, 760}});
  // Snowballs that missed, and their splats.
  p.fill(pal.snow);
  for (const Point& q : {Point{470, 690}, Point{520, 700}, Point{610, 684}}) p.circle(q.x, q.y, 7);
}

ShapeData backdrop(const kit::Palette& pal) {
  Pen p(pal);
  sky(p);
  hill(p);
  snowyPine(p, 1230, 590, 0.7);
  snowyPine(p, 760, 480, 0.5);
  return p.shape();
}

// The fort: a wall of snow blocks, about 220 wide and 90 high, a pile of snowballs on top.
ShapeData fort(const kit::Palette& pal) {
  Pen p(pal);
  p.fill(pal.snow);
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 4; ++i) {
      const double x = -110 + i * 56 + (row % 2) * 28 - (row % 2 && i == 3 ? 28 : 0);
      const double w = (row % 2 && (i == 0 || i == 3)) ? 28 : 56;
      if (x + w > 112) continue;
      // The gradient is set anew for each row to span just that row's 30 units, so every block
      // shades from light top to darker foot.
      p.linear(pal.snow, pal.snowShade, {0, -30.0 * (row + 1)}, {0, -30.0 * row});
      p.roundRect(x, -30.0 * (row + 1), w, 30, 6);
    }
  }
  p.radial(pal.snow, pal.snowShade, {96, -104}, 14);
  for (const Point& q : {Point{86, -98}, Point{104, -98}, Point{95, -112}}) p.circle(q.x, q.y, 9);
  return p.shape();
}

ShapeData saucer(const kit::Palette& pal) {
  Pen p(pal);
  // The dome with its little green friend waving inside.
  p.noOutline().fill(kit::withAlpha(pal.skyPale, 0.5)).ellipse(0, -34, 58, 50);
  p.outline().fill(pal.pineLight).circle(0, -40, 22);
  p.fill(pal.pineLight).tube({{16, -36}, {30, -56}, {34, -70}}, 8);
  kit::eye(p, -8, -44, 12);
  kit::eye(p, 8, -44, 12);
  kit::smile(p, 0, -32, 12, 3);
  p.fill(pal.pineLight).line({{-8, -60}, {-14, -74}}, 3).circle(-14, -76, 4);
  p.line({{8, -60}, {14, -74}}, 3).circle(14, -76, 4);
  p.noFill().outline();
  // With both control points at one height, the curve goes three quarters of the way to them: from
  // -30 towards -100 it peaks at -82.5, close to the glass's top at -84.
  p.moveTo(-58, -30).curveTo(-58, -100, 58, -100, 58, -30);
  p.endPath();
  p.noOutline().fill(kit::withAlpha(pal.glint, 0.6)).ellipse(-30, -58, 8, 14);
  // The body: a round silver disc with a band where the lights sit.
  p.outline().linear(pal.snow, pal.grey, {0, -30}, {0, 30});
  // Painted after the dome so that it hides the glass's lower edge, which reaches down to 16.
  p.ellipse(0, 0, 150, 36);
  p.fill(pal.greyDark).ellipse(0, 8, 132, 18);
  p.fill(pal.grey).roundRect(-40, 26, 80, 16, 8);
  return p.shape();
}

ShapeData beam(const kit::Palette& pal) {
  Pen p(pal);
  p.noOutline().linear(kit::withAlpha(pal.goldLight, 0.35), kit::withAlpha(pal.goldLight, 0),
                       {0, 30}, {0, 300});
  // The top edge at 30 lies within the disc, which reaches 36, so the saucer placed over the beam
  // hides it; the bottom edge does not show because the gold has faded out by 300.
  p.polygon({{-40, 30}, {40, 30}, {130, 300}, {-130, 300}});
  return p.shape();
}

// The rim lights: in pattern i, every light takes the colour of its place moved on by i, and
// every other one of them shines.
ShapeData lightsShape(const kit::Palette& pal, int state) {
  Pen p(pal);
  const Rgba colours[] = {pal.holly, pal.gold, pal.teal, pal.softPink, pal.pineLight, pal.sky};
  for (int i = 0; i < kRimLights; ++i) {
    // Half steps keep the lights off the disc's tips: light 0 is at about (-117, 10), light 3 at
    // (0, 18) and light 6 at (117, 10), left to right along the near side.
    const double a = M_PI * (i + 0.5) / kRimLights, x = -120 * std::cos(a),
                 y = 8 + 10 * std::sin(a);
    const Rgba c = colours[(i + state) % 6];
    // Because the number of colours is even, colour and brightness stay tied: holly, teal and
    // pineLight shine, the other three are dim. Teal is on light 2 in pattern 0 and on light 1 in
    // pattern 1, so the lights seem to run left. A pattern 6 would equal pattern 0, which is what
    // lets the six loop without a jump.
    const bool bright = (i + state) % 2 == 0;
    if (bright) {
      p.noOutline()
          .radial(kit::withAlpha(c, 0.6), kit::withAlpha(c, 0), {x, y}, 22)
          .circle(x, y, 22);
    }
    p.thinOutline().fill(bright ? kit::lighter(c, 0.3) : kit::darker(c, 0.25)).circle(x, y, 8);
  }
  return p.shape();
}

ShapeData peek(const kit::Palette& pal) {
  Pen p(pal);
  p.fill(pal.skinDeep).circle(0, -14, 26);
  kit::eye(p, -9, -16, 11);
  kit::eye(p, 9, -16, 11);
  p.fill(pal.gold).roundPolygon({{-28, -18}, {-24, -40}, {0, -52}, {24, -40}, {28, -18}}, 10);
  p.fill(pal.snow).roundRect(-30, -24, 60, 12, 6).circle(0, -54, 9);
  return p.shape();
}

// Drawn around the origin because throwBall grows it about that point while it fades.
ShapeData splat(const kit::Palette& pal) {
  Pen p(pal);
  p.fill(pal.snow).blob(
      {{-30, 4}, {-20, -14}, {-4, -8}, {6, -22}, {18, -6}, {34, -4}, {20, 8}, {0, 12}});
  p.circle(-34, -18, 5).circle(30, -22, 4).circle(40, 6, 4);
  return p.shape();
}

}  // namespace

// rimLights swaps patterns by these same names, so an i outside the range addPictures registers
// would name a picture that it never made.
std::string lights(int i) {
  return "jb_sc7_lights_" + std::to_string(i);
}

void addPictures(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("jb_sc7_back", backdrop(pal), kit::Origin::joint);
  movie.shape("jb_sc7_fort", fort(pal), kit::Origin::joint);
  movie.shape("jb_sc7_saucer", saucer(pal), kit::Origin::joint);
  movie.shape("jb_sc7_beam", beam(pal), kit::Origin::joint);
  for (int i = 0; i < kLightStates; ++i) {
    movie.shape(lights(i), lightsShape(pal, i), kit::Origin::joint);
  }
  movie.shape("jb_sc7_peek", peek(pal), kit::Origin::joint);
  movie.shape("jb_sc7_splat", splat(pal), kit::Origin::joint);
}

}  // namespace hh::movies::jb7
