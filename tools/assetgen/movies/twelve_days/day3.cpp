// Day 3 of The Twelve Days of Christmas: three French hens. The farmyard in front of the red
// barn, three hens in their berets and the hay in the barn's loft door. The left hen claps her
// wing three times, the middle one clucks with her head bobbing, the right one crows flapping
// (the player lifts her into a jump), and the hay tumbles out of the loft into a heap.
#include <cmath>
#include <string>

#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/twelve_days/day3_art.h"
#include "tools/assetgen/movies/twelve_days/movie.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace day3;

constexpr int kDay = 3;
constexpr int kClapBeat = 4;  // the claps of the left hen's sound, a sixth of a second apart

Performer henIn(const DayScene& d, const std::string& colour) {
  const std::string beret = "tdoc_sc3_beret_" + colour;
  return Performer::wearing(d.movie, "hen", {{beret, "beret", "head"}}, "tdoc_sc3_hen_" + colour);
}

// Three claps of the wing from the trigger, a burst on each, then a happy hop.
kit::ClipBuilder clappingHen(const DayScene& d, int clap) {
  Performer p = henIn(d, "blue");
  const int last = clap + 2 * kClapBeat;
  kit::flap(p, clap - 1, last + 3, {.angle = 70, .beats = 3});
  for (int i = 0; i < 3; ++i) {
    kit::lines(p, {"wing", "", {-30, -30}, -120, 0.8}, "clap" + std::to_string(i + 1),
               clap + i * kClapBeat);
  }
  kit::hop(p, {last + 6}, {.height = 24, .crouch = 3, .air = 7});
  return p.build();
}

// She clucks three times, her head bobbing, and pecks at the yard.
kit::ClipBuilder cluckingHen(const DayScene& d, int cluck) {
  Performer p = henIn(d, "red");
  const kit::Voice voice = content::voiceOf("hen");
  kit::bark(p, {cluck, cluck + 6, cluck + 14}, voice, {.toss = 14, .bounce = 6});
  kit::nod(p, cluck + 20, cluck + 34, 24, 2);
  return p.build();
}

// She throws her head back and crows, flapping hard all through the player's jump.
kit::ClipBuilder crowingHen(const DayScene& d, int crow) {
  Performer p = henIn(d, "plum");
  const kit::Voice voice = content::voiceOf("hen");
  kit::bark(p, {crow}, voice, {.toss = 34, .bounce = 0});
  kit::showVoice(p, voice, crow, crow + 14);
  kit::flap(p, crow, crow + 26, {.angle = 75, .beats = 5});
  return p.build();
}

// The hay wobbles in the loft door, then falls out in clumps that land in a heap at the barn's
// foot and stay there until the loft is full again.
kit::ClipBuilder hay() {
  constexpr int kFrames = 44;
  Performer p = Performer::thing("tdoc_sc3_hay", kFrames);
  kit::shake(p, 2, {.angle = 5, .times = 2});
  p.fade("body", 8, kFrames - 1, [](double f) { return f < 12 ? 1 - kit::ease(f, 8, 12) : 0; });
  const double drop = kYard - kLoft.y;
  const Point lands[] = {{-20, 0}, {24, -6}, {-46, 4}, {40, 6}, {0, -26}, {-14, -14}};
  for (int i = 0; i < 6; ++i) {
    const int from = 6 + 2 * i, land = from + 10;
    const Point to = lands[i];
    p.prop("tdoc_sc3_clump", "clump" + std::to_string(i + 1), from, kFrames - 1, [=](double u) {
      double f = from + u * (kFrames - 1 - from);
      double t = std::min(1.0, (f - from) / (land - from));
      double squash = f > land ? 0.15 * kit::bump(f, land, land + 4) : 0;
      Placement at = local(to.x * t, -30 + (drop + to.y - 22) * t * t, 1 + squash);
      at.scaleY = 1 - squash;
      at.rotation = (i % 2 ? 1 : -1) * 90 * t * (1 - t);
      return at;
    });
  }
  return p.build();
}

}  // namespace

void addDay3(const DayScene& d) {
  kit::PackBuilder& movie = d.movie;
  const SceneData& sc = d.data.scene(kDay);
  const SceneSpace s = d.data.space(kDay);
  addPictures(movie, d.src, s);

  kit::ClipBuilder scene(1);
  scene.part("tdoc_sc3_back", "back");
  hotspot(movie, scene, "scene3Hay", hay(), s.place(kLoft.x, kLoft.y));
  hotspot(movie, scene, "leftHen", clappingHen(d, d.data.firstTrigger(kDay, "leftHen")),
          s.place(190, 646, 2.0));
  hotspot(movie, scene, "middleHen", cluckingHen(d, d.data.firstTrigger(kDay, "middleHen")),
          s.place(450, 664, 2.1));
  hotspot(movie, scene, "rightHen", crowingHen(d, d.data.firstTrigger(kDay, "rightHen")),
          s.place(720, 650, 2.0, true));
  arrowHint(scene, s, sc.arrow, 470, 404);
  movie.clip(sc.clip, scene, kit::Origin::topLeft);
}

}  // namespace hh::movies
