// The scene file reader: a small song read back with its lookups by name, and bad files,
// each refused with a message that names the file, the scene and the key.
#include "playback/scene_file/scene_file.h"

#include <gtest/gtest.h>

#include "playback/hook_registry.h"
#include "playback/scene_binding.h"
#include "playback/stock_hooks.h"

namespace hh {
namespace {

// Two scenes: a boy clapping on four frames and a lamp switched by a toggle; a recap.
const char* kSong = R"({
  "song": "thumbT", "movie": "tinyScenes", "frames": 3,
  "flags": {"guard": false},
  "defaults": {"fit": "width", "arrowAtEnd": "hold"},
  "scenes": [
    {"clip": "sceneA", "frame": 1, "anchor": "centre", "window": [5, 7], "handOver": 8,
     "arrow": "arrowA", "markers": ["dot"], "children": {"walkers": ["bell", "drum"]},
     "hotspots": [
       {"path": "bell", "pair": "bellS", "sound": "chime", "triggers": [12, 24, 36, 48]},
       {"path": "bell", "pair": "bellS2", "sound": "pop", "triggers": [3]},
       {"path": "group.inner", "tapTarget": "drum", "sound": "pop", "triggers": 2,
        "end": ["stop", {"show": "dot"}, {"setFlag": "guard"}]}
     ]},
    {"clip": "sceneB", "frame": 2, "anchor": {"rootY": 2.2, "tablet": 1}, "end": "tearDown",
     "flags": {"lit": false}, "recap": [{"stopAt": 4, "on": "santa"}], "sounds": {"hoot": "pop"},
     "hotspots": [
       {"path": "santa", "sound": "pop",
        "atFrames": [{"at": 8, "do": ["stop", "attachTap"]}],
        "tap": {"toggle": "lit", "whenOff": [{"playFrom": 2}, "sound"], "whenOn": {"stopAt": 1}}}
     ]}
  ],
  "endPicture": {"frame": 3, "clip": "sceneC"},
  "cueSchedule": [{"bucket": 2, "arm": true}, {"bucket": 3, "setUp": 2}, {"bucket": 9, "stop": true}]
})";

// Reads kSong once and checks the lookups by scene clip and hotspot path, the values filled in
// from the defaults, and the song-wide parts.
TEST(SceneFile, ReadsASongAndFindsItsHotspotsByName) {
  SceneFile f = parseSceneFile(kSong, "tiny.json");
  EXPECT_EQ(f.movie, "tinyScenes");
  ASSERT_EQ(f.scenes.size(), 2u);
  // sceneA has two hotspots on the path bell, one with 12, 24, 36, 48 and one with 3; triggers()
  // merges them in ascending order.
  EXPECT_EQ(f.triggers("sceneA", "bell"), (std::vector<int>{3, 12, 24, 36, 48}));
  // hotspot() returns the first entry on the path alone, so the 3 of the second is not in it.
  EXPECT_EQ(f.hotspot("sceneA", "bell").triggers, (std::vector<int>{12, 24, 36, 48}));
  // Frames are gathered from every action that touches santa: 1 from whenOn's stopAt, 2 from
  // whenOff's playFrom, 8 from atFrames.
  EXPECT_EQ(f.framesUsed("sceneB", "santa"), (std::vector<int>{1, 2, 4, 8}));  // 4: its recap
  EXPECT_EQ(f.scene("sceneA").arrowAtEnd, ArrowAtEnd::hold);                   // from the defaults
  EXPECT_EQ(f.scene("sceneA").place.anchor, Anchor::centre);
  EXPECT_EQ(f.scene("sceneB").place.anchor, Anchor::rootY);
  EXPECT_EQ(f.scene("sceneB").place.divisor, 2.2);
  // The anchor object carries two divisors: rootY gives the ordinary one, 2.2, and tablet the
  // separate one, 1.
  EXPECT_EQ(f.scene("sceneB").place.tabletDivisor, 1);
  EXPECT_EQ(f.scene("sceneB").leave, SceneEnd::tearDown);
  EXPECT_EQ(f.scene("sceneB").sounds, (std::map<std::string, std::string>{{"hoot", "pop"}}));
  EXPECT_EQ(f.scene("sceneA").childrenOf("walkers"), (std::vector<std::string>{"bell", "drum"}));
  ASSERT_EQ(f.cueSchedule.size(), 3u);
  EXPECT_EQ(f.cueSchedule[1].setUp, 2);
  EXPECT_TRUE(f.flags.at("guard") == false);
  // ASSERT and not EXPECT, because the next line dereferences it.
  ASSERT_TRUE(f.endPicture);
  EXPECT_EQ(f.endPicture->clip, "sceneC");
  // An unknown name throws instead of giving an empty list, so a misspelt path cannot pass for a
  // hotspot without triggers.
  EXPECT_THROW(f.triggers("sceneA", "nobody"), SceneFileError);
  EXPECT_THROW(f.scene("sceneZ"), SceneFileError);
}

