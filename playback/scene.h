// One showing of a scene: its scene clip, its hotspots found by name, their taps, the scene
// watcher and the scene's actors (tweens, movers, placed objects). Made by SceneRunner::setUp
// or SceneRunner::recap; it ends when the next scene is set up or recapped, or when the runner
// leaves it, and its taps, watcher and actors end with it (or earlier with the scene clip).
//
// Nothing here keeps the scene clip alive: the scene movie does, while it stands on the
// scene's frame. Taps are held weakly by the showing; the watcher is held by the scene clip,
// the movie or the player, as the scene says (unloading the movie ends the first two).
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/clip.h"
#include "platform/time/loop.h"
#include "playback/scene_actors.h"
#include "playback/scene_def.h"

namespace hh {

class SceneRunner;

// A hotspot of the scene on display: its row and what the set-up found for it.
struct Hotspot {
  std::size_t index = 0;  // its row in the scene's table
  const HotspotRow* row = nullptr;
  std::weak_ptr<Clip> clip;             // the hotspot clip
  std::weak_ptr<DisplayObject> target;  // what takes its tap
  ListenerId tap = 0;                   // 0: detached
};

class Scene : public std::enable_shared_from_this<Scene> {
 public:
  Scene(SceneRunner& runner, SceneDef def, int number);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const SceneDef def;  // a copy: the schedule may change while the scene runs
  const int number;    // its place in the schedule, from 1
  std::vector<Hotspot> hotspots;

  SceneRunner& runner() const { return runner_; }
  // The scene clip; nullptr before the set-up found it and once it is gone.
  ClipPtr clip() const { return clip_.lock(); }
  // A child by a dotted path from the scene clip.
  DisplayPtr child(std::string_view path) const;
  template <class T>
  std::shared_ptr<T> childAs(std::string_view path) const {
    return std::dynamic_pointer_cast<T>(child(path));
  }
  // The children of a role the scene names (SceneDef::children), in order; nullptr for one
  // that is not there.
  std::vector<DisplayPtr> children(const std::string& role) const;
  DisplayPtr role(const std::string& name) const;  // the first of the role
  Hotspot* hotspot(std::string_view name);
  // A flag of the song's (SceneRunner::flags).
  bool& flag(const std::string& name);
  SceneActors& actors() { return actors_; }

  // Attaching an attached tap changes nothing; so does detaching a detached one.
  void attachTap(Hotspot& h);
  void detachTap(Hotspot& h);
  void detachTaps();
  // The default tap action: play on from the current frame (a playing clip plays on).
  void playHotspot(Hotspot& h);
  // Its sound into its slot; stopping stops only what the slot holds.
  void startSound(Hotspot& h);
  void stopSound(Hotspot& h);

  bool watching() const { return watcher_ != 0; }
  void removeWatcher();
  // The showing ends: watcher and taps gone, actors ended. Ending twice changes nothing.
  void finish();
  bool recap() const { return recap_; }

  // The set-up steps, in order: the movie to the scene's frame, stopped; the scene clip fitted
  // and placed; flags set, the set-up hook, markers hidden, hotspots set, the others readied;
  // the movers started; the watcher; the taps.
  void setUp();
  // A recap: the movie to the scene's frame, stopped; the clip fitted and placed (as the recap
  // places it), markers hidden and its recap look. No taps, no watcher, no movers.
  void setUpRecap();
  // One watcher pass: the hotspots in table order (last frame, then trigger frames), the
  // arrow hint, the end window, the hand-over.
  void watch();

 private:
  ClipPtr showFrame();
  void fitClip(Clip& clip, const ScenePlace& place);
  void setUpHotspots(Clip& clip);
  void startWatcher(const ClipPtr& clip);
  void testHotspots();
  void testArrow();
  void windowActions();
  void tapped(std::size_t index);

  SceneRunner& runner_;
  std::weak_ptr<Clip> clip_;
  std::weak_ptr<Clip> arrow_;
  Handle watcher_ = 0;
  bool recap_ = false;
  // Owner of the taps: they run only while this showing lasts.
  std::shared_ptr<int> taps_ = std::make_shared<int>(0);
  SceneActors actors_;
};

}  // namespace hh
