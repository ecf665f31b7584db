/*
 * Registers a maker that checks an entry's two format names once and returns a hook holding just
 * the two choices.
 */
#include "playback/lyric_formats.h"

namespace hh {
namespace {

// format1 (black) or format2 (white), as the entry names it.
bool isFormat2(const HookRef& ref, const std::string& key) {
  const std::string f = ref.text(key);
  if (f != "format1" && f != "format2") ref.fail(key, "must be \"format1\" or \"format2\"");
  return f == "format2";
}

}  // namespace

void addLyricFormats(HookRegistry& hooks, ChristmasLyricsClass& lyrics) {
  hooks.sceneMaker("lyricFormats", [&lyrics](const HookRef& ref, const SceneData&) -> SceneHook {
    // Read while the hook is made, so a wrong name fails then and not when the scene runs.
    const bool text2 = isFormat2(ref, "text"), highlight2 = isFormat2(ref, "highlight");
    return [&lyrics, text2, highlight2](Scene&) {
      // The formats are looked up at each run, so changes to format1 or format2 made before it
      // count.
      lyrics.setDefaultFormats(text2 ? lyrics.format2 : lyrics.format1,
                               highlight2 ? lyrics.format2 : lyrics.format1);
    };
  });
}

}  // namespace hh
