// The karaoke lyric line on a virtual clock: which lines show, when their wipes run, how the
// line is laid out, and what removing and replaying a run do.
#include <gtest/gtest.h>

#include <cmath>

#include "playback/christmas_lyrics_class.h"
#include "tests/playback/playback_rig.h"

namespace hh::test {
namespace {

constexpr Rgba kBlack = 0x000000ff, kWhite = 0xffffffff;

// A cue table over the cases of the wipe timing; times in recording seconds.
const std::vector<LyricCue> kCues = {
    {0, "Zero", 0.3, 0.9},           // the first tick comes 100 ms into its bucket
    {3, "Own", 1.62, 2.4},           // start inside its own bucket
    {6, "Early", 3.6, 4.4},          // start in the bucket after: the wipe begins 0.5 s before it
    {9, "Late", 4.3, 5.0},           // start in the bucket before: 0.5 s after it
    {13, "Two away", 5.7, 6.2},      // start two buckets before: 1.0 s after it
    {16, "", 8.05, 8.3},             // a blank line with a wipe of its own
    {18, " ", 9.0, 9.0},             // a zero-length wipe: done at once, reapplied by later ticks
    {20, "Blocker", 10.0, 10.85},    // runs 350 ms into the next bucket...
    {21, "Late tick", 10.55, 11.4},  // ...so this shows 400 ms into it, part-way
    {24, "Long", 12.0, 13.6},        // outlasts the whole next bucket...
    {25, "Skipped", 12.6, 13.0},     // ...so this is never shown
    {28, "After", 14.1, 14.5},
};

struct Shown {
  std::string text;
  int bucket;
  double from, to;  // loop seconds, the run starting at 0
};

const std::vector<Shown> kShown = {
    {"Zero", 0, 0.3, 0.9},    {"Own", 3, 1.62, 2.4},        {"Early", 6, 3.1, 3.9},
    {"Late", 9, 4.8, 5.5},    {"Two away", 13, 6.7, 7.2},   {"", 16, 8.05, 8.3},
    {" ", 18, 9.0, 9.0},      {"Blocker", 20, 10.0, 10.85}, {"Late tick", 21, 10.55, 11.4},
    {"Long", 24, 12.0, 13.6}, {"After", 28, 14.1, 14.5},
};

struct LyricRig : PlaybackRig {
  LyricRig() : lyrics(ctx, metrics, {{"thumb1", kCues}, {"thumb3", kCues}}) {}

  // The wipe's edge: the mask's right edge, in display pixels.
  double maskEdge() const { return lyrics.mc->x + lyrics.mc->width(); }
  double lineLeft() const { return lyrics.lyrics_movie->x; }
  double lineRight() const { return lyrics.lyrics_movie->x + lyrics.lyrics_movie->width(); }

