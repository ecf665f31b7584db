// The lyric line can be read over every scene of every song the app plays: each song runs from
// the selection screen to its end on the generated packs, and halfway through every sung line's
// wipe the display is drawn in both colour schemes (a black line wiped to white and a white
// line wiped to black). In every frame the wiped and the not yet wiped letters each reach a
// contrast of at least 4.5:1 against the ring of pixels directly around them.
//
// The songs are the app's own rows and the scenes are whatever frames their movies show, so a
// song joins the check as soon as it is added to the app.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>

#include "app/song_rows.h"
#include "tests/app/app_shell.h"
#include "tests/app/lyric_contrast.h"
#include "tests/shell/shell_run.h"

namespace hh::test {
namespace {

constexpr double kLeast = 4.5;

// ---- The measure itself, on frames made by hand ----

// A 40 × 12 letter bar at (20, 10) on a 80 × 32 frame: `letters` inside it, `outline` in a
// band of `outlineWidth` pixels around it, `scene` elsewhere.
struct Fixture {
  Pixels frame, letters;
};

Fixture bar(Rgba letters, Rgba outline, int outlineWidth, Rgba scene) {
  Fixture f;
  f.frame = {80, 32, {}};
  f.letters = {80, 32, {}};
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 80; ++x) {
      bool inBar = x >= 20 && x < 60 && y >= 10 && y < 22;
      bool inBand = x >= 20 - outlineWidth && x < 60 + outlineWidth && y >= 10 - outlineWidth &&
                    y < 22 + outlineWidth;
      f.frame.at.push_back(inBar ? letters : inBand ? outline : scene);
      f.letters.at.push_back(inBar ? 0x000000ff : 0);
    }
  }
  return f;
}

TEST(LyricContrastMeasure, LettersAgainstTheirRing) {
  const Rgba black = 0x000000ff, white = 0xffffffff, snow = 0xf2f6faff, carpet = 0xb03028ff;
  struct Case {
    const char* what;
    Rgba letters, outline;
    int outlineWidth;
    Rgba scene;
    double ratio;  // expected, both parts
  } cases[] = {
      {"black on white", black, 0, 0, white, 21},
      {"white on snow", white, 0, 0, snow, contrastRatio(1, relativeLuminance(snow))},
      {"black on a red carpet", black, 0, 0, carpet, contrastRatio(0, relativeLuminance(carpet))},
      {"white on snow in a black outline", white, black, 3, snow, 21},
      // Thinner than the ring: the snow beyond it is part of what surrounds the letters.
      {"white on snow in a 1 px outline", white, black, 1, snow,
       contrastRatio(1, relativeLuminance(snow))},
  };
  for (const Case& c : cases) {
    Fixture f = bar(c.letters, c.outline, c.outlineWidth, c.scene);
    LineContrast m = measureLine(f.frame, f.letters, 40, 2);
    EXPECT_NEAR(m.wiped.ratio, c.ratio, 1e-6) << c.what;
    EXPECT_NEAR(m.ahead.ratio, c.ratio, 1e-6) << c.what;
    EXPECT_GT(m.wiped.letterPixels, 100) << c.what;
    EXPECT_GT(m.ahead.ringPixels, 50) << c.what;
  }
}

TEST(LyricContrastMeasure, TheWipesEdgeSplitsTheParts) {
  // Wiped (left) letters white on snow, the letters ahead black on snow.
  const Rgba snow = 0xf2f6faff;
  Fixture f = bar(0xffffffff, 0, 0, snow);
  for (int y = 10; y < 22; ++y)
    for (int x = 40; x < 60; ++x) f.frame.at[y * 80 + x] = 0x000000ff;
  LineContrast m = measureLine(f.frame, f.letters, 40, 2);
  EXPECT_LT(m.wiped.ratio, 1.2);
  EXPECT_GT(m.ahead.ratio, 18);
  // A wipe that has not started leaves nothing on its left.
  EXPECT_EQ(measureLine(f.frame, f.letters, 0, 2).wiped.letterPixels, 0);
}

// ---- Every song, every scene, both colour schemes ----

struct Display {
  int w, h;
};

struct SongCase {
  std::string key;  // the song's thumbnail
  Display display;
};

