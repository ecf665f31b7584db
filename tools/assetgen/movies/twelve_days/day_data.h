// What the Twelve Days movie takes from the song's scene file (assets/scenes/twelve_days.json),
// the table the player runs: each scene's clip, arrow and placement, and per hotspot the frames
// the player addresses (its trigger frames, the frame its tap sends it to, the end of its idle
// loop, where its recap starts it), so that the movie's actions land on them.
#pragma once

#include <string>
#include <vector>

#include "playback/scene_file/scene_data.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies {

class DayData {
 public:
  explicit DayData(const SceneFile& file) : file_(file) {}

  // Scene `day` (1 to 12); each throws kit::Error naming what the file lacks.
  const SceneData& scene(int day) const;
  // The space its art is drawn in: from the clip's top-left, lifted as its placement says.
  SceneSpace space(int day) const;

  // The trigger frames of the hotspot at `path` (none for a silent one).
  std::vector<int> triggers(int day, const std::string& path) const;
  int firstTrigger(int day, const std::string& path) const;
  // Every frame of it the player addresses, ascending.
  std::vector<int> framesUsed(int day, const std::string& path) const;
  // The frame its tap plays it from (an action stretch).
  int tapFrom(int day, const std::string& path) const;
  // The last frame of its idle loop: the frame rule that plays it again from frame 1.
  int loopEnd(int day, const std::string& path) const;
  // The frame the recap plays it from.
  int recapFrom(int day, const std::string& path) const;
  // The arguments of the hook its tap runs.
  const HookRef& tapHook(int day, const std::string& path) const;
  // The arguments of the scene's start hook `name`.
  const HookRef& startHook(int day, const std::string& name) const;

 private:
  const HotspotData& hotspot(int day, const std::string& path) const;
  const SceneFile& file_;
};

}  // namespace hh::movies
