// The menu, dialog and end-screen assets as the app builds them: the names, children, origins
// and stop frames that the shell and the song players rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/assets/symbol_space.h"
#include "platform/display/advance.h"
#include "platform/display/clip.h"
#include "tests/tools/assetgen/generated.h"

namespace hh {
namespace {

const SymbolSpace& space() {
  static SymbolSpace s;
  static const bool added = [] {
    std::string error;
    bool ok = s.addPack(test::generatedPacks().pack(), "", error);
    EXPECT_TRUE(ok) << error;
    return ok;
  }();
  (void)added;
  return s;
}

enum class At { topLeft, centre };

// Every asset other code creates by name. Clips, because code that asks for a clip by name gets
// an empty one for any other kind; origins as the app places them (top-left: at x, y with the
// art from there; centre: drawn around the point it is placed at).
struct Asset {
  const char* name;
  At origin;
};
const Asset kAssets[] = {{"displayBg", At::topLeft},
                         {"homeBg", At::topLeft},
                         {"homeChar", At::topLeft},
                         {"homePlayBtn", At::topLeft},
                         {"homeTree", At::topLeft},
                         {"selScrBg", At::topLeft},
                         {"btnHelp", At::topLeft},
                         {"btnBack", At::topLeft},
                         {"btnKaraoke", At::topLeft},
                         {"allMainThumbs", At::topLeft},
                         {"dialogbox", At::centre},
                         {"mask_mc", At::topLeft},
                         {"HomeBtn", At::topLeft},
                         {"replay", At::centre},
                         {"btn_Home", At::centre},
                         {"replayBtn", At::centre},
                         {"HomeButton", At::topLeft},
                         {"ReplayBtn", At::topLeft},
                         {"merryChristmasCover", At::topLeft},
                         {"jingleBellCover", At::centre},
                         {"BlackCover", At::topLeft}};

TEST(ScreenAssets, AreClipsOnTheirOrigins) {
  for (const Asset& a : kAssets) {
    SCOPED_TRACE(a.name);
    std::shared_ptr<Clip> clip = space().createClip(a.name);
    ASSERT_NE(clip, nullptr);
    Rect b = clip->localBounds();
    ASSERT_FALSE(b.empty);
    if (a.origin == At::topLeft) {
      // The app places these by x, y and sizes them by width and height.
      EXPECT_NEAR(b.x, 0, 8);
      EXPECT_NEAR(b.y, 0, 8);
    } else {
      EXPECT_LT(b.x, 0);
      EXPECT_GT(b.right(), 0);
      EXPECT_LT(b.y, 0);
      EXPECT_GT(b.bottom(), 0);
      EXPECT_NEAR(b.x + b.right(), 0, 0.1 * b.w);
      EXPECT_NEAR(b.y + b.bottom(), 0, 0.1 * b.h);
    }
  }
  // The logo is also made by plain name (a picture is fine).
  EXPECT_NE(space().create("homeLogo"), nullptr);
}

TEST(ScreenAssets, NamedChildrenOthersAddress) {
  struct Case {
    const char* asset;
    std::vector<std::string> children;
  };
  const Case cases[] = {{"allMainThumbs", {"thumb1", "thumb2", "thumb3"}},
                        {"dialogbox", {"mc_cover", "btndialogyes", "btndialogno"}},
                        {"replay", {"btnreplay", "btnhome"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asset);
    std::shared_ptr<Clip> clip = space().createClip(c.asset);
    ASSERT_NE(clip, nullptr);
    for (const std::string& child : c.children) {
      EXPECT_NE(clip->getChildByName(child), nullptr) << child;
    }
  }
  // The dialog's cover lies under everything else of it and surrounds the box.
  std::shared_ptr<Clip> dialog = space().createClip("dialogbox");
  ASSERT_GT(dialog->numChildren(), 1);
  EXPECT_EQ(dialog->children().front()->name, "mc_cover");
  Rect cover = dialog->getChildByName("mc_cover")->boundsIn(dialog.get());
  for (const char* button : {"btndialogyes", "btndialogno"}) {
    Rect b = dialog->getChildByName(button)->boundsIn(dialog.get());
    EXPECT_TRUE(cover.contains({b.x, b.y}) && cover.contains({b.right() - 1, b.bottom() - 1}))
        << button;
  }
}

TEST(ScreenAssets, SplashRunsPastTheFrameTheAppLeavesOn) {
  // The app leaves the splash when it shows frame 160: it must get there by playing.
  const SymbolDef* splash = test::generatedPacks().find("displayBg");
  ASSERT_NE(splash, nullptr);
  EXPECT_GE(splash->clip.totalFrames, 160);
  for (int stop : splash->clip.stopFrames) EXPECT_GE(stop, 160);
  std::shared_ptr<Clip> clip = space().createClip("displayBg");
  Container holder;
  holder.addChild(clip);
  for (int f = 1; f < 160; ++f) advanceTimelines(holder);
  EXPECT_EQ(clip->currentFrame(), 160);
}

TEST(ScreenAssets, KaraokeButtonRestsOnEachLookInTurn) {
  std::shared_ptr<Clip> button = space().createClip("btnKaraoke");
  ASSERT_NE(button, nullptr);
  Container holder;
  holder.addChild(button);
  auto settle = [&] {
    for (int f = 0; f < 3 * button->totalFrames() && button->isPlaying(); ++f) {
      advanceTimelines(holder);
    }
  };
  settle();
  // Each tap plays it once; it must come to rest on the other look, and back again.
  struct Step {
    const char* look;
    bool played;
  };
  const Step steps[] = {{"off", false}, {"on", true}, {"off", true}, {"on", true}};
  int restFrame = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.look) + (s.played ? " after a play" : " when made"));
    if (s.played) {
      button->play();
      settle();
    }
    EXPECT_FALSE(button->isPlaying());
    EXPECT_NE(button->getChildByName(s.look), nullptr);
    EXPECT_EQ(button->getChildByName(std::string(s.look) == "on" ? "off" : "on"), nullptr);
    EXPECT_NE(button->currentFrame(), restFrame);
    restFrame = button->currentFrame();
  }
  EXPECT_EQ(restFrame, 7);
}

}  // namespace
}  // namespace hh
