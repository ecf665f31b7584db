// Day 2 of The Twelve Days of Christmas: two turtle doves. A sunny winter meadow, the smiling
// sun, and the two doves on the branch of an old tree under their pink heart cloud. The sun
// spins its rays and sparkles; the doves sidle up to each other and kiss, and the heart cloud
// bursts into little hearts as they do, then gathers again.
#include <cmath>
#include <string>

#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/twelve_days/day2_art.h"
#include "tools/assetgen/movies/twelve_days/movie.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace day2;

constexpr int kDay = 2;
constexpr double kDoveScale = 2.1, kDoveGap = 140;

// The sun gathers itself, then spins its rays round and sparkles on its trigger.
kit::ClipBuilder sun(const DayScene& d, int shine) {
  Performer p = Performer::of(d.movie, "sun");
  p.body(kit::framed(2, shine + 26,
                     [=](double f) {
                       double gather = 0.08 * kit::bump(f, 2, shine + 1);
                       double beam = 0.14 * kit::bump(f, shine, shine + 26);
                       return Offset{0, 0, 1 - gather + beam, 1 - gather + beam, 0};
                     }),
         2, shine + 26);
  kit::spin(p, "rays", shine, shine + 22, 1);
  kit::sparkle(p, shine, {{-110, -70}, {100, -90}, {120, 60}, {-90, 100}, {0, -130}},
               {.life = 12, .stagger = 2, .size = 1.4});
  return p.build();
}

// Both doves sidle closer along the branch, lean in and kiss on the trigger, then draw back
// and flap for joy; little hearts rise from where their beaks met.
kit::ClipBuilder doves(const DayScene& d, int kiss) {
  const int frames = kiss + 28;
  kit::ClipBuilder clip(frames);
  for (int side : {-1, 1}) {
    Performer p = Performer::of(d.movie, "tdoc_dove", frames);
    p.base(local(side * kDoveGap, 0, kDoveScale, side > 0));
    p.body(kit::framed(2, frames - 1,
                       [=](double f) {
                         double near = 14 * kit::ease(f, 4, kiss - 10) *
                                       (1 - kit::ease(f, kiss + 8, kiss + 16));
                         double lean = 16 * kit::ease(f, kiss - 8, kiss) *
                                       (1 - kit::ease(f, kiss + 6, kiss + 12));
                         return Offset{near, 0, 1, 1, lean};
                       }),
           2, frames - 1, {0, 0});
    kit::flap(p, kiss + 12, frames - 2, {.angle = 55, .beats = 3});
    p.perform(clip);
  }
  Performer hearts({}, frames);
  for (int i = 0; i < 3; ++i) {
    const int from = kiss + 2 * i;
    hearts.prop("tdoc_sc2_heart", "heart" + std::to_string(i + 1), from, from + 22, [=](double u) {
      Placement at = local((i - 1) * 26 * u, -150 - 120 * u, 0.6 + 0.6 * u);
      at.alpha = 1 - kit::ease(u, 0.7, 1.0);
      return at;
    });
  }
  hearts.perform(clip);
  return clip;
}

// The heart cloud swells while the doves court, bursts into hearts on the kiss and gathers
// again from nothing.
kit::ClipBuilder heartCloud(int kiss) {
  const int frames = kiss + 30;
  Performer p = Performer::thing("tdoc_sc2_heartcloud", frames);
  p.body(kit::framed(2, frames - 1,
                     [=](double f) {
                       double swell = 0.06 * std::sin(M_PI * kit::progress(int(f), 2, kiss - 2));
                       double burst = 0.35 * kit::ease(f, kiss - 1, kiss + 4);
                       double regrow = kit::ease(f, kiss + 14, frames - 2);
                       double k = f < kiss + 10 ? 1 + swell + burst : 0.6 + 0.4 * regrow;
                       return Offset{0, 0, k, k, 0};
                     }),
         2, frames - 1);
  p.fade("body", kiss, frames - 1, [=](double f) {
    return f < kiss + 10 ? 1 - kit::ease(f, kiss, kiss + 5) : kit::ease(f, kiss + 14, frames - 3);
  });
  for (int i = 0; i < 8; ++i) {
    const double a = 2 * M_PI * i / 8 + 0.3;
    p.prop("tdoc_sc2_heart", "burst" + std::to_string(i + 1), kiss, kiss + 20, [=](double u) {
      double r = 40 + 150 * kit::ease(u);
      Placement at = local(r * std::cos(a), r * std::sin(a) - 30 * u, 1.1 - 0.4 * u);
      at.rotation = 20 * std::sin(a * 3);
      at.alpha = 1 - kit::ease(u, 0.6, 1.0);
      return at;
    });
  }
  return p.build();
}

}  // namespace

void addDay2(const DayScene& d) {
  kit::PackBuilder& movie = d.movie;
  const SceneData& sc = d.data.scene(kDay);
  const SceneSpace s = d.data.space(kDay);
  addPictures(movie, d.src, s);
  const int kiss = d.data.firstTrigger(kDay, "loveBirds");

  kit::ClipBuilder scene(1);
  scene.part("tdoc_sc2_back", "back");
  hotspot(movie, scene, "doc_sun", sun(d, d.data.firstTrigger(kDay, "doc_sun")),
          s.place(kSun.x, kSun.y, 0.95));
  scene.part("snowman", "snowman", s.place(200, 660, 0.9));
  hotspot(movie, scene, "loveCloud", heartCloud(kiss), s.place(kCloud.x, kCloud.y, 1.05));
  hotspot(movie, scene, "loveBirds", doves(d, kiss), s.place(kDovesX, kBranchY - 6));
  scene.part("gift", "gift", s.place(960, 664, 0.6));
  arrowHint(scene, s, sc.arrow, kDovesX - 290, kBranchY - 80, -90);
  movie.clip(sc.clip, scene, kit::Origin::topLeft);
}

}  // namespace hh::movies
