// Scene 8 of Merry Christmas, the last greeting: everyone gathers in the snowy town square at
// dusk around the big tree, Santa in the middle, houses all around and two birds on the string
// of lights across the square. When Santa is tapped he laughs and waves, and a little red
// aeroplane flies past over his head, twice.
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/movies/merry_acting.h"
#include "tools/assetgen/movies/merry_keys.h"
#include "tools/assetgen/movies/merry_kit.h"
#include "tools/assetgen/movies/merry_movie.h"
#include "tools/assetgen/movies/merry_taps.h"
#include "tools/assetgen/movies/merry_timing.h"

namespace hh::movies {
namespace {

using kit::Pen;
namespace motion = kit::motion;

const SceneSpace kSpace{Registration::centred};

// Where Santa stands (main coordinates) and how big he is drawn.
constexpr Point kSanta{640, 668};
constexpr double kSantaScale = 0.84;
constexpr double kPlaneScale = 1.25;

// The string of lights across the square: from pole to pole, sagging in the middle.
constexpr double kWireTop = 190, kWireSag = 80, kPoleL = 22, kPoleR = kSceneW - 22;
double wireY(double x) {
  double t = (x - kSceneW / 2) / (kSceneW / 2 - kPoleL);
  return kWireTop + kWireSag * (1 - t * t);
}

// The square's snow begins here, below the far houses.
constexpr double kGround = 500;

// A row of far-off houses around the square, dark against the dusk, their windows lit.
void farHouses(Pen& p, const kit::Palette& pal) {
  struct House {
    double x, w, wall, roof;  // left edge, width, top of the wall, top of the roof
  };
  const House houses[] = {{0, 120, 380, 330},   {112, 150, 400, 344}, {255, 110, 372, 326},
                          {358, 170, 392, 330}, {520, 120, 384, 340}, {632, 150, 396, 338},
                          {776, 120, 376, 332}, {888, 160, 390, 336}, {1040, 130, 380, 328},
                          {1162, 118, 398, 350}};
  const Rgba body = kit::mix(pal.plum, pal.night, 0.45), edge = kit::mix(pal.plum, pal.night, 0.7);
  auto s = p.scoped();
  for (const House& h : houses) {
    double r = std::min(kSceneW, h.x + h.w);
    p.noOutline().fill(body);
    // Chimney, roof and walls in one outline-free shape; an edge line along the roof.
    p.rect(h.x + h.w * 0.66, h.roof - 4, 16, 40);
    p.polygon({{h.x, h.wall},
               {(h.x + r) / 2, h.roof},
               {r, h.wall},
               {r, kGround + 20},
               {h.x, kGround + 20}});
    p.line({{std::max(3.0, h.x + 2), h.wall},
            {(h.x + r) / 2, h.roof},
            {std::min(kSceneW - 3, r - 2), h.wall}},
           3, edge);
    p.fill(kit::withAlpha(pal.snow, 0.85));
    p.polygon({{h.x + 6, h.wall - 2},
               {(h.x + r) / 2, h.roof + 4},
               {r - 6, h.wall - 2},
               {(h.x + r) / 2, h.roof + 14}});
    // Two lit windows with a soft glow.
    for (double wx : {h.x + h.w * 0.25, h.x + h.w * 0.6}) {
      double wy = h.wall + 26;
      p.radial(kit::withAlpha(pal.goldLight, 0.45), kit::withAlpha(pal.goldLight, 0),
               {wx + 9, wy + 10}, 26);
      p.circle(wx + 9, wy + 10, 26);
      p.fill(kit::mix(pal.goldLight, pal.gold, 0.4)).roundRect(wx, wy, 18, 22, 3);
    }
  }
}

ShapeData backdrop(const kit::Palette& pal) {
  Pen p = kSpace.pen(pal);
  const double top = kSpace.backTop(), bottom = kSpace.backBottom();
  // Dusk: deep blue overhead, plum lower down, a warm glow along the rooftops.
  p.noOutline().linear(pal.night, pal.plum, {0, top}, {0, 430});
  p.rect(0, top, kSceneW, bottom - top);
  p.linear(kit::withAlpha(pal.softPink, 0), kit::withAlpha(pal.orange, 0.6), {0, 170}, {0, 470});
  p.rect(0, 170, kSceneW, 330);
  // The first stars.
  const Point stars[] = {{70, 40},    {180, 190}, {330, 30},  {420, 150},  {520, 70},  {600, -40},
                         {760, 60},   {850, 170}, {930, 20},  {1180, 200}, {1230, 40}, {40, 230},
                         {1140, -30}, {280, -50}, {480, 250}, {800, 250}};
  for (std::size_t i = 0; i < std::size(stars); ++i) {
    double r = 5 + 3 * (i % 3);
    p.radial(kit::withAlpha(pal.goldLight, 0.5), kit::withAlpha(pal.goldLight, 0), stars[i],
             r * 2.6);
    p.circle(stars[i].x, stars[i].y, r * 2.6);
    p.fill(i % 2 ? pal.goldLight : pal.glint).star(stars[i].x, stars[i].y, 4, r, r * 0.38, 1);
  }
  farHouses(p, pal);

  // The snowy square, with a trodden round in the middle.
  p.linear(pal.snow, pal.snowShade, {0, kGround}, {0, bottom});
  p.rect(0, kGround, kSceneW, bottom - kGround);
  p.line({{3, kGround}, {kSceneW - 3, kGround}}, 3, kit::mix(pal.snowShade, pal.plum, 0.35));
  p.fill(kit::withAlpha(pal.snowShade, 0.75)).ellipse(640, 640, 560, 104);
  p.fill(kit::withAlpha(pal.snow, 0.9)).ellipse(640, 634, 520, 88);
  p.fill(kit::withAlpha(kit::mix(pal.snowShade, pal.plum, 0.15), 0.5));
  p.ellipse(150, 540, 130, 14).ellipse(1130, 544, 140, 14).ellipse(640, 528, 170, 12);
  // Calm drifts under the lyrics.
  p.fill(kit::withAlpha(pal.snow, 0.95));
  p.ellipse(210, 820, 190, 30).ellipse(660, 842, 260, 28).ellipse(1080, 816, 180, 30);

  // The squirrel's tree stump, to the right of the tree.
  p.outline();
  p.linear(pal.cocoaLight, pal.cocoa, {1050, 0}, {1112, 0}).roundRect(1050, 596, 62, 46, 8);
  p.fill(kit::mix(pal.cocoaLight, pal.cream, 0.45)).ellipse(1081, 598, 31, 9);
  p.fill(pal.snow).blob({{1046, 598},
                         {1060, 586},
                         {1082, 583},
                         {1104, 587},
                         {1116, 598},
                         {1096, 596},
                         {1080, 600},
                         {1062, 597}});

  // Poles at the edges and the string of lights between them.
  p.linear(pal.cocoaLight, pal.cocoa, {kPoleL - 8, 0}, {kPoleL + 8, 0});
  p.roundRect(kPoleL - 8, kWireTop - 22, 16, kGround + 40 - kWireTop, 6);
  p.roundRect(kPoleR - 8, kWireTop - 22, 16, kGround + 40 - kWireTop, 6);
  p.fill(pal.snow)
      .roundRect(kPoleL - 10, kWireTop - 30, 20, 12, 6)
      .roundRect(kPoleR - 10, kWireTop - 30, 20, 12, 6);
  std::vector<Point> wire;
  for (double x = kPoleL; x <= kPoleR + 0.5; x += 32) wire.push_back({x, wireY(x)});
  p.line(wire, 4, pal.outline);
  const Rgba bulbs[] = {pal.holly, pal.gold, pal.teal, pal.softPink, pal.pineLight};
  int i = 0;
  for (double x = kPoleL + 50; x < kPoleR - 30; x += 56, ++i) {
    double y = wireY(x) + 4;
    Rgba c = bulbs[i % 5];
    p.noOutline()
        .radial(kit::withAlpha(c, 0.5), kit::withAlpha(c, 0), {x, y + 12}, 22)
        .circle(x, y + 12, 22);
    p.thinOutline().fill(pal.greyDark).roundRect(x - 4, y - 2, 8, 7, 2);
    p.radial(kit::lighter(c, 0.45), c, {x - 2, y + 9}, 10).ellipse(x, y + 13, 6.5, 9);
  }
  return p.shape();
}

// The little red aeroplane, a biplane facing left, about 170 units long; origin at its middle.
ShapeData plane(const kit::Palette& pal) {
  Pen p(pal);
  // Tail and the far wing first, the fuselage over them.
  p.fill(pal.hollyDark).roundPolygon({{48, -8}, {64, -52}, {86, -54}, {84, -8}}, 8);
  p.fill(pal.hollyDark).roundRect(52, -4, 40, 12, 6);
  p.fill(pal.hollyDark).roundRect(-44, -46, 92, 13, 6.5);  // the upper wing
  p.line({{-26, -34}, {-26, 4}}, 5, pal.gold).line({{30, -34}, {30, 4}}, 5, pal.gold);
  p.radial(kit::lighter(pal.holly, 0.28), pal.holly, {-20, -12}, 70);
  p.blob({{-66, -16},
          {-30, -24},
          {20, -20},
          {70, -10},
          {84, 2},
          {60, 12},
          {0, 18},
          {-50, 16},
          {-70, 4}});
  p.line({{-44, 2}, {60, 2}}, 4, pal.gold);
  // The pilot: a little bear in a flying cap, its goggles pushed up, looking ahead.
  p.fill(pal.cocoaLight).circle(-12, -50, 5.5).circle(9, -50, 5.5);
  p.radial(kit::lighter(pal.cocoaLight, 0.2), pal.cocoaLight, {-6, -42}, 18).circle(-2, -36, 15);
  p.fill(pal.cocoa).moveTo(-17, -40).curveTo(-17, -56, 13, -56, 13, -40).closePath().endPath();
  p.fill(pal.goldLight).thinOutline().circle(-9, -45, 4.5).circle(2, -45, 4.5);
  p.fill(pal.cream).ellipse(-13, -29, 6.5, 4.5);
  p.outline();
  kit::eye(p, -8, -35, 6);
  p.noOutline().fill(pal.eye).circle(-18, -30, 2.2);
  p.outline();
  p.fill(pal.skyPale).roundPolygon({{-36, -20}, {-29, -36}, {-23, -21}}, 3);  // windscreen
  // Nose cone, lower wing and wheels.
  p.radial(pal.goldLight, pal.gold, {-70, -4}, 16).circle(-70, 0, 13);
  p.fill(pal.holly).roundRect(-40, 2, 84, 12, 6);
  p.line({{-22, 12}, {-30, 30}}, 5, pal.greyDark).line({{-2, 12}, {4, 30}}, 5, pal.greyDark);
  p.fill(pal.night).circle(-32, 32, 9).circle(6, 32, 9);
  p.fill(pal.grey).thinOutline().circle(-32, 32, 3).circle(6, 32, 3);
  return p.shape();
}

// The propeller, whirring: its blade seen edge-on, shortening and lengthening as it turns.
ShapeData propBlade(const kit::Palette& pal) {
  Pen p(pal);
  p.noOutline().fill(kit::withAlpha(pal.skyPale, 0.35)).ellipse(0, 0, 6, 30);
  p.outline().fill(pal.greyDark).roundRect(-3.5, -30, 7, 60, 3.5);
  return p.shape();
}

kit::ClipBuilder propeller() {
  kit::ClipBuilder clip(4);
  kit::SpanRef blade = clip.part("mc_sc8_prop_blade", "blade");
  const double scales[] = {1, 0.45, -0.2, 0.5};
  for (int f = 1; f <= 4; ++f) {
    Placement at;
    at.scaleY = scales[f - 1];
    blade.key(f, at, false);
  }
  return clip;
}

kit::ClipBuilder planeClip() {
  kit::ClipBuilder clip(1);
  clip.part("mc_sc8_plane_body", "body");
  Placement nose;
  nose.x = -84;
  clip.part("mc_sc8_prop", "prop", nose);
  return clip;
}

// --- Santa and the aeroplane ----------------------------------------------------------------

// Santa laughs and waves (frame 2); the aeroplane enters from the right on frame 61 and crosses
// the sky above him while he waves to it; it comes back from the left on frame 201, faster,
// and he waves again with a hop. At rest the plane is nowhere.
kit::ClipBuilder santaShow(const kit::PackBuilder& pb) {
  const int frames = 240, pass1 = 61, pass1End = 126, pass2 = 201, pass2End = 238;
  Performer s(partsOf(pb, "santa"), frames);
  Placement base;
  base.scaleX = base.scaleY = kSantaScale;
  s.base(base).idle("santa", 2, frames - 1).thinKeys();
  // Breathing all along, so that he stays alive while the plane is away.
  s.move("body", motion::breathe(0, 0.025, 10), 2, frames - 1);
  for (const char* part : {"arm_l", "arm_r", "head"})
    s.move(part, motion::breathe(3, 0, 10), 2, frames - 1);
  // Ho ho ho: three belly bounces, his head rocking, a big wave.
  s.body(motion::bounce(7, 3), 2, 48);
  s.move("head", motion::swing(7, 3), 2, 48);
  s.move("arm_r", motion::wave(18, 3, -128), 2, 48);
  s.move("arm_l", motion::swing(-8, 3), 2, 48);
  // Looking up at the plane and waving to it as it goes over, right to left.
  s.move("head",
         shaped(
             [](double u) {
               double env = ease(u / 0.15) * ease((1 - u) / 0.15);
               return motion::Offset{0, 0, 1, 1, 9 * std::cos(M_PI * u) * env};
             },
             8),
         pass1 - 2, pass1End);
  s.move("arm_l", motion::wave(20, 4, 135), pass1 - 2, pass1End);
  // Back it comes: a hop and a wave with the other arm.
  s.body(motion::jump(26, 1), pass2 - 1, pass2 + 22);
  s.move("arm_r", motion::wave(20, 2, -130), pass2 - 1, pass2End);
  s.move("head", motion::swing(-6, 1), pass2 - 1, pass2End);
  kit::ClipBuilder clip = s.build();

  // The plane's flights, in main coordinates turned into the clip's (origin at Santa's feet).
  auto flight = [&](double x0, double x1, double y, double bob, bool mirrored) {
    return [=](double u) {
      Placement p;
      p.x = x0 + (x1 - x0) * u - kSanta.x;
      p.y = y + bob * std::sin(2 * M_PI * 1.5 * u) - kSanta.y;
      p.rotation = -4 * std::cos(2 * M_PI * 1.5 * u) * (mirrored ? -1 : 1);
      p.scaleX = mirrored ? -kPlaneScale : kPlaneScale;
      p.scaleY = kPlaneScale;
      return p;
    };
  };
  const int l = clip.layer();
  kit::SpanRef first = clip.span(l, "mc_sc8_plane", "plane", pass1, pass1End);
  keyThinned(first, pass1, pass1End, [&](int f) {
    return flight(1350, -90, 142, 16, false)(double(f - pass1) / (pass1End - pass1));
  });
  kit::SpanRef second = clip.span(l, "mc_sc8_plane", "plane", pass2, pass2End);
  keyThinned(second, pass2, pass2End, [&](int f) {
    return flight(-70, 1380, 160, 10, true)(double(f - pass2) / (pass2End - pass2));
  });
  return clip;
}

// --- Everyone else --------------------------------------------------------------------------

// The girl claps, her hands meeting on frames 9, 23 and 36.
kit::ClipBuilder girlClaps(const kit::PackBuilder& pb) {
  const int frames = 46;
  Performer g(partsOf(pb, "girl"), frames);
  g.idle("girl", 2, frames - 1).thinKeys();
  // Each clap is one hump of the arms whose middle is the frame the hands meet.
  for (auto [from, to] : {std::pair{2, 16}, std::pair{16, 30}, std::pair{30, 42}}) {
    g.move("arm_l", motion::clap(-52, 1), from, to);
    g.move("arm_r", motion::clap(52, 1), from, to);
    g.move("head", motion::bounce(3, 1), from, to);
    g.body(motion::bounce(4, 1), from, to);
  }
  return g.build();
}

// The boy jumps for joy with both arms up, leaving the ground by frame 8.
kit::ClipBuilder boyJump(const kit::PackBuilder& pb) {
  const int frames = 32;
  Performer b(partsOf(pb, "boy"), frames);
  b.idle("boy", 2, frames - 1).thinKeys();
  b.body(motion::jump(44, 1), 3, 27);
  auto cheer = [](double lift) {
    return shaped(
        [=](double u) {
          double env = ease(u / 0.3) * ease((1 - u) / 0.3);
          return motion::Offset{0, 0, 1, 1, lift * env + 10 * std::sin(4 * M_PI * u) * env};
        },
        8);
  };
  b.move("arm_l", cheer(150), 4, 29);
  b.move("arm_r", cheer(-150), 4, 29);
  b.move("head", motion::swing(6, 1), 4, 29);
  return b.build();
}

// The dog crouches, wagging, then jumps and barks with its nose up on frame 15.
kit::ClipBuilder dogBark(const kit::PackBuilder& pb) {
  const int frames = 38, from = 10, to = 34;  // airborne 18 % in, by frame 15
  Performer d(partsOf(pb, "dog"), frames);
  d.idle("dog", 2, frames - 1).thinKeys();
  d.move("tail", motion::swing(28, 6), 2, to);
  d.move("head", motion::swing(6, 1), 2, from);
  d.body(motion::jump(46, 1), from, to);
  auto pose = [](double angle) {
    return shaped([=](double u) {
      return motion::Offset{0, 0, 1, 1, angle * ease(u / 0.25) * ease((1 - u) / 0.3)};
    });
  };
  d.move("head", pose(-18), 14, 30);
  d.move("leg_fr", pose(-28), 14, 30);
  d.move("leg_fl", pose(-22), 14, 30);
  d.move("leg_br", pose(22), 14, 30);
  d.move("leg_bl", pose(18), 14, 30);
  return d.build();
}

// The rabbit perks its ears and hops, leaving the ground by frame 11.
kit::ClipBuilder rabbitHop(const kit::PackBuilder& pb) {
  const int frames = 30;
  Performer r(partsOf(pb, "rabbit"), frames);
  r.idle("rabbit", 2, frames - 1).thinKeys();
  r.move("ear_l", motion::swing(-10, 2), 2, 27);
  r.move("ear_r", motion::swing(10, 2), 2, 27);
  r.body(motion::jump(48, 1), 7, 27);
  return r.build();
}

// The rat sniffs about, then sits up on its hind legs to squeak on frame 11.
kit::ClipBuilder ratSqueak(const kit::PackBuilder& pb) {
  const int frames = 34;
  Performer r(partsOf(pb, "rat"), frames);
  r.idle("rat", 2, frames - 1).thinKeys();
  r.move("head", motion::swing(5, 3), 2, 10);
  r.body(shaped(
             [](double u) {
               double up = ease(u / 0.2) * ease((1 - u) / 0.35);
               return motion::Offset{0, -6 * up, 1, 1 + 0.05 * up, -22 * up};
             },
             8),
         10, 31, {-30, 0});
  r.move("head",
         shaped(
             [](double u) {
               double up = ease(u / 0.2) * ease((1 - u) / 0.35);
               return motion::Offset{0, 0, 1, 1, -12 * up + 5 * std::sin(6 * M_PI * u) * up};
             },
             8),
         10, 31);
  r.move("tail", motion::swing(14, 2), 10, 31);
  return r.build();
}

// The cat meows: a stretch up, its head tilting and its tail swishing.
kit::ClipBuilder catMeow(const kit::PackBuilder& pb) {
  const int frames = 36;
  Performer c(partsOf(pb, "cat"), frames);
  c.idle("cat", 2, frames - 1).thinKeys();
  c.body(motion::squash(-0.07, 1), 2, 20);
  c.move("head", motion::swing(10, 1), 2, 30);
  c.move("tail", motion::swing(24, 2), 2, 34);
  return c.build();
}

// The reindeer shakes its head (its bell jingling), paws the snow and bobs.
kit::ClipBuilder deerJingle(const kit::PackBuilder& pb) {
  const int frames = 40;
  Performer d(partsOf(pb, "reindeer"), frames);
  d.idle("reindeer", 2, frames - 1).thinKeys();
  d.move("head", motion::shake(12, 3), 2, 30);
  d.move("tail", motion::swing(16, 3), 2, 36);
  d.move("leg_fr", motion::swing(-24, 2), 8, 34);
  d.body(motion::bounce(8, 2), 2, 36);
  return d.build();
}

// The squirrel flicks its tail and does a little hop on its stump.
kit::ClipBuilder squirrelFlick(const kit::PackBuilder& pb) {
  const int frames = 30;
  Performer q(partsOf(pb, "squirrel"), frames);
  q.idle("squirrel", 2, frames - 1).thinKeys();
  q.move("tail", motion::swing(16, 3), 2, 26);
  q.move("head", motion::swing(8, 2), 2, 26);
  q.body(motion::jump(30, 1), 6, 26);
  return q.build();
}

// The big tree sways with a jingle, its star spins and sparkles pop around it.
kit::ClipBuilder treeTwinkle(const kit::PackBuilder& pb) {
  const int frames = 40;
  Performer t(partsOf(pb, "tree"), frames);
  t.idle("tree", 2, frames - 1).thinKeys();
  t.body(motion::swing(2.5, 2), 2, 34);
  t.move("star", motion::spin(1) + motion::squash(0.16, 2), 2, 30);
  kit::ClipBuilder clip = t.build();
  const Point spots[] = {{-62, -90}, {54, -140}, {-30, -196}, {70, -60}, {-74, -40}, {20, -236}};
  for (int i = 0; i < 6; ++i) {
    Point q = spots[i];
    int from = 3 + 4 * i, to = std::min(frames - 1, from + 12);
    prop(clip, "mc_sc8_sparkle", "sparkle" + std::to_string(i + 1), from, to, [=](double u) {
      Placement p;
      p.x = q.x;
      p.y = q.y;
      p.scaleX = p.scaleY = 0.2 + 1.0 * std::sin(M_PI * u);
      p.rotation = 90 * u;
      p.alpha = std::min(1.0, 1.6 * std::sin(M_PI * u));
      return p;
    });
  }
  return clip;
}

// A bird sitting on the wire: its idle clip, swaying gently; a seamless loop the player never
// stops.
kit::ClipBuilder birdSway(const std::string& bird, int frames) {
  Performer b({{"body", bird, {}}}, frames);
  b.thinKeys();
  // One sway a loop; the last frame stops a step short of the first, which follows it.
  b.body(
      shaped(
          [=](double u) {
            return motion::Offset{0, 0, 1, 1, 3 * std::sin(2 * M_PI * u * (frames - 1) / frames)};
          },
          6),
      1, frames);
  return b.build();
}

}  // namespace

void addMerrySc8(kit::PackBuilder& movie, const content::Sources& src) {
  const kit::Palette& pal = src.palette;
  const SceneSpace& s = kSpace;
  addTapPictures(movie, pal, "mc_sc8_");
  movie.shape("mc_sc8_back", backdrop(pal), kit::Origin::joint);
  movie.shape("mc_sc8_plane_body", plane(pal), kit::Origin::joint);
  movie.shape("mc_sc8_prop_blade", propBlade(pal), kit::Origin::centre);
  movie.clip("mc_sc8_prop", propeller(), kit::Origin::centre);
  movie.clip("mc_sc8_plane", planeClip(), kit::Origin::joint);

  kit::ClipBuilder scene(1);
  scene.part("mc_sc8_back", "back");
  hotspot(movie, scene, "merrych_cloud1_sc8", cloudTap(movie, "mc_sc8_", 30),
          s.place(190, 128, 0.75));
  hotspot(movie, scene, "merrych_cloud2_sc8", cloudTap(movie, "mc_sc8_", 30),
          s.place(1100, 124, 0.8));
  hotspot(movie, scene, "merrych_bird1_sc8", birdSway("robin", 72),
          s.place(330, wireY(330) + 2, 0.95));
  hotspot(movie, scene, "merrych_bird2_sc8", birdSway("bluebird", 72),
          s.place(950, wireY(950) + 2, 0.95, true));
  hotspot(movie, scene, "merrych_house2_sc8", houseTap(36), s.place(905, 472, 0.62));
  hotspot(movie, scene, "merrych_tree1_sc8", treeTwinkle(movie), s.place(640, 518, 1.25));
  for (auto [x, scale] : {std::pair{572.0, 0.42}, std::pair{712.0, 0.38}}) {
    scene.part("gift", "gift" + std::to_string(int(x)), s.place(x, 524, scale));
  }
  hotspot(movie, scene, "merrych_house1_sc8", houseTap(36), s.place(135, 508, 0.8));
  hotspot(movie, scene, "merrych_house3_sc8", houseTap(36), s.place(1145, 508, 0.8));
  hotspot(movie, scene, "merrych_deer_sc8", deerJingle(movie), s.place(300, 606, 0.8));
  hotspot(movie, scene, "merrych_squirrel_sc8", squirrelFlick(movie),
          s.place(1082, 590, 0.85, true));
  hotspot(movie, scene, "merrych_rat_sc8", ratSqueak(movie), s.place(150, 676, 0.85));
  hotspot(movie, scene, "merrych_rabbit_sc8", rabbitHop(movie), s.place(362, 678, 0.82));
  hotspot(movie, scene, "merrych_girl_sc8", girlClaps(movie), s.place(470, 664, 0.86));
  hotspot(movie, scene, "merrych_boy_sc8", boyJump(movie), s.place(812, 664, 0.86));
  hotspot(movie, scene, "merrych_dog_sc8", dogBark(movie), s.place(990, 674, 0.85, true));
  hotspot(movie, scene, "merrych_cat_sc8", catMeow(movie), s.place(1170, 670, 0.82));
  hotspot(movie, scene, "merrych_santa_sc8", santaShow(movie), s.place(kSanta.x, kSanta.y));
  // The arrow points at Santa's hat from up on his left.
  arrowHint(scene, s, "scene8arrow", 598, 478, -40);
  movie.clip("Merry_Sc8", scene, kit::Origin::joint);
}

}  // namespace hh::movies
