#include "platform/display/advance.h"

#include "platform/display/clip.h"

namespace hh {
namespace {

void collect(Container& c, std::vector<std::weak_ptr<Clip>>& out) {
  for (auto& child : c.children()) {
    Container* sub = child->asContainer();
    if (!sub) continue;
    if (auto clip = std::dynamic_pointer_cast<Clip>(child)) out.push_back(clip);
    collect(*sub, out);
  }
}

}  // namespace

void advanceTimelines(Container& root) {
  // Snapshot first: clips that advancing builds wait for the next tick, and clips that it
  // drops are skipped.
  std::vector<std::weak_ptr<Clip>> clips;
  collect(root, clips);
  if (auto* rootClip = dynamic_cast<Clip*>(&root)) rootClip->advance();
  for (auto& weak : clips) {
    auto clip = weak.lock();
    if (clip && clip->isPlaying() && root.contains(clip.get())) clip->advance();
  }
}

}  // namespace hh
