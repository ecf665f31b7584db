// Scene 7 of Merry Christmas: a toy train puffs across the snowy hills on a bright winter day,
// Santa, a reindeer, a boy in a yellow coat and a wooden doll riding in its open wagons. A
// girl waves from beside the track and a rabbit hops about; houses and fir trees stand on the
// hills behind.
//
// The train is a carrier the player moves: it arrives from the right, stands in the middle of
// the scene until its engine is tapped, and leaves to the left. Its origin is its top-left
// corner, and it is authored where it stands.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/content/child.h"
#include "tools/assetgen/content/common.h"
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

const SceneSpace kSpace{Registration::standing};

// The track: the top of the rail, in main coordinates.
constexpr double kRailTop = 644;

// The train in its own coordinates: origin at its top-left corner, the rail kRail below it.
constexpr double kTrainW = 785;  // to the back of the last wagon's buffer
constexpr double kRail = 340;
constexpr double kEngineScale = 1.1;  // the library's engine and wheels, a little bigger
constexpr double kTrainX = (kSceneW - kTrainW) / 2;  // where it stands
constexpr double kTrainY = kRailTop - kRail;
// The wagons: left edges, width; Santa and the doll ride in the first, the boy and the
// reindeer in the second.
constexpr double kWagonX[2] = {300, 548};
constexpr double kWagonW = 230;

// The hills behind the track: cosine bumps (centre, half width, top) on a common foot.
struct Hill {
  double c, w, top;
};
constexpr double kHillFoot = 600;
constexpr Hill kLeftHill{110, 330, 452}, kMidHill{500, 300, 396}, kMidHill2{860, 310, 394},
    kRightHill{1180, 320, 414};

double hillY(const Hill& h, double x) {
  if (std::abs(x - h.c) >= h.w) return kHillFoot;
  return kHillFoot - (kHillFoot - h.top) * (1 + std::cos(M_PI * (x - h.c) / h.w)) / 2;
}

// The near ground the girl and the rabbit stand on, behind the track.
double nearY(double x) {
  return 586 + 7 * std::sin(x / 140) + 4 * std::sin(x / 53 + 1);
}

// Points along a curve y(x) from x0 to x1, every `step` units.
std::vector<Point> trace(double x0, double x1, double step,
                         const std::function<double(double)>& y) {
  std::vector<Point> pts;
  int n = std::max(1, int(std::ceil((x1 - x0) / step)));
  for (int i = 0; i <= n; ++i) {
    double x = x0 + (x1 - x0) * i / n;
    pts.push_back({x, y(x)});
  }
  return pts;
}

// A band of ground under the curve y(x), across the whole width and down to `bottom`: filled
// without an outline, so that nothing reaches past the scene's edges, and edged along its top
// with a soft line that stops short of them.
void groundBand(Pen& p, const std::function<double(double)>& y, double bottom, Rgba top, Rgba low,
                Rgba edge, double edgeWidth) {
  std::vector<Point> pts = trace(0, kSceneW, 16, y);
  double minY = pts.front().y;
  for (const Point& q : pts) minY = std::min(minY, q.y);
  {
    auto s = p.scoped();
    p.noOutline().linear(top, low, {0, minY}, {0, bottom});
    std::vector<Point> poly = pts;
    poly.push_back({kSceneW, bottom});
    poly.push_back({0, bottom});
    p.polygon(poly);
  }
  if (edgeWidth > 0) p.line(trace(edgeWidth, kSceneW - edgeWidth, 16, y), edgeWidth, edge);
}

