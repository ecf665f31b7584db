// Runs a song's scenes on its scene movie: sets up scene N, recaps it, and at a scene's
// hand-over position hands over to the next (or ends the song after the last). The players
// fill `scenes` from their scene file (scene_binding.h) and call setUp for the scenes they
// start themselves.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/context.h"
#include "playback/display_metrics.h"
#include "playback/scene.h"
#include "playback/scene_def.h"
#include "playback/sound_bank.h"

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
  // Runs after the hand-over of the last scene.
  std::function<void()> songEnd;
  // Who holds the watchers, whatever the scenes say (none: as each scene says).
  std::optional<std::weak_ptr<const void>> watcherOwner;
  // The tablet layout of the placements that move the movie's root (ScenePlace::tabletDivisor).
  bool tablet = false;

  // The song's flags by name: the song's own from its start, each scene's set at its set-up.
  // A flag nobody set reads false. References stay valid for the runner's life.
  std::map<std::string, bool> flags;
  bool& flag(const std::string& name) { return flags[name]; }
  // Lives as long as the runner: callbacks that may outlive a showing (a sound's end) hold it
  // weakly and do nothing once it has gone.
  std::weak_ptr<const void> life() const { return life_; }

  // Makes the pair of every row with a sound, for players that create all their sounds once.
  void addSounds();

  // Sets up scene N, ending the showing before it. The pairs of a scene that makes its sounds
  // at set-up are dropped here too.
  void setUp(int scene);
  // Shows scene N again as a recap, ending the showing before it and stopping the effect sound
  // the shared slot holds (the one started last).
  void recap(int scene);
  // Ends the showing on display (its watcher, taps and actors), setting up nothing.
  void leave();
  // Drops the pairs the last set-up made (a scene that makes its sounds at set-up), as the next
  // set-up would: the end of a song whose last scene's sounds go with it.
  void dropSceneSounds();
  // The watcher's hand-over at the scene's position.
  void handOver(Scene& scene);

  Scene* current() const { return current_.get(); }

  PlatformContext& ctx;
  const DisplayMetrics metrics;
  SoundBank& sounds;
  std::function<double()> lyricPosition;

 private:
  void endShowing();

  std::shared_ptr<Scene> current_;
  std::vector<std::string> scenePairs_;  // made by the current scene's set-up
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace hh