// kSong with `from` replaced by `to`.
std::string changed(const char* from, const char* to) {
  // Only the first match is replaced, and spacing counts. A search text must therefore be long
  // enough to hit the right place: "frame": 2 is followed by "anchor" in its case to pin it to
  // sceneB's entry.
  std::string text = kSong;
  auto at = text.find(from);
  // Without this check, an edit to kSong could leave a case running on the unchanged, valid song.
  // The test below guards replace, which would throw on npos.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, std::string(from).size(), to);
  return text;
}

// One edit to kSong and the start of the message it must cause; what labels the case in a failure
// report.
struct Bad {
  const char* what;
  const char* from;
  const char* to;
  const char* error;
};

// Each edit breaks one rule and leaves the rest of the song valid. With the window [5, 7], a
// hand-over at 6 falls inside it, while the song's own 8 comes after. The song has two scenes, so
// a recap of 5 has no target. The bad fit is written in the defaults but reported for scene 1, the
// first scene that takes it. In the last case the old scene list moves under the key x, which
// keeps the text well-formed JSON.
const Bad kBad[] = {
    {"not JSON", R"("song": "thumbT",)", R"("song": "thumbT",,)", "tiny.json: not JSON"},
    {"a trigger that is not a frame", "[12, 24, 36, 48]", "[12, 24, 0, 48]",
     "tiny.json: scene 1 (sceneA): hotspots[0] (bell): triggers: must be a list of whole numbers "
     "from 1"},
    {"a trigger twice", "[12, 24, 36, 48]", "[12, 24, 24, 48]",
     "tiny.json: scene 1 (sceneA): hotspots[0] (bell): triggers: frame 24 twice"},
    {"a misspelt key", R"("tapTarget": "drum")", R"("tapTraget": "drum")",
     "tiny.json: scene 1 (sceneA): hotspots[2] (group.inner): tapTraget: unknown key"},
    {"no path", R"({"path": "santa", "sound": "pop",)", R"({"sound": "pop",)",
     "tiny.json: scene 2 (sceneB): hotspots[0]: path: missing"},
    {"a frame the movie lacks", R"("frame": 2, "anchor")", R"("frame": 4, "anchor")",
     "tiny.json: scene 2 (sceneB): frame: the movie has 3 frames"},
    {"an unknown fit", R"("fit": "width")", R"("fit": "stretch")",
     "tiny.json: scene 1 (sceneA): fit: must be one of \"width\", \"cover\", \"none\""},
    {"a window backwards", "[5, 7]", "[7, 5]",
     "tiny.json: scene 1 (sceneA): window: must be [first, last]"},
    {"a hand-over inside the window", R"("handOver": 8)", R"("handOver": 6)",
     "tiny.json: scene 1 (sceneA): handOver: must come after the end window"},
    {"an unknown action", R"(["stop", {"show": "dot"},)", R"(["stopp",)",
     "tiny.json: scene 1 (sceneA): hotspots[2] (group.inner): end[0]: unknown action \"stopp\""},
    {"two verbs in one step", R"({"stopAt": 4, "on": "santa"})", R"({"stopAt": 4, "playFrom": 2})",
     "tiny.json: scene 2 (sceneB): recap[0]: an action object names exactly one verb"},
    {"a toggle without its other half", R"(, "whenOn": {"stopAt": 1})", "",
     "tiny.json: scene 2 (sceneB): hotspots[0] (santa): tap: whenOn: missing"},
    {"a schedule out of order", R"({"bucket": 9, "stop": true})", R"({"bucket": 3, "stop": true})",
     "tiny.json: cueSchedule[2]: bucket: buckets must strictly increase"},
    {"a recap of no scene", R"({"bucket": 3, "setUp": 2})", R"({"bucket": 3, "recap": 5})",
     "tiny.json: cueSchedule[1]: recap: no scene 5"},
    {"a hook's sound naming no library sound", R"("sounds": {"hoot": "pop"})",
     R"("sounds": {"hoot": 3})",
     "tiny.json: scene 2 (sceneB): sounds.hoot: must name a library sound"},
    {"no scenes", R"("scenes": [)", R"("scenes": [], "x": [)", "tiny.json: scenes: must be a list"},
};

