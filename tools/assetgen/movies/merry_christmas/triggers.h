// The frames on which the Merry Christmas hotspots start their sounds, by hotspot name: the
// moments the movie's actions are timed to, read from the song's scene file
// (assets/scenes/merry_christmas.json), the same table the player runs.
#pragma once

#include <string>
#include <vector>

#include "playback/scene_file/scene_data.h"

namespace hh::movies {

class MerryTriggers {
 public:
  explicit MerryTriggers(const SceneFile& scenes) : scenes_(scenes) {}

  // The trigger frames of `hotspot`'s sound, or of its sound `sound` where it has two (the
  // aeroplane of scene 8's Santa); throws kit::Error for a hotspot without triggers.
  // `hotspot` is the clip's own name, whatever carries it (the sleigh, the train).
  const std::vector<int>& at(const std::string& hotspot, const std::string& sound = "") const;
  // The first of them.
  int first(const std::string& hotspot, const std::string& sound = "") const;

 private:
  const SceneFile& scenes_;
};

}  // namespace hh::movies
