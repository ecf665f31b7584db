// Scene 3 of Jingle Bells: jingle all the way, down a moonlit lane. A sleigh of children and
// their dog gallops along it from right to left, over and over (the player's two tweens);
// two cottages and three firs stand on the rise behind, the moon above.
//
// The sleigh comes twice: running (jingleSc3Sleigh1: the horse galloping, the boy, the girl
// and the dog tappable; played itself, it rocks as the boy laughs) and falling
// (jingleSc3Sleigh2, hidden: played from its frame 3 it pitches into the snow and comes up
// again). Both have their origin at the top-left of what they draw and stand where the other
// does; the falling one is padded by 25 on its left, so that its tween (from W + w2 − 50 to
// −w2) keeps it exactly over the running one's (from W + w1 to −w1).
#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verb_pictures.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/movies/jingle_bells/children.h"
#include "tools/assetgen/movies/jingle_bells/commons.h"
#include "tools/assetgen/movies/jingle_bells/homes.h"
#include "tools/assetgen/movies/jingle_bells/movie.h"
#include "tools/assetgen/movies/jingle_bells/scene3_art.h"
#include "tools/assetgen/movies/jingle_bells/team.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace jb3;
namespace motion = kit::motion;

constexpr double kKidScale = 0.52, kDogScale = 0.62;
constexpr double kDogSeat = -52, kBoySeat = 2, kGirlSeat = 54;
constexpr int kRock = 36;    // frames of the running sleigh's rocking, played by the boy
constexpr int kFall = 44;    // the falling sleigh's frames; the fall runs from 3
constexpr double kPad = 25;  // the falling sleigh's padding on its left

// The boy giggles, then laughs out loud from his trigger, rocking the sleigh.
kit::ClipBuilder laughingBoy(const JingleScene& j, int ha) {
  const Child c = child(j.movie, j.src, Kid::blueBoy);
  Performer p = c.performer();
  kit::nod(p, 2, ha - 2, 6, 2);
  p.body(motion::bounce(3, 3), 2, ha - 2);
  kit::laugh(p, {ha, ha + 5, ha + 10}, c.voice, {.bounce = 0.07});
  kit::showVoice(p, c.voice, ha - 1, ha + 16);
  return p.build();
}

// The girl flings her hat up high; it spins up and drops back into her hand.
kit::ClipBuilder hatThrow(const JingleScene& j, int at) {
  const Child c = child(j.movie, j.src, Kid::pinkGirl);
  Performer p = c.performer();
  const int top = at + 12, back = at + 26;
  p.move("arm_r",
         kit::framed(at, back + 6,
                     [=](double f) {
                       return kit::turn(-150 * kit::held(f, at - 0.5, at + 3, back - 2, back + 6));
                     }),
         at, back + 6);
  p.propOn("jb_sc3_hat", "hat", "arm_r", {46, -64}, at + 2, back, [=](double u) {
    Placement pl;
    pl.y = -150 * std::sin(M_PI * u);
    pl.x = 10 * std::sin(M_PI * u);
    pl.rotation = 720 * u;
    return pl;
  });
  kit::showVoice(p, c.voice, top - 4, back + 4);
  return p.build();
}

kit::ClipBuilder barkingDog(const JingleScene& j, int at) {
  Performer p = Performer::of(j.movie, "dog");
  kit::bark(p, {at, at + 7, at + 14}, content::voiceOf("dog"), {.toss = 22, .bounce = 10});
  kit::nod(p, 2, at + 22, 26, 4, "tail");
  return p.build();
}

// The team with its riders (the boy and the girl behind its side, the dog at the front) and
// the horse galloping, as the running sleigh shows it; `still`: the same in plain pictures,
// for the falling sleigh.
std::vector<Piece> riders(bool still, const Child& boy, const Child& girl) {
  auto who = [&](const char* name, const std::string& idle) {
    return still ? idle : std::string("hotspot_") + name;
  };
  return {{who("jingleSc3BoyLaugh", boy.idle), "jingleSc3BoyLaugh",
           local(kBoySeat, kTeamFloor, kKidScale)},
          {who("jingleSc3GirlThrowHat", girl.idle), "jingleSc3GirlThrowHat",
           local(kGirlSeat, kTeamFloor, kKidScale)},
          {who("jingleSc3dog", "dog"), "jingleSc3dog", local(kDogSeat, kTeamFloor + 6, kDogScale)}};
}

}  // namespace

