// Scene 2 of Jingle Bells: a day or two ago, in the village square at night. Santa drives in
// with a girl in his sleigh and stops by the square; a boy plays his flute by the tree, a dog
// jumps about, two balloons bob on their post and four bells hang from the garland.
//
// Santa's sleigh comes in twice over: as the arriving sleigh (jingleSc2Sleigh), which drives
// in on its frames 2 to 35 and stands there, laughs off from 37 and drives away, coming in
// again from its frame 1; and as the standing sleigh (jingleSc2Sleigh1), the same picture as
// frame 35, whose horse and girl the child can tap. The player swaps them at frame 35.
#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verb_pictures.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/jingle_bells/children.h"
#include "tools/assetgen/movies/jingle_bells/commons.h"
#include "tools/assetgen/movies/jingle_bells/movie.h"
#include "tools/assetgen/movies/jingle_bells/scene2_art.h"
#include "tools/assetgen/movies/jingle_bells/team.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace jb2;
namespace motion = kit::motion;

// Where the sleigh stands, by the square's right side.
const GroupPlace kStand{.at = {860, kGround}, .scale = 1.15};
constexpr double kRiderScale = 0.54;  // in the team's units
constexpr double kSantaSeat = -62, kGirlSeat = 34;

// The arriving sleigh's frames: in up to the frame its scene-file rule stops it on (35), then
// off after its laugh.
constexpr int kRideFrames = 110;
constexpr double kAway = 1000;  // how far off to the left it starts, and to the right it ends

// The girl giggles, bouncing, her face laughing.
kit::ClipBuilder giggle(const JingleScene& j, int at) {
  const Child c = child(j.movie, j.src, Kid::redGirl);
  Performer p = c.performer();
  kit::laugh(p, {at + 1, at + 5, at + 9, at + 13}, c.voice, {.bounce = 0.06, .hands = 30});
  kit::showVoice(p, c.voice, at, at + 18);
  return p.build();
}

// The horse tosses its head and whinnies, stamping a forefoot.
kit::ClipBuilder whinny(const JingleScene& j, int at) {
  Performer p = Performer::of(j.movie, "horse");
  kit::bark(p, {at + 1, at + 14}, content::voiceOf("horse"), {.toss = 24, .bounce = 6});
  p.move("leg_fr", motion::swing(-22, 2), at, at + 24);
  kit::nod(p, at + 20, at + 34, 6, 1);
  return p.build();
}

// Santa laughs and waves from his sleigh as it drives off, from the clip's frame 2.
kit::ClipBuilder santaLaughing(const JingleScene& j) {
  Performer p = Performer::of(j.movie, "santa");
  kit::laugh(p, {2, 8, 14}, content::voiceOf("santa"));
  kit::wave(p, 26, {.lift = -130, .angle = 20, .waves = 4, .beat = 8, .bob = 2});
  return p.build();
}

Placement seat(double x, double scale = kRiderScale) {
  return local(x, kTeamFloor, scale);
}

// The sleigh's three looks as it drives: coming in (the bells jingling, the horse trotting),
// standing (as the standing sleigh), and going off (Santa laughing, the girl cheering).
void addRideLooks(const JingleScene& j) {
  kit::PackBuilder& movie = j.movie;
  const Child girl = child(movie, j.src, Kid::redGirl);
  Performer cheer = girl.performer();
  kit::jump(cheer, 6, {.height = 16, .crouch = 3, .air = 10, .arms = 120});
  kit::showVoice(cheer, girl.voice, 4, 30);
  movie.clip("jb_sc2_girl_cheer", cheer.build(), kit::Origin::feet);
  movie.clip("jb_sc2_santa_laugh", santaLaughing(j), kit::Origin::feet);
  const struct {
    const char *name, *santa, *girl, *sleigh, *horse;
  } looks[] = {
      {"jb_sc2_ride_in", "santa", girl.idle.c_str(), "sleigh_bells", "horse_walk"},
      {"jb_sc2_ride_stand", "santa", girl.idle.c_str(), "sleigh", "horse"},
      {"jb_sc2_ride_off", "jb_sc2_santa_laugh", "jb_sc2_girl_cheer", "sleigh_bells", "horse_walk"}};
  for (const auto& l : looks) {
    kit::ClipBuilder clip(1);
    placeAll(clip,
             team({{l.santa, "santa", seat(kSantaSeat)}, {l.girl, "girl", seat(kGirlSeat)}},
                  l.sleigh, l.horse, "horse"),
             kStand);
    movie.clip(l.name, clip, kit::Origin::joint);
  }
}

