/*
 * Measures contrast in two passes over a frame and a mask of its letters. The first marks the
 * clear pixels near the letters; the second sorts letter and ring pixels into the parts left and
 * right of the wipe, and each part then reduces its luminances to one ratio.
 */
#include "tests/app/lyric_contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace hh::test {
namespace {

// Undoes the sRGB curve for one channel: values up to 10 take the straight piece near black, 11
// and above the power curve.
double channelLinear(std::uint32_t c8) {
  double c = c8 / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int alphaOf(Rgba p) {
  return static_cast<int>(p & 0xff);
}

// Letters' solid pixels and their edge: an anti-aliased edge pixel is neither letter nor ring.
constexpr int kSolid = 192, kEdge = 128;

struct Part {
  double letterSum = 0;
  int letters = 0;
  std::vector<double> ring;  // luminances

  PartContrast result() const {
    PartContrast r;
    if (letters == 0 || ring.empty()) return r;
    double letter = letterSum / letters;
    std::vector<double> ratios;
    ratios.reserve(ring.size());
    for (double l : ring) ratios.push_back(contrastRatio(letter, l));
    // Skips the lowest twentieth: of 200 ratios, index 10 is taken, so at least 190 reach it.
    // Below 20 ratios the index is 0, the minimum.
    auto worst5 = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 20);
    std::nth_element(ratios.begin(), worst5, ratios.end());
    r.ratio = *worst5;
    r.letterPixels = letters;
    r.ringPixels = static_cast<int>(ring.size());
    return r;
  }
};

}  // namespace

double relativeLuminance(Rgba c) {
  return 0.2126 * channelLinear(c >> 24) + 0.7152 * channelLinear((c >> 16) & 0xff) +
         0.0722 * channelLinear((c >> 8) & 0xff);
}

double contrastRatio(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Both images are read at the same coordinates, so `letters` must be as large as `frame`.
LineContrast measureLine(const Pixels& frame, const Pixels& letters, double wipeEdgeX, int ring) {
  const int w = frame.width, h = frame.height;
  // Every pixel no letter touches within `ring` of a letter's edge.
  std::vector<char> inRing(static_cast<std::size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (alphaOf(letters.pixel(x, y)) < kEdge) continue;
      for (int dy = -ring; dy <= ring; ++dy) {
        for (int dx = -ring; dx <= ring; ++dx) {
          int nx = x + dx, ny = y + dy;
          // Keeps the neighbourhood round: for a ring of 2, offset (2, 0) counts and (2, 1) does
          // not, as 5 > 4.
          if (dx * dx + dy * dy > ring * ring || nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          if (alphaOf(letters.pixel(nx, ny)) == 0)
            inRing[static_cast<std::size_t>(ny) * w + nx] = 1;
        }
      }
    }
  }
  Part wiped, ahead;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      double centre = x + 0.5;
      // With the edge at 40 and a ring of 2, columns up to 36 are wiped, those from 43 are ahead,
      // and 37 to 42 are skipped.
      Part* part = centre < wipeEdgeX - ring - 1   ? &wiped
                   : centre > wipeEdgeX + ring + 1 ? &ahead
                                                   : nullptr;
      if (!part) continue;
      int a = alphaOf(letters.pixel(x, y));
      if (a >= kSolid) {
        part->letterSum += relativeLuminance(frame.pixel(x, y));
        ++part->letters;
      } else if (inRing[static_cast<std::size_t>(y) * w + x]) {
        part->ring.push_back(relativeLuminance(frame.pixel(x, y)));
      }
    }
  }
  return {wiped.result(), ahead.result()};
}

}  // namespace hh::test
