/*
 * Creates screen objects that are never null, computes centred positions, and keeps the list of
 * what a screen has put on the root so that it can be taken down together.
 */
#include "shell/screen_elements.h"

#include "platform/time/tween.h"

namespace hh {

DisplayPtr createAsset(const SymbolSpace* symbols, const std::string& name) {
  DisplayPtr obj = symbols ? symbols->create(name) : nullptr;
  if (obj) return obj;
  auto empty = std::make_shared<Clip>();
  empty->name = name;
  return empty;
}

std::shared_ptr<Clip> createClipAsset(const SymbolSpace* symbols, const std::string& name) {
  std::shared_ptr<Clip> clip = symbols ? symbols->createClip(name) : nullptr;
  if (clip) return clip;
  clip = std::make_shared<Clip>();
  clip->name = name;
  return clip;
}

double centredX(const DisplayMetrics& m, const DisplayObject& o) {
  // Negative when the object is wider than the display: 1200 on 1000 gives -100, cutting both
  // sides equally.
  return (m._width - o.width()) / 2;
}

double centredY(const DisplayMetrics& m, const DisplayObject& o) {
  return (m._height - o.height()) / 2;
}

void ScreenElements::add(Container& root, const DisplayPtr& obj) {
  root.addChild(obj);
  elements_.push_back(obj);
}

void ScreenElements::removeAll(Loop& loop) {
  for (const DisplayPtr& obj : elements_) {
    if (Container* parent = obj->parent()) parent->removeChild(obj.get());
    // The list still holds the object after it leaves its parent, so the key stays valid for the
    // two calls below.
    const DisplayObject* key = obj.get();
    loop.tweens().stopTweensOf(key);
    loop.removeListenersOf(key);
  }
  elements_.clear();
}

}  // namespace hh