// The arriving sleigh: hidden on frame 1, in from the left to its place on 2..35, standing
// there on 35; from 36 Santa laughs (from 37) and it drives off to the right.
kit::ClipBuilder arrivingSleigh(int arrived, int laughAt) {
  Performer p = Performer::thing("jb_sc2_ride_in", kRideFrames);
  p.fade("body", 1, 1, [](double) { return 0.0; });
  p.body(kit::framed(1, arrived,
                     [arrived](double f) {
                       double u = kit::progress(int(f), 1, arrived);
                       return Offset{-kAway * (1 - u) * (1 - u), 0, 1, 1, 0};
                     }),
         1, arrived);
  p.swap("body", "jb_sc2_ride_stand", arrived, arrived);
  p.swap("body", "jb_sc2_ride_off", arrived + 1, kRideFrames);
  const int go = laughAt + 12;
  p.body(kit::framed(go, kRideFrames,
                     [=](double f) {
                       double u = kit::progress(int(f), go, kRideFrames);
                       return Offset{kAway * u * u, -6 * std::sin(M_PI * u * 6), 1, 1, 0};
                     }),
         go, kRideFrames);
  return p.build();
}

// The balloon bobs on its string; on its trigger it bursts into confetti, and a new one grows
// back from the post with a wobble.
kit::ClipBuilder balloon(kit::PackBuilder& movie, const std::string& picture, int pop) {
  const std::string idle = picture + "_idle";
  if (!movie.has(idle)) {
    Performer still = Performer::thing(picture, 48);
    still.loops().body(motion::swing(3, 1) + motion::breathe(3, 0, 2), 1, 49);
    movie.clip(idle, still.build(), kit::Origin::joint);
  }
  const int grow = pop + 14, end = grow + 14;
  Performer p = Performer::thing(picture, end + 1);
  p.idle(idle);
  p.fade("body", pop, grow, [=](double f) { return f < grow ? 0.0 : 1.0; });
  p.body(kit::framed(grow, end,
                     [=](double f) {
                       double u = kit::progress(int(f), grow, end), k = 0.2 + 0.8 * kit::ease(u);
                       double wob = 0.12 * kit::wobble(f, grow, end, 2);
                       return Offset{0, 0, k + wob, k - wob, 0};
                     }),
         grow, end);
  kit::sparkle(p, pop, {{-30, -200}, {24, -150}, {-10, -230}, {34, -206}, {-36, -160}},
               {.life = 10, .stagger = 1, .size = 1.3});
  kit::lines(p, {"body", "", {0, -176}, -90, 1.6}, "pop", pop);
  return p.build();
}

// The boy plays his flute: a note on every phrase, swaying and rising on his toes.
kit::ClipBuilder flutePlayer(const JingleScene& j, int from) {
  const Child boy = holding(j.movie, j.src, child(j.movie, j.src, Kid::goldBoy), "jb_sc2_flute_boy",
                            {{"jb_flute", "flute", "head", "head"}}, {.armL = 30, .armR = -100});
  Performer p = boy.performer();
  kit::sing(p, {from, from + 6, from + 12, from + 18, from + 26}, {"head", "", {96, -8}, -30});
  kit::nod(p, from, from + 36, 7, 3);
  p.body(motion::swing(3, 2) + motion::breathe(4, 0, 3), from, from + 36);
  return boy.build(p);
}

}  // namespace

