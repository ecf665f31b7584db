/*
 * Checks that a scene's window hook leaves the lyric line in the colours the next scene needs. The
 * loop first sets the opposite colours, so a hook with no effect fails, then calls the hook twice
 * and compares the text and wipe formats. No song runs; the player's own runner and lyrics object
 * serve all eight scenes in turn.
 */
#include <gtest/gtest.h>

#include "playback/scene.h"
#include "playback/scene_runner.h"
#include "tests/songs/merry_christmas/merry_tables.h"

namespace hh {
namespace {

// Compares these four fields only, so a difference elsewhere in the formats goes unseen.
bool same(const TextFormat& a, const TextFormat& b) {
  return a.font == b.font && a.size == b.size && a.bold == b.bold && a.color == b.color;
}

// asBefore marks a scene that must have no window hook bound.
enum class Line { black, white, asBefore };

TEST(MerryLyricColours, EachWindowSetsTheNextScenesColours) {
  test::MerryTables tables;
  ChristmasLyricsClass& lyrics = *tables.player->lyrics_ins_merrych;
  SceneRunner& runner = tables.player->runner;
  const std::vector<SceneDef>& scenes = tables.scenes();

  const Line kAfter[] = {Line::white, Line::black,    Line::white,    Line::black,
                         Line::white, Line::asBefore, Line::asBefore, Line::asBefore};
  ASSERT_EQ(scenes.size(), 8u);
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    SCOPED_TRACE(i + 1);
    // Start from the other colours, so a hook that does nothing shows.
    Line before = kAfter[i] == Line::white ? Line::black : Line::white;
    if (kAfter[i] == Line::asBefore) before = Line::white;
    if (before == Line::white)
      lyrics.setDefaultFormats(lyrics.format2, lyrics.format1);
    else
      lyrics.setDefaultFormats(lyrics.format1, lyrics.format2);
    ASSERT_EQ(static_cast<bool>(scenes[i].inWindow), kAfter[i] != Line::asBefore);
    if (scenes[i].inWindow) {
      Scene scene(runner, scenes[i], static_cast<int>(i) + 1);
      scenes[i].inWindow(scene);
      scenes[i].inWindow(scene);  // repeated in every pass of the window: no further change
    }
    // Scene 6 starts white and has no hook, so format2 text with a format1 wipe must remain.
    Line now = kAfter[i] == Line::asBefore ? before : kAfter[i];
    const TextFormat& text = now == Line::white ? lyrics.format2 : lyrics.format1;
    const TextFormat& wipe = now == Line::white ? lyrics.format1 : lyrics.format2;
    EXPECT_TRUE(same(lyrics.textDefault, text));
    EXPECT_TRUE(same(lyrics.highlightDefault, wipe));
  }
}

}  // namespace
}  // namespace hh
