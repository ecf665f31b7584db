// Day 6 of The Twelve Days of Christmas: six geese a-laying. The geese's winter garden party by
// the frozen pond: two geese reading on the bench, one with a drink at the table under its
// parasol, and in front one resting on her nest of eggs in a green hat, one with an ice cream
// and one hiding behind her fan. Each does its own thing: a sip through the straw and a
// contented "ahh", a thoughtful "hmm" and a page turned, two honks from the nest, a lick of the
// ice cream, a peek-a-boo from behind the fan.
#include <cmath>
#include <string>

#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/twelve_days/day6_art.h"
#include "tools/assetgen/movies/twelve_days/movie.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace day6;

constexpr int kDay = 6;

Performer gooseWith(const DayScene& d, const std::string& prop, const std::string& on = "wing",
                    int frames = 0) {
  return Performer::wearing(d.movie, "goose", {{"tdoc_sc6_" + prop, prop, on}},
                            "tdoc_sc6_goose_" + prop, frames);
}

// The head bows to `angle` and back over from..to (a sip, a lick, a look).
void bow(Performer& p, int from, int to, double angle) {
  p.move("head",
         kit::framed(from, to, [=](double f) { return kit::turn(angle * kit::bump(f, from, to)); }),
         from, to);
}

// She bends to her straw, sips from her trigger (bubbles rising in the glass), then throws her
// head back with a contented "ahh".
kit::ClipBuilder drinkingGoose(const DayScene& d, int sip) {
  Performer p = gooseWith(d, "drink");
  bow(p, 6, sip + 16, 14);
  for (int i = 0; i < 5; ++i) {
    const int from = sip + 3 * i;
    p.propOn("tdoc_sc6_bubble", "bubble" + std::to_string(i + 1), "wing",
             {kGlassBottom.x + (i % 2 ? 4 : -4), kGlassBottom.y}, from, from + 12, [](double u) {
               Placement at = local(2 * std::sin(u * 9), -26 * u, 0.7 + 0.4 * u);
               at.alpha = 1 - kit::ease(u, 0.7, 1.0);
               return at;
             });
  }
  const kit::Voice ahh{"head", "", {56, -44}, -40, 1};
  const int aah = sip + 20;
  p.move("head",
         kit::framed(aah, aah + 16,
                     [=](double f) { return kit::turn(-18 * kit::bump(f, aah, aah + 16)); }),
         aah, aah + 16);
  kit::lines(p, ahh, "ahh", aah + 4);
  return p.build();
}

// She reads, tilts her head with a thoughtful "hmm" on her trigger and turns the page.
kit::ClipBuilder thinkingGoose(const DayScene& d, int hmm) {
  Performer p = gooseWith(d, "book");
  p.move("head",
         kit::framed(hmm, hmm + 18,
                     [=](double f) { return kit::turn(-12 * kit::bump(f, hmm, hmm + 18)); }),
         hmm, hmm + 18);
  kit::lines(p, {"head", "", {40, -70}, -80, 0.8}, "hmm", hmm);
  p.swap("book", "tdoc_sc6_book_turn", hmm + 20, hmm + 26);
  bow(p, hmm + 20, hmm + 30, 8);
  return p.build();
}

// She turns a page, reads on with a nod and bounces with a giggle at what she reads.
kit::ClipBuilder readingGoose(const DayScene& d) {
  Performer p = gooseWith(d, "book");
  p.swap("book", "tdoc_sc6_book_turn", 2, 8);
  bow(p, 4, 16, 10);
  kit::hop(p, {18, 26}, {.height = 12, .crouch = 2, .air = 5});
  return p.build();
}

// On her nest of eggs she honks twice from her trigger, lifting her wings, and settles.
kit::ClipBuilder nestingGoose(const DayScene& d, int honk) {
  const int frames = honk + 28;
  Performer p = gooseWith(d, "hat", "head", frames);
  p.base(local(0, 6));
  kit::bark(p, {honk, honk + 10}, {"head", "", {56, -44}, -20, 1}, {.toss = 22, .bounce = 0});
  kit::flap(p, honk, honk + 16, {.angle = 30, .beats = 2});
  kit::ClipBuilder clip(frames);
  p.perform(clip);
  Performer nest = Performer::thing("tdoc_sc6_nest", frames);
  nest.base(local(0, 14, 1.1));
  kit::shake(nest, honk + 4, {.angle = 2, .times = 2});
  nest.perform(clip);
  return clip;
}

// She licks her ice cream twice and gives a happy little hop.
kit::ClipBuilder iceCreamGoose(const DayScene& d) {
  Performer p = gooseWith(d, "icecream");
  bow(p, 2, 12, 16);
  bow(p, 13, 23, 16);
  kit::sparkle(p, 12, {{60, -140}, {20, -150}}, {.life = 10, .stagger = 4});
  kit::hop(p, {28}, {.height = 16, .crouch = 3, .air = 6});
  return p.build();
}

// The fan swings down on her trigger: peek-a-boo! She beams, and hides again.
kit::ClipBuilder fanGoose(const DayScene& d, int peek) {
  Performer p = gooseWith(d, "fan");
  const int back = peek + 22;
  p.move("wing",
         kit::framed(peek - 1, back + 8,
                     [=](double f) {
                       return kit::turn(84 * kit::ease(f, peek - 1, peek + 3) *
                                        (1 - kit::ease(f, back, back + 8)));
                     }),
         peek - 1, back + 8);
  kit::lines(p, {"head", "", {58, -50}, -30, 1}, "peek", peek + 2);
  kit::hop(p, {peek + 4}, {.height = 14, .crouch = 0, .air = 6});
  return p.build();
}

}  // namespace

void addDay6(const DayScene& d) {
  kit::PackBuilder& movie = d.movie;
  const SceneData& sc = d.data.scene(kDay);
  const SceneSpace s = d.data.space(kDay);
  addPictures(movie, d.src, s);

  kit::ClipBuilder scene(1);
  scene.part("tdoc_sc6_back", "back");
  hotspot(movie, scene, "geeseBook1", thinkingGoose(d, d.data.firstTrigger(kDay, "geeseBook1")),
          s.place(280, kBenchSeat - 6, 1.45));
  hotspot(movie, scene, "geeseBook2", readingGoose(d), s.place(520, kBenchSeat - 6, 1.45, true));
  hotspot(movie, scene, "geeseWithDrink",
          drinkingGoose(d, d.data.firstTrigger(kDay, "geeseWithDrink")),
          s.place(kTable.x - 150, kTable.y + 4, 1.55));
  hotspot(movie, scene, "geeseResting", nestingGoose(d, d.data.firstTrigger(kDay, "geeseResting")),
          s.place(190, kFront - 14, 1.6));
  hotspot(movie, scene, "geeseIceCream", iceCreamGoose(d), s.place(610, kFront, 1.65));
  hotspot(movie, scene, "geeseFan", fanGoose(d, d.data.firstTrigger(kDay, "geeseFan")),
          s.place(900, kFront, 1.65, true));
  arrowHint(scene, s, sc.arrow, 610, kFront - 250);
  movie.clip(sc.clip, scene, kit::Origin::topLeft);
}

}  // namespace hh::movies