// A hill: the bump of `h` filled and edged, within the scene.
void hill(Pen& p, const Hill& h, Rgba top, Rgba low, Rgba edge) {
  double x0 = std::max(0.0, h.c - h.w), x1 = std::min(kSceneW, h.c + h.w);
  std::vector<Point> pts = trace(x0, x1, 14, [&](double x) { return hillY(h, x); });
  {
    auto s = p.scoped();
    p.noOutline().linear(top, low, {0, h.top}, {0, kHillFoot + 40});
    std::vector<Point> poly = pts;
    poly.push_back({x1, kHillFoot + 40});
    poly.push_back({x0, kHillFoot + 40});
    p.polygon(poly);
  }
  p.line(trace(std::max(3.0, x0), std::min(kSceneW - 3, x1), 14,
               [&](double x) { return hillY(h, x); }),
         3.5, edge);
}

// A far-off fir, flat and pale, on the distant mountains.
void farFir(Pen& p, double x, double y, double h, Rgba color) {
  auto s = p.scoped();
  p.noOutline().fill(color);
  p.roundPolygon({{x, y - h}, {x + h * 0.32, y}, {x - h * 0.32, y}}, 3);
}

ShapeData backdrop(const kit::Palette& pal) {
  Pen p = kSpace.pen(pal);
  const double top = kSpace.backTop(), bottom = kSpace.backBottom();
  const Rgba softEdge = kit::mix(pal.sky, pal.greyDark, 0.45);
  // The sky, bright blue overhead and pale towards the hills.
  p.noOutline().linear(pal.sky, pal.skyPale, {0, top + 80}, {0, 470});
  p.rect(0, top, kSceneW, bottom - top);
  // A soft bright patch where the sun would be, high on the right.
  p.radial(kit::withAlpha(pal.glint, 0.6), kit::withAlpha(pal.glint, 0), {1120, 10}, 150);
  p.circle(1120, 10, 150);

  // Distant mountains with snowy tops, pale in the haze.
  const Rgba far = kit::mix(pal.skyPale, pal.sky, 0.35);
  const std::vector<Point> peaks = {{0, 372},   {90, 322},   {210, 346},  {330, 286},
                                    {450, 338}, {560, 300},  {690, 262},  {800, 318},
                                    {930, 280}, {1040, 330}, {1150, 296}, {1280, 340}};
  {
    auto s = p.scoped();
    std::vector<Point> poly = peaks;
    poly.push_back({kSceneW, 560});
    poly.push_back({0, 560});
    p.noOutline().linear(far, kit::mix(far, pal.skyPale, 0.5), {0, 262}, {0, 520});
    p.polygon(poly);
    // Snow caps: a little way down from each peak between its neighbours.
    p.fill(kit::mix(pal.snow, pal.skyPale, 0.4));
    for (std::size_t i = 1; i + 1 < peaks.size(); ++i) {
      const Point a = peaks[i - 1], m = peaks[i], b = peaks[i + 1];
      auto along = [&](Point q, double t) {
        return Point{m.x + (q.x - m.x) * t, m.y + (q.y - m.y) * t};
      };
      Point l = along(a, 0.32), r = along(b, 0.32);
      p.polygon({m,
                 r,
                 {(m.x + r.x) / 2 + 6, r.y - 4},
                 {m.x + 4, (m.y + r.y) / 2 + 8},
                 {(m.x + l.x) / 2 - 2, l.y - 2},
                 l});
    }
  }
  p.line(trace(3, kSceneW - 3, 10,
               [&](double x) {
                 for (std::size_t i = 0; i + 1 < peaks.size(); ++i) {
                   if (x <= peaks[i + 1].x) {
                     double t = (x - peaks[i].x) / (peaks[i + 1].x - peaks[i].x);
                     return peaks[i].y + (peaks[i + 1].y - peaks[i].y) * t;
                   }
                 }
                 return peaks.back().y;
               }),
         2.5, kit::withAlpha(softEdge, 0.45));
  const Rgba farTree = kit::mix(far, pal.pineDark, 0.28);
  for (double x : {150.0, 178.0, 610.0, 640.0, 668.0, 985.0, 1010.0, 1225.0}) {
    farFir(p, x, 400 + 18 * std::sin(x), 34 + 8 * std::cos(x), farTree);
  }

  // The hills the houses and trees stand on: the middle ones further off, then the sides.
  const Rgba hillTop = pal.snow, hillLow = kit::mix(pal.snowShade, pal.skyPale, 0.3);
  hill(p, kMidHill, hillTop, hillLow, softEdge);
  hill(p, kMidHill2, hillTop, hillLow, softEdge);
  hill(p, kLeftHill, hillTop, hillLow, softEdge);
  hill(p, kRightHill, hillTop, hillLow, softEdge);
  // Soft blue shadows in the folds of the hills.
  {
    auto s = p.scoped();
    p.noOutline().fill(kit::withAlpha(pal.snowShade, 0.8));
    p.ellipse(300, 560, 120, 26).ellipse(690, 548, 100, 22).ellipse(1010, 556, 110, 24);
  }

  // The near ground, and the embankment of the track.
  groundBand(p, nearY, bottom, pal.snow, pal.snowShade, softEdge, 3.5);
  {
    auto s = p.scoped();
    p.noOutline().fill(kit::withAlpha(pal.snowShade, 0.9));
    p.ellipse(84, 612, 70, 9).ellipse(420, 606, 90, 8).ellipse(1000, 610, 80, 8);
  }
  // Ballast under the sleepers.
  const Rgba ballast = kit::mix(pal.snowShade, pal.grey, 0.35);
  groundBand(
      p, [](double x) { return 640 + 2 * std::sin(x / 31); }, 676, ballast,
      kit::mix(ballast, pal.snowShade, 0.6), kit::withAlpha(softEdge, 0.6), 3);
  // Sleepers, then the rail on them.
  {
    auto s = p.scoped();
    p.thinOutline().linear(pal.cocoaLight, pal.cocoa, {0, 646}, {0, 664});
    for (double x = 14; x + 40 <= kSceneW - 4; x += 54) p.roundRect(x, 647, 40, 16, 4);
  }
  {
    auto s = p.scoped();
    p.noOutline().linear(pal.grey, pal.greyDark, {0, kRailTop}, {0, kRailTop + 10});
    p.rect(0, kRailTop, kSceneW, 10);
    p.fill(kit::withAlpha(pal.glint, 0.55)).rect(0, kRailTop + 1.5, kSceneW, 2.5);
  }
  p.line({{3, kRailTop}, {kSceneW - 3, kRailTop}}, 3, pal.outline);
  p.line({{3, kRailTop + 10}, {kSceneW - 3, kRailTop + 10}}, 3, pal.outline);
  // Snow drifts along the front, calm under the lyrics.
  {
    auto s = p.scoped();
    p.noOutline().fill(kit::withAlpha(pal.snow, 0.9));
    p.ellipse(190, 752, 180, 26).ellipse(640, 772, 240, 22).ellipse(1090, 748, 180, 28);
    p.fill(kit::withAlpha(pal.snowShade, 0.7));
    p.ellipse(360, 708, 110, 8).ellipse(900, 716, 130, 9);
  }
  return p.shape();
}