void addJingleSc3(const JingleScene& j) {
  kit::PackBuilder& movie = j.movie;
  const SceneTriggers& t = j.triggers;
  const SceneSpace s{Registration::topLeft};

  const Child boy = child(movie, j.src, Kid::blueBoy), girl = child(movie, j.src, Kid::pinkGirl);
  movie.clip("hotspot_jingleSc3BoyLaugh", laughingBoy(j, t.first("jingleSc3BoyLaugh")),
             kit::Origin::joint);
  movie.clip("hotspot_jingleSc3GirlThrowHat", hatThrow(j, t.first("jingleSc3GirlThrowHat")),
             kit::Origin::joint);
  movie.clip("hotspot_jingleSc3dog", barkingDog(j, t.first("jingleSc3dog")), kit::Origin::joint);
  const std::string gallop = gallopingHorse(movie);

  // The running sleigh faces left; its origin is the top-left of what it draws.
  const std::vector<Piece> running =
      team(riders(false, boy, girl), "sleigh_bells", gallop, "jingleSc3HorseRun");
  GroupPlace g{.scale = 1.05, .mirrored = true};
  const Rect box = groupBounds(movie, running, g);
  g.at = {-box.x, -box.y};
  std::vector<kit::Part> parts;
  for (const Piece& piece : running)
    parts.push_back({piece.name, piece.symbol, placed(piece.at, g)});
  Performer rocking(parts, kRock);
  rocking.body(kit::framed(2, kRock - 1,
                           [](double f) {
                             double k = kit::wobble(f, 1, kRock - 1, 3);
                             return Offset{0, -5 * std::abs(k), 1, 1, 4 * k};
                           }),
               2, kRock - 1, {box.w / 2, box.h});
  movie.clip("jb_sc3_running", rocking.build(), kit::Origin::joint);

  // The falling sleigh: the same team in pictures, pitching forward into the snow.
  addPictures(movie, j.src.palette, box.h);
  kit::ClipBuilder still(1);
  GroupPlace padded = g;
  padded.at.x += kPad;
  placeAll(still, team(riders(true, boy, girl), "sleigh", gallop, "horse"), padded);
  still.part("jb_sc3_pad", "pad");
  movie.clip("jb_sc3_still", still, kit::Origin::joint);
  Performer falling = Performer::thing("jb_sc3_still", kFall);
  const int thud = t.first("jingleSc3Sleigh2") + 13;  // its sound's thump
  const Point nose{kPad + 10, box.h};                 // the horse's front hooves
  const kit::Track pitch = {
      {3, 0}, {8, -8}, {thud + 0.0, -28}, {thud + 12.0, -24}, {kFall - 6.0, 0}};
  falling.body(kit::framed(3, kFall - 1,
                           [=](double f) {
                             Offset o = kit::turn(kit::trackAt(pitch, f));
                             o.dy = 18 * kit::bump(f, thud - 2, kFall - 4);
                             return o;
                           }),
               3, kFall - 1, nose);
  for (int i = 0; i < 4; ++i) {
    falling.prop(kit::kPuff, "poof" + std::to_string(i + 1), thud, thud + 16,
                 [=, h = box.h](double u) {
                   Placement pl;
                   pl.x = kPad + 20 + 70 * i + 20 * u * (i - 1.5);
                   pl.y = h - 20 - 40 * u - 8 * (i % 2);
                   pl.scaleX = pl.scaleY = 1 + 1.6 * u;
                   pl.alpha = 1 - kit::ease(u, 0.4, 1);
                   return pl;
                 });
  }
  movie.clip("hotspot_jingleSc3Sleigh2", falling.build(), kit::Origin::joint);

  kit::ClipBuilder scene(1);
  scene.part("jb_sc3_back", "back");
  hotspot(movie, scene, "jingleSc3Moon", chimingMoon(movie, t.first("jingleSc3Moon")),
          s.place(200, 120, 0.85));
  hotspot(movie, scene, "jingleSc3House1", lightSwitch(), s.place(420, riseY(420) + 12, 0.66));
  hotspot(movie, scene, "jingleSc3House2", lightSwitch(), s.place(930, riseY(930) + 12, 0.62));
  const struct {
    const char* name;
    double x, scale;
  } firs[] = {
      {"jingleSc3Tree1", 150, 0.9}, {"jingleSc3Tree2", 680, 0.8}, {"jingleSc3Tree3", 1160, 0.95}};
  for (const auto& f : firs) {
    hotspot(movie, scene, f.name, shakingFir(t.first(f.name)),
            s.place(f.x, riseY(f.x) + 26, f.scale));
  }
  // The sleighs on the lane, the running one shown in the middle of it.
  const double x = (kSceneW - box.w) / 2, y = kLane - g.at.y;
  scene.part("jb_sc3_running", "jingleSc3Sleigh1", s.place(x, y));
  Placement hidden = s.place(x - kPad, y);
  hidden.visible = false;
  scene.part("hotspot_jingleSc3Sleigh2", "jingleSc3Sleigh2", hidden);
  // The arrow points at the cottage on the left.
  arrowHint(scene, s, "jingleSc3Arrow", 420, riseY(420) - 150);
  movie.clip("jingleSc3", scene, kit::Origin::joint);
}

}  // namespace hh::movies
