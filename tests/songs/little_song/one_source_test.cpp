// One trigger frame, changed in the scene file alone, changes the player, the structure check
// and the movie together: the movie drawn from the file puts the drum's spark on the new frame,
// the structure check holds the old movie to the new frame, and the player sounds the drum on
// it.
#include <gtest/gtest.h>

#include "platform/assets/symbol_space.h"
#include "playback/scene_file/scene_file.h"
#include "tests/shell/shell_run.h"
#include "tests/songs/little_song/little_assets.h"
#include "tests/songs/little_song/little_movie.h"
#include "tools/assetgen/kit/error.h"
#include "tools/assetgen/structure_check.h"

namespace hh::test {
namespace {

constexpr double kFrame = 1.0 / 24;

// The scene file with the drum's trigger frame moved from 3 to `frame`.
std::string withDrumOn(int frame) {
  std::string text = littleSceneText();
  const std::string from = R"("triggers": [3])";
  auto i = text.find(from);
  EXPECT_NE(i, std::string::npos);
  text.replace(i, from.size(), R"("triggers": [)" + std::to_string(frame) + "]");
  return text;
}

// The frames of the movie's drum that show its spark.
std::vector<int> sparkFrames(const std::string& scenes) {
  kit::PackBuilder library;
  addLittleMovie(library, parseSceneFile(scenes, "little_song.json"));
  SymbolSpace space;
  std::string error;
  const PackData& movie = library.movies().at("LittleSong")->pack();
  EXPECT_TRUE(space.addPack(movie, "LittleSong", error)) << error;
  ClipPtr drum = space.createClip("Little_Sc1_drum");
  std::vector<int> out;
  if (!drum) return out;
  for (int f = 1; f <= drum->totalFrames(); ++f) {
    drum->gotoAndStop(f);
    if (drum->find("spark")) out.push_back(f);
  }
  return out;
}

// The structure check of a movie drawn from `movieScenes` against `playerScenes`.
std::string structureFault(const std::string& playerScenes, const std::string& movieScenes) {
  LittleAssets assets(playerScenes, movieScenes);
  kit::PackBuilder library;
  addLittleMovie(library, parseSceneFile(movieScenes, "little_song.json"));
  try {
    checkStructure(library, assets.dir.string());
  } catch (const kit::Error& e) {
    return e.what();
  }
  return "";
}

// Seconds from the tap on the drum to its sound, as the player plays the file.
double drumDelay(const std::string& scenes) {
  LittleAssets assets(scenes);
  ShellOptions options;
  options.assetsDir = assets.dir.string();
  options.app = assets.app();
  ShellRun run = runShell(
      "waitfor ev=screen name=home timeout=20\ntap homePlayBtn\nwait 0.5\n"
      "tap allMainThumbs.thumb2\nwaitfor ev=load movie=LittleSong timeout=5\nwait 1\n"
      "tap drum\nwait 2\nquit\n",
      options);
  EXPECT_EQ(run.status, 0);
  int tap = run.trace.find("tap", {{"target", "drum"}});
  if (tap < 0) tap = run.trace.find("tap", {}, run.trace.find("load"));
  int sound = run.trace.find("sound", {{"asset", "merry_sc3_bell"}}, tap);
  if (tap < 0 || sound < 0) return -1;
  return run.trace.events[sound]["t"].get<double>() - run.trace.events[tap]["t"].get<double>();
}

TEST(OneSource, ATriggerFrameChangedInTheSceneFileChangesThePlayerTheCheckAndTheMovie) {
  const std::string before = littleSceneText(), after = withDrumOn(12);

  EXPECT_EQ(sparkFrames(before), std::vector<int>{3});
  EXPECT_EQ(sparkFrames(after), std::vector<int>{12});

  EXPECT_EQ(structureFault(before, before), "");
  EXPECT_EQ(structureFault(after, after), "");
  const std::string fault = structureFault(after, before);  // the movie drawn before the change
  EXPECT_NE(fault.find("little_song.json: Little_Sc1.drum on frame 1: trigger frame 12 is not "
                       "below the last frame 6"),
            std::string::npos)
      << fault;

  EXPECT_NEAR(drumDelay(before), 2 * kFrame, kFrame + 1e-6);
  EXPECT_NEAR(drumDelay(after), 11 * kFrame, kFrame + 1e-6);
}

}  // namespace
}  // namespace hh::test