// A snowy fir, about 215 units tall; origin at the foot of its trunk.
ShapeData fir(const kit::Palette& pal) {
  Pen p(pal);
  p.fill(pal.cocoa).roundRect(-12, -34, 24, 34, 4);
  struct Tier {
    double hw, bottom, top;
  };
  for (const Tier& t : {Tier{80, -26, -122}, Tier{64, -86, -170}, Tier{46, -138, -214}}) {
    p.linear(pal.pineLight, pal.pineDark, {0, t.top}, {0, t.bottom});
    std::vector<Point> pts = {{0, t.top}};
    const int n = 4;
    for (int i = 0; i <= n; ++i) {
      double x = t.hw - 2 * t.hw * i / n;
      pts.push_back({x, t.bottom});
      if (i < n) pts.push_back({x - t.hw / n, t.bottom - 10});
    }
    p.roundPolygon(pts, 6);
    // Snow lying on the branches: a cap at the top and a drift along each lower edge.
    double h = t.bottom - t.top, mid = t.top + h * 0.42;
    p.radial(pal.snow, pal.snowShade, {-t.hw * 0.2, t.top + h * 0.2}, t.hw);
    p.roundPolygon({{0, t.top - 3},
                    {t.hw * 0.42 + 2, mid},
                    {t.hw * 0.26, mid + 7},
                    {t.hw * 0.08, mid - 1},
                    {-t.hw * 0.12, mid + 8},
                    {-t.hw * 0.3, mid},
                    {-t.hw * 0.42 - 2, mid + 4}},
                   5);
    p.thinOutline().fill(pal.snow);
    for (int i = 0; i < n; i += 2) {
      double x = t.hw - 2 * t.hw * (i + 0.5) / n;
      p.ellipse(x, t.bottom - 5, t.hw * 0.2, 5.5);
    }
    p.outline();
  }
  return p.shape();
}

