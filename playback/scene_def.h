// A scene as data: its place in the schedule (movie frame, scene clip, end window, hand-over
// position) and its hotspot table, one row per hotspot in the order the watcher takes them.
// The common machinery (scene.h, scene_runner.h) runs it; what a song does differently is
// chosen here by flags, and its special behaviours are the hooks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hh {

class Scene;
struct Hotspot;

using HotspotHook = std::function<void(Scene&, Hotspot&)>;
using SceneHook = std::function<void(Scene&)>;

// How a hotspot is left by the set-up.
enum class AtSetUp {
  sceneDefault,  // as SceneDef::hotspotsAtSetUp says
  rest,          // frame 1, stopped
  hold,          // stopped where it stands (a fresh scene clip shows it at its first frame)
  play,          // set playing from where it stands
  leave,         // left as authored (a fresh clip plays)
};

struct HotspotRow {
  std::string name;       // the hotspot clip: a dotted path from the scene clip
  std::string tapTarget;  // the child that takes its tap, a path from the scene clip ("": itself)
  std::string sound;      // the effect sound asset ("": none)
  // The sound pair (sound field) it plays; "": its own, named after the hotspot. Rows naming
  // the same pair share its slot.
  std::string pair;
  std::vector<int> triggers;  // frames of the hotspot at which its sound starts

  HotspotHook tap;          // the tap action; empty: play on from the current frame
  bool soundAtTap = false;  // the sound starts in the tap, after the tap action
  HotspotHook end;          // at its last frame; empty: go to frame 1 and stop
  HotspotHook frameRule;    // every pass, after the last-frame test and before the triggers

  AtSetUp atSetUp = AtSetUp::sceneDefault;
  HotspotHook setUp;           // after atSetUp, at set-up (a fire sent to frame 61, playing)
  bool show = false;           // made visible at set-up
  bool attachAtSetUp = true;   // false: the player attaches its tap later
  bool stopInWindow = true;    // the end window stops its slot
  bool detachInWindow = true;  // the end window detaches its tap

  bool hasSound() const { return !sound.empty() || !pair.empty(); }
  const std::string& pairName() const { return pair.empty() ? name : pair; }
};

// An inclusive range of lyric positions.
struct EndWindow {
  double a = 0, b = 0;
  bool holds(double p) const { return a <= p && p <= b; }  // NaN lies in none
};

enum class Fit {
  width,  // scaled to the display width, aspect kept
  cover,  // to the display width, then to its height if still shorter
  none,
};

enum class Anchor {
  asPlaced,  // where the movie places it
  centre,    // origin at the display's centre
  bottom,    // origin on the display's bottom edge, x as placed
};

enum class ArrowAtEnd {
  hide,  // hidden at its last frame for the rest of the scene
  hold,  // stopped on its last frame, visible
};

// What the watcher does at the hand-over position.
enum class SceneEnd {
  // Stop the movers, remove the watcher, set up the next scene (the clip goes when the movie
  // moves on).
  handOver,
  // Stop every effect sound, remove the watcher and the taps, stop the movers, take the scene
  // clip out of the movie, advance the movie one frame and set up the next scene.
  tearDown,
};

struct SceneDef {
  std::string clip;  // the scene clip: a child of the movie root on `frame`
  int frame = 1;     // the movie frame
  std::vector<HotspotRow> hotspots;

  std::string arrow;  // the arrow hint ("": none)
  ArrowAtEnd arrowAtEnd = ArrowAtEnd::hide;
  bool arrowFirst = false;  // the watcher tests the arrow before the movers and the hotspots

  std::vector<std::string> markers;  // position markers, hidden at set-up
  AtSetUp hotspotsAtSetUp = AtSetUp::rest;
  Fit fit = Fit::width;
  Anchor anchor = Anchor::asPlaced;
  int ownFrame = 0;  // after fitting, the scene clip goes to this frame of its own and stops

  std::optional<EndWindow> window;  // none: no end window
  std::optional<double> handOver;   // none: the player sets up the next scene itself
  SceneEnd end = SceneEnd::handOver;
  // The scene's sound pairs are made at its set-up and dropped at the next one (else the
  // player makes every pair once).
  bool soundsAtSetUp = false;

  SceneHook resetFlags;   // at set-up, before the hotspots are set
  SceneHook startMovers;  // at set-up, after the hotspots are set: the scene's own steps
  SceneHook eachFrame;    // every watcher pass, before the hotspots: movers moved by frame
  SceneHook inWindow;     // every pass inside the end window: the lyric colour change
  SceneHook stopMovers;   // at the hand-over
};

}  // namespace hh
