// What every verb asks of the frames it is given: on frame 2 or later (frame 1 is the rest the
// player shows), each later than the one before.
#pragma once

#include <string>
#include <vector>

namespace hh::kit {

// Throws kit::Error naming the verb when the frames are not so.
void checkFrames(const std::string& verb, const std::vector<int>& frames);

// A verb over a range of frames (a dance, a march): from..to, forwards. A loop's range may
// start on frame 1 (performer.h).
void checkRange(const std::string& verb, int from, int to);

}  // namespace hh::kit