// The wooden doll: a round nesting doll in a red headscarf, about 110 units tall; origin
// under its middle.
ShapeData doll(const kit::Palette& pal) {
  Pen p(pal);
  // The body: one round-bottomed shape, wide at the hips, narrowing to the head.
  p.radial(kit::lighter(pal.holly, 0.2), pal.holly, {-14, -66}, 70);
  p.blob({{0, -112},
          {26, -104},
          {34, -78},
          {40, -40},
          {34, -10},
          {0, 0},
          {-34, -10},
          {-40, -40},
          {-34, -78},
          {-26, -104}});
  // Apron with a painted flower.
  p.linear(pal.cream, kit::mix(pal.cream, pal.goldLight, 0.5), {0, -56}, {0, -4});
  p.blob({{0, -60}, {22, -52}, {28, -28}, {20, -8}, {0, -4}, {-20, -8}, {-28, -28}, {-22, -52}});
  p.thinOutline();
  for (int i = 0; i < 5; ++i) {
    auto s = p.scoped();
    p.rotateAbout(72.0 * i, 0, -32).fill(pal.softPink).ellipse(0, -41, 5.5, 8);
  }
  p.fill(pal.gold).circle(0, -32, 5);
  p.fill(pal.pine).ellipse(-12, -18, 6, 3).ellipse(12, -18, 6, 3);
  p.outline();
  // The face in the opening of the scarf.
  p.radial(kit::lighter(pal.skinFair, 0.2), pal.skinFair, {-6, -88}, 26).circle(0, -82, 20);
  p.fill(pal.hairBrown)
      .blob({{-18, -88},
             {-12, -100},
             {0, -103},
             {12, -100},
             {18, -88},
             {8, -94},
             {0, -90},
             {-8, -94}});
  kit::eye(p, -7, -80, 9);
  kit::eye(p, 7, -80, 9);
  kit::cheek(p, -12, -73, 4.5);
  kit::cheek(p, 12, -73, 4.5);
  kit::smile(p, 0, -70, 8, 2.5);
  // The scarf's knot under the chin.
  p.fill(pal.hollyDark).roundPolygon({{-4, -62}, {-12, -52}, {0, -56}, {12, -52}, {4, -62}}, 3);
  return p.shape();
}

