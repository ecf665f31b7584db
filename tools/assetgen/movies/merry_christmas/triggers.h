// The frames on which the Merry Christmas hotspots start their sounds, by hotspot name: the
// moments the movie's actions are timed to.
#pragma once

#include <string>
#include <vector>

namespace hh::movies {

class MerryTriggers {
 public:
  // The trigger frames of `hotspot`'s sound, or of its sound `sound` where it has two (the
  // aeroplane of scene 8's Santa); throws kit::Error for a hotspot without triggers.
  const std::vector<int>& at(const std::string& hotspot, const std::string& sound = "") const;
  // The first of them.
  int first(const std::string& hotspot, const std::string& sound = "") const;
};

}  // namespace hh::movies
