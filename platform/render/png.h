// Writing the display as a PNG file (the headless runner's screenshots).
#pragma once

#include <string>

#include "platform/display/container.h"
#include "platform/display/shape.h"

namespace hh {

// Draws `root` on a fresh width × height surface over `background` and writes it to `path`.
// Failures (a size that is not positive, a path that cannot be written) give false and a
// message in *error (when given); nothing is thrown.
bool writePng(const Container& root, int width, int height, const std::string& path,
              std::string* error, Rgba background = 0x000000ff);

}  // namespace hh
