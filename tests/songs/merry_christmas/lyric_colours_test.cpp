#include <gtest/gtest.h>

#include "platform/audio/mixer.h"
#include "playback/scene.h"
#include "playback/scene_runner.h"
#include "playback/sound_bank.h"
#include "songs/merry_christmas/merry_lyric_colours.h"
#include "songs/merry_christmas/merry_scenes.h"
#include "tests/playback/playback_rig.h"

namespace hh {
namespace {

bool same(const TextFormat& a, const TextFormat& b) {
  return a.font == b.font && a.size == b.size && a.bold == b.bold && a.color == b.color;
}

enum class Line { black, white, asBefore };

TEST(MerryLyricColours, EachWindowSetsTheNextScenesColours) {
  test::PlaybackRig rig;
  ChristmasLyricsClass lyrics(rig.ctx, rig.metrics);
  SoundBank sounds(rig.mixer);
  SceneRunner runner(rig.ctx, rig.metrics, sounds, [] { return 0.0; });
  std::vector<SceneDef> scenes = merryScenes();
  hookLyricColours(scenes, lyrics);

  const Line kAfter[] = {Line::white, Line::black,    Line::white,    Line::black,
                         Line::white, Line::asBefore, Line::asBefore, Line::asBefore};
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    SCOPED_TRACE(i + 1);
    // Start from the other colours, so a hook that does nothing shows.
    Line before = kAfter[i] == Line::white ? Line::black : Line::white;
    if (kAfter[i] == Line::asBefore) before = Line::white;
    if (before == Line::white)
      setLyricColours(lyrics, LyricColours::whiteOnBlack);
    else
      resetLyricColours(lyrics);
    ASSERT_EQ(static_cast<bool>(scenes[i].inWindow), kAfter[i] != Line::asBefore);
    if (scenes[i].inWindow) {
      Scene scene(runner, scenes[i], static_cast<int>(i) + 1);
      scenes[i].inWindow(scene);
      scenes[i].inWindow(scene);  // repeated in every pass of the window: no further change
    }
    Line now = kAfter[i] == Line::asBefore ? before : kAfter[i];
    const TextFormat& text = now == Line::white ? lyrics.format2 : lyrics.format1;
    const TextFormat& wipe = now == Line::white ? lyrics.format1 : lyrics.format2;
    EXPECT_TRUE(same(lyrics.textDefault, text));
    EXPECT_TRUE(same(lyrics.highlightDefault, wipe));
  }
}

}  // namespace
}  // namespace hh
