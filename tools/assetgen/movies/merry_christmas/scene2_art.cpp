#include "tools/assetgen/movies/merry_christmas/scene2_art.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/backdrop.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::sc2 {
namespace {

using kit::Pen;

constexpr double kCurb = kPavementY + 24;  // the road's far edge
constexpr double kVerge = 682;             // its near edge, where the snow bank starts

// The smooth line through `pts` that Pen::line draws, as the top edge of a filled area
// reaching down to `bottom`, from x 0 to the scene's width.
void smoothFill(Pen& p, const std::vector<Point>& pts, double bottom) {
  const std::size_t n = pts.size();
  p.moveTo(0, pts[0].y).lineTo(pts[0].x, pts[0].y);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    Point p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1];
    Point p3 = pts[std::min(i + 2, n - 1)];
    p.curveTo(p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
              p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  p.lineTo(kSceneW, pts[n - 1].y).lineTo(kSceneW, bottom).lineTo(0, bottom).closePath().endPath();
}

// A soft edge of snow with its outline: filled below the line, which stops short of the sides
// by its own half-width.
void snowEdge(Pen& p, const std::vector<Point>& pts, double bottom, Rgba fill, Rgba edge) {
  auto s = p.scoped();
  p.noOutline().fill(fill);
  smoothFill(p, pts, bottom);
  p.line(pts, 3.5, edge);
}

// A little house far off: walls, a snowy roof, a lit window and a wisp of smoke.
void cottage(Pen& p, double x, double base, double w, double h, Rgba walls, Rgba roof) {
  const kit::Palette& pal = p.palette();
  p.thinOutline().fill(walls).rect(x - w / 2, base - h, w, h);
  p.fill(roof).roundPolygon(
      {{x - w / 2 - 8, base - h + 2}, {x, base - h - w * 0.45}, {x + w / 2 + 8, base - h + 2}}, 3);
  p.fill(pal.snow).roundPolygon({{x - w / 2 - 8, base - h + 2},
                                 {x, base - h - w * 0.45},
                                 {x + w / 2 + 8, base - h + 2},
                                 {x, base - h - w * 0.3}},
                                3);
  p.fill(pal.goldLight).roundRect(x - 7, base - h * 0.7, 14, 12, 2);
  p.noOutline().fill(kit::withAlpha(pal.snow, 0.8));
  p.circle(x + w * 0.3, base - h - w * 0.45, 6).circle(x + w * 0.36, base - h - w * 0.62, 8);
  p.circle(x + w * 0.46, base - h - w * 0.84, 10);
}

void farPine(Pen& p, double x, double base, double h) {
  const kit::Palette& pal = p.palette();
  p.thinOutline()
      .fill(pal.pineDark)
      .roundPolygon({{x, base - h}, {x + h * 0.36, base}, {x - h * 0.36, base}}, 4);
  p.fill(pal.snow).roundPolygon({{x, base - h},
                                 {x + h * 0.16, base - h * 0.55},
                                 {x, base - h * 0.62},
                                 {x - h * 0.16, base - h * 0.55}},
                                3);
}

void sky(Pen& p) {
  const kit::Palette& pal = p.palette();
  p.noOutline().linear(pal.sky, pal.skyPale, {0, -80}, {0, 440});
  p.rect(0, -80, kSceneW, 600);
  std::mt19937 rng(2412);
  std::uniform_real_distribution<double> fx(14, kSceneW - 14), fy(-60, 400);
  p.fill(kit::withAlpha(pal.snow, 0.9));
  for (int i = 0; i < 36; ++i) p.circle(fx(rng), fy(rng), 2.5 + (i % 3) * 1.2);
}

void hills(Pen& p) {
  const kit::Palette& pal = p.palette();
  Rgba ridge = kit::withAlpha(pal.outline, 0.5);
  snowEdge(p, {{2, 382}, {200, 346}, {380, 346}, {560, 372}, {760, 390}, {960, 350}, {1278, 360}},
           500, kit::mix(pal.snowShade, pal.skyPale, 0.3), ridge);
  // The village on the far slope, half hidden by the nearer one.
  farPine(p, 330, 420, 60);
  farPine(p, 372, 426, 46);
  cottage(p, 470, 440, 62, 44, pal.cream, pal.holly);
  cottage(p, 566, 446, 50, 36, pal.skyPale, pal.plum);
  // The chapel with its steeple.
  p.thinOutline().fill(pal.cream).rect(676, 378, 56, 70);
  p.fill(pal.hollyDark).roundPolygon({{668, 380}, {704, 352}, {740, 380}}, 3);
  p.fill(pal.cream).rect(692, 318, 24, 62);
  p.fill(pal.hollyDark).roundPolygon({{688, 320}, {704, 282}, {720, 320}}, 2);
  p.fill(pal.gold).circle(704, 340, 6);
  p.fill(pal.goldLight).roundRect(697, 398, 14, 22, 7);
  cottage(p, 812, 446, 58, 40, pal.softPink, pal.pineDark);
  farPine(p, 880, 430, 56);
  farPine(p, 1210, 420, 64);
  farPine(p, 1250, 426, 44);
  snowEdge(p, {{2, 424}, {300, 398}, {520, 406}, {700, 420}, {900, 428}, {1100, 402}, {1278, 408}},
           kCurb, pal.snow, ridge);
  p.noOutline().fill(kit::withAlpha(pal.snowShade, 0.7));
  p.ellipse(200, 470, 140, 14).ellipse(640, 482, 180, 12).ellipse(1080, 468, 150, 14);
  p.outline();
}

// A picket fence with snow along its rail, from x0 to x1 on the far pavement.
void fence(Pen& p, double x0, double x1) {
  const kit::Palette& pal = p.palette();
  const double base = kPavementY + 6;
  p.fill(pal.cocoaLight).roundRect(x0 - 6, base - 36, x1 - x0 + 12, 9, 3);
  p.roundRect(x0 - 6, base - 18, x1 - x0 + 12, 9, 3);
  for (double x = x0; x <= x1 + 0.5; x += 26) {
    p.fill(pal.cocoaLight)
        .roundPolygon(
            {{x - 7, base}, {x - 7, base - 44}, {x, base - 54}, {x + 7, base - 44}, {x + 7, base}},
            3);
    p.fill(pal.snow).roundPolygon(
        {{x - 8, base - 44}, {x, base - 56}, {x + 8, base - 44}, {x, base - 40}}, 3);
  }
  p.fill(pal.snow).blob({{x0 - 8, base - 36},
                         {x0 + (x1 - x0) * 0.3, base - 42},
                         {x0 + (x1 - x0) * 0.7, base - 41},
                         {x1 + 8, base - 36},
                         {x1, base - 33},
                         {x0, base - 33}});
}

void lampPost(Pen& p, double x) {
  const kit::Palette& pal = p.palette();
  p.fill(pal.greyDark).roundRect(x - 12, kPavementY - 8, 24, 14, 4);
  p.roundRect(x - 6, kPavementY - 210, 12, 206, 4);
  p.roundPolygon({{x - 22, kPavementY - 214},
                  {x + 22, kPavementY - 214},
                  {x + 14, kPavementY - 200},
                  {x - 14, kPavementY - 200}},
                 3);
  p.radial(pal.snow, pal.goldLight, {x, kPavementY - 236}, 22)
      .roundRect(x - 15, kPavementY - 256, 30, 42, 5);
  p.fill(pal.greyDark)
      .roundPolygon({{x - 24, kPavementY - 256}, {x, kPavementY - 276}, {x + 24, kPavementY - 256}},
                    4);
  p.fill(pal.snow).roundRect(x - 22, kPavementY - 282, 44, 12, 6);
  // A holly bow tied round the post.
  p.fill(pal.holly).blob({{x, kPavementY - 150},
                          {x - 12, kPavementY - 162},
                          {x - 22, kPavementY - 156},
                          {x - 18, kPavementY - 142}});
  p.blob({{x, kPavementY - 150},
          {x + 12, kPavementY - 162},
          {x + 22, kPavementY - 156},
          {x + 18, kPavementY - 142}});
  p.circle(x, kPavementY - 150, 5);
}

void street(Pen& p) {
  const kit::Palette& pal = p.palette();
  band(p, kPavementY, kCurb - kPavementY, kit::mix(pal.snow, pal.snowShade, 0.6));
  band(p, kCurb - 3, 6, pal.outline);
  Rgba road = kit::mix(pal.snowShade, pal.grey, 0.3);
  p.noOutline().linear(kit::lighter(road, 0.15), road, {0, kCurb}, {0, kVerge});
  p.rect(0, kCurb + 3, kSceneW, kVerge - kCurb - 3);
  // Tracks pressed into the snow on the road.
  for (double y : {556.0, 572.0, 634.0, 650.0}) band(p, y, 5, kit::withAlpha(pal.snow, 0.55));
  // The snow bank along the near side, its edge in soft waves.
  std::vector<Point> edge;
  for (int i = 0; i <= 16; ++i) {
    double x = std::clamp(80.0 * i, 3.0, kSceneW - 3);
    edge.push_back({x, kVerge + (i % 2 ? -8.0 : 6.0)});
  }
  p.noOutline().linear(pal.snow, kit::mix(pal.snow, pal.snowShade, 0.8), {0, kVerge}, {0, 880});
  smoothFill(p, edge, 880);
  p.line(edge, pal.outlineWidth);
  p.outline();
  p.noOutline().fill(kit::withAlpha(pal.snowShade, 0.8));
  p.ellipse(300, 800, 160, 18).ellipse(900, 780, 200, 16);
  // Holly bushes poking out of the snow at the sides.
  for (double x : {96.0, 1184.0}) {
    p.outline().fill(pal.pine).blob({{x - 44, kVerge + 40},
                                     {x - 36, kVerge + 6},
                                     {x, kVerge - 6},
                                     {x + 36, kVerge + 6},
                                     {x + 44, kVerge + 40}});
    p.fill(pal.snow).blob(
        {{x - 30, kVerge + 8}, {x, kVerge - 8}, {x + 30, kVerge + 8}, {x, kVerge + 4}});
    p.thinOutline().fill(pal.holly).circle(x - 12, kVerge + 22, 6).circle(x + 4, kVerge + 26, 6);
    p.circle(x + 18, kVerge + 18, 6);
  }
}

// A snowy hedge at the right end of the road, in front of it, filling the picture to its edge
// and wide enough to hide a child of the parade. Its outline keeps inside the picture, so the
// scene clip stays 1280 wide.
void hedge(Pen& p) {
  const kit::Palette& pal = p.palette();
  auto crown = [&](bool fill) {
    if (fill) {
      p.moveTo(kSceneW, 880).lineTo(1120, 880);
    } else {
      p.moveTo(1120, 880);
    }
    p.curveTo(1100, 720, 1090, 580, 1112, 500)
        .curveTo(1100, 450, 1120, 400, 1160, 380)
        .curveTo(1176, 350, 1230, 328, 1274, 334);
    if (fill) p.lineTo(kSceneW, 334).closePath();
    p.endPath();
  };
  p.noOutline().linear(pal.pineLight, pal.pineDark, {0, 330}, {0, 760});
  crown(true);
  p.noFill().outline();
  crown(false);
  // Snow lying on its crown and holly berries in its leaves.
  p.outline().fill(pal.snow);
  p.blob({{1108, 505}, {1126, 490}, {1150, 500}, {1128, 512}});
  p.blob({{1140, 392}, {1170, 375}, {1204, 386}, {1172, 398}});
  p.blob({{1206, 346}, {1244, 330}, {1266, 338}, {1240, 352}});
  p.thinOutline().fill(pal.holly);
  for (Point b : {Point{1140, 580},
                  {1154, 588},
                  {1214, 460},
                  {1228, 468},
                  {1190, 640},
                  {1250, 560},
                  {1262, 570}}) {
    p.circle(b.x, b.y, 7);
  }
}

ShapeData hedges(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  hedge(p);
  auto left = p.scoped();
  p.translate(kSceneW, 0).mirrorX();
  hedge(p);
  return p.shape();
}

ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  sky(p);
  hills(p);
  fence(p, 452, 820);
  lampPost(p, 676);
  street(p);
  return p.shape();
}

