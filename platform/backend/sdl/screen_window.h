// The app's window and how a frame reaches it: the display tree is drawn with the shared
// renderer into one cairo image surface of the drawable size. With a GPU that surface is
// uploaded to a streaming texture once per frame and presented; without one, where GL could
// only be a software rasterizer, no renderer and no GL are made at all: the frame is drawn
// straight into the window's own image and handed to the window system.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <string>

#include "platform/backend/sdl/screen_geometry.h"
#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "platform/render/renderer.h"

namespace hh {

class ScreenWindow {
 public:
  ScreenWindow() = default;
  ~ScreenWindow();
  ScreenWindow(const ScreenWindow&) = delete;
  ScreenWindow& operator=(const ScreenWindow&) = delete;

  // Opens a window of width × height, reduced to fit the desktop and centred on it, or
  // fullscreen at the desktop's resolution when width is 0. Needs SDL's video subsystem.
  // Returns "" on success, else SDL's reason.
  std::string open(const char* title, int width, int height);
  bool reduced = false;  // the window is smaller than asked for: the desktop has less room

  // Restores the window if minimized and raises it above the others, with the focus.
  void toFront();
  // The picture the desktop shows for the window (task bar, switcher); SDL keeps a copy.
  void setIcon(SDL_Surface* icon);

  ScreenGeometry geometry() const;
  int desktopWidth = 0, desktopHeight = 0;  // the desktop mode of the window's display

  // Draws what changed of `root` over `background` since the frame before and shows it: only
  // the changed rectangles are drawn and handed on. Does nothing while the window is minimized.
  void present(const Container& root, Rgba background);
  // The window's pixels were lost (uncovered, resized): the next present shows all of them.
  void exposed() { changes_.forget(); }

 private:
  void fitFrame(int width, int height, const SDL_DisplayMode& desktop);
  bool ensureCanvas(int width, int height);
  void dropCanvas();
  // The window's own image as a cairo surface (made anew when SDL replaces it); null when
  // the window has none of a format cairo draws into.
  cairo_surface_t* windowCanvas();

  SDL_Window* window_ = nullptr;
  bool direct_ = false;                   // drawing into the window's image, no renderer
  SDL_Surface* windowSurface_ = nullptr;  // what `surface_` draws into, when direct
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  cairo_surface_t* surface_ = nullptr;
  int canvasWidth_ = 0, canvasHeight_ = 0;
  Renderer painter_;      // kept across frames: it caches rasterized pictures
  FrameChanges changes_;  // what the canvas shows, to redraw only what changes
};

}  // namespace hh
