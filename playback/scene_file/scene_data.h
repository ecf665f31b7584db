// A song's scenes and hotspots as its scene file states them (assets/scenes/<song>.json, see
// assets/scenes/FORMAT.md): plain data, read by scene_file.h, with no display objects and no
// code. The player binds the hook names to its own behaviours (playback/scene_binding.h), the
// generator's structure check and the scene movie read the same data.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "playback/scene_file/scene_kinds.h"

namespace hh {

// A fault of a scene file; the message names the file, the scene and the key.
struct SceneFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A special behaviour named in the file: a hook of the song's own or a stock one, with the
// other keys of its entry as arguments (`{"hook": "parade", "seconds": [8, 9, 10, 10, 10]}`).
struct HookRef {
  std::string name;
  nlohmann::json args = nlohmann::json::object();
  std::string where;  // "merry_christmas.json: scene 2 (Merry_Sc2): start" for messages

  bool has(const std::string& key) const { return args.contains(key); }
  // Each throws SceneFileError naming `where` and the key when it is missing or mistyped.
  double number(const std::string& key) const;
  double number(const std::string& key, double fallback) const;
  std::vector<double> numbers(const std::string& key) const;
  std::string text(const std::string& key) const;
  std::string text(const std::string& key, const std::string& fallback) const;
  [[noreturn]] void fail(const std::string& key, const std::string& why) const;
};

// One step of an action, applied to the hotspot's clip unless `on` names another child.
struct ActionStep {
  enum class Verb {
    nothing,
    play,       // play on from the current frame
    stop,       // stop where it stands
    rest,       // frame 1, stopped
    stopAt,     // `frame`, stopped
    playFrom,   // `frame`, playing
    prevFrame,  // one frame back, stopped
    show,
    hide,
    alpha,      // opacity `value` (0: invisible, still tappable)
    sound,      // start the sound of `pair` ("": the hotspot's own) into its slot
    stopSound,  // stop what the slot of `pair` holds
    attachTap,  // the hotspot's own tap
    detachTap,
    setFlag,    // the song's flag `flag` set
    clearFlag,  // or cleared
    hook,       // the song's behaviour `hook`
  };
  Verb verb = Verb::nothing;
  int frame = 0;
  double value = 0;
  std::string on;    // a path from the scene clip ("": the hotspot's clip)
  std::string pair;  // sound, stopSound
  std::string flag;  // setFlag, clearFlag
  HookRef hook;
};
using Action = std::vector<ActionStep>;

// A tap that switches: with the flag clear it runs `whenOff` and sets it, else `whenOn` and
// clears it (a light, a fire, a lamp).
struct Toggle {
  std::string flag;
  Action whenOff, whenOn;
};

// Every watcher pass, after the last-frame test: at these frames of the hotspot, `action`.
struct FrameRule {
  std::vector<int> frames;
  Action action;
};

struct HotspotData {
  std::string path;       // the hotspot clip, a dotted path from the scene clip
  std::string tapTarget;  // the child that takes its tap ("": the hotspot itself)
  std::string pair;       // the sound pair it plays ("": its own, named after its path)
  std::string sound;      // the library sound of the pair ("": none)
  std::vector<int> triggers;
  std::optional<Action> tap;     // none: play on from the current frame
  std::optional<Toggle> toggle;  // instead of `tap`
  std::optional<Action> end;     // at its last frame; none: frame 1, stopped
  std::vector<FrameRule> atFrames;
  std::optional<Action> setUp;  // after its set-up state
  AtSetUp atSetUp = AtSetUp::sceneDefault;
  bool show = false;           // made visible at set-up
  bool attach = true;          // its tap attached at set-up
  bool stopInWindow = true;    // the end window stops its slot
  bool detachInWindow = true;  // the end window detaches its tap
  std::string where;

