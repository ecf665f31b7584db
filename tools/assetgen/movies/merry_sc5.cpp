// Scene 5 of Merry Christmas: the fireside in the evening. A warm papered room with a
// fireplace in the middle, a wreath and its bell above the mantel, a standing lamp and a
// night window on the left with a cake on a little table, a tree with gifts on the right, a
// bell hanging from the garland, and the animals gathered on a rug in the firelight.
#include <cmath>
#include <vector>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/merry_backdrop.h"
#include "tools/assetgen/movies/merry_kit.h"
#include "tools/assetgen/movies/merry_movie.h"
#include "tools/assetgen/movies/merry_sc5_parts.h"

namespace hh::movies {
namespace {

using kit::Pen;

constexpr double kFloor = 532;   // where the wall meets the floor
constexpr double kHearth = 548;  // the fireplace stands on this line
constexpr double kFireX = 640, kFireScale = 1.36;
constexpr double kBellX = 884, kPinY = 36, kBellDrop = 92;
constexpr double kWreathY = 152, kWreathScale = 0.92;

// The garland swags between its pins along the top of the wall.
constexpr double kPins[] = {44, 240, 440, 640, 884, 1060, 1236};

void wall(Pen& p, const SceneSpace& s) {
  const kit::Palette& pal = p.palette();
  p.noOutline();
  p.radial(kit::mix(pal.cream, pal.goldLight, 0.35), kit::mix(pal.cream, pal.cocoaLight, 0.5),
           {kFireX, 420}, 900);
  p.rect(0, s.backTop(), kSceneW, kFloor - s.backTop());
  // Wallpaper: soft stripes with a row of little gold diamonds.
  for (double x = 20; x < kSceneW; x += 80) {
    p.fill(kit::withAlpha(pal.snow, 0.22)).rect(x, s.backTop(), 30, kFloor - s.backTop());
  }
  for (double x = 60; x < kSceneW; x += 80) {
    for (double y = 120; y < 420; y += 120) {
      p.fill(kit::withAlpha(pal.gold, 0.35))
          .polygon({{x, y - 9}, {x + 6, y}, {x, y + 9}, {x - 6, y}});
    }
  }
  // Wooden panelling below a rail.
  p.linear(pal.cocoaLight, kit::mix(pal.cocoaLight, pal.cocoa, 0.5), {0, 430}, {0, kFloor});
  p.rect(0, 436, kSceneW, kFloor - 436);
  for (double x = 25; x + 120 < kSceneW; x += 154) {
    p.fill(kit::withAlpha(pal.cocoa, 0.35)).roundRect(x, 452, 120, 62, 6);
  }
  edgedBand(p, 426, 16, pal.cocoa);
}

void window(Pen& p) {
  const kit::Palette& pal = p.palette();
  const double x = 226, y = 120, w = 190, h = 250;
  p.fill(pal.cream).roundRect(x - 14, y - 14, w + 28, h + 28, 10);
  p.linear(pal.night, pal.nightLight, {0, y}, {0, y + h}).rect(x, y, w, h);
  // Outside: a crescent moon, stars and falling snow over a snowy hill.
  p.noOutline().fill(pal.goldLight);
  p.beginPath().circle(x + 140, y + 58, 26).endPath();
  p.fill(pal.nightLight).circle(x + 152, y + 50, 22);
  p.fill(pal.snow);
  for (const Point& f : {Point{40, 40}, Point{90, 80}, Point{30, 130}, Point{120, 150},
                         Point{170, 120}, Point{70, 190}, Point{150, 200}, Point{20, 210}}) {
    p.circle(x + f.x, y + f.y, 3.5);
  }
  p.fill(pal.snowShade)
      .blob({{x - 2, y + h},
             {x - 2, y + 205},
             {x + 80, y + 190},
             {x + w + 2, y + 215},
             {x + w + 2, y + h}});
  p.outline().noFill().rect(x, y, w, h);
  p.fill(pal.cream).rect(x + w / 2 - 6, y, 12, h).rect(x, y + h / 2 - 6, w, 12);
  p.fill(pal.snow).roundRect(x - 24, y + h + 6, w + 48, 18, 8);
  // Curtains, tied back.
  for (int side : {-1, 1}) {
    double cx = side < 0 ? x - 6 : x + w + 6;
    auto sc = p.scoped();
    p.translate(cx, 0);
    if (side > 0) p.mirrorX();
    p.linear(pal.plum, kit::darker(pal.plum, 0.25), {-30, 0}, {40, 0});
    p.moveTo(-34, y - 40)
        .lineTo(40, y - 40)
        .curveTo(30, y + 80, 0, y + 150, 14, y + 170)
        .curveTo(4, y + 220, -6, y + 260, -26, y + 300)
        .lineTo(-34, y + 300)
        .closePath()
        .endPath();
    p.line({{-22, y - 20}, {-18, y + 150}}, 3, kit::darker(pal.plum, 0.3));
    p.fill(pal.gold).roundRect(-30, y + 158, 44, 12, 6);
  }
  p.fill(pal.cocoa).roundRect(x - 60, y - 52, w + 120, 14, 7);
}

void garland(Pen& p) {
  const kit::Palette& pal = p.palette();
  for (std::size_t i = 0; i + 1 < std::size(kPins); ++i) {
    double a = kPins[i], b = kPins[i + 1], sag = 30 + (b - a) * 0.08;
    std::vector<Point> swag;
    for (int k = 0; k <= 8; ++k) {
      double t = k / 8.0;
      swag.push_back({a + (b - a) * t, kPinY + sag * std::sin(M_PI * t)});
    }
    p.fill(pal.pine).tube(swag, 26);
    p.line(swag, 5, kit::withAlpha(pal.pineLight, 0.9));
    // Baubles hanging from the lowest point.
    Point low{(a + b) / 2, kPinY + sag + 10};
    p.thinOutline().line({{low.x, low.y - 10}, {low.x, low.y + 4}}, 2.5);
    p.outline()
        .radial(pal.goldLight, pal.gold, {low.x - 4, low.y + 8}, 16)
        .circle(low.x, low.y + 14, 11);
    p.outline();
  }
  for (double x : kPins) {
    if (x == kBellX) continue;  // the hanging bell's own bow is there
    p.fill(pal.holly);
    p.blob({{x, kPinY}, {x - 18, kPinY - 12}, {x - 28, kPinY - 2}, {x - 20, kPinY + 10}});
    p.blob({{x, kPinY}, {x + 18, kPinY - 12}, {x + 28, kPinY - 2}, {x + 20, kPinY + 10}});
    p.fill(pal.hollyDark).circle(x, kPinY, 7);
  }
}

void floor(Pen& p, const SceneSpace& s) {
  const kit::Palette& pal = p.palette();
  p.linear(kit::mix(pal.cocoaLight, pal.cocoa, 0.2), kit::darker(pal.cocoa, 0.2), {0, kFloor},
           {0, s.backBottom()});
  p.noOutline().rect(0, kFloor, kSceneW, s.backBottom() - kFloor);
  // Boards: seams running into the room, spreading as they come forward.
  for (int i = -8; i <= 8; ++i) {
    double top = kFireX + i * 90, bottom = kFireX + i * 170;
    auto seam = withinWidth({top, kFloor}, {bottom, s.backBottom() - 2}, 2);
    if (!seam.empty()) p.line(seam, 2.5, kit::withAlpha(pal.cocoa, 0.7));
  }
  for (double y : {580.0, 650.0, 740.0, 840.0}) {
    p.fill(kit::withAlpha(pal.cocoa, 0.35)).rect(0, y - 1, kSceneW, 2);
  }
  // Skirting board.
  edgedBand(p, kFloor - 6, 16, kit::darker(pal.cocoa, 0.1));
  // The fire's warm light on the floor.
  p.noOutline().radial(kit::withAlpha(pal.goldLight, 0.5), kit::withAlpha(pal.goldLight, 0),
                       {kFireX, 600}, 420);
  p.ellipse(kFireX, 610, 460, 140);
  // The rug: an oval with a gold border and a ring of dots.
  p.outline().fill(pal.holly).ellipse(kFireX, 648, 420, 64);
  p.fill(pal.gold).thinOutline().ellipse(kFireX, 648, 388, 52);
  p.outline().radial(kit::lighter(pal.holly, 0.12), pal.hollyDark, {kFireX, 630}, 360);
  p.ellipse(kFireX, 648, 372, 45);
  p.noOutline().fill(kit::withAlpha(pal.goldLight, 0.8));
  for (int i = 0; i < 24; ++i) {
    double a = 2 * M_PI * i / 24;
    p.circle(kFireX + 340 * std::cos(a), 648 + 36 * std::sin(a), 4);
  }
  // Fringe at both ends.
  for (int side : {-1, 1}) {
    for (int k = -3; k <= 3; ++k) {
      double y = 648 + k * 12;
      double x = kFireX + side * 420 * std::sqrt(1 - std::pow(k * 12 / 64.0, 2));
      p.line({{x, y}, {x + side * 16, y}}, 3, pal.goldLight);
    }
  }
}

// A framed picture of a snowy cottage, on the wall right of the fireplace.
void picture(Pen& p) {
  const kit::Palette& pal = p.palette();
  const double x = 826, y = 268, w = 96, h = 76;
  p.fill(pal.gold).roundRect(x - 10, y - 10, w + 20, h + 20, 6);
  p.linear(pal.skyPale, pal.sky, {0, y}, {0, y + h}).rect(x, y, w, h);
  p.noOutline().fill(pal.snow).moveTo(x, y + h).lineTo(x, y + 52);
  p.quadTo(x + 40, y + 36, x + w, y + 56).lineTo(x + w, y + h).closePath().endPath();
  p.fill(pal.pine).polygon({{x + 20, y + 56}, {x + 32, y + 22}, {x + 44, y + 56}});
  p.fill(pal.holly).rect(x + 56, y + 36, 26, 20);
  p.fill(pal.hollyDark).polygon({{x + 52, y + 38}, {x + 69, y + 24}, {x + 86, y + 38}});
  p.outline().noFill().rect(x, y, w, h);
}

ShapeData backdrop(const kit::Palette& pal, const SceneSpace& s) {
  Pen p = s.pen(pal);
  wall(p, s);
  window(p);
  picture(p);
  // The wreath's ribbon up to the garland.
  p.fill(pal.holly).roundRect(kFireX - 5, kPinY, 10, kWreathY - kPinY - 56, 5);
  floor(p, s);
  garland(p);
  return p.shape();
}

}  // namespace

void addMerrySc5(kit::PackBuilder& movie, const content::Sources& src) {
  const kit::Palette& pal = src.palette;
  const SceneSpace s{Registration::centred};
  movie.shape("mc_sc5_back", backdrop(pal, s), kit::Origin::joint);

  kit::ClipBuilder scene(1);
  scene.part("mc_sc5_back", "back");

  // Back to front: things on the wall, things standing against it, then the rug's animals
  // from the back row to the front.
  hotspot(movie, scene, "merrych_wreath_and_bell_sc5", sc5::wreath(movie, pal),
          s.place(kFireX, kWreathY, kWreathScale));
  hotspot(movie, scene, "merrych_bell_sc5", sc5::hangingBell(movie, pal, kBellDrop),
          s.place(kBellX, kPinY));
  hotspot(movie, scene, "merrych_fire_sc5", sc5::fire(movie, pal),
          s.place(kFireX, kHearth, kFireScale));
  hotspot(movie, scene, "merrych_lamp_sc5", sc5::lamp(movie, pal), s.place(130, 566));
  hotspot(movie, scene, "merrych_tree_sc5", sc5::tree(movie, pal), s.place(1112, 582, 1.38));
  hotspot(movie, scene, "merrych_cake_sc5", sc5::cake(movie, pal), s.place(304, 590));
  hotspot(movie, scene, "merrych_gifts_sc5", sc5::gifts(movie, src), s.place(1008, 612, 0.95));

  // The back row on the rug, then the front row.
  hotspot(movie, scene, "merrych_deer_sc5", sc5::deer(movie), s.place(420, 626, 1.0));
  hotspot(movie, scene, "merrych_cat_sc5", sc5::cat(movie, pal), s.place(770, 630, 1.12));
  hotspot(movie, scene, "merrych_squirrel_sc5", sc5::squirrel(movie), s.place(222, 676, 1.2));
  hotspot(movie, scene, "merrych_dog_sc5", sc5::dog(movie, pal), s.place(566, 680, 1.15));
  hotspot(movie, scene, "merrych_bunny_sc5", sc5::bunny(movie), s.place(896, 678, 1.12));
  // The rat faces the others.
  hotspot(movie, scene, "merrych_rat_sc5", sc5::rat(movie), s.place(1076, 678, 1.1, true));

  arrowHint(scene, s, "scene5arrow", kFireX + 50, 430, 30);
  movie.clip("Merry_Sc5", scene, kit::Origin::joint);
}

}  // namespace hh::movies
