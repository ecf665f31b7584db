// Any song of the app on the generated packs, on a platform of the test's own (virtual time),
// so that a song's tests can start it, jump to a scene, tap what a child would tap and read the
// trace, the scene machinery's state, the loop's and the mixer's counts. A song's own rig
// (tests/songs/<song>/) adds a typed player() and whatever it needs besides.
//
//   SongRig rig("thumb1", [](void* p) { return &static_cast<Merry_Christmas*>(p)->runner; });
//   rig.startSong();
//   rig.freshScene(3);
//   rig.tapHotspot("merrych_lady_sc3tap");
//   rig.runToPosition(96);
//   soundsOf(rig.trace(), "merry_sc3_lady", from);
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "playback/scene_runner.h"
#include "tests/shell/shell_run.h"

namespace hh::test {

// The generated packs (the build's assets folder).
std::string packDir();
// The library, opened once per test process as the app opens it (its fonts registered) and
// shared by the rigs.
SymbolSpace& packLibrary();

class SongRig {
 public:
  // How the rig reaches a player's scene machinery; the player as its song row made it.
  using Runner = std::function<SceneRunner*(void* player)>;
  // What starts the song afresh on a player (empty: setting up scene 1 does).
  using Restart = std::function<void(void* player)>;

  SongRig(std::string key, Runner runner, int width = 1280, int height = 800, Restart restart = {});
  virtual ~SongRig() = default;

  // From the home screen through the selection screen into the song (karaoke on or off);
  // returns once the scene movie has loaded and scene 1 runs.
  void startSong(bool karaoke = false);
  // The player of the song now running (nullptr: none), and its scene machinery.
  void* playerObject() const { return player_.lock().get(); }
  SceneRunner* runner() const;
  // A fresh showing of scene n on a freshly started recording: the song restarts, then the
  // schedule jumps to scene n.
  void freshScene(int n);
  Scene* scene() const;

  // Seconds since the recording of the current run started.
  double songTime() const;
  // Runs until the lyric position reaches p (false after the timeout).
  bool runToPosition(double p, double timeout = 200);
  // Runs until `done` holds, for at most `timeout` seconds.
  bool runUntil(const std::function<bool()>& done, double timeout);
  // Taps the object at the path from the scene clip at its visible centre; returns the name
  // of what took the tap ("" : nothing). Fails the test when it is not on the display.
  std::string tapInScene(const std::string& path);
  std::string tapName(const std::string& name);  // anything on the display, by name
  // A display point where a tap lands on the object or inside it: its visible centre if that
  // hits it, else the first of a grid over its visible bounds that does. None: not tappable.
  std::optional<Point> tapPoint(const DisplayObject& obj) const;
  // Taps the scene's child at its tap point; false when it has none.
  bool tapHotspot(const std::string& path);

  // What runs on the loop: per-frame listeners, timers and running tweens.
  struct LoopCounts {
    std::size_t listeners = 0, timers = 0, tweens = 0;
    bool operator==(const LoopCounts&) const = default;
  };
  LoopCounts loopCounts() const;
  // Leaves the song as a grown-up does mid-song: the home button, then the exit dialog's yes.
  void leaveThroughTheExitDialog();

  ShellRig& shell() { return *rig_; }
  Trace& trace() { return rig_->trace; }
  Loop& loop() const { return rig_->loop; }
  const std::string& movie() const { return movie_; }

 private:
  std::string key_, movie_;
  Runner runnerOf_;
  Restart restart_;
  std::unique_ptr<ShellRig> rig_;
  std::weak_ptr<void> player_;
  double songStart_ = 0;
};

// What runs on `loop` now: per-frame listeners, timers and running tweens.
SongRig::LoopCounts loopCounts(Loop& loop);

// Sound events of `asset` from trace index `from` on.
int soundsOf(const Trace& t, const std::string& asset, int from);

// The playbacks started from trace index `from` on, background tracks aside, that have
// neither stopped nor ended: their assets.
std::vector<std::string> playbacksLeft(const Trace& t, int from);

}  // namespace hh::test
