// Drawing the frames of a real song at 1920×1080: the generated Merry Christmas movie, each of
// its nine root frames (the eight scenes and the end picture) played for three seconds with
// every clip in it animating, drawn frame after frame as the on-screen window does (one
// renderer, only the rectangles FrameChanges gives redrawn, into an opaque canvas like the
// window's). Each frame's time is reported as a multiple of one full-frame copy: after each
// frame its pixels are copied whole into a second buffer (the hand-off to the window system),
// timed in the same conditions as the frame, and the median of those copies is the unit. Both
// are timed on the thread's own CPU clock, and the fastest of three passes is kept for each
// frame, so that the figure holds on a busy machine.
//
// A copy repeated back to back between two buffers stays in the processor's cache and runs
// several times faster than one made between frames; its fastest time is printed too
// (copy_hot_us), but frames are not measured against it.
//
// The first two frames of each scene rasterize its pictures into the cache (the first draws
// them as vectors, the second makes their images); they count in the median and p90, and the
// worst of them is reported apart (start_worst_x) from the worst of the frames that follow.
//
// Prints "name value" lines: frames, copy_us, copy_hot_us, redrawn_share (the share of the
// frame's pixels redrawn, on average), median_x, p90_x, worst_x, start_worst_x.
#include <cairo.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/assets/assets_dir.h"
#include "platform/assets/library.h"
#include "platform/assets/pack_io.h"
#include "platform/assets/read_file.h"
#include "platform/backend/common/open_library.h"
#include "platform/display/advance.h"
#include "platform/render/renderer.h"

namespace {

using namespace hh;
// The calling thread's CPU time: what a busy machine's other work does not add to.
struct Clock {
  using duration = std::chrono::nanoseconds;
  static std::chrono::time_point<Clock, duration> now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::time_point<Clock, duration>(duration(t.tv_sec * 1000000000ll + t.tv_nsec));
  }
};

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kFramesPerScene = 72;  // three seconds at 24 fps
constexpr int kPasses = 3;
constexpr int kStartFrames = 2;  // a scene's frames that fill the cache

double micros(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// The fastest of many copies of one frame's bytes back to back (cache-warm).
double hotCopyMicros() {
  const std::size_t bytes = std::size_t(kWidth) * kHeight * 4;
  std::vector<unsigned char> a(bytes, 1), b(bytes, 2);
  double best = 1e30;
  for (int i = 0; i < 40; ++i) {
    const auto t0 = Clock::now();
    std::memcpy(i % 2 ? a.data() : b.data(), i % 2 ? b.data() : a.data(), bytes);
    best = std::min(best, micros(Clock::now() - t0));
  }
  if (a[bytes / 2] == 7) std::puts("");  // keeps the copies from being optimised away
  return best;
}

double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * double(v.size() - 1) + 0.5))];
}

}  // namespace

int main() {
  const std::string dir = defaultAssetsDir();
  SymbolSpace space;
  double fps = 24;
  std::string error;
  if (!openLibrary(dir, space, fps, error)) {
    std::fprintf(stderr, "song_frames_bench: %s\n", error.c_str());
    return 1;
  }
  SharedBytes file;
  PackData movie;
  const std::string name = std::string("MerryChristmas") + movieFileSuffix;
  if (!readWholeFile(dir + "/" + name, file, error) || !decodePack(file, name, movie, error) ||
      !space.addPack(movie, movie.movie, error)) {
    std::fprintf(stderr, "song_frames_bench: %s\n", error.c_str());
    return 1;
  }

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  const std::size_t bytes = std::size_t(cairo_image_surface_get_stride(surface)) * kHeight;
  std::vector<unsigned char> shown(bytes, 0);
  std::vector<double> best, copies;
  std::vector<bool> starting;
  double redrawn = 0;  // frames' worth of pixels redrawn in the first pass
  for (int pass = 0; pass < kPasses; ++pass) {
    Renderer renderer;  // a fresh cache each pass, as for a fresh showing of the song
    FrameChanges changes;
    auto stage = std::make_shared<Container>();
    auto root = space.createClip(movie.rootSymbol);
    stage->addChild(root);
    std::size_t n = 0;
    for (int scene = 1; scene <= root->totalFrames(); ++scene) {
      root->gotoAndStop(scene);
      // Fitted to the display as the players fit their movie: covering it, centred.
      root->scaleX = root->scaleY = 1;
      const Rect b = root->localBounds();
      const double s = b.w > 0 && b.h > 0 ? std::max(kWidth / b.w, kHeight / b.h) : 1;
      root->scaleX = root->scaleY = s;
      root->x = (kWidth - b.w * s) / 2 - b.x * s;
      root->y = (kHeight - b.h * s) / 2 - b.y * s;
      for (int f = 0; f < kFramesPerScene; ++f, ++n) {
        advanceTimelines(*stage);
        const auto t0 = Clock::now();
        const std::vector<PixelRect> rects = changes.next(*stage, kWidth, kHeight);
        renderer.drawFrame(*stage, surface, 0x2e1f1aff, rects);
        if (pass == 0) {
          for (const PixelRect& r : rects)
            redrawn += double(r.w) * r.h / (double(kWidth) * kHeight);
        }
        cairo_surface_flush(surface);
        const double us = micros(Clock::now() - t0);
        const auto c0 = Clock::now();
        std::memcpy(shown.data(), cairo_image_surface_get_data(surface), bytes);
        const double copy = micros(Clock::now() - c0);
        if (pass == 0) {
          best.push_back(us);
          copies.push_back(copy);
          starting.push_back(f < kStartFrames);
        }
        best[n] = std::min(best[n], us);
        copies[n] = std::min(copies[n], copy);
      }
    }
  }
  cairo_surface_destroy(surface);

  if (shown[bytes / 2] == 7) std::puts("");  // keeps the copies from being optimised away

  const double copy = percentile(copies, 0.5);
  double worst = 0, startWorst = 0;
  for (std::size_t i = 0; i < best.size(); ++i) {
    (starting[i] ? startWorst : worst) = std::max(starting[i] ? startWorst : worst, best[i]);
  }
  std::printf("frames %zu\n", best.size());
  std::printf("copy_us %.1f\n", copy);
  std::printf("copy_hot_us %.1f\n", hotCopyMicros());
  std::printf("redrawn_share %.2f\n", redrawn / double(best.size()));
  std::printf("median_x %.2f\n", percentile(best, 0.5) / copy);
  std::printf("p90_x %.2f\n", percentile(best, 0.9) / copy);
  std::printf("worst_x %.2f\n", worst / copy);
  std::printf("start_worst_x %.2f\n", startWorst / copy);
  return 0;
}
