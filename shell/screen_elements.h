// The display objects of the screen being shown: created from library symbols on entry,
// added to the display root in order (later ones on top), and all taken down on leaving.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/symbol_space.h"
#include "platform/display/clip.h"
#include "platform/time/loop.h"
#include "playback/display_metrics.h"

namespace hh {

// A fresh object of a library symbol, named after it. A symbol the library lacks (a fault of
// the assets) gives an empty clip of that name: nothing is drawn or tapped, nothing crashes.
DisplayPtr createAsset(const SymbolSpace* symbols, const std::string& name);
std::shared_ptr<Clip> createClipAsset(const SymbolSpace* symbols, const std::string& name);

// The x (y) that centres an object whose origin is its top-left corner on the display.
double centredX(const DisplayMetrics& m, const DisplayObject& o);
double centredY(const DisplayMetrics& m, const DisplayObject& o);

class ScreenElements {
 public:
  // Puts the object on top of the display root and remembers it.
  void add(Container& root, const DisplayPtr& obj);
  // Takes every element off the display, with its tweens and owned listeners.
  void removeAll(Loop& loop);
  const std::vector<DisplayPtr>& all() const { return elements_; }

 private:
  std::vector<DisplayPtr> elements_;
};

}  // namespace hh
