// The Jingle Bells scene movie as its player uses it: each scene clip spans the picture's width
// where the player fits it, the sleighs and the skater have their origins where the player
// moves and turns them, the clips the player holds at stop frames show a new look at each, and
// the sleighs that drive in stand where the player stops them. (The structure check covers the
// names, frame counts and trigger frames.)
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "playback/scene_file/scene_file.h"
#include "tests/tools/assetgen/clip_probe.h"
#include "tests/tools/assetgen/generated.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/scene_kit/scene_root.h"

namespace hh::movies {
namespace {

using test::shown;

const kit::PackBuilder& jingle() {
  return *test::generatedPacks().movies().at("jingleBells");
}

const ClipDef& clipOf(const kit::PackBuilder& movie, const std::string& symbol) {
  const SymbolDef* def = movie.find(symbol);
  EXPECT_TRUE(def && def->kind == SymbolDef::Kind::clip) << symbol;
  static const ClipDef none;
  return def ? def->clip : none;
}

// The player fits every scene clip to the display width by its drawn width: each must draw
// exactly the picture's 1280 units, from the picture's left edge, or the whole scene is
// scaled wrong.
TEST(SceneMovies, EverySceneSpansThePictureWidthWhereThePlayerFitsIt) {
  for (const auto& [name, file] : readSceneFiles(test::sourceDir() + "/assets/scenes")) {
    const kit::PackBuilder& movie = *test::generatedPacks().movies().at(name);
    std::vector<std::pair<std::string, ScenePlace>> clips;
    for (const SceneData& s : file.scenes) clips.push_back({s.clip, s.place});
    if (file.endPicture) clips.push_back({file.endPicture->clip, file.endPicture->place});
    for (const auto& [clip, place] : clips) {
      SCOPED_TRACE(name + ": " + clip);
      const Rect b = drawnBounds(movie, clip);
      EXPECT_NEAR(b.x, SceneSpace{registrationOf(place)}.at(0, 0).x, 1);
      EXPECT_NEAR(b.w, kSceneW, 1);
    }
  }
}

// Scene 1: the player starts the sleigh at x = −(its width), y = 10: what it draws begins at
// its origin, so that it starts just out of sight and its top is at 10.
TEST(JingleBellsMovie, TheHillSleighDrawsFromItsOrigin) {
  const Rect b = drawnBounds(jingle(), "jb_sc1_sleigh");
  EXPECT_NEAR(b.x, 0, 1e-6);
  EXPECT_NEAR(b.y, 0, 1e-6);
}

// Scene 3: the running sleigh's tween goes from W + w1 to −w1, the falling one's from
// W + w2 − 50 to −w2, over the same ten seconds. The falling one is 25 wider, its picture 25
// in from its origin, so that wherever the tweens have got to, the one shows where the other was.
TEST(JingleBellsMovie, TheFallingSleighStaysOverTheRunningOne) {
  const Rect running = drawnBounds(jingle(), "jb_sc3_running");
  const Rect falling = drawnBounds(jingle(), "hotspot_jingleSc3Sleigh2");
  EXPECT_NEAR(running.x, 0, 1e-6);
  EXPECT_NEAR(falling.x, 0, 1e-6);
  const double w1 = running.w, w2 = falling.w, pad = 25;
  EXPECT_NEAR(w2, w1 + pad, 1e-6);
  const ClipDef& scene = clipOf(jingle(), "jingleSc3");
  auto one = shown(scene, "jingleSc3Sleigh1", 1), two = shown(scene, "jingleSc3Sleigh2", 1);
  ASSERT_TRUE(one && two);
  EXPECT_NEAR(one->at.x, two->at.x + pad, 1e-6);
  EXPECT_NEAR(one->at.y, two->at.y, 1e-6);
  for (double W : {1280.0, 1920.0, 1024.0}) {
    for (double u : {0.0, 0.3, 1.0}) {
      const double x1 = (W + w1) * (1 - u) - w1 * u, x2 = (W + w2 - 50) * (1 - u) - w2 * u;
      EXPECT_NEAR(x1, x2 + pad, 1e-6) << "W " << W << " at " << u;
    }
  }
}

// Scene 4: the player mirrors the skater and the sleigh at the ends of their tracks by
// negating their horizontal scale: each turns about its middle, on the spot.
TEST(JingleBellsMovie, TheSkaterAndTheSleighTurnOnTheSpot) {
  for (const char* symbol : {"jb_sc4_sleigh", "hotspot_jingleSc4Boy"}) {
    SCOPED_TRACE(symbol);
    const Rect b = drawnBounds(jingle(), symbol);
    EXPECT_NEAR(b.x + b.w / 2, 0, b.w * 0.08);
  }
}

// Scenes 6 and 7: the player holds the balloon's colour clip at frames 1, 4, 7, 10 and 13 and
// the saucer's lights at 1, 6, 11, 16, 21 and 26; each tap must bring a new look.
TEST(JingleBellsMovie, EveryStopShowsANewLook) {
  const struct {
    const char* clip;
    std::vector<int> stops;
  } cases[] = {{"hotspot_ballonColor", {1, 4, 7, 10, 13}},
               {"hotspot_jingleSc7Lights", {1, 6, 11, 16, 21, 26}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip);
    const ClipDef& clip = clipOf(jingle(), c.clip);
    std::set<std::string> looks;
    for (int f : c.stops) {
      auto s = shown(clip, "body", f);
      ASSERT_TRUE(s) << "frame " << f;
      looks.insert(s->symbol);
    }
    EXPECT_EQ(looks.size(), c.stops.size());
    // Round the last stop, the clip comes back to the first look on its frame 1.
    EXPECT_EQ(shown(clip, "body", clip.totalFrames)->symbol, shown(clip, "body", 1)->symbol);
  }
}

// Scenes 2 and 8: Santa's sleigh drives in by itself and the player stops it at frame 35 (27);
// there it stands in its place, unmoved, and on frame 1, where it starts again, it is hidden
// (and drawn nowhere, so the scene's width is measured without it).
TEST(JingleBellsMovie, ArrivingSleighsStandWhereThePlayerStopsThem) {
  const struct {
    const char* clip;
    int stop;
  } cases[] = {{"hotspot_jingleSc2Sleigh", 35}, {"hotspot_jingleSc8SantaHorse", 27}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip);
    const ClipDef& clip = clipOf(jingle(), c.clip);
    auto first = shown(clip, "body", 1), stopped = shown(clip, "body", c.stop);
    ASSERT_TRUE(first && stopped);
    EXPECT_FALSE(first->at.visible);
    EXPECT_TRUE(stopped->at.visible);
    EXPECT_NEAR(stopped->at.x, 0, 1e-6);
    EXPECT_NEAR(stopped->at.y, 0, 1e-6);
    EXPECT_NEAR(stopped->at.rotation, 0, 1e-6);
  }
  // At 35 the arriving sleigh looks as the standing one the player shows in its place.
  EXPECT_EQ(shown(clipOf(jingle(), "hotspot_jingleSc2Sleigh"), "body", 35)->symbol,
            "jb_sc2_ride_stand");
}

}  // namespace
}  // namespace hh::movies
