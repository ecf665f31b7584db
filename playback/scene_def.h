// A scene as the machinery runs it: its place in the schedule (movie frame, scene clip, end
// window, hand-over position) and its hotspot table, one row per hotspot in the order the
// watcher takes them. Songs do not write these by hand: scene_binding.h makes them from the
// song's scene file and binds its named behaviours into the hook slots below. What a song does
// differently is chosen by the fields; its special behaviours are the hooks.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "playback/scene_file/scene_kinds.h"

namespace hh {

class Scene;
struct Hotspot;

using HotspotHook = std::function<void(Scene&, Hotspot&)>;
using SceneHook = std::function<void(Scene&)>;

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

struct SceneDef {
  std::string clip;  // the scene clip: a child of the movie root on `frame`
  int frame = 1;     // the movie frame
  std::vector<HotspotRow> hotspots;

  std::string arrow;  // the arrow hint ("": none)
  ArrowAtEnd arrowAtEnd = ArrowAtEnd::hide;
  bool arrowFirst = false;  // the watcher tests the arrow before the movers and the hotspots

  std::vector<std::string> markers;  // position markers, hidden at set-up
  // Named children the hooks address, by role (scene_file's `children`).
  std::map<std::string, std::vector<std::string>> children;
  AtSetUp hotspotsAtSetUp = AtSetUp::rest;
  Fit fit = Fit::width;
  ScenePlace place;
  std::optional<ScenePlace> recapPlace;  // none: as `place`
  int ownFrame = 0;  // after fitting, the scene clip goes to this frame of its own and stops

  std::optional<EndWindow> window;  // none: no end window
  std::optional<double> handOver;   // none: the player sets up the next scene itself
  SceneEnd end = SceneEnd::handOver;
  // The scene's sound pairs are made at its set-up and dropped at the next one (else the
  // player makes every pair once).
  bool soundsAtSetUp = false;
  // Sound pairs no hotspot row names, which the scene's hooks play: pair name to library sound.
  std::map<std::string, std::string> sounds;
  WatcherOwner watcher = WatcherOwner::sceneClip;
  // The scene's flags (SceneRunner::flags), set to these values at every set-up.
  std::map<std::string, bool> flags;

  SceneHook setUp;      // at set-up, once the clip is fitted and before the hotspots are set
  SceneHook prepare;    // at set-up, once the hotspots are set: other children readied
  SceneHook start;      // then: the scene's own movers and tweens started
  SceneHook eachFrame;  // every watcher pass, before the hotspots: movers moved by frame
  SceneHook inWindow;   // every pass inside the end window: the lyric colour change
  SceneHook leave;      // at the hand-over, before the watcher is removed
  SceneHook recapLook;  // a recap: its look, once the clip is placed
};

}  // namespace hh
