// Runs a song's scene schedule on its scene movie: sets up scene N, and at a scene's hand-over
// position hands over to the next (or ends the song after the last). The players fill the
// schedule with their tables and call setUp for the scenes they start themselves.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/context.h"
#include "playback/scene.h"
#include "playback/scene_def.h"
#include "playback/sound_bank.h"
#include "playback/display_metrics.h"

namespace hh {

class SceneRunner {
 public:
  // `lyricPosition` reads the lyric position the watchers test (NaN: none yet).
  SceneRunner(PlatformContext& ctx, const DisplayMetrics& metrics, SoundBank& sounds,
              std::function<double()> lyricPosition);
  ~SceneRunner();
  SceneRunner(const SceneRunner&) = delete;
  SceneRunner& operator=(const SceneRunner&) = delete;

  std::vector<SceneDef> scenes;  // scene N is scenes[N - 1]
  ClipPtr movie;                 // the scene movie's root clip
  // What a hand-over calls to set up scene N (empty: setUp(N)), so a player can run its own
  // named set-up.
  std::function<void(int scene)> setUpScene;
  // Runs after the hand-over of the last scene.
  std::function<void()> songEnd;
  // Who holds the watchers; none: the scene clip, so that unloading the movie ends them.
  std::optional<std::weak_ptr<const void>> watcherOwner;

  // Makes the pair of every row with a sound, for players that create all their sounds once.
  void addSounds();

  // Sets up scene N, ending the showing before it (its watcher and taps). The pairs of a scene
  // that makes its sounds at set-up are dropped here too.
  void setUp(int scene);
  // Ends the showing on display (its watcher and taps), setting up nothing.
  void leave();
  // The watcher's hand-over at the scene's position.
  void handOver(Scene& scene);

  Scene* current() const { return current_.get(); }

  PlatformContext& ctx;
  const DisplayMetrics metrics;
  SoundBank& sounds;
  std::function<double()> lyricPosition;

 private:
  std::shared_ptr<Scene> current_;
  std::vector<std::string> scenePairs_;  // made by the current scene's set-up
};

}  // namespace hh
