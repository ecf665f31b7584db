// Draws a display tree into a cairo context: child order, visibility, transforms, opacity
// and masks, with the leaves' vector art, rectangles and text.
#pragma once

#include <cairo.h>

#include <unordered_set>
#include <vector>

#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "platform/render/frame_changes.h"
#include "platform/render/picture_cache.h"
#include "platform/render/shape_parts.h"
#include "platform/render/text_cache.h"

namespace hh {

// Keep one renderer for a display: it holds the picture cache from frame to frame.
class Renderer {
 public:
  // Composite pictures and outlined text from cached images (see PictureCache, TextCache);
  // off, every picture and every line is drawn as vectors.
  bool cachePictures = true;

  // Draws `root` over what `cr` holds, in the context's current user space taken as display
  // space (a root with a parent is placed as it sits on the display).
  void draw(const Container& root, cairo_t* cr);

  // A whole frame: `surface` cleared to `background`, then the tree.
  void drawFrame(const Container& root, cairo_surface_t* surface, Rgba background);
  // The same, only inside `rects` (device pixels); the rest of `surface` is left as it is.
  // The clear is left out where the first picture drawn is opaque over all of `rects` (a
  // scene's backdrop): that picture is copied in instead of composited over the background.
  void drawFrame(const Container& root, cairo_surface_t* surface, Rgba background,
                 const std::vector<PixelRect>& rects);

 private:
  void drawObject(const DisplayObject& o, cairo_t* cr);
  void drawContent(const DisplayObject& o, cairo_t* cr, double alpha);
  void drawPicture(cairo_t* cr, const ShapeDataPtr& data, double alpha);
  // Whether a leaf's content, under the current transform, reaches any rectangle being drawn.
  bool reachesDrawn(cairo_t* cr, const DisplayObject& o) const;
  // Narrows the clip to those of a picture's separate parts that reach the rectangles being
  // drawn, so that the empty space between them is not composited; false when none does.
  bool clipToParts(cairo_t* cr, const std::vector<Rect>& parts);
  // Paints the background into the rectangles being drawn, if that is still to be done; called
  // before anything else is drawn or the clip changes.
  void clearIfPending(cairo_t* cr);

  // Objects serving as masks in this frame: they shape others and are not drawn themselves.
  std::unordered_set<const DisplayObject*> masks_;
  cairo_matrix_t display_{};
  std::vector<PixelRect> drawn_;  // the rectangles this frame draws into (empty: all)
  bool clearPending_ = false;     // the background is still to be painted into drawn_
  Rgba background_ = 0;
  PictureCache pictures_;
  TextCache texts_;
  ShapePartsCache parts_;
  std::vector<PixelRect> partBoxes_;  // clipToParts' boxes, kept to spare an allocation
};

// One frame into a surface with a renderer of its own.
void renderTo(const Container& root, cairo_surface_t* surface, Rgba background);

}  // namespace hh
