#include "platform/backend/sdl/screen_window.h"

#include <dirent.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/backend/sdl/window_placement.h"

namespace hh {
namespace {

// Whether this machine has no GPU that GL could use, so that any GL context would be a
// software rasterizer: on Linux, no DRM device and no NVIDIA device node. Asking GL itself
// would load the whole GL stack (tens of MiB and a tenth of a second) just to hear "no".
bool noGpuForGl() {
  const char* soft = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
  if (soft && *soft && std::strcmp(soft, "0") != 0) return true;
#ifdef __linux__
  if (::access("/dev/nvidiactl", F_OK) == 0) return false;
  DIR* dri = ::opendir("/dev/dri");
  if (!dri) return true;
  bool device = false;
  while (const dirent* e = ::readdir(dri)) {
    if (std::strncmp(e->d_name, "card", 4) == 0 || std::strncmp(e->d_name, "renderD", 7) == 0)
      device = true;
  }
  ::closedir(dri);
  return !device;
#else
  return false;
#endif
}

// Whether the renderer's GL is a software rasterizer (a machine without a GPU). Our frame is
// already drawn on the CPU; passing it through a CPU-emulated GL costs several times more than
// handing it to the window system directly.
bool rasterizesOnTheCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strncmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
  const char* name = reinterpret_cast<const char*>(getString(kGlRenderer));
  if (!name) return false;
  return SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe") ||
         SDL_strstr(name, "Software Rasterizer") || SDL_strstr(name, "SWR");
}

// The desktop less its panels and docks.
PixelRect usableArea(const SDL_DisplayMode& desktop) {
  SDL_Rect r{};
  if (SDL_GetDisplayUsableBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0)
    r = {0, 0, desktop.w, desktop.h};
  return {r.x, r.y, r.w, r.h};
}

}  // namespace

ScreenWindow::~ScreenWindow() {
  dropCanvas();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

std::string ScreenWindow::open(const char* title, int width, int height) {
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return SDL_GetError();
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  PixelRect at{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
               desktop.w, desktop.h};
  if (width <= 0) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  } else {
    WindowPlace place = placeWindow(width, height, usableArea(desktop), {});
    at = place.inside;
    reduced = place.reduced;
  }
  window_ = SDL_CreateWindow(title, at.x, at.y, at.w, at.h, flags);
  if (!window_) return SDL_GetError();
  if (width > 0) fitFrame(width, height, desktop);
  SDL_DisplayMode mode{};
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0) desktop = mode;
  desktopWidth = desktop.w;
  desktopHeight = desktop.h;

  const char* chosen = SDL_getenv("SDL_RENDER_DRIVER");
  const bool driverChosen = chosen && *chosen;
  if (!driverChosen && noGpuForGl()) {
    // The frame is drawn on the CPU anyway: straight into the window's image, no GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    direct_ = true;
    if (windowCanvas()) return "";
    direct_ = false;  // a window image cairo cannot draw into: through a renderer after all
  }
  // Vsync keeps frames from tearing; the loop paces them, so waiting for it costs little.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ && !driverChosen && rasterizesOnTheCpu(renderer_)) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (!renderer_) {
    // Straight to the window system's own image: no GL in between.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) return SDL_GetError();
  ScreenGeometry g = geometry();
  if (!ensureCanvas(g.drawableWidth, g.drawableHeight)) return SDL_GetError();
  return "";
}

void ScreenWindow::fitFrame(int width, int height, const SDL_DisplayMode& desktop) {
  // The window manager's frame is known once the window is up; where it has one, the frame
  // must fit on the desktop too.
  FrameBorders b;
  if (SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right) != 0) return;
  if (b.top == 0 && b.left == 0 && b.bottom == 0 && b.right == 0) return;
  WindowPlace place = placeWindow(width, height, usableArea(desktop), b);
  reduced = place.reduced;
  SDL_SetWindowSize(window_, place.inside.w, place.inside.h);
  SDL_SetWindowPosition(window_, place.inside.x, place.inside.y);
}

void ScreenWindow::toFront() {
  if (!window_) return;
  SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
  // Where no window manager hands out the focus (a bare kiosk session), take it: the window
  // is on top now.
  SDL_SetWindowInputFocus(window_);
}

