#include "platform/display/advance.h"

#include "platform/display/clip.h"

namespace hh {
namespace {

void collect(Container& c, std::vector<std::shared_ptr<Clip>>& out) {
  for (const DisplayPtr& child : c.children()) {
    Container* sub = child->asContainer();
    if (!sub) continue;
    if (Clip* clip = child->asClip()) out.emplace_back(child, clip);  // shares child's count
    collect(*sub, out);
  }
}

}  // namespace

void advanceTimelines(Container& root) {
  // Snapshot first: clips that advancing builds wait for the next tick, and clips that it
  // drops are skipped. The snapshot holds the clips, so none dies under the walk; whether one
  // has left the tree needs asking only once something was removed from some container.
  std::vector<std::shared_ptr<Clip>> clips;
  collect(root, clips);
  const std::uint64_t removals = Container::removals();
  if (Clip* rootClip = root.asClip()) rootClip->advance();
  for (const auto& clip : clips) {
    if (!clip->isPlaying()) continue;
    if (Container::removals() != removals && !root.contains(clip.get())) continue;
    clip->advance();
  }
}

}  // namespace hh
