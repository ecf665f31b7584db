// The splash: the background rotation starts here, and the animation hands over to the home
// screen when it shows its frame 160.
#include "shell/document_class.h"

namespace hh {

void DocumentClassAndroid::setDisplayPage() {
  music_.start();
  music_.attachPlayIntro();
  displayBg = createClipAsset(ctx_.symbols, "displayBg");  // playing from its first frame
  metrics.coverFit(*displayBg);
  displayBg->x = centredX(metrics, *displayBg);
  displayBg->y = centredY(metrics, *displayBg);
  elements_.add(*ctx_.root, displayBg);
  splashWatcher_ = ctx_.loop.addFrameListener(weak_from_this(), [this] { checkDisplayAnim(); });
  entered(Screen::splash);
}

void DocumentClassAndroid::checkDisplayAnim() {
  if (!displayBg || displayBg->currentFrame() != 160) return;
  leaveScreen();  // stops this watcher and removes the animation
  setHomePage();
}

}  // namespace hh
