// Scene 8 of Merry Christmas, the last greeting: everyone gathers in the snowy town square at
// dusk around the big tree, Santa in the middle, houses all around and two birds on the string
// of lights across the square. When Santa is tapped he laughs and waves, and a little red
// aeroplane flies past over his head, twice.
#include <cmath>
#include <string>

#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/merry_christmas/movie.h"
#include "tools/assetgen/movies/merry_christmas/scene8_art.h"
#include "tools/assetgen/movies/scene_kit/clouds.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace sc8;
namespace motion = kit::motion;

// Where Santa stands (main coordinates) and how big he is drawn.
constexpr Point kSanta{640, 668};
constexpr double kSantaScale = 0.84;
constexpr double kPlaneScale = 1.25;

// The little red aeroplane, its propeller whirring: the blade seen edge-on, shortening and
// lengthening as it turns.
void addPlane(kit::PackBuilder& movie) {
  Performer blade = Performer::thing("mc_sc8_prop_blade", 4);
  blade.loops().body(kit::framed(1, 5,
                                 [](double f) {
                                   const double scales[] = {1, 0.45, -0.2, 0.5, 1};
                                   return Offset{0, 0, 1, scales[int(f) - 1], 0};
                                 }),
                     1, 5);
  movie.clip("mc_sc8_prop", blade.build(), kit::Origin::centre);
  kit::ClipBuilder plane(1);
  plane.part("mc_sc8_plane_body", "body");
  plane.part("mc_sc8_prop", "prop", local(-84, 0));
  movie.clip("mc_sc8_plane", plane, kit::Origin::joint);
}

// Santa laughs and waves; the aeroplane enters from the right on its first trigger and crosses
// the sky above him while he waves to it; it comes back from the left on its second, faster,
// and he waves again with a hop. At rest the plane is nowhere.
kit::ClipBuilder santaShow(const MerryScene& m) {
  const int laugh = m.triggers.first("merrych_santa_sc8");
  const std::vector<int>& plane = m.triggers.at("merrych_santa_sc8", "merrych_planesc8");
  const int pass1 = plane[0], pass1End = pass1 + 65, pass2 = plane[1], pass2End = pass2 + 37;
  Performer s = Performer::of(m.movie, "santa");
  s.base(local(0, 0, kSantaScale));
  // Breathing all along, so that he stays alive while the plane is away.
  s.move("body", motion::breathe(0, 0.025, 10), 2, pass2End + 1);
  for (const char* part : {"arm_l", "arm_r", "head"})
    s.move(part, motion::breathe(3, 0, 10), 2, pass2End + 1);
  // Ho ho ho, with a big wave.
  kit::laugh(s, {laugh + 4, laugh + 12, laugh + 20}, content::voiceOf("santa"),
             {.hands = 0, .lean = 3});
  kit::wave(s, laugh, {.waves = 3, .beat = 14, .bob = 0, .nod = 0});
  // Looking up at the plane and waving to it as it goes over, right to left.
  s.move("head",
         kit::framed(pass1 - 2, pass1End,
                     [=](double f) {
                       double u = kit::progress(int(f), pass1 - 2, pass1End);
                       double env = kit::ease(u / 0.15) * kit::ease((1 - u) / 0.15);
                       return kit::turn(9 * std::cos(M_PI * u) * env);
                     }),
         pass1 - 2, pass1End);
  kit::wave(s, pass1 - 2,
            {.arm = "arm_l", .lift = 135, .angle = 20, .waves = 4, .beat = 12, .bob = 0, .nod = 0});
  // Back it comes: a hop and a wave with the other arm.
  kit::jump(s, pass2 + 3, {.height = 26, .crouch = 4, .air = 13});
  kit::wave(s, pass2 - 1, {.lift = -130, .angle = 20, .waves = 2, .beat = 13, .bob = 0, .nod = 6});

  // The plane's flights, in main coordinates turned into the clip's (origin at Santa's feet).
  auto flight = [](double x0, double x1, double y, double bob, bool mirrored) {
    return [=](double u) {
      Placement p = local(x0 + (x1 - x0) * u - kSanta.x,
                          y + bob * std::sin(2 * M_PI * 1.5 * u) - kSanta.y, kPlaneScale, mirrored);
      p.rotation = -4 * std::cos(2 * M_PI * 1.5 * u) * (mirrored ? -1 : 1);
      return p;
    };
  };
  s.prop("mc_sc8_plane", "plane", pass1, pass1End, flight(1350, -90, 142, 16, false));
  s.prop("mc_sc8_plane", "plane_back", pass2, pass2End, flight(-70, 1380, 160, 10, true));
  return s.build();
}

// A bird sitting on the wire sways gently, a seamless loop the player never stops.
kit::ClipBuilder birdSway(const std::string& bird, int frames) {
  Performer b = Performer::thing(bird, frames);
  b.loops().body(motion::swing(3, 1), 1, frames + 1);
  return b.build();
}

}  // namespace

