/*
 * Builds a small movie of demonstration clips, one for each row of a table, and returns what a
 * sheet needs to draw them: the clip's name, the call as text and the frames to show. Each row
 * pairs its texts with a lambda that makes a performer and applies a verb to it; the loop at the
 * end runs the lambdas, stores the built clips in the movie and fills the result in table order.
 * The performers are looked up by character name, so the library must hold those characters before
 * this runs. The movie's root clip comes last, because it is built on the name of the first
 * sample.
 */
#include "tools/assetgen/movies/verb_samples.h"

#include <functional>

#include "tools/assetgen/content/lady.h"
#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"

namespace hh::movies {

std::vector<VerbSample> addVerbSamples(kit::PackBuilder& library, const kit::Palette& pal) {
  kit::PackBuilder& movie = library.movie("VerbSamples", "VerbSamples");
  // The table's lambdas capture this helper, `voice`, `maid` and `movie` by reference, so they
  // must run before the function returns; none of them may be kept in the result.
  auto of = [&](const std::string& who) { return kit::Performer::of(movie, who); };
  auto voice = [](const std::string& who) { return content::voiceOf(who); };
  // The grown-up girls' figure in a milkmaid's look.
  const kit::Rig maid =
      content::drawLady(movie, pal, "sample_maid",
                        {pal.skinPeach, pal.hairAuburn, pal.sky, pal.snow, pal.snow, pal.cocoa,
                         "braids", "bonnet", pal.holly, true});
  // One row of the table. The clip's name is made from `verb`, so the verb must be unique here:
  // the milkmaid also waves, but her row is called "lady" and gives "sample_lady" beside Santa's
  // "sample_wave".
  struct Sample {
    // `call` is only text for the reader of the sheet, shortened in places. Nothing ties it to the
    // lambda, so a change to one has to be made in the other by hand.
    std::string verb, call;
    // Frames to draw, in rising order and starting with 1. They are typed in to suit the beats in
    // the lambda: clap at 8 and 20 is shown at 5, 8, 20 and 26 as well as 1. Move a beat and this
    // list must move with it.
    std::vector<int> frames;
    // Makes a fresh performer at each call, so a verb applied in one row leaves no keys behind in
    // another row with the same character, such as Santa's wave and laugh.
    std::function<kit::Performer()> act;
  };
  const std::vector<Sample> samples = {
      {"clap",
       "clap(boy, {8, 20})",
       {1, 5, 8, 20, 26},
       [&] {
         kit::Performer p = of("boy");
         kit::clap(p, {8, 20});
         return p;
       }},
      {"wave",
       "wave(santa, 4)",
       {1, 4, 12, 22, 36},
       [&] {
         kit::Performer p = of("santa");
         kit::wave(p, 4);
         return p;
       }},
      {"jump",
       "jump(girl, 10, {80 high, arms 100})",
       {1, 8, 10, 15, 24},
       [&] {
         kit::Performer p = of("girl");
         // Designated initialisers: options that are not named here keep the defaults of the
         // verb's option struct.
         kit::jump(p, 10, {.height = 80, .arms = 100, .legs = 14});
         return p;
       }},
      {"hop",
       "hop(rabbit, {4, 18})",
       {1, 4, 8, 18, 22},
       [&] {
         kit::Performer p = of("rabbit");
         kit::hop(p, {4, 18}, {.height = 40});
         return p;
       }},
      {"dance",
       "dance(boy, 2, 40, {arms 100})",
       {1, 8, 16, 26, 41},
       [&] {
         kit::Performer p = of("boy");
         kit::dance(p, 2, 40, {.arms = 100});
         return p;
       }},
      {"lady",
       "wave(maid, 4), drawLady: a milkmaid",
       {1, 4, 12, 22, 36},
       [&] {
         // The milkmaid is a rig drawn just above and not a character known by name, so her
         // performer is built from the rig's parts instead of through `of`.
         kit::Performer p(kit::partsOf(maid));
         kit::wave(p, 4);
         return p;
       }},
      {"drum",
       "drum(teddy, {6, 12, 18, 24})",
       {1, 6, 9, 12, 28},
       [&] {
         kit::Performer p = of("teddy");
         kit::drum(p, {6, 12, 18, 24});
         return p;
       }},
      {"tumble",
       "tumble(snowman, 10)",
       {1, 7, 10, 16, 29},
       [&] {
         kit::Performer p = of("snowman");
         kit::tumble(p, 10);
         return p;
       }},
      {"bark",
       "bark(dog, {8, 20}, voice)",
       {1, 6, 8, 20, 27},
       [&] {
         kit::Performer p = of("dog");
         kit::bark(p, {8, 20}, voice("dog"));
         return p;
       }},
      {"meow",
       "meow(cat, {8}, voice)",
       {1, 5, 8, 12, 21},
       [&] {
         kit::Performer p = of("cat");
         kit::meow(p, {8}, voice("cat"));
         return p;
       }},
      {"squeak",
       "squeak(rat, {8}, voice)",
       {1, 5, 8, 12, 23},
       [&] {
         kit::Performer p = of("rat");
         kit::squeak(p, {8}, voice("rat"));
         return p;
       }},
      {"laugh",
       "laugh(santa, {8, 15, 22})",
       {1, 8, 15, 22, 33},
       [&] {
         kit::Performer p = of("santa");
         kit::laugh(p, {8, 15, 22}, voice("santa"));
         return p;
       }},
      {"sing",
       "sing(robin, {4, 12}, voice)",
       {1, 4, 8, 12, 24},
       [&] {
         kit::Performer p = of("robin");
         kit::sing(p, {4, 12}, voice("robin"));
         return p;
       }},
      {"toss",
       "toss(reindeer, 10, voice)",
       {1, 6, 10, 16, 27},
       [&] {
         kit::Performer p = of("reindeer");
         kit::toss(p, 10, voice("reindeer"));
         return p;
       }},
      {"shakeWithSnow",
       "shakeWithSnow(tree, 4, ...)",
       {1, 4, 10, 16, 28},
       [&] {
         kit::Performer p = kit::Performer::thing("tree_body");
         kit::shakeWithSnow(p, 4, {.from = kit::snowPoints({-92, -250, 184, 220}, 8)});
         return p;
       }},
      {"sparkle",
       "sparkle(tree, 4, spots)",
       {1, 6, 10, 14, 21},
       [&] {
         kit::Performer p = of("tree");
         kit::sparkle(p, 4, {{-50, -90}, {40, -150}, {-20, -200}, {60, -60}});
         return p;
       }},
      {"cloud",
       "cloud(cloud, 4)",
       {1, 4, 10, 16, 29},
       [&] {
         kit::Performer p = of("cloud");
         kit::cloud(p, 4);
         return p;
       }},
      {"houseLight",
       "houseLight(house, 2, 30)",
       {1, 2, 8, 20, 31},
       [&] {
         kit::Performer p = kit::Performer::thing("house_dark");
         // The row's outer frames, 1 and 31, lie just outside the 2 and 30 passed here.
         kit::houseLight(p, 2, 30);
         return p;
       }},
      {"ring",
       "ring(bell, 3)",
       {1, 4, 8, 14, 34},
       [&] {
         kit::Performer p = of("bell");
         kit::ring(p, 3);
         return p;
       }},
  };
  std::vector<VerbSample> out;
  kit::ClipBuilder root(1);
  for (const Sample& s : samples) {
    const std::string name = "sample_" + s.verb;
    // The lambda runs here, once a row, and its performer is built into a clip straight away.
    movie.clip(name, s.act().build(), kit::Origin::joint);
    out.push_back({name, s.call, s.frames});
  }
  // The root shows the first sample alone; the other clips are reached by their own names. `front`
  // needs a table with at least one row.
  root.part(out.front().clip, "sample");
  // Carries the same name that was given when the movie was opened above.
  movie.clip("VerbSamples", root, kit::Origin::joint);
  return out;
}

}  // namespace hh::movies