  const std::string& pairName() const { return pair.empty() ? path : pair; }
  bool hasSound() const { return !sound.empty() || !pair.empty(); }
};

struct SceneData {
  int number = 0;    // its place in the song, from 1
  std::string clip;  // the scene clip, a child of the movie's root on `frame`
  int frame = 0;
  Fit fit = Fit::width;
  ScenePlace place;
  std::optional<ScenePlace> recapPlace;  // none: as `place`
  int ownFrame = 0;  // after fitting, the scene clip goes to this frame of its own and stops

  std::string arrow;  // the arrow hint ("": none)
  ArrowAtEnd arrowAtEnd = ArrowAtEnd::hide;
  bool arrowFirst = false;  // the watcher tests the arrow before the movers and the hotspots

  std::vector<std::string> markers;  // hidden at set-up
  // Named children the scene's hooks address (`"train": "merrych_train_sc7"`), by role.
  std::map<std::string, std::vector<std::string>> children;

  std::optional<std::pair<double, double>> window;  // lyric positions, both ends included
  std::optional<double> handOver;                   // none: the player sets up the next scene
  SceneEnd leave = SceneEnd::handOver;
  AtSetUp hotspotsAtSetUp = AtSetUp::rest;
  bool soundsAtSetUp = false;  // its pairs are made at its set-up and dropped at the next
  // Sound pairs no hotspot row names, for the scene's hooks: pair name to library sound.
  std::map<std::string, std::string> sounds;
  WatcherOwner watcher = WatcherOwner::sceneClip;

  std::map<std::string, bool> flags;  // set to these values at every set-up
  Action prepare;                     // at set-up, once the hotspots are set
  Action recap;                       // the look of its recap

  // Hooks: at set-up before the hotspots (`setUp`), after them (`start`: movers), every watcher
  // pass before the hotspots (`eachFrame`), in the end window (`inWindow`), at the hand-over
  // (`leave`), in a recap after its look (`recap`).
  std::vector<HookRef> onSetUp, onStart, eachFrame, inWindow, onLeave, onRecap;

  std::vector<HotspotData> hotspots;  // in the order the watcher takes them
  std::string where;

  // The paths of a role; throws SceneFileError when the scene names none.
  const std::vector<std::string>& childrenOf(const std::string& role) const;
  const std::string& childOf(const std::string& role) const;  // a role of one child
};

// The end picture the song shows under its end screen.
struct EndPicture {
  int frame = 0;
  std::string clip;
  Fit fit = Fit::width;
  ScenePlace place;
};

// One row of a cue schedule: what the player's 100 ms tick does when the lyric position's
// bucket equals `bucket`, in this order: stop the scene's watcher, hand over (set up scene
// `setUp` or recap scene `recap`), show the bucket's lyric cue, clear the hand-over guard
// (`arm`), stop the tick.
struct ScheduleRow {
  int bucket = 0;
  bool stopWatcher = false;
  int setUp = 0, recap = 0;  // 0: none
  bool arm = false;
  bool stop = false;
};

struct SceneFile {
  std::string file;                   // its file name, for messages
  std::string song;                   // the song key ("thumb1")
  std::string movie;                  // the scene movie
  int frames = 0;                     // the movie's frame count
  bool sharedSlot = false;            // one channel slot for every effect sound
  std::map<std::string, bool> flags;  // the song's own flags, with their values at the start
  std::vector<SceneData> scenes;      // scene N is scenes[N - 1]
  std::optional<EndPicture> endPicture;
  std::vector<ScheduleRow> cueSchedule;

  // Lookups by name; each throws SceneFileError when the file has no such scene or hotspot.
  const SceneData& scene(std::string_view clip) const;
  const HotspotData& hotspot(std::string_view sceneClip, std::string_view path) const;
  // The trigger frames of every row of that hotspot, ascending, each once.
  std::vector<int> triggers(std::string_view sceneClip, std::string_view path) const;
  // Every frame of that clip the player addresses: its triggers, the frames of its rules and
  // the frames its own actions go to; ascending, each once.
  std::vector<int> framesUsed(std::string_view sceneClip, std::string_view path) const;
};

}  // namespace hh