void addJingleSc2(const JingleScene& j) {
  kit::PackBuilder& movie = j.movie;
  const SceneTriggers& t = j.triggers;
  const SceneSpace s{Registration::topLeft};
  addPictures(movie, j.src.palette);

  kit::ClipBuilder scene(1);
  scene.part("jb_sc2_back", "back");
  hotspot(movie, scene, "jingleSc2Moon", chimingMoon(movie, t.first("jingleSc2Moon")),
          s.place(1110, 110, 0.6));
  // The bells on the garland.
  const double bells[] = {330, 520, 760, 950};
  for (int i = 0; i < 4; ++i) {
    const std::string name = "jingleSc2Bell" + std::to_string(i + 1);
    Performer bell = Performer::of(movie, "bell");
    kit::ring(bell, t.first(name), {.swing = 20, .cycles = 3, .frames = 26});
    hotspot(movie, scene, name, bell.build(), s.place(bells[i], garlandY(bells[i]) + 6, 0.8));
  }

  Performer tree = Performer::of(movie, "tree");
  const int shine = t.first("jingleSc2ChrismasTree");
  kit::spin(tree, "star", shine, shine + 20);
  kit::sparkle(tree, shine + 2, {{-58, -110}, {46, -176}, {-26, -236}, {70, -70}, {-80, -52}});
  hotspot(movie, scene, "jingleSc2ChrismasTree", tree.build(), s.place(190, kGround + 4, 1.25));

  hotspot(movie, scene, "jingleSc2Ballon",
          balloon(movie, "jb_sc2_balloon_red", t.first("jingleSc2Ballon")),
          s.place(452, kGround - 96));
  hotspot(movie, scene, "jingleSc2Ballon2",
          balloon(movie, "jb_sc2_balloon_blue", t.first("jingleSc2Ballon2")),
          s.place(470, kGround - 100));
  scene.part("jb_sc2_post", "post", s.place(460, kGround + 6));

  hotspot(movie, scene, "jingleSc2BoyFlute", flutePlayer(j, t.first("jingleSc2BoyFlute")),
          s.place(590, kGround + 10, 0.95));

  Performer dog = Performer::of(movie, "dog");
  const int bark = t.first("jingleSc2Dog");
  kit::nod(dog, 2, bark - 4, 24, 3, "tail");
  kit::bark(dog, {bark, bark + 11}, content::voiceOf("dog"), {.leap = 46});
  hotspot(movie, scene, "jingleSc2Dog", dog.build(), s.place(352, kGround + 16, 0.95));

  // Santa's sleigh: the standing one (hidden until the arriving one has come), then the
  // arriving one over it.
  addRideLooks(j);
  movie.clip("hotspot_jingleSc2Girl", giggle(j, t.first("jingleSc2Girl")), kit::Origin::joint);
  movie.clip("hotspot_jingleSc2Horse", whinny(j, t.first("jingleSc2Horse")), kit::Origin::joint);
  kit::ClipBuilder standing(1);
  placeAll(standing,
           team({{"santa", "santa", seat(kSantaSeat)},
                 {"hotspot_jingleSc2Girl", "jingleSc2Girl", seat(kGirlSeat)}},
                "sleigh", "hotspot_jingleSc2Horse", "jingleSc2Horse"),
           kStand);
  movie.clip("jb_sc2_standing", standing, kit::Origin::joint);
  Placement hidden = s.place(0, 0);
  hidden.visible = false;
  scene.part("jb_sc2_standing", "jingleSc2Sleigh1", hidden);
  hotspot(movie, scene, "jingleSc2Sleigh",
          arrivingSleigh(j.ruleFrame("jingleSc2", "jingleSc2Sleigh"), t.first("jingleSc2Sleigh")),
          s.place(0, 0));

  // The tap areas over Santa, the girl and the horse where the sleigh stands.
  auto over = [&](const char* name, double teamX, double halfW, double top, double bottom) {
    const Point c = {kStand.at.x + teamX * kStand.scale, kStand.at.y};
    tapArea(
        movie, scene, s, name,
        Rect::of(c.x - halfW, c.y + top * kStand.scale, 2 * halfW, (bottom - top) * kStand.scale));
  };
  over("jingleSc2SantaCover", kSantaSeat, 56, -190, -70);
  over("jingleSc2GirlCover", kGirlSeat, 42, -150, -70);
  over("jingleSc2HorseCover", kTeamHorseX + 10, 70, -150, 0);

  arrowHint(scene, s, "jingleSc2Arrow", kStand.at.x + kSantaSeat * kStand.scale,
            kGround - 200 * kStand.scale);
  movie.clip("jingleSc2", scene, kit::Origin::joint);
}

}  // namespace hh::movies