  ChristmasLyricsClass lyrics;
};

TEST(LyricLine, EveryCueShowsOnceWithItsWipeTimedFromItsBucket) {
  LyricRig rig;
  rig.lyrics.add_lyrics("thumb1", "off");
  rig.runTo(16);

  auto shown = rig.events("lyric");
  ASSERT_EQ(shown.size(), kShown.size());
  for (std::size_t i = 0; i < kShown.size(); ++i) {
    SCOPED_TRACE(kShown[i].text);
    EXPECT_EQ(shown[i]["text"], kShown[i].text);
    EXPECT_EQ(shown[i]["bucket"], kShown[i].bucket);
    EXPECT_NEAR(shown[i]["from"].get<double>(), kShown[i].from, 1e-6);
    EXPECT_NEAR(shown[i]["to"].get<double>(), kShown[i].to, 1e-6);
  }
}

TEST(LyricLine, ALateTickStartsTheWipePartWayAndItStillEndsOnTime) {
  LyricRig rig;
  rig.lyrics.add_lyrics("thumb1", "off");
  rig.runTo(10.8);
  EXPECT_EQ(rig.lyrics.lyrics_text->text(), "Blocker");  // bucket 21's ticks so far were blocked
  rig.runTo(10.9);
  ASSERT_EQ(rig.lyrics.lyrics_text->text(), "Late tick");
  EXPECT_NEAR(rig.lyrics.delay_time, 0.05 - 0.4, 1e-9);
  // Shown 0.35 s into a 0.85 s wipe.
  double part = (10.9 - 10.55) / 0.85;
  EXPECT_NEAR(rig.maskEdge(), rig.lineLeft() + part * (rig.lineRight() - rig.lineLeft()), 1e-6);
  rig.runTo(11.4);
  EXPECT_NEAR(rig.maskEdge(), rig.lineRight(), 1e-6);
  EXPECT_FALSE(rig.lyrics.already_here);
}

TEST(LyricLine, ACueWhoseBucketPassesDuringAWipeIsNeverShown) {
  LyricRig rig;
  rig.lyrics.add_lyrics("thumb1", "off");
  rig.runTo(12.95);  // the end of bucket 25
  EXPECT_EQ(rig.lyrics.lyrics_text->text(), "Long");
  EXPECT_TRUE(rig.lyrics.already_here);
  rig.runTo(13.9);
  EXPECT_EQ(rig.lyrics.lyrics_text->text(), "Long");  // stays until the next cue
  rig.runTo(14.05);
  EXPECT_EQ(rig.lyrics.lyrics_text->text(), "After");
}

TEST(LyricLine, TheLineSitsCentredOnTheBottomEdgeOnTopWithTheMaskJustLeftOfIt) {
  LyricRig rig;
  rig.root->addChild(std::make_shared<FilledRect>(1280, 800, 0x00ff00ff));  // something below
  rig.lyrics.add_lyrics("thumb1", "off");
  rig.runTo(0.1);  // "Zero" shows; its wipe waits 0.2 s
  auto& l = rig.lyrics;
  for (Clip* line : {l.lyrics_movie2.get(), l.lyrics_movie.get()}) {
    EXPECT_NEAR(line->height(), 0.08 * 800, 1e-9);
    EXPECT_DOUBLE_EQ(line->scaleX, line->scaleY);
    EXPECT_NEAR(line->x + line->width() / 2, 640, 1e-9);
    EXPECT_NEAR(line->y + line->height(), 800, 1e-9);
  }
  const auto& kids = rig.root->children();
  ASSERT_EQ(kids.size(), 4u);
  EXPECT_EQ(kids[1], l.lyrics_movie2);
  EXPECT_EQ(kids[2], l.lyrics_movie);
  EXPECT_EQ(kids[3], l.mc);
  EXPECT_EQ(l.lyrics_movie->mask, l.mc);
  EXPECT_NEAR(l.mc->height(), 0.08 * 800, 1e-9);
  EXPECT_NEAR(rig.maskEdge(), rig.lineLeft(), 1e-9);
  EXPECT_NEAR(l.mc->y, l.lyrics_movie->y, 1e-9);
  EXPECT_EQ(l.lyrics_text->format.color, kBlack);
  EXPECT_EQ(l.lyrics_highlight->format.color, kWhite);
  // Each copy is outlined in the other's colour, so both stand out from any scene.
  EXPECT_GT(l.lyrics_text->format.outline, 0);
  EXPECT_EQ(l.lyrics_text->format.outlineColor, kWhite);
  EXPECT_EQ(l.lyrics_highlight->format.outlineColor, kBlack);
  EXPECT_TRUE(l.lyrics_text->format.bold);
  EXPECT_EQ(l.lyrics_text->format.font, "Font1");
}

TEST(LyricLine, SwappedFormatsColourOnlyTheNextLine) {
  LyricRig rig;
  auto& l = rig.lyrics;
  l.add_lyrics("thumb1", "off");
  rig.runTo(1.7);  // "Own" is being wiped
  l.setDefaultFormats(l.format2, l.format1);
  rig.runTo(2.0);
  EXPECT_EQ(l.lyrics_text->format.color, kBlack);
  EXPECT_EQ(l.lyrics_highlight->format.color, kWhite);
  rig.runTo(3.0);  // "Early"
  ASSERT_EQ(l.lyrics_text->text(), "Early");
  EXPECT_EQ(l.lyrics_text->format.color, kWhite);
  EXPECT_EQ(l.lyrics_highlight->format.color, kBlack);
  EXPECT_EQ(l.lyrics_text->format.outlineColor, kBlack);  // the contours swap with the colours
  EXPECT_EQ(l.lyrics_highlight->format.outlineColor, kWhite);
}

TEST(LyricLine, RemovingBeforeAnyLineOnlyStopsTheTickAndASecondRemovalDoesNothing) {
  LyricRig rig;
  rig.lyrics.removelyric();  // no run yet
  rig.lyrics.add_lyrics("thumb1", "off");
  rig.runTo(0.05);
  rig.lyrics.removelyric();
  EXPECT_EQ(rig.loop.timerCount(), 0u);
  EXPECT_EQ(rig.root->numChildren(), 0);
  rig.lyrics.removelyric();
  rig.runTo(4);
  EXPECT_TRUE(rig.events("lyric").empty());
  EXPECT_TRUE(std::isnan(rig.lyrics.lyrics_position));
  EXPECT_TRUE(rig.events("stop").empty());  // the recording plays on
}

TEST(LyricLine, RemovingMidWipeTakesTheLineAwayAndTheWipeStillReleasesTheLock) {
  LyricRig rig;
  rig.lyrics.add_lyrics("thumb1", "off");
  rig.runTo(1.8);
  ASSERT_TRUE(rig.lyrics.lineShown());
  rig.lyrics.removelyric();
  EXPECT_FALSE(rig.lyrics.lineShown());
  EXPECT_EQ(rig.root->numChildren(), 0);
  EXPECT_TRUE(rig.lyrics.already_here);
  rig.runTo(2.5);
  EXPECT_FALSE(rig.lyrics.already_here);
  EXPECT_EQ(rig.events("lyric").size(), 2u);
}

TEST(LyricLine, AReplayRestartsTheRecordingAndTheLinesFromTheStart) {
  LyricRig rig;
  auto& l = rig.lyrics;
  l.add_lyrics("thumb1", "off");
  rig.runTo(2.6);
  l.removelyric();
  rig.runTo(3.0);
  l.add_lyrics("thumb1", "off");
  EXPECT_EQ(rig.loop.timerCount(), 1u);
  EXPECT_EQ(l.lyrics_position, 5);  // the last run's value until the first tick
  rig.runTo(3.0 + 2.6);

  auto sounds = rig.events("sound");
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_NE(sounds[0]["ch"], sounds[1]["ch"]);
  auto shown = rig.events("lyric");
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[2]["text"], "Zero");
  EXPECT_NEAR(shown[2]["from"].get<double>(), 3.3, 1e-6);
  EXPECT_NEAR(shown[3]["from"].get<double>(), 3.0 + 1.62, 1e-6);
  // The line is whole again: both copies back in their clips, on the display.
  EXPECT_TRUE(l.lineShown());
  EXPECT_EQ(l.lyrics_text->parent(), l.lyrics_movie2.get());
  EXPECT_EQ(l.lyrics_highlight->parent(), l.lyrics_movie.get());
  EXPECT_GT(l.lyrics_movie->height(), 0);
}

TEST(LyricLine, TheSongKeyAndKaraokeFlagChooseTheRecording) {
  struct Case {
    std::string key, karaoke, asset;  // asset "": nothing plays and nothing ticks
  };
  const Case cases[] = {
      {"thumb1", "off", "merry_christmas"},
      {"thumb1", "on", "merry_christmas_instrumental"},
      {"thumb3", "off", "JingleBellRhyme"},
      {"thumb3", "on", "JingleBellsInstrument"},
      {"thumb2", "off", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " " + c.karaoke);
    LyricRig rig;
    rig.lyrics.add_lyrics(c.key, c.karaoke);
    rig.runTo(0.35);
    auto sounds = rig.events("sound");
    if (c.asset.empty()) {
      EXPECT_TRUE(sounds.empty());
      EXPECT_EQ(rig.loop.timerCount(), 0u);
      continue;
    }
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]["asset"], c.asset);
    EXPECT_EQ(rig.lyrics.Kar, c.karaoke);
    // Both recordings of a song share its cues.
    ASSERT_EQ(rig.events("lyric").size(), 1u);
    EXPECT_EQ(rig.events("lyric")[0]["text"], "Zero");
  }
}

TEST(LyricLine, AddingLyricsAgainMidRunKeepsOneTick) {
  LyricRig rig;
  rig.lyrics.add_lyrics("thumb1", "off");
  rig.runTo(0.5);
  rig.lyrics.add_lyrics("thumb3", "on");
  EXPECT_EQ(rig.loop.timerCount(), 1u);
}

}  // namespace
}  // namespace hh::test
