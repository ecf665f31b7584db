// Day 1 of The Twelve Days of Christmas: a partridge in a pear tree. A winter garden on a hill,
// the pear tree in the middle with its golden pears, the partridge on the branch reaching out
// on the right, a cottage on the far hill and presents at the tree's foot. The partridge sings
// hello and flaps, the pears swing on their stalks, the leaves rustle and let a few fall.
#include <cmath>
#include <string>

#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/twelve_days/day1_art.h"
#include "tools/assetgen/movies/twelve_days/movie.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
namespace motion = kit::motion;
using namespace day1;

constexpr int kDay = 1;

// The partridge sings hello on its trigger, flaps and hops on its branch, and settles.
kit::ClipBuilder partridge(const DayScene& d, int hello) {
  Performer p = Performer::of(d.movie, "tdoc_partridge");
  const kit::Voice voice = content::voiceOf("robin");
  kit::sing(p, {hello, hello + 12}, voice);
  kit::showVoice(p, voice, hello, hello + 5);
  kit::flap(p, hello + 2, hello + 20, {.angle = 60, .beats = 4});
  kit::hop(p, {hello + 6, hello + 16}, {.height = 26, .crouch = 2, .air = 7});
  kit::nod(p, hello + 22, hello + 32, 10, 1, "tail");
  return p.build();
}

// The pears swing on their stalks one after another, bobbing as the marimba boops, from the
// trigger on.
kit::ClipBuilder pears(int boop) {
  std::vector<kit::Part> parts;
  for (std::size_t i = 0; i < std::size(kPears); ++i) {
    parts.push_back({"pear" + std::to_string(i + 1), "tdoc_sc1_pear",
                     local(kPears[i].x - kCrown.x, kPears[i].y - kCrown.y, 1.25)});
  }
  Performer p(parts);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const int from = boop + int(i % 3) * 2, to = from + 26;
    const double way = i % 2 ? 1 : -1;
    p.move(parts[i].name,
           kit::framed(from, to,
                       [=](double f) {
                         double swing = 16 * way * kit::wobble(f, from, to, 2);
                         double bob = 0.08 * (kit::bump(f, from, from + 6) +
                                              0.7 * kit::bump(f, from + 7, from + 13));
                         return Offset{0, 0, 1 - bob * 0.6, 1 + bob, swing};
                       }),
           from, to);
  }
  return p.build();
}

// The crown rustles and lets a few leaves drift down past the trunk.
kit::ClipBuilder leaves() {
  Performer p = Performer::thing("tdoc_sc1_crown");
  p.body(kit::framed(2, 30,
                     [](double f) {
                       double w = kit::wobble(f, 2, 30, 3);
                       return Offset{6 * w, 0, 1 + 0.02 * w, 1 - 0.015 * w, 1.5 * w};
                     }),
         2, 30);
  const Point drops[] = {{-150, 140}, {60, 170}, {190, 120}, {-40, 180}};
  for (int i = 0; i < 4; ++i) {
    const Point from = drops[i];
    const int start = 4 + 4 * i;
    p.prop("tdoc_sc1_leaf", "leaf" + std::to_string(i + 1), start, start + 30, [=](double u) {
      Placement at = local(from.x + 30 * std::sin(u * 2 * M_PI * 1.5), from.y + 250 * u, 2);
      at.rotation = 120 * u + 30 * std::sin(u * 9);
      at.alpha = 1 - kit::ease(u, 0.75, 1.0);
      return at;
    });
  }
  return p.build();
}

}  // namespace

void addDay1(const DayScene& d) {
  kit::PackBuilder& movie = d.movie;
  const SceneData& sc = d.data.scene(kDay);
  const SceneSpace s = d.data.space(kDay);
  addPictures(movie, d.src, s);

  kit::ClipBuilder scene(1);
  scene.part("tdoc_sc1_back", "back");
  scene.part("house", "cottage", s.place(168, 486, 0.4));
  scene.part("snowman", "snowman", s.place(330, 668, 0.95));
  scene.part("tdoc_sc1_basket", "basket", s.place(1090, 668, 1.1));
  hotspot(movie, scene, "PearLeaves", leaves(), s.place(kCrown.x, kCrown.y));
  hotspot(movie, scene, "Pears", pears(d.data.firstTrigger(kDay, "Pears")),
          s.place(kCrown.x, kCrown.y));
  hotspot(movie, scene, "Partridge", partridge(d, d.data.firstTrigger(kDay, "Partridge")),
          s.place(kPerch.x + 6, kPerch.y - 8, 2.2, true));
  scene.part("gift", "gift1", s.place(540, kGround + 14, 0.62));
  scene.part("gift", "gift2", s.place(745, kGround + 20, 0.5));
  arrowHint(scene, s, sc.arrow, kPerch.x, kPerch.y - 196);
  movie.clip(sc.clip, scene, kit::Origin::topLeft);
}

}  // namespace hh::movies
