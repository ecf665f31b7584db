#include "tools/assetgen/movies/merry_christmas/scene7_art.h"

#include <cmath>
#include <vector>

#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/backdrop.h"

namespace hh::movies::sc7 {
namespace {

using kit::Pen;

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

ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  const double top = s.backTop(), bottom = s.backBottom();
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

}  // namespace

double hillY(const Hill& h, double x) {
  if (std::abs(x - h.c) >= h.w) return kHillFoot;
  return kHillFoot - (kHillFoot - h.top) * (1 + std::cos(M_PI * (x - h.c) / h.w)) / 2;
}

double nearY(double x) {
  return 586 + 7 * std::sin(x / 140) + 4 * std::sin(x / 53 + 1);
}

void addPictures(kit::PackBuilder& movie, const SceneSpace& s, const kit::Palette& pal) {
  movie.shape("mc_sc7_back", backdrop(s, pal), kit::Origin::joint);
  movie.shape("mc_sc7_fir", fir(pal), kit::Origin::feet);
  movie.shape("mc_sc7_doll", doll(pal), kit::Origin::feet);
  const Rgba wagonColor[2] = {pal.teal, pal.plum};
  for (int i = 0; i < 2; ++i) {
    std::string n = std::to_string(i + 1);
    movie.shape("mc_sc7_wagon" + n + "_back", wagon(pal, wagonColor[i], true), kit::Origin::joint);
    movie.shape("mc_sc7_wagon" + n, wagon(pal, wagonColor[i], false), kit::Origin::joint);
  }
}

}  // namespace hh::movies::sc7