// An open wagon around its middle, on the rail (y 0). `back`: the inside of its far wall, shown
// behind the passengers; otherwise its near side, shown in front of them.
ShapeData wagon(const kit::Palette& pal, Rgba color, bool back) {
  Pen p(pal);
  const double hw = kWagonW / 2;
  if (back) {
    p.linear(kit::darker(color, 0.35), kit::darker(color, 0.2), {0, -138}, {0, -116});
    p.roundRect(-hw + 10, -138, 2 * hw - 20, 26, 9);
    return p.shape();
  }
  // The coupling to the wagon or engine ahead.
  p.fill(pal.gold).roundRect(-hw - 22, -50, 30, 10, 5);
  p.fill(pal.night).roundRect(-hw + 2, -52, 2 * hw - 4, 18, 8);
  p.linear(kit::lighter(color, 0.18), color, {0, -122}, {0, -44});
  p.roundRect(-hw + 6, -122, 2 * hw - 12, 78, 14);
  p.fill(pal.gold).roundRect(-hw, -128, 2 * hw, 15, 7.5);
  p.line({{-hw + 22, -68}, {hw - 22, -68}}, 5, pal.gold);
  p.radial(pal.goldLight, pal.gold, {-3, -96}, 20).star(0, -92, 5, 17, 8, 3);
  for (double x : {-hw + 34, hw - 34}) {
    p.fill(kit::lighter(color, 0.3)).thinOutline().circle(x, -92, 7);
    p.outline();
  }
  p.fill(pal.gold).roundRect(hw - 6, -62, 10, 18, 4);  // the buffer at the back
  return p.shape();
}

// A wheel turning counter-clockwise, a full turn over the clip, at an even speed so the loop
// has no seam: frame 1 is where the turn after the last frame lands.
kit::ClipBuilder wheelTurn(const std::string& shape, int frames) {
  kit::ClipBuilder clip(frames);
  kit::SpanRef w = clip.part(shape, "wheel");
  Placement end;
  end.rotation = -360.0 * (frames - 1) / frames;
  w.key(1, Placement{}, true);
  w.key(frames, end, false);
  return clip;
}

// Puffs of smoke from the funnel, rising behind the engine as it goes along; a loop.
kit::ClipBuilder smoke(int frames) {
  kit::ClipBuilder clip(frames);
  for (int i = 0; i < 3; ++i) {
    kit::SpanRef puff = clip.part("train_puff", "puff" + std::to_string(i + 1));
    double delay = i / 3.0;
    keyThinned(puff, 1, frames, [&](int frame) {
      double t = std::fmod(double(frame - 1) / frames + delay, 1.0);
      Placement p;
      p.x = 46 * t;
      p.y = -64 * t;
      p.scaleX = p.scaleY = 0.35 + 0.6 * t;
      p.alpha = t < 0.1 ? t / 0.1 : (t < 0.7 ? 1 : (1 - t) / 0.3);
      return p;
    });
  }
  return clip;
}

Placement local(double x, double y, double scale = 1, bool mirrored = false) {
  Placement p;
  p.x = x;
  p.y = y;
  p.scaleX = mirrored ? -scale : scale;
  p.scaleY = scale;
  return p;
}

// --- The riders' taps -----------------------------------------------------------------------

// Santa waves from his wagon with a jolly bounce (his sound on frame 2).
kit::ClipBuilder santaWave(const kit::PackBuilder& pb) {
  const int frames = 44;
  Performer s(partsOf(pb, "santa"), frames);
  s.idle("santa", 2, frames - 1).thinKeys();
  s.move("arm_r", motion::wave(18, 3, -128), 2, frames - 2);
  s.move("arm_l", motion::swing(-6, 2), 2, frames - 2);
  s.move("head", motion::swing(6, 2), 2, frames - 2);
  s.body(motion::bounce(5, 3), 2, frames - 2);
  return s.build();
}

// The reindeer gets ready, nodding to the beat, and from frame 32 dances: three hops with a
// sway, its head tossing and its tail wagging.
kit::ClipBuilder deerDance(const kit::PackBuilder& pb) {
  const int frames = 72, beat = 32, end = 68;
  Performer d(partsOf(pb, "reindeer"), frames);
  d.idle("reindeer", 2, frames - 1).thinKeys();
  d.move("head", motion::swing(7, 2), 2, beat - 1);
  d.move("tail", motion::swing(14, 3), 2, beat - 1);
  d.body(motion::bounce(3, 2), 2, beat - 1);
  d.body(shaped(
             [](double u) {
               return motion::Offset{0, 0, 1, 1, 9 * std::sin(3 * M_PI * u)};
             },
             8),
         beat, end, {0, -60});
  d.body(motion::bounce(26, 3), beat, end);
  d.move("head", motion::swing(14, 3), beat, end);
  d.move("tail", motion::swing(24, 6), beat, end);
  // The front legs kick out of step with each other.
  d.move("leg_fl", motion::swing(26, 3), beat, end);
  d.move("leg_fr", motion::swing(-26, 3), beat, end);
  return d.build();
}

