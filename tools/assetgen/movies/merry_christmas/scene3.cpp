// Scene 3 of Merry Christmas: Christmas Eve by the fire. A cosy sitting room with a crackling
// fireplace hung with stockings, a wreath with a bell above it, Grandma with her cookies by
// her little table, the children and the dog, a reindeer peeking in at the window and the
// tree with the presents. Drawn standing on its origin (the bottom edge of the main picture).
#include <cmath>

#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/figure.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/merry_christmas/movie.h"
#include "tools/assetgen/movies/merry_christmas/scene3_art.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace sc3;

constexpr int kLadyFrames = 66;  // her one performance, after which she rests on its last frame

// Grandma shows the plate of cookies she holds up, sets it on the table on her trigger frame
// (a little sparkle there), straightens and waves with her other hand, and ends smiling with
// the cookies on the table.
kit::ClipBuilder lady(const MerryScene& m, int setDown) {
  const int frames = kLadyFrames;
  Performer p(kit::partsOf(addLady(m.movie, m.src.palette)), frames);
  p.overlay("mc_sc3_lady_happy", "happy", "head").show("happy", setDown + 2, frames);
  const double lift = 8, let = setDown + 11.0, waveIn = setDown + 9.0, waveOut = frames - 8.0;
  const Point hips{0, -96};
  // Leaning over to set the plate down and back up: the whole of her a little, her upper body
  // (arms and head, about her hips) more.
  auto lean = [=](double f) {
    return -14 * kit::ease(f, lift, setDown) + 14 * kit::ease(f, setDown + 2, let + 2);
  };
  p.body(kit::framed(1, frames,
                     [=](double f) {
                       return Offset{0, 0, 1, 1 + 0.025 * kit::bump(f, 1, lift + 6), lean(f) * 0.4};
                     }),
         1, frames);
  p.move("body", kit::framed(1, frames, [=](double f) { return kit::turn(lean(f) * 0.15); }), 1,
         frames);
  auto upper = [=](Point joint, double own) {
    return [=](double f) {
      return kit::both(kit::turnedAbout(joint, hips, lean(f) * 0.6), kit::turn(own));
    };
  };
  p.move("arm_l",
         kit::framed(1, frames,
                     [=](double f) {
                       double armL = 100 + 8 * kit::ease(f, 1, lift) -
                                     48 * kit::ease(f, lift, setDown) -
                                     60 * kit::ease(f, setDown, let);
                       return upper(kLadyShoulderL, armL)(f);
                     }),
         1, frames);
  p.move("arm_r", kit::framed(1, frames, [=](double f) { return upper(kLadyShoulderR, 0)(f); }), 1,
         frames);
  p.move("head",
         kit::framed(1, frames,
                     [=](double f) {
                       double turn = -8 * kit::ease(f, 1, lift) + 8 * kit::ease(f, setDown, let) +
                                     6 * kit::ease(f, waveOut, frames - 2);
                       return upper(kLadyNeck, turn)(f);
                     }),
         1, frames);
  kit::wave(p, int(waveIn), {.lift = -125, .angle = 18, .waves = 2, .beat = 9, .bob = 0, .nod = 4});

  // The plate rides on her hand until it is set down, then stays on the table.
  const Point hand{kLadyHand.x - kLadyShoulderL.x, kLadyHand.y - kLadyShoulderL.y - kLadyHandR};
  const Point onTable = p.pointOn("arm_l", hand, setDown);
  addLadyTable(m.movie, m.src.palette, onTable.y);
  p.prop("mc_sc3_lady_plate", "plate", 1, frames, [&p, hand, onTable, setDown, frames](double u) {
    const int f = 1 + int(std::lround(u * (frames - 1)));
    Point at = f < setDown ? p.pointOn("arm_l", hand, f) : onTable;
    double squash = 0.12 * kit::bump(f, setDown, setDown + 6);
    Placement pl = local(at.x, at.y);
    pl.scaleY = 1 - squash;
    pl.scaleX = 1 + squash * 0.6;
    return pl;
  });
  // A little burst of sparkles round the cookies as they land.
  kit::sparkle(p, setDown,
               {{onTable.x - 46, onTable.y - 44},
                {onTable.x, onTable.y - 70},
                {onTable.x + 46, onTable.y - 40}},
               {.life = 12, .stagger = 1, .size = 0.9});
  kit::ClipBuilder clip(frames);
  clip.part("mc_sc3_lady_table", "table", local(onTable.x, 0));
  p.perform(clip);
  return clip;
}

// Three stockings swing on their hooks, one after the other.
kit::ClipBuilder socks(int at) {
  Performer p({{"sock1", "mc_sc3_sock_red", local(-90, 0)},
               {"sock2", "mc_sc3_sock_green", local(0, 0)},
               {"sock3", "mc_sc3_sock_blue", local(90, 0)}});
  const int to = at + 32;
  for (int i = 0; i < 3; ++i) {
    const double from = at + i * 1.5, amp = 20 - 3 * i;
    p.move(
        "sock" + std::to_string(i + 1),
        kit::framed(at, to,
                    [=](double f) { return kit::turn(amp * kit::wobble(f, from - 1, to, 2.5)); }),
        at, to);
  }
  return p.build();
}

