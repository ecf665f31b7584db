// On every display shape from 16:9 to 4:3, what a child or a grown-up must see or tap on the
// app's screens is drawn whole on the display and in view: the buttons, the song cards, the
// logo, the gate's keys, the songs' home and menu buttons. Each is drawn alone to find its
// picture, which must lie inside the display (the karaoke switch through its whole swing and
// turn), and what is drawn over it must leave its picture in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "app/song_rows.h"
#include "platform/display/hit_test.h"
#include "platform/display/shape.h"
#include "tests/app/app_shell.h"
#include "tests/app/frame_pixels.h"

namespace hh::test {
namespace {

struct Display {
  int w, h;
};

constexpr int kMargin = 200;  // around the display, to see what is drawn off it
// A picture is its pixels at least half opaque; less than this share of them may be hidden.
constexpr int kOpaque = 128;
constexpr double kMayHide = 0.005;

// How much of the object's picture lies off the display, and how much of what lies on it is
// hidden by what is drawn over it; with the picture's size, all in pixels.
struct Seen {
  int drawn = 0, off = 0, hidden = 0;
};

Seen seen(ShellRig& rig, DisplayObject& obj, Display d) {
  Pixels alone = drawnAlone(*rig.root, obj, d.w, d.h, kMargin);
  Pixels over = drawnOver(*rig.root, obj, d.w, d.h);
  Seen s;
  for (int y = 0; y < alone.height; ++y) {
    for (int x = 0; x < alone.width; ++x) {
      if (static_cast<int>(alone.pixel(x, y) & 0xff) < kOpaque) continue;
      ++s.drawn;
      int dx = x - kMargin, dy = y - kMargin;
      if (dx < 0 || dy < 0 || dx >= d.w || dy >= d.h) {
        ++s.off;
      } else if (static_cast<int>(over.pixel(dx, dy) & 0xff) >= kOpaque) {
        ++s.hidden;
      }
    }
  }
  return s;
}

void expectInView(ShellRig& rig, DisplayObject& obj, Display d, const std::string& what) {
  Seen s = seen(rig, obj, d);
  ASSERT_GT(s.drawn, 0) << what << " draws nothing";
  EXPECT_EQ(s.off, 0) << what << ": " << s.off << " of its " << s.drawn
                      << " pixels are off the display";
  EXPECT_LE(s.hidden, kMayHide * s.drawn)
      << what << ": " << s.hidden << " of its " << s.drawn << " pixels are covered";
}

void expectNamedInView(ShellRig& rig, const std::vector<std::string>& names, Display d,
                       const std::string& screen) {
  for (const std::string& name : names) {
    DisplayPtr obj = findVisibleByName(*rig.root, name);
    ASSERT_TRUE(obj) << screen << ": nothing visible named " << name;
    expectInView(rig, *obj, d, screen + ": " + name);
  }
}

class ScreenSafeArea : public ::testing::TestWithParam<Display> {};

TEST_P(ScreenSafeArea, MenusHelpAndGateShowWhatTheyOffer) {
  const Display d = GetParam();
  ShellRig rig(appShell(d.w, d.h));
  ASSERT_TRUE(rig.waitFor("screen", {{"name", "home"}}, 20));
  rig.run(1);
  expectNamedInView(rig, {"homePlayBtn", "homeLogo"}, d, "home");

  rig.tap("homePlayBtn");
  rig.run(1);
  expectNamedInView(rig,
                    {"homeLogo", "btnBack", "btnHelp", "allMainThumbs.thumb1",
                     "allMainThumbs.thumb2", "allMainThumbs.thumb3"},
                    d, "selection");
  // The karaoke switch, at both ends of its swing and on every frame of its turn.
  auto karaoke = std::dynamic_pointer_cast<Clip>(findVisibleByName(*rig.root, "btnKaraoke"));
  ASSERT_TRUE(karaoke);
  const double rotation = karaoke->rotation;
  for (double angle : {-10.0, 0.0, 10.0}) {
    for (int frame = 1; frame <= karaoke->totalFrames(); ++frame) {
      karaoke->rotation = angle;
      karaoke->gotoAndStop(frame);
      std::ostringstream what;
      what << "selection: btnKaraoke at " << angle << " degrees on frame " << frame;
      expectInView(rig, *karaoke, d, what.str());
    }
  }
  karaoke->rotation = rotation;
  karaoke->gotoAndStop(1);

  rig.tap("btnHelp");
  rig.run(1);
  std::vector<std::string> gate = {"btnexit", "questionTxt"};
  for (const char* digit :
       {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"}) {
    gate.push_back(std::string("parentalGate.parental_lock.") + digit);
  }
  expectNamedInView(rig, gate, d, "gate");

  rig.tap("parentalGate.parental_lock." + gateAnswer(rig.trace));
  rig.run(1);
  ASSERT_GE(rig.trace.find("screen", {{"name", "help"}}), 0);
  expectNamedInView(rig, {"btnHome", "btnCredits", "facebookBtn", "supportBtn"}, d, "help");
  rig.tap("btnCredits");
  rig.run(1);
  expectNamedInView(rig, {"cClose"}, d, "credits");
}

// The FAQ and the credits, at rest at their tops, run on below their windows; the text there
// fades into the paper, so the window's last rows are paper alone, not letters cut through.
bool plainRows(const Pixels& frame, const Rect& window, std::string& why) {
  const int bottom = static_cast<int>(window.bottom());
  for (int y = bottom - 3; y < bottom; ++y) {
    const Rgba paper = frame.pixel(static_cast<int>(window.x) + 4, y);
    for (int x = static_cast<int>(window.x) + 4; x < static_cast<int>(window.right()) - 4; ++x) {
      Rgba p = frame.pixel(x, y);
      for (int shift = 8; shift < 32; shift += 8) {
        if (std::abs(int((p >> shift) & 0xff) - int((paper >> shift) & 0xff)) > 6) {
          why = "row " + std::to_string(y) + " is not plain paper at x " + std::to_string(x);
          return false;
        }
      }
    }
  }
  return true;
}

// From the home screen through the gate to the help screen.
void openHelp(ShellRig& rig) {
  ASSERT_TRUE(rig.waitFor("screen", {{"name", "home"}}, 20));
  rig.tap("homePlayBtn");
  rig.run(1);
  rig.tap("btnHelp");
  rig.run(1);
  rig.tap("parentalGate.parental_lock." + gateAnswer(rig.trace));
  rig.run(1);
  ASSERT_GE(rig.trace.find("screen", {{"name", "help"}}), 0);
}

TEST_P(ScreenSafeArea, ScrollWindowsFadeTheirTextIntoThePaper) {
  const Display d = GetParam();
  ShellRig rig(appShell(d.w, d.h));
  openHelp(rig);
  for (const char* name : {"faqcontainer", "creditcontainer"}) {
    if (std::string(name) == "creditcontainer") {
      rig.tap("btnCredits");
      rig.run(1);
    }
    auto window = std::dynamic_pointer_cast<Container>(findVisibleByName(*rig.root, name));
    ASSERT_TRUE(window && !window->children().empty()) << name;
    std::string why;
    EXPECT_TRUE(plainRows(screenshot(*rig.root, d.w, d.h),
                          window->children().front()->boundsIn(nullptr), why))
        << name << ": " << why;
  }
}

// The credits run on below their window, which shows less of them the wider the display. On
// every shape from 16:9 to 4:3 the window, opened at the top, ends in body text, fading into
// the paper, and never cuts or fades a heading: each heading is whole above the fade or
// wholly below the window.
TEST(CreditsWindow, EndsInTheTextOfASectionOnEveryDisplayShape) {
  const Display displays[] = {{1280, 720}, {1280, 800}, {1200, 800}, {1024, 768}, {2048, 1536}};
  for (Display d : displays) {
    SCOPED_TRACE(std::to_string(d.w) + "x" + std::to_string(d.h));
    ShellRig rig(appShell(d.w, d.h));
    openHelp(rig);
    rig.tap("btnCredits");
    rig.run(1);
    auto window =
        std::dynamic_pointer_cast<Container>(findVisibleByName(*rig.root, "creditcontainer"));
    ASSERT_TRUE(window && window->children().size() >= 3);
    const Rect shown = window->children().front()->boundsIn(nullptr);
    const double fadeTop = window->children().back()->boundsIn(nullptr).y;
    ASSERT_LT(fadeTop, shown.bottom());
    auto content = std::dynamic_pointer_cast<Container>(window->children()[1]);
    ASSERT_TRUE(content);

    // The body is the size most lines have; headings are larger.
    std::vector<std::shared_ptr<TextField>> lines;
    std::map<double, int> sizes;
    for (const DisplayPtr& child : content->children()) {
      if (auto line = std::dynamic_pointer_cast<TextField>(child)) {
        lines.push_back(line);
        ++sizes[line->format.size];
      }
    }
    ASSERT_GT(lines.size(), 10u);
    const double body = std::max_element(sizes.begin(), sizes.end(), [](auto& a, auto& b) {
                          return a.second < b.second;
                        })->first;
    int bodyAtTheEdge = 0;
    for (const auto& line : lines) {
      const Rect r = line->boundsIn(nullptr);
      const bool atTheEdge = r.bottom() > fadeTop && r.y < shown.bottom();
      if (!atTheEdge) continue;
      if (line->format.size > body) {
        ADD_FAILURE() << "the heading \"" << line->text() << "\" (y " << r.y << " to " << r.bottom()
                      << ") meets the window's fading lower edge (" << fadeTop << " to "
                      << shown.bottom() << ")";
      } else {
        ++bodyAtTheEdge;
      }
    }
    EXPECT_GT(bodyAtTheEdge, 0) << "no text fades at the window's edge to show there is more";
  }
}

// Each song's home button while it plays, the exit dialog's two buttons, and the end screen's
// menu button.
TEST_P(ScreenSafeArea, SongsShowTheirButtons) {
  const Display d = GetParam();
  for (const auto& [key, entry] : appSongs(HH_PACK_DIR)) {
    SCOPED_TRACE(key);
    ShellOptions options = appShell(d.w, d.h);
    SongPlayer player;
    auto songs = options.songs;
    options.songs = [&player, songs](SongTable& table) {
      songs(table);
      for (auto& [k, e] : table) {
        e.create = [&player, create = e.create](PlatformContext& ctx) {
          player = create(ctx);
          return player;
        };
      }
    };
    ShellRig rig(options);
    ASSERT_TRUE(startSong(rig, key));
    rig.run(2);
    ASSERT_TRUE(player.homeButton && player.homeButton());
    expectInView(rig, *player.homeButton(), d, key + ": the home button");
    rig.tap(player.homeButton()->name);
    rig.run(0.5);
    expectNamedInView(rig, {"btndialogyes", "btndialogno"}, d, key + ": the exit dialog");
    rig.tap("btndialogno");
    rig.run(0.5);
    for (int i = 0; i < 400 && !player.songFinished(); ++i) rig.run(1);
    ASSERT_TRUE(player.songFinished());
    rig.run(2);
    ASSERT_TRUE(player.menuButton && player.menuButton());
    expectInView(rig, *player.menuButton(), d, key + ": the end screen's menu button");
    player = {};
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, ScreenSafeArea,
                         ::testing::Values(Display{1280, 720}, Display{1280, 800},
                                           Display{1024, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace hh::test
