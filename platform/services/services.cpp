/*
 * Records each request in a public field and then calls the matching hook if one is set, so a hook
 * already sees the new state. Focus reports work alike: `focused` changes first, then
 * notifyFocus() runs the listeners registered for that direction.
 */
#include "platform/services/services.h"

#include <algorithm>

#include "platform/trace/trace.h"

namespace hh {

void Services::keepAwake(bool on) {
  keptAwake = on;
  if (onKeepAwake) onKeepAwake(on);
}

void Services::setAmbientAudio() {
  ambientAudio = true;
  if (onAmbientAudio) onAmbientAudio();
}

void Services::quit() {
  if (quitRequested) return;
  // Set before the hook runs, so a quit() made from within the hook returns at once.
  quitRequested = true;
  if (onQuit) onQuit();
}

void Services::fault(FaultKind kind, const std::string& message) {
  faults.push_back(message);
  trace::emit("error", {{"message", message}});
  if (onFault) onFault(kind, message);
}

void Services::releaseMemory() {
  ++memoryReleases;
  if (onReleaseMemory) onReleaseMemory();
}

void Services::enterImmersive() {
  ++immersiveEntered;
  if (onEnterImmersive) onEnterImmersive();
}

Handle Services::onFocusLoss(std::function<void()> fn) {
  focusListeners_.push_back({nextFocusId_, true, std::move(fn)});
  // Loss and gain listeners draw ids from one counter, so a handle alone identifies the listener
  // to remove.
  return nextFocusId_++;
}

Handle Services::onFocusGain(std::function<void()> fn) {
  focusListeners_.push_back({nextFocusId_, false, std::move(fn)});
  return nextFocusId_++;
}

void Services::removeFocusListener(Handle h) {
  std::erase_if(focusListeners_, [h](const FocusListener& l) { return l.id == h; });
}

void Services::focusLost() {
  if (!focused) return;
  focused = false;
  notifyFocus(true);
}

void Services::focusGained() {
  if (focused) return;
  focused = true;
  notifyFocus(false);
}

void Services::notifyFocus(bool loss) {
  // Snapshot the ids: listeners may add or remove listeners (or quit) while running.
  std::vector<Handle> ids;
  for (const auto& l : focusListeners_)
    if (l.onLoss == loss) ids.push_back(l.id);
  // Each id is looked up afresh because a listener may have changed the vector and invalidated
  // iterators. If listener 1 removes 2, then 2 is skipped and 3 still runs.
  for (Handle id : ids) {
    auto it = std::find_if(focusListeners_.begin(), focusListeners_.end(),
                           [id](const FocusListener& l) { return l.id == id; });
    if (it == focusListeners_.end()) continue;
    auto fn = it->fn;  // a copy: the listener may remove itself while running
    if (fn) fn();
  }
}

}  // namespace hh