// The boy dances from frame 2: both arms up and waving, swaying and bobbing.
kit::ClipBuilder boyDance(kit::PackBuilder& movie, const content::Sources& src) {
  const kit::Palette& pal = src.palette;
  content::ChildLook look = content::childLook(src.looks.at("children").at("boy"), pal);
  look.coat = pal.gold;
  look.skin = pal.skinFair;
  look.hair = pal.hairBrown;
  look.hat = pal.teal;
  look.scarf = pal.holly;
  look.scarfStripe = pal.snow;
  look.mittens = pal.teal;
  kit::Rig rig = content::drawChild(movie, pal, "mc_sc7_yellowboy", look);
  kit::ClipBuilder still = rig.clip(48);
  content::breatheIdle(still, src.motions.at("child").at("idle"), "body",
                       {"arm_l", "arm_r", "head"});
  movie.clip("mc_sc7_yellowboy_idle", still, kit::Origin::feet);

  const int frames = 48, end = 46;
  Performer b(partsOf(rig), frames);
  b.idle("mc_sc7_yellowboy_idle", 2, frames - 1).thinKeys();
  b.move("arm_l", motion::wave(24, 4, 140), 2, end);
  b.move("arm_r", motion::wave(24, 4, -140), 2, end);
  b.move("head", motion::swing(9, 2), 2, end);
  b.body(motion::swing(6, 2), 2, end);
  b.body(motion::bounce(7, 4), 2, end);
  return b.build();
}

// The doll wobbles, then jumps (off the floor of its wagon on frame 15), turning a somersault,
// and lands with a squash.
kit::ClipBuilder dollJump() {
  const int frames = 44, from = 9, to = 37;  // the leap leaves the floor 18 % in, by frame 15
  Performer d({{"body", "mc_sc7_doll", {}}}, frames);
  d.thinKeys();
  d.body(shaped([](double u) {
           return motion::Offset{0, 0, 1, 1, 7 * std::sin(4 * M_PI * u) * (1 - u)};
         }),
         2, from - 1);
  d.body(shaped(
             [](double u) {
               return motion::Offset{0, 0, 1, 1, -360 * ease(stage(u, 0.2, 0.76))};
             },
             10),
         from, to, {0, -50});
  d.body(motion::jump(70, 1), from, to);
  return d.build();
}

// --- The taps beside the track --------------------------------------------------------------

// The girl waves to the train with her arm nearest it, rising on her toes.
kit::ClipBuilder girlWave(const kit::PackBuilder& pb) {
  const int frames = 48, end = 46;
  Performer g(partsOf(pb, "girl"), frames);
  g.idle("girl", 2, frames - 1).thinKeys();
  g.move("arm_l", motion::wave(18, 3, 118), 2, end);
  g.move("head", motion::swing(-6, 2), 2, end);
  g.body(motion::bounce(5, 3), 2, end);
  return g.build();
}