// Three presents, back to front, each hopping high and then a little, one after the other.
kit::ClipBuilder presents(int at) {
  Performer p({{"gold", "mc_sc3_gift_gold", local(6, 0)},
               {"gift", "gift", local(-62, 0, 0.75)},
               {"blue", "mc_sc3_gift_blue", local(70, 0)}});
  const struct {
    const char* part;
    int off, air;
  } hops[] = {{"gift", 0, 7}, {"gold", 1, 9}, {"blue", 3, 10}};
  for (const auto& h : hops) {
    const int off = at + h.off;
    kit::jump(p, off, {.height = 46, .crouch = 0, .air = h.air, .part = h.part});
    kit::jump(p, off + h.air + 4, {.height = 20, .crouch = 1, .air = 7, .part = h.part});
  }
  return p.build();
}

}  // namespace

void addMerrySc3(const MerryScene& m) {
  kit::PackBuilder& movie = m.movie;
  const SceneTriggers& t = m.triggers;
  const SceneSpace s = m.space("Merry_Sc3");
  // The bell sits in the wreath, a little smaller than the library's, its ribbon from the
  // garland's loop over the fireplace.
  constexpr double kBellScale = 0.8;
  const double hook = kBellHook, bellTop = hook + (kWreathY - 50 - hook) / kBellScale;
  addPictures(movie, s, m.src.palette, bellTop - hook);

  kit::ClipBuilder scene(1);
  scene.part("mc_sc3_back", "back");
  scene.part("fire", "fire", s.place(kFireX, kFireY, kFireScale));
  hotspot(movie, scene, "merrych_socks_sc3", socks(t.first("merrych_socks_sc3")),
          s.place(kFireX, kMantelUnder));

  // The bell hangs on a ribbon from the garland and rings there, its clapper lagging.
  Performer bell({{"ribbon", "mc_sc3_bell_ribbon", {}},
                  {"clapper", "bell_clapper", local(0, bellTop - hook)},
                  {"body", "bell_body", local(0, bellTop - hook)}});
  kit::ring(bell, t.first("merrych_bell_sc3"), {.frames = 34});
  hotspot(movie, scene, "merrych_bell_sc3", bell.build(), s.place(kFireX, hook, kBellScale));

  // The reindeer's head over the sill nods hello.
  Performer deer = Performer::thing("reindeer_head");
  kit::nod(deer, t.first("merrych_deer_sc3"), 28, 14, 2, "body");
  hotspot(movie, scene, "merrych_deer_sc3", deer.build(), s.place(146, kSill + 6, 1.55));
  scene.part("mc_sc3_sill", "sill");

  // The tree gathers itself, shakes from its trigger, its star spinning and sparkles twinkling.
  Performer tree = Performer::of(movie, "tree");
  const int shakeAt = t.first("merrych_tree_sc3");
  kit::shake(tree, shakeAt, {.angle = 4, .times = 4, .gather = 8});
  kit::spin(tree, "star", shakeAt, shakeAt + 24);
  kit::sparkle(tree, shakeAt,
               {{-60, -70}, {40, -82}, {-30, -130}, {50, -150}, {-20, -200}, {16, -236}, {74, -60}},
               {.life = 14, .stagger = 2});
  hotspot(movie, scene, "merrych_tree_sc3", tree.build(), s.place(1135, 652, 1.2));
  hotspot(movie, scene, "merrych_gifts_sc3", presents(t.first("merrych_gifts_sc3")),
          s.place(1128, 692));
  hotspot(movie, scene, "merrych_lady_sc3tap", lady(m, t.first("merrych_lady_sc3tap")),
          s.place(250, 686));

  // The girl hops for joy, her arms up on each hop.
  Performer girl = Performer::of(movie, "girl");
  const std::vector<int>& hops = t.at("merrych_girl_sc3");
  kit::hop(girl, hops, {.height = 38, .crouch = 2, .air = 9, .arms = 118, .legs = 12});
  kit::showVoice(girl, content::voiceOf("girl"), hops.front() - 2, hops.back() + 12);
  hotspot(movie, scene, "merrych_girl_sc3", girl.build(), s.place(408, 676, 1.06));

  Performer dog = Performer::of(movie, "dog");
  kit::bark(dog, t.at("merrych_dog_sc3"), content::voiceOf("dog"));
  hotspot(movie, scene, "merrych_dog_sc3", dog.build(), s.place(512, 694, 1.1));

  // The boy cheers: arms flung up and a big jump, laughing, from the first frame after the tap.
  Performer boy = Performer::of(movie, "boy");
  const int cheer = t.first("merrych_boy_sc3");
  kit::jump(boy, cheer + 3, {.height = 64, .crouch = 3, .air = 10, .arms = 112, .legs = 14});
  kit::hop(boy, {cheer + 17}, {.height = 12, .crouch = 1, .air = 5});
  kit::showVoice(boy, content::voiceOf("boy"), cheer, cheer + 24);
  hotspot(movie, scene, "merrych_boy_sc3", boy.build(), s.place(964, 680, 1.06));

  arrowHint(scene, s, "scene3arrow", 296, 470, 45);
  movie.clip("Merry_Sc3", scene, kit::Origin::joint);
}

}  // namespace hh::movies