TEST(SceneFile, ABadFileNamesTheFileTheSceneAndTheKey) {
  for (const Bad& b : kBad) {
    SCOPED_TRACE(b.what);
    try {
      parseSceneFile(changed(b.from, b.to), "tiny.json");
      // Reached only when nothing was thrown; without it an accepted bad file would pass
      // unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const SceneFileError& e) {
      // The message is cut to the expected length, so only its beginning must match, and a
      // mismatch still prints both texts.
      EXPECT_EQ(std::string(e.what()).substr(0, std::string(b.error).size()), b.error);
    }
  }
}

TEST(SceneFile, AMissingFileIsNamed) {
  EXPECT_THROW(readSceneFile("/nonexistent/tiny.json"), SceneFileError);
  // The first call checks that the right type is thrown; this second one catches the exception to
  // read its message.
  try {
    readSceneFile("/nonexistent/tiny.json");
  } catch (const SceneFileError& e) {
    // rfind with position 0 tests for a prefix. The message opens with the bare file name, without
    // the folder.
    EXPECT_EQ(std::string(e.what()).rfind("tiny.json: cannot be read", 0), 0u) << e.what();
  }
}

// The player binds the names to its behaviours; one it lacks, or a bad argument, is named.
TEST(SceneFile, BindingNamesAHookThePlayerLacksAndABadArgument) {
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    const char* error;
  };
  // These edits all leave a file that parses; the fault shows only when names are matched to hooks
  // and children. For example, glide exists in the stock registry but as a scene hook, so it is
  // refused as a hotspot's end, and as a start hook it needs a children list called glider, while
  // sceneA has only walkers.
  const Case cases[] = {
      {"no such hook", R"("end": ["stop", {"show": "dot"}, {"setFlag": "guard"}])",
       R"("end": {"hook": "dance"})",
       "tiny.json: scene 1 (sceneA): hotspots[2] (group.inner): end (dance): no hotspot hook "
       "named \"dance\""},
      {"a scene hook as a hotspot's", R"("end": ["stop", {"show": "dot"}, {"setFlag": "guard"}])",
       R"("end": {"hook": "glide"})", "(it is a scene hook)"},
      {"a stock hook without its argument",
       R"("end": ["stop", {"show": "dot"}, {"setFlag": "guard"}])",
       R"("tap": {"hook": "guardedSound"})",
       "tiny.json: scene 1 (sceneA): hotspots[2] (group.inner): tap (guardedSound): flag: missing"},
      {"a glide without its children", R"("markers": ["dot"],)",
       R"("markers": ["dot"], "hooks": {"start": {"hook": "glide", "dx": 1, "dy": 0}},)",
       "tiny.json: scene 1 (sceneA): children: no \"glider\""},
      {"a scene's step that names no child", R"({"stopAt": 4, "on": "santa"})", R"("rest")",
       "tiny.json: scene 2 (sceneB): recap: a scene's step names its child"},
  };
  // The unchanged song must bind, so that a failure below can only come from the case's own edit.
  EXPECT_NO_THROW(bindScenes(parseSceneFile(kSong, "tiny.json"), stockHooks()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Parsing stays outside the try block: an error thrown here would escape and fail the test
    // instead of being taken for a binding error.
    SceneFile f = parseSceneFile(changed(c.from, c.to), "tiny.json");
    try {
      bindScenes(f, stockHooks());
      ADD_FAILURE() << "bound";
    } catch (const SceneFileError& e) {
      // Searched for anywhere in the message, since one case expects only a remark from further
      // along in it.
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace hh
