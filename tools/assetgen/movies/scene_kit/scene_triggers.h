// The frames on which a song's hotspots start their sounds, by hotspot name: the moments its
// scene movie's actions are timed to, read from the song's scene file (assets/scenes/), the
// same table the player runs.
//
//   const SceneTriggers t(scenes);
//   kit::bark(dog, t.at("merrych_dog_sc3"), content::voiceOf("dog"));
#pragma once

#include <string>
#include <vector>

#include "playback/scene_file/scene_data.h"

namespace hh::movies {

class SceneTriggers {
 public:
  explicit SceneTriggers(const SceneFile& scenes) : scenes_(scenes) {}

  // The trigger frames of `hotspot`'s sound, or of its sound `sound` where it has two (the
  // aeroplane of Merry Christmas's scene 8 Santa); throws kit::Error for a hotspot without
  // triggers. `hotspot` is the clip's own name, whatever carries it (a sleigh, a train).
  const std::vector<int>& at(const std::string& hotspot, const std::string& sound = "") const;
  // The first of them.
  int first(const std::string& hotspot, const std::string& sound = "") const;

 private:
  const SceneFile& scenes_;
};

}  // namespace hh::movies
