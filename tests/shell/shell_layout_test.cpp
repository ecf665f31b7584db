// Where the home and selection screens put their elements, and the exit dialog, at several
// landscape display sizes. Each screen shows only its own elements, in the order added.
#include <gtest/gtest.h>

#include "tests/shell/shell_run.h"

namespace hh::test {
namespace {

struct Box {
  std::string name;
  double x, y, w, h;
};

struct Layout {
  int width, height;
  std::vector<Box> home, selection;
};

// Worked out by hand from the stand-ins' sizes (shell_assets.h) and the screens' rules.
const Layout layouts[] = {
    {1280,
     800,
     {{"homeBg", 0, 0, 1280, 800},
      {"homeLogo", 262, 40, 756, 280},  // 0.70 W is too tall: 0.35 H
      {"homeChar", 848, 320, 432, 480},
      {"homePlayBtn", 412, 336, 456, 304},
      {"homeTree", 25.6, 361.6, 422.4, 422.4}},  // 0.60 H is too wide: 0.33 W
     {{"selScrBg", 0, 0, 1280, 800},
      {"homeLogo", 320, 40, 640, 237.037},
      {"btnHelp", 10, 726, 64, 64},
      {"btnBack", 10, 10, 57.6, 48},
      {"btnKaraoke", 1080, 0, 200, 200},
      {"allMainThumbs", 64, 237.037, 1152, 480}}},  // 0.65 H is too wide: 0.90 W
    {1920,
     1080,
     {{"homeBg", 0, -60, 1920, 1200},
      {"homeLogo", 449.7, 54, 1020.6, 378},
      {"homeChar", 1336.8, 432, 583.2, 648},
      {"homePlayBtn", 652.2, 453.6, 615.6, 410.4},
      {"homeTree", 38.4, 410.4, 648, 648}},
     {{"selScrBg", 0, -60, 1920, 1200},
      {"homeLogo", 522.6, 54, 874.8, 324},  // 0.50 W is too tall: 0.30 H
      {"btnHelp", 10, 974, 96, 96},
      {"btnBack", 10, 10, 77.76, 64.8},
      {"btnKaraoke", 1650, 0, 270, 270},
      {"allMainThumbs", 117.6, 324, 1684.8, 702}}},
    {2048,
     1536,
     {{"homeBg", -204.8, 0, 2457.6, 1536},  // cover fit's second step
      {"homeLogo", 307.2, 76.8, 1433.6, 530.963},
      {"homeChar", 1372.16, 785.067, 675.84, 750.933},
      {"homePlayBtn", 586.24, 645.12, 875.52, 583.68},
      {"homeTree", 40.96, 829.44, 675.84, 675.84}},
     {{"selScrBg", -204.8, 0, 2457.6, 1536},
      {"homeLogo", 512, 76.8, 1024, 379.259},
      {"btnHelp", 10, 1423.6, 102.4, 102.4},
      {"btnBack", 10, 10, 110.592, 92.16},
      {"btnKaraoke", 1664, 0, 384, 384},
      {"allMainThumbs", 102.4, 379.259, 1843.2, 768}}},
    {800,
     480,
     {{"homeBg", 0, -10, 800, 500},
      {"homeLogo", 173.2, 24, 453.6, 168},
      {"homeChar", 540.8, 192, 259.2, 288},
      {"homePlayBtn", 263.2, 201.6, 273.6, 182.4},
      {"homeTree", 16, 206.4, 264, 264}},
     {{"selScrBg", 0, -10, 800, 500},
      {"homeLogo", 205.6, 24, 388.8, 144},
      {"btnHelp", 10, 430, 40, 40},
      {"btnBack", 10, 10, 34.56, 28.8},
      {"btnKaraoke", 680, 0, 120, 120},
      {"allMainThumbs", 40, 144, 720, 300}}},
};

void expectScreen(const Container& root, const std::vector<Box>& expected,
                  const std::string& what) {
  ASSERT_EQ(root.numChildren(), static_cast<int>(expected.size())) << what;
  for (size_t i = 0; i < expected.size(); ++i) {
    const DisplayObject& o = *root.children()[i];
    const Box& b = expected[i];
    SCOPED_TRACE(what + " " + b.name);
    EXPECT_EQ(o.name, b.name);
    // Positions name the origin; sizes are the drawn size (the karaoke button is swinging).
    EXPECT_NEAR(o.x, b.x, 1e-3);
    EXPECT_NEAR(o.y, b.y, 1e-3);
    EXPECT_NEAR(o.width(), b.w, 1e-3);
    EXPECT_NEAR(o.height(), b.h, 1e-3);
  }
}

TEST(ShellLayout, ScreensAndDialogAtEachDisplaySize) {
  for (const Layout& l : layouts) {
    const std::string size = std::to_string(l.width) + "x" + std::to_string(l.height);
    ShellRig rig({.width = l.width, .height = l.height});
    ASSERT_TRUE(rig.waitFor("screen", {{"name", "home"}})) << size;
    expectScreen(*rig.root, l.home, size + " home");
    rig.tap("homePlayBtn");
    expectScreen(*rig.root, l.selection, size + " selection");

    rig.tap("allMainThumbs.thumb1");
    ASSERT_TRUE(rig.waitFor("load", {{"movie", "MerryChristmas"}})) << size;
    rig.run(0.5);
    rig.tap("songHomeBtn");
    const DisplayObject& dialog = *rig.root->children().back();
    EXPECT_EQ(dialog.name, "dialogbox");
    // Cover fit, centred (its origin is its centre).
    EXPECT_NEAR(dialog.x, l.width / 2.0, 1e-9) << size;
    EXPECT_NEAR(dialog.y, l.height / 2.0, 1e-9) << size;
    EXPECT_NEAR(dialog.width(), l.home[0].w, 1e-3) << size;
    EXPECT_NEAR(dialog.height(), l.home[0].h, 1e-3) << size;
  }
}

}  // namespace
}  // namespace hh::test