// One tier of the fir: a soft triangle whose lower edge dips between its branches, with snow
// lying over its upper part.
void tier(Pen& p, double half, double bottom, double top) {
  const kit::Palette& pal = p.palette();
  p.linear(pal.pine, pal.pineDark, {0, top}, {0, bottom});
  std::vector<Point> pts = {{0, top}};
  const int n = 4;
  for (int i = 0; i <= n; ++i) {
    double x = half - 2 * half * i / n;
    pts.push_back({x, bottom});
    if (i < n) pts.push_back({x - half / n, bottom - 10});
  }
  p.roundPolygon(pts, 7);
  double capY = top + (bottom - top) * 0.5, capHalf = half * 0.5 + 4;
  std::vector<Point> cap = {{0, top - 4}};
  for (int i = 0; i <= 6; ++i) {
    double x = capHalf - 2 * capHalf * i / 6;
    cap.push_back({x, capY + (i % 2 ? 10 : -2)});
  }
  p.fill(pal.snow).roundPolygon(cap, 6);
}

ShapeData fir(const kit::Palette& pal) {
  Pen p(pal);
  p.fill(pal.cocoa).roundRect(-14, -40, 28, 40, 4);
  tier(p, 104, -32, -156);
  tier(p, 84, -104, -214);
  tier(p, 64, -168, -270);
  tier(p, 42, -226, -318);
  p.fill(pal.snow).moveTo(-80, -3).curveTo(-60, -22, 60, -22, 80, -3).closePath().endPath();
  return p.shape();
}

