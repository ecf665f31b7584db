/*
 * Checks that throw an Error opening with the verb's name, so a bad frame list can be traced to
 * its action.
 */
#include "tools/assetgen/kit/verb_frames.h"

#include "tools/assetgen/kit/error.h"

namespace hh::kit {

void checkFrames(const std::string& verb, const std::vector<int>& frames) {
  if (frames.empty()) throw Error(verb + ": no frames");
  // Starting from 1 lets one comparison refuse both frame 1 and repeats: {12, 12} fails on its
  // second 12.
  int before = 1;
  for (int f : frames) {
    if (f <= before) {
      throw Error(verb + ": frame " + std::to_string(f) +
                  (before == 1 ? " before frame 2" : " not after frame " + std::to_string(before)));
    }
    before = f;
  }
}

void checkRange(const std::string& verb, int from, int to) {
  if (from < 1 || to <= from) {
    throw Error(verb + ": frames " + std::to_string(from) + ".." + std::to_string(to) +
                " run backwards");
  }
}

}  // namespace hh::kit
