/*
 * Loads the library pack into a symbol space once, then draws the same symbol from it at each
 * size. For every output a fresh display tree is scaled to fit, rendered on a cairo surface and
 * written to disk. Cairo reports failures through status values, which are turned into kit::Error;
 * files written before a failure stay on disk.
 */
#include "tools/assetgen/icons.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <filesystem>
#include <memory>

#include "platform/assets/symbol_space.h"
#include "platform/display/container.h"
#include "platform/render/renderer.h"
#include "tools/assetgen/kit/error.h"

namespace hh {
namespace {

namespace fs = std::filesystem;

// The picture scaled so that its bounds fill a square of `size`.
std::shared_ptr<Container> iconTree(const SymbolSpace& space, const std::string& symbol,
                                    double size) {
  DisplayPtr art = space.create(symbol);
  if (!art) throw kit::Error("icons: no picture " + symbol);
  const Rect b = art->localBounds();
  // Refuses a picture without width or height, which could not be fitted and might make the scale
  // divide by zero.
  if (b.empty || b.w <= 0 || b.h <= 0) throw kit::Error("icons: " + symbol + " is empty");
  // The longer side fills the square and the shorter is centred. Bounds of 200 by 100 starting at
  // (-100, -50) with size 64 give s = 0.32, x = 0 + 32 = 32 and y = 16 + 16 = 32.
  const double s = size / std::max(b.w, b.h);
  art->scaleX = art->scaleY = s;
  art->x = (size - b.w * s) / 2 - b.x * s;
  art->y = (size - b.h * s) / 2 - b.y * s;
  auto root = std::make_shared<Container>();
  root->addChild(art);
  return root;
}

void check(cairo_status_t status, const std::string& path) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw kit::Error("icons: cannot write " + path + ": " + cairo_status_to_string(status));
  }
}

}  // namespace

std::vector<std::string> writeIcons(const kit::PackBuilder& pb, const std::string& dir,
                                    const std::string& symbol, const std::string& name) {
  SymbolSpace space;
  std::string error;
  if (!space.addPack(pb.pack(), "", error)) throw kit::Error("icons: " + error);
  std::vector<std::string> written;
  for (int size : kIconSizes) {
    const std::string n = std::to_string(size);
    const fs::path folder = fs::path(dir) / "hicolor" / (n + "x" + n) / "apps";
    fs::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    // Cairo hands back an error surface rather than null when creation fails, so the status has to
    // be asked for.
    check(cairo_surface_status(image), path);
    Renderer renderer;
    renderer.cachePictures = false;  // every size drawn from the vectors
    renderer.drawFrame(*iconTree(space, symbol, size), image, 0x00000000);
    // The status is kept until the surface is destroyed, because check may throw and would skip
    // the release.
    cairo_status_t status = cairo_surface_write_to_png(image, path.c_str());
    cairo_surface_destroy(image);
    check(status, path);
    written.push_back(path);
  }

  const fs::path folder = fs::path(dir) / "hicolor" / "scalable" / "apps";
  fs::create_directories(folder);
  const std::string path = (folder / (name + ".svg")).string();
  constexpr double kSvgSize = 512;
  cairo_surface_t* svg = cairo_svg_surface_create(path.c_str(), kSvgSize, kSvgSize);
  check(cairo_surface_status(svg), path);
  cairo_t* cr = cairo_create(svg);
  Renderer renderer;
  renderer.cachePictures = false;
  renderer.draw(*iconTree(space, symbol, kSvgSize), cr);
  cairo_destroy(cr);
  // An SVG surface completes its output only when finished, so the status is read after this call
  // to catch late write errors, and before the surface is destroyed.
  cairo_surface_finish(svg);
  cairo_status_t status = cairo_surface_status(svg);
  cairo_surface_destroy(svg);
  check(status, path);
  written.push_back(path);
  return written;
}

}  // namespace hh
