// Frame drawing at 1920×1080: a picture-book scene of vector pictures, a lyric line with its
// wipe mask, drawn frame after frame as the on-screen loop does.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <fstream>
#include <memory>

#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "platform/render/fonts.h"
#include "platform/render/renderer.h"

namespace hh {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// An ellipse from four cubics.
void addEllipse(Path& p, double cx, double cy, double rx, double ry) {
  // Handle length as a share of the radius that brings each cubic close to a quarter ellipse: with
  // rx = 100 the handle is 55.23 long.
  const double k = 0.5523;
  p.ops.push_back({PathOp::move, cx + rx, cy});
  p.ops.push_back({PathOp::cubic, cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry});
  p.ops.push_back({PathOp::cubic, cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy});
  p.ops.push_back({PathOp::cubic, cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry});
  p.ops.push_back({PathOp::cubic, cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy});
  p.ops.push_back({PathOp::close});
}

Path blob(double cx, double cy, double rx, double ry, Rgba fill) {
  Path p;
  addEllipse(p, cx, cy, rx, ry);
  p.fill = Paint{Paint::solid, fill};
  p.stroke = 0x302010ff;
  p.strokeWidth = 3;
  return p;
}

ShapeDataPtr shapeData(std::vector<Path> paths) {
  auto d = std::make_shared<ShapeData>();
  d->paths = std::move(paths);
  d->computeBounds();
  return d;
}

// A full-display backdrop: a sky gradient, hills, trees and snow.
ShapeDataPtr backdrop() {
  std::vector<Path> paths;
  Path sky;
  sky.ops = {{PathOp::move, 0, 0},
             {PathOp::line, kWidth, 0},
             {PathOp::line, kWidth, kHeight},
             {PathOp::line, 0, kHeight},
             {PathOp::close}};
  sky.fill = Paint{Paint::linear, 0, 0, 0, 0, kHeight, 0, {{0, 0x1a2a6cff}, {1, 0xb0c8f0ff}}};
  paths.push_back(sky);
  for (int i = 0; i < 8; ++i) paths.push_back(blob(i * 280.0, 1000, 300, 220, 0xf0f4ffff));
  for (int i = 0; i < 60; ++i) {
    // Remainders of fixed multiples scatter the trees the same way on every run: i = 3 gives x =
    // 279 and y = 711.
    double x = std::fmod(i * 733.0, kWidth), y = 600 + std::fmod(i * 137.0, 300);
    paths.push_back(blob(x, y, 30, 80, 0x2e6b30ff));
  }
  for (int i = 0; i < 150; ++i) {
    paths.push_back(
        blob(std::fmod(i * 397.0, kWidth), std::fmod(i * 211.0, 600), 4, 4, 0xffffffff));
  }
  return shapeData(std::move(paths));
}

// A character of a couple of dozen parts.
ShapeDataPtr character() {
  std::vector<Path> paths;
  paths.push_back(blob(0, 0, 60, 90, 0xc0392bff));
  paths.push_back(blob(0, -120, 45, 45, 0xf5cba7ff));
  for (int i = 0; i < 20; ++i) {
    double a = i * 0.314;
    paths.push_back(blob(50 * std::cos(a), 60 * std::sin(a), 8, 8, 0xffffffff));
  }
  Path hat;
  hat.ops = {
      {PathOp::move, -45, -150}, {PathOp::cubic, -20, -230, 20, -230, 45, -150}, {PathOp::close}};
  hat.fill = Paint{Paint::radial, 0, 0, -170, 0, 0, 60, {{0, 0xff5050ff}, {1, 0x800000ff}}};
  paths.push_back(hat);
  return shapeData(std::move(paths));
}

// Opens the file at its end so that tellg gives the size. If it cannot be opened, tellg gives -1,
// which the max turns into an empty result.
std::vector<std::uint8_t> fontBytes() {
  std::ifstream in("/usr/share/fonts/truetype/andika/Andika-Bold.ttf",
                   std::ios::binary | std::ios::ate);
  std::vector<std::uint8_t> bytes(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// The display tree the benchmark draws. It keeps its own pointer to the wipe so that BM_Frame can
// change its width between frames.
struct Scene {
  Container root;
  std::shared_ptr<FilledRect> wipe;

  Scene() {
    // A static, so the font is registered once although a Scene is built each time the benchmark
    // function runs.
    static bool fonts = registerFont("Font1", true, fontBytes(), nullptr);
    (void)fonts;
    root.addChild(std::make_shared<Shape>(backdrop()));
    ShapeDataPtr person = character();
    for (int i = 0; i < 24; ++i) {
      auto s = std::make_shared<Shape>(person);
      // Two rows of twelve by integer division: i = 13 stands at x = 250, y = 750.
      s->x = 100 + (i % 12) * 150;
      s->y = 450 + (i / 12) * 300;
      // Every third figure is mirrored by a negative scaleX, and the size cycles through 0.8 to
      // 0.95; i = 3 gives -0.95, with scaleY 0.95 so that it stays upright.
      s->scaleX = (i % 3 == 0 ? -1 : 1) * (0.8 + 0.05 * (i % 4));
      s->scaleY = std::abs(s->scaleX);
      root.addChild(s);
    }
    auto line = std::make_shared<Container>();
    line->x = 300, line->y = 960;
    for (Rgba color : {Rgba(0xffffffff), Rgba(0xffd700ff)}) {
      auto text = std::make_shared<TextField>();
      text->format = TextFormat{"Font1", 64, true, color};
      text->setText("We wish you a Merry Christmas");
      line->addChild(text);
    }
    wipe = std::make_shared<FilledRect>(0, 90, 0x00000000);
    line->addChild(wipe);
    // Index 1 is the gold copy, added second, so the order of the addChild calls matters. The wipe
    // shares the line's coordinates as its child.
    line->children()[1]->mask = wipe;
    root.addChild(line);
  }
};

// One renderer serves the whole run, so with caching on, pictures kept from earlier frames can
// serve later ones.
void BM_Frame(benchmark::State& state) {
  Scene scene;
  Renderer renderer;
  renderer.cachePictures = state.range(0) != 0;
  cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  int tick = 0;
  for (auto _ : state) {
    // The width goes from 0 to 1287 over 100 frames, then starts again at 0.
    scene.wipe->w = (tick++ % 100) * 13.0;  // the wipe moves every frame
    renderer.drawFrame(scene.root, frame, 0x000000ff);
    // Finishes any pending drawing, so that it counts in the frame's time and the pixels can be
    // read.
    cairo_surface_flush(frame);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(frame));
  }
  cairo_surface_destroy(frame);
}
BENCHMARK(BM_Frame)->ArgName("cache")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hh

BENCHMARK_MAIN();