// The rabbit hops out to the right (leaving the ground on frame 10), looks about with its ears
// twitching, and hops back (leaving the ground on frame 48).
kit::ClipBuilder rabbitHops(const kit::PackBuilder& pb) {
  const int frames = 68;
  Performer r(partsOf(pb, "rabbit"), frames);
  r.idle("rabbit", 2, frames - 1).thinKeys();
  const struct {
    int from, to;
    double dx;
  } hops[] = {{6, 26, 46}, {44, 64, -46}};  // each leaves the ground 18 % in
  double x = 0;
  for (const auto& h : hops) {
    double start = x, dx = h.dx;
    r.body(shaped(
               [=](double u) {
                 return motion::Offset{start + dx * ease(stage(u, 0.18, 0.8)), 0, 1, 1, 0};
               },
               6),
           h.from, h.to);
    r.body(motion::jump(50, 1), h.from, h.to);
    x += dx;
  }
  // Holding the spot between the hops, 46 to the right.
  r.body(shaped([](double) { return motion::Offset{46, 0, 1, 1, 0}; }, 1), 27, 43);
  r.move("ear_l", motion::swing(-12, 2), 28, 42);
  r.move("ear_r", motion::swing(12, 2), 30, 43);
  r.move("head", motion::swing(7, 1), 28, 42);
  return r.build();
}

// A fir tree shakes and snow drops off its branches.
kit::ClipBuilder firShake() {
  const int frames = 36;
  Performer t({{"body", "mc_sc7_fir", {}}}, frames);
  t.thinKeys();
  t.body(motion::shake(5, 3), 2, 30);
  kit::ClipBuilder clip = t.build();
  const Point from[] = {{-62, -40}, {52, -92}, {-38, -144}, {30, -186}, {64, -34}};
  for (int i = 0; i < 5; ++i) {
    Point f = from[i];
    int first = 3 + 2 * i, last = std::min(frames - 1, first + 20);
    prop(clip, "mc_sc7_flake", "snow" + std::to_string(i + 1), first, last, [=](double u) {
      Placement p;
      p.x = f.x + 10 * u * (f.x < 0 ? -1 : 1);
      p.y = f.y + (-f.y - 8) * u * u;
      p.rotation = 160 * u;
      p.scaleX = p.scaleY = 1.1 - 0.3 * u;
      p.alpha = u < 0.75 ? 1 : 1 - (u - 0.75) / 0.25;
      return p;
    });
  }
  return clip;
}

}  // namespace