void ScreenWindow::setIcon(SDL_Surface* icon) {
  if (window_ && icon) SDL_SetWindowIcon(window_, icon);
}

ScreenGeometry ScreenWindow::geometry() const {
  ScreenGeometry g;
  if (!window_) return g;
  SDL_GetWindowSize(window_, &g.windowWidth, &g.windowHeight);
  if (direct_) {
    SDL_GetWindowSizeInPixels(window_, &g.drawableWidth, &g.drawableHeight);
  } else if (!renderer_ ||
             SDL_GetRendererOutputSize(renderer_, &g.drawableWidth, &g.drawableHeight) != 0) {
    SDL_GL_GetDrawableSize(window_, &g.drawableWidth, &g.drawableHeight);
  }
  return g;
}

bool ScreenWindow::ensureCanvas(int width, int height) {
  if (texture_ && width == canvasWidth_ && height == canvasHeight_) return true;
  dropCanvas();
  if (width <= 0 || height <= 0) return false;
  // ARGB8888 and cairo's ARGB32 are both native 32-bit words with alpha on top: the pixels go
  // up as they are.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               width, height);
  if (!texture_) return false;
  changes_.forget();
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    dropCanvas();
    SDL_SetError("cannot make a %dx%d drawing surface", width, height);
    return false;
  }
  canvasWidth_ = width;
  canvasHeight_ = height;
  return true;
}

cairo_surface_t* ScreenWindow::windowCanvas() {
  SDL_Surface* image = SDL_GetWindowSurface(window_);
  if (image && image == windowSurface_ && surface_ && image->w == canvasWidth_ &&
      image->h == canvasHeight_) {
    return surface_;
  }
  dropCanvas();
  changes_.forget();
  // 32-bit pixels with red, green and blue in the order of cairo's native words.
  if (!image || SDL_MUSTLOCK(image) ||
      (image->format->format != SDL_PIXELFORMAT_RGB888 &&
       image->format->format != SDL_PIXELFORMAT_ARGB8888)) {
    return nullptr;
  }
  surface_ =
      cairo_image_surface_create_for_data(static_cast<unsigned char*>(image->pixels),
                                          CAIRO_FORMAT_RGB24, image->w, image->h, image->pitch);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    dropCanvas();
    return nullptr;
  }
  windowSurface_ = image;
  canvasWidth_ = image->w;
  canvasHeight_ = image->h;
  return surface_;
}

void ScreenWindow::dropCanvas() {
  windowSurface_ = nullptr;
  if (surface_) cairo_surface_destroy(surface_);
  if (texture_) SDL_DestroyTexture(texture_);
  surface_ = nullptr;
  texture_ = nullptr;
  canvasWidth_ = canvasHeight_ = 0;
}

void ScreenWindow::present(const Container& root, Rgba background) {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) return;
  if (direct_) {
    // The window's image is replaced when the window changes size.
    cairo_surface_t* canvas = windowCanvas();
    if (!canvas) return;
    const std::vector<PixelRect> rects = changes_.next(root, canvasWidth_, canvasHeight_);
    if (rects.empty()) return;
    painter_.drawFrame(root, canvas, background, rects);
    cairo_surface_flush(canvas);
    std::vector<SDL_Rect> shown;
    for (const PixelRect& r : rects) shown.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
    SDL_UpdateWindowSurfaceRects(window_, shown.data(), int(shown.size()));
    return;
  }
  if (!renderer_) return;
  ScreenGeometry g = geometry();
  // The drawable can change size under us (moved to a screen of another density).
  if (!ensureCanvas(g.drawableWidth, g.drawableHeight)) return;
  const std::vector<PixelRect> rects = changes_.next(root, canvasWidth_, canvasHeight_);
  if (rects.empty()) return;
  painter_.drawFrame(root, surface_, background, rects);
  cairo_surface_flush(surface_);
  const unsigned char* pixels = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (const PixelRect& r : rects) {
    const SDL_Rect area{r.x, r.y, r.w, r.h};
    SDL_UpdateTexture(texture_, &area, pixels + std::ptrdiff_t(r.y) * stride + 4 * r.x, stride);
  }
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace hh
