// The Twelve Days scene movie as the player sizes and places it: every scene is drawn 1280 x 960
// from its top-left, so that moving the root by the scene file's divisors shows the window the
// art was drawn for, and the overlay characters of days 9 to 11, lined up by their own widths
// as the player lines them up (movies/twelve_days/overlays.h), stand inside the display and clear
// of the lyric line on every display shape from 16:9 to 4:3.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playback/scene_file/scene_file.h"
#include "tests/tools/assetgen/generated.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/twelve_days/overlays.h"

namespace hh {
namespace {

const kit::PackBuilder& movie() {
  return *test::generatedPacks().movies().at("12DOCscenes");
}

const movies::DayData& days() {
  static const SceneFile file =
      readSceneFile(test::sourceDir() + "/assets/scenes/twelve_days.json");
  static const movies::DayData data(file);
  return data;
}

TEST(TwelveDaysMovie, EverySceneIsDrawnFromItsTopLeftAtTheSameSize) {
  for (int day = 1; day <= 12; ++day) {
    SCOPED_TRACE(day);
    const Rect b = movies::drawnBoundsOn(movie(), "TDOC_Scene" + std::to_string(day), 1);
    EXPECT_NEAR(b.x, 0, 0.5);
    EXPECT_NEAR(b.y, 0, 0.5);
    EXPECT_NEAR(b.w, 1280, 0.5);
    EXPECT_NEAR(b.h, 960, 0.5);
  }
}

TEST(TwelveDaysMovie, OverlayCharactersStandClearOfTheLyricLineOnEveryDisplay) {
  const struct {
    double W, H;
  } displays[] = {{1280, 720}, {1920, 1080}, {1280, 800}, {2560, 1600}, {1024, 768}, {800, 480}};
  for (int day : {9, 10, 11}) {
    for (const auto& [W, H] : displays) {
      SCOPED_TRACE("day " + std::to_string(day) + " at " + std::to_string(int(W)) + "x" +
                   std::to_string(int(H)));
      const std::vector<movies::Standing> all =
          movies::tdoc::overlaysOf(movie(), days(), day, W, H);
      ASSERT_EQ(all.size(), std::size_t(day));
      for (std::size_t i = 0; i < all.size(); ++i) {
        const movies::Standing& c = all[i];
        SCOPED_TRACE(c.symbol + " #" + std::to_string(i));
        const Rect b = movies::drawnBoundsOn(movie(), c.symbol, 1);
        ASSERT_FALSE(b.empty);
        EXPECT_NEAR(b.x, 0, 4) << "drawn from its origin";
        EXPECT_NEAR(b.y, 0, 4) << "drawn from its origin";
        const double h = b.h * c.width / b.w, left = c.mirrored ? c.at.x - c.width : c.at.x;
        EXPECT_LE(c.at.y + h, 0.925 * H) << "reaches the lyric line";
        EXPECT_GE(c.at.y, 0);
        EXPECT_GE(left, -0.01 * W);
        EXPECT_LE(left + c.width, 1.01 * W);
      }
    }
  }
}

}  // namespace
}  // namespace hh