void doorShape(Pen& p) {
  p.moveTo(kDoorL, kDoorSill)
      .lineTo(kDoorL, -56)
      .curveTo(kDoorL, -74, kDoorR, -74, kDoorR, -56)
      .lineTo(kDoorR, kDoorSill)
      .closePath()
      .endPath();
}

// The open doorway: warm light from the room inside.
ShapeData doorway(const kit::Palette& pal) {
  Pen p(pal);
  p.radial(kit::lighter(pal.goldLight, 0.5), pal.gold, {0, -30}, 50);
  doorShape(p);
  p.noOutline().fill(kit::withAlpha(pal.gold, 0.6)).rect(kDoorL + 3, -16, kDoorR - kDoorL - 6, 10);
  return p.shape();
}

// The door itself, as the library house draws it, its origin at the foot of the hinge.
ShapeData door(const kit::Palette& pal, const content::Sources& src) {
  const kit::Params look = src.looks.at("house");
  Pen p(pal);
  p.translate(-kDoorL, -kDoorSill);
  p.fill(look.color("door", pal));
  doorShape(p);
  p.fill(pal.gold).thinOutline().circle(12, -32, 3.5);
  p.outline()
      .fill(look.color("wreath", pal))
      .beginPath()
      .circle(0, -48, 11)
      .circle(0, -48, 5)
      .endPath(true);
  p.fill(pal.holly).thinOutline().circle(-4, -38, 3).circle(4, -38, 3);
  return p.shape();
}

// The light spilling out onto the snow in front of the open door.
ShapeData doorGlow(const kit::Palette& pal) {
  Pen p(pal);
  p.noOutline().radial(kit::withAlpha(pal.goldLight, 0.85), kit::withAlpha(pal.goldLight, 0),
                       {0, 0}, 60);
  p.ellipse(0, 0, 60, 16);
  return p.shape();
}

}  // namespace

void addPictures(kit::PackBuilder& movie, const SceneSpace& s, const content::Sources& src) {
  const kit::Palette& pal = src.palette;
  movie.shape("mc_sc2_back", backdrop(s, pal), kit::Origin::joint);
  movie.shape("mc_sc2_fir", fir(pal), kit::Origin::feet);
  movie.shape("mc_sc2_hedges", hedges(s, pal), kit::Origin::joint);
  movie.shape("mc_sc2_doorway", doorway(pal), kit::Origin::joint);
  movie.shape("mc_sc2_door", door(pal, src), kit::Origin::joint);
  movie.shape("mc_sc2_doorglow", doorGlow(pal), kit::Origin::centre);
}

}  // namespace hh::movies::sc2