void addMerrySc7(kit::PackBuilder& movie, const content::Sources& src) {
  const kit::Palette& pal = src.palette;
  const SceneSpace& s = kSpace;
  addTapPictures(movie, pal, "mc_sc7_");
  movie.shape("mc_sc7_back", backdrop(pal), kit::Origin::joint);
  movie.shape("mc_sc7_fir", fir(pal), kit::Origin::feet);
  movie.shape("mc_sc7_doll", doll(pal), kit::Origin::feet);
  const Rgba wagonColor[2] = {pal.teal, pal.plum};
  for (int i = 0; i < 2; ++i) {
    std::string n = std::to_string(i + 1);
    movie.shape("mc_sc7_wagon" + n + "_back", wagon(pal, wagonColor[i], true), kit::Origin::joint);
    movie.shape("mc_sc7_wagon" + n, wagon(pal, wagonColor[i], false), kit::Origin::joint);
  }
  movie.clip("mc_sc7_smoke", smoke(48), kit::Origin::joint);

  // --- The train ---------------------------------------------------------------------------
  kit::ClipBuilder train(1);
  // The library's engine faces right: mirrored, its nose is at the train's left end.
  const Rect eb = shapeBounds(movie, "train_engine");
  const double k = kEngineScale, ex = eb.right() * k, ey = kRail - 30 * k;
  // The funnel's top, in the engine's own coordinates (its joint sits 70 along, 30 up).
  const Point funnel{ex - 70 * k, ey - 176 * k};
  train.part("mc_sc7_smoke", "smoke", local(funnel.x, funnel.y - 6));
  for (int i = 0; i < 2; ++i) {
    train.part("mc_sc7_wagon" + std::to_string(i + 1) + "_back",
               "wagon" + std::to_string(i + 1) + "back", local(kWagonX[i] + kWagonW / 2, kRail));
  }
  const double w1 = kWagonX[0] + kWagonW / 2, w2 = kWagonX[1] + kWagonW / 2;
  hotspot(movie, train, "sc7santawavinghand", santaWave(movie), local(w1 - 46, kRail - 70, 0.66));
  hotspot(movie, train, "sc7dolljump", dollJump(), local(w1 + 58, kRail - 102, 0.95));
  hotspot(movie, train, "sc7yellowboydance", boyDance(movie, src),
          local(w2 - 58, kRail - 100, 0.72));
  hotspot(movie, train, "sc7deerdance", deerDance(movie), local(w2 + 58, kRail - 94, 0.66, true));
  for (int i = 0; i < 2; ++i) {
    train.part("mc_sc7_wagon" + std::to_string(i + 1), "wagon" + std::to_string(i + 1),
               local(kWagonX[i] + kWagonW / 2, kRail));
  }
  kit::ClipBuilder engine(1);
  engine.part("train_engine", "engine");
  hotspot(movie, train, "enginetap", engine, local(ex, ey, k, true));
  // Wheels left to right: the engine's (from its nose), then two under each wagon. The big
  // ones turn more slowly, so that every wheel rolls the same distance.
  struct Wheel {
    double x, r;
  };
  const std::vector<Wheel> wheels = {{ex - 106 * k, 20}, {ex - 56 * k, 30}, {ex + 10 * k, 30},
                                     {ex + 80 * k, 20},  {w1 - 70, 20},     {w1 + 70, 20},
                                     {w2 - 70, 20},      {w2 + 70, 20}};
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    const Wheel& w = wheels[i];
    bool big = w.r > 20;
    hotspot(movie, train, "sc7wheels" + std::to_string(i + 1),
            wheelTurn(big ? "train_wheel_big" : "train_wheel", big ? 24 : 16),
            local(w.x, kRail - w.r * k, k));
  }
  movie.clip("mc_sc7_train", train, kit::Origin::joint);

  // --- The scene ---------------------------------------------------------------------------
  kit::ClipBuilder scene(1);
  scene.part("mc_sc7_back", "back");
  hotspot(movie, scene, "merrych_cloud1_sc7", cloudTap(movie, "mc_sc7_", 30),
          s.place(300, 140, 0.75));
  hotspot(movie, scene, "merrych_cloud2_sc7", cloudTap(movie, "mc_sc7_", 30),
          s.place(1000, 134, 0.8));
  auto onHill = [](const Hill& h, double x) { return hillY(h, x) + 6; };
  hotspot(movie, scene, "sc7tree1", firShake(), s.place(72, onHill(kLeftHill, 72), 0.78));
  hotspot(movie, scene, "sc7tree2", firShake(), s.place(470, onHill(kMidHill, 470), 0.9));
  hotspot(movie, scene, "sc7tree4", firShake(), s.place(830, onHill(kMidHill2, 830), 0.9));
  hotspot(movie, scene, "sc7house1", houseTap(36), s.place(172, onHill(kLeftHill, 172), 0.62));
  hotspot(movie, scene, "sc7house2", houseTap(36), s.place(1128, onHill(kRightHill, 1128), 0.58));
  hotspot(movie, scene, "sc7girlwavinghand", girlWave(movie),
          s.place(1150, nearY(1150) + 40, 0.92));
  hotspot(movie, scene, "merrych_bunny_sc7", rabbitHops(movie),
          s.place(124, nearY(124) + 42, 0.86));
  Placement trainAt = s.place(kTrainX, kTrainY);
  scene.part("mc_sc7_train", "merrych_train_sc7", trainAt);
  // The arrow points down at the engine's cab roof.
  arrowHint(scene, s, "scene7arrow", kTrainX + ex + 62 * k, kTrainY + ey - 158 * k);
  marker(scene, s, "merrych_dotstart_sc7", 1290, kTrainY);
  marker(scene, s, "merrych_line_sc7", kTrainX, kTrainY);
  marker(scene, s, "merrych_dotend_sc7", 0, kTrainY);
  movie.clip("Merry_Sc7", scene, kit::Origin::joint);
}

}  // namespace hh::movies