std::vector<SongCase> songCases() {
  // 16:10 (the usual test size), 16:9 and 4:3: the scenes are cropped differently on each.
  const Display displays[] = {{1280, 800}, {1920, 1080}, {1024, 768}};
  std::vector<SongCase> out;
  for (const auto& [key, song] : appSongs(HH_PACK_DIR)) {
    for (Display d : displays) out.push_back({key, d});
  }
  return out;
}

bool blank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

// The line's glyphs alone, where they are on the display: the base copy (as long as the whole
// line) drawn by itself with a see-through outline.
Pixels letterMask(const Container& root, TextField& base, Display d) {
  TextFormat shown = base.format;
  base.format.color = 0x000000ff;
  base.format.outlineColor = 0;
  Pixels p = drawnAlone(root, base, d.w, d.h);
  base.format = shown;
  return p;
}

struct Worst {
  double ratio = 1e9;
  std::string line;
};

class LyricContrast : public ::testing::TestWithParam<SongCase> {};

TEST_P(LyricContrast, EverySungLineStandsOutInEverySceneInBothSchemes) {
  const SongCase& c = GetParam();
  ShellRig rig(appShell(c.display.w, c.display.h));
  ASSERT_TRUE(startSong(rig, c.key));
  const std::string movie = rig.trace.all("load").back()["movie"];

  // Worst ratio by scene, scheme and part.
  std::map<std::string, Worst> worst;
  const int ring = std::max(2, static_cast<int>(std::lround(0.05 * 0.08 * c.display.h)));
  int sampled = 0;
  while (rig.waitFor("lyric", {}, 60)) {
    const Json line = rig.trace.all("lyric").back();
    const std::string text = line["text"];
    const double from = line["from"], to = line["to"];
    const double mid = (from + to) / 2;
    if (blank(text) || mid <= rig.loop.now()) continue;
    rig.run(mid - rig.loop.now());

    auto frames = rig.trace.all("frame", {{"movie", movie}});
    int scene = frames.empty() ? 1 : frames.back()["frame"].get<int>();
    auto baseClip = rig.root->findAs<Clip>("lyrics_movie2");
    auto wipeClip = rig.root->findAs<Clip>("lyrics_movie");
    auto base = baseClip ? baseClip->findAs<TextField>("lyrics_text") : nullptr;
    auto wiped = wipeClip ? wipeClip->findAs<TextField>("lyrics_highlight") : nullptr;
    ASSERT_TRUE(base && wiped && wipeClip->mask) << "no lyric line on the display for " << text;
    ASSERT_EQ(base->text(), text);
    double edge = wipeClip->mask->boundsIn(nullptr).right();

    ++sampled;
    for (int scheme = 0; scheme < 2; ++scheme) {
      // The scheme the song chose, then the other one.
      if (scheme == 1) std::swap(base->format, wiped->format);
      bool blackLine = relativeLuminance(base->format.color) < 0.5;
      LineContrast m = measureLine(screenshot(*rig.root, c.display.w, c.display.h),
                                   letterMask(*rig.root, *base, c.display), edge, ring);
      if (scheme == 1) std::swap(base->format, wiped->format);
      const char* schemeName =
          blackLine ? "black line wiped to white" : "white line wiped to black";
      for (auto [part, result] : {std::pair{"wiped", m.wiped}, std::pair{"ahead", m.ahead}}) {
        if (result.letterPixels < 50) continue;  // too little of the line on this side
        std::ostringstream key;
        key << "scene " << scene << ", " << schemeName << ", " << part;
        Worst& w = worst[key.str()];
        if (result.ratio < w.ratio) w = {result.ratio, text};
        EXPECT_GE(result.ratio, kLeast)
            << key.str() << ": \"" << text << "\" reaches " << result.ratio << ":1";
      }
    }
  }
  EXPECT_GT(sampled, 0) << "no sung line was shown";
  // What each scene reached at worst, for the record.
  for (const auto& [what, w] : worst)
    std::printf("%s: %.2f (\"%s\")\n", what.c_str(), w.ratio, w.line.c_str());
}

INSTANTIATE_TEST_SUITE_P(Songs, LyricContrast, ::testing::ValuesIn(songCases()),
                         [](const auto& info) {
                           return info.param.key + "_" + std::to_string(info.param.display.w) +
                                  "x" + std::to_string(info.param.display.h);
                         });

}  // namespace
}  // namespace hh::test