void addMerrySc8(const MerryScene& m) {
  kit::PackBuilder& movie = m.movie;
  const SceneTriggers& t = m.triggers;
  const SceneSpace s = m.space("Merry_Sc8");
  addPictures(movie, s, m.src.palette);
  addPlane(movie);

  kit::ClipBuilder scene(1);
  scene.part("mc_sc8_back", "back");
  clouds(movie, scene, t, s,
         {{"merrych_cloud1_sc8", 190, 128, 0.75}, {"merrych_cloud2_sc8", 1100, 124, 0.8}});
  hotspot(movie, scene, "merrych_bird1_sc8", birdSway("robin", 72),
          s.place(330, wireY(330) + 2, 0.95));
  hotspot(movie, scene, "merrych_bird2_sc8", birdSway("bluebird", 72),
          s.place(950, wireY(950) + 2, 0.95, true));
  auto house = [&](const char* name, double x, double y, double scale) {
    Performer p = Performer::thing("house_dark");
    const int on = t.first(name);
    kit::houseLight(p, on, on + 32);
    hotspot(movie, scene, name, p.build(), s.place(x, y, scale));
  };
  house("merrych_house2_sc8", 905, 472, 0.62);

  // The big tree sways with a jingle, its star spins and sparkles pop around it.
  Performer tree = Performer::of(movie, "tree");
  const int sway = t.first("merrych_tree1_sc8");
  tree.body(motion::swing(2.5, 2), sway, sway + 32);
  kit::spin(tree, "star", sway, sway + 28);
  kit::sparkle(tree, sway + 1,
               {{-62, -90}, {54, -140}, {-30, -196}, {70, -60}, {-74, -40}, {20, -236}},
               {.life = 12, .stagger = 4});
  hotspot(movie, scene, "merrych_tree1_sc8", tree.build(), s.place(640, 518, 1.25));
  for (auto [x, scale] : {std::pair{572.0, 0.42}, std::pair{712.0, 0.38}}) {
    scene.part("gift", "gift" + std::to_string(int(x)), s.place(x, 524, scale));
  }
  house("merrych_house1_sc8", 135, 508, 0.8);
  house("merrych_house3_sc8", 1145, 508, 0.8);

  // The reindeer tosses its head, its bell jingling, and paws the snow.
  Performer deer = Performer::of(movie, "reindeer");
  const int toss = t.first("merrych_deer_sc8");
  kit::toss(deer, toss, content::voiceOf("reindeer"));
  deer.move("leg_fr", motion::swing(-24, 2), toss + 6, toss + 32);
  hotspot(movie, scene, "merrych_deer_sc8", deer.build(), s.place(300, 606, 0.8));

  // The squirrel flicks its tail and does a little hop on its stump.
  Performer squirrel = Performer::of(movie, "squirrel");
  const int flick = t.first("merrych_squirrel_sc8");
  kit::nod(squirrel, flick, flick + 24, 16, 3, "tail");
  kit::hop(squirrel, {flick + 4}, {.height = 30, .crouch = 3, .air = 10});
  hotspot(movie, scene, "merrych_squirrel_sc8", squirrel.build(), s.place(1082, 590, 0.85, true));

  // The rat sniffs about, then sits up on its hind legs to squeak.
  Performer rat = Performer::of(movie, "rat");
  const int squeak = t.first("merrych_rat_sc8");
  kit::nod(rat, 2, squeak - 1, 5, 3);
  kit::squeak(rat, {squeak}, content::voiceOf("rat"), {.rear = 22});
  hotspot(movie, scene, "merrych_rat_sc8", rat.build(), s.place(150, 676, 0.85));

  // The rabbit perks its ears and hops.
  Performer rabbit = Performer::of(movie, "rabbit");
  const int hop = t.first("merrych_rabbit_sc8");
  kit::nod(rabbit, 2, hop + 14, -10, 2, "ear_l");
  kit::nod(rabbit, 2, hop + 14, 10, 2, "ear_r");
  kit::jump(rabbit, hop, {.height = 48, .crouch = 4, .air = 12});
  hotspot(movie, scene, "merrych_rabbit_sc8", rabbit.build(), s.place(362, 678, 0.82));

  Performer girl = Performer::of(movie, "girl");
  kit::clap(girl, t.at("merrych_girl_sc8"), {.angle = 52, .reach = 6});
  hotspot(movie, scene, "merrych_girl_sc8", girl.build(), s.place(470, 664, 0.86));

  // The boy jumps for joy with both arms up.
  Performer boy = Performer::of(movie, "boy");
  kit::jump(boy, t.first("merrych_boy_sc8"), {.height = 44, .crouch = 4, .air = 14, .arms = 120});
  hotspot(movie, scene, "merrych_boy_sc8", boy.build(), s.place(812, 664, 0.86));

  // The dog crouches, wagging, then jumps and barks with its nose up.
  Performer dog = Performer::of(movie, "dog");
  kit::bark(dog, t.at("merrych_dog_sc8"), content::voiceOf("dog"), {.leap = 46});
  hotspot(movie, scene, "merrych_dog_sc8", dog.build(), s.place(990, 674, 0.85, true));

  Performer cat = Performer::of(movie, "cat");
  kit::meow(cat, t.at("merrych_cat_sc8"), content::voiceOf("cat"));
  hotspot(movie, scene, "merrych_cat_sc8", cat.build(), s.place(1170, 670, 0.82));

  hotspot(movie, scene, "merrych_santa_sc8", santaShow(m), s.place(kSanta.x, kSanta.y));
  // The arrow points at Santa's hat from up on his left.
  arrowHint(scene, s, "scene8arrow", 598, 478, -40);
  movie.clip("Merry_Sc8", scene, kit::Origin::joint);
}

}  // namespace hh::movies
