// Start-up, losing focus and the analytics events.
#include "platform/services/arch.h"
#include "shell/document_class.h"

namespace hh {

void DocumentClassAndroid::start() {
  // Unscaled, top-left aligned drawing; the metrics are computed once, here.
  Container& root = *ctx_.root;
  root.x = root.y = 0;
  root.scaleX = root.scaleY = 1;
  root.rotation = 0;
  metrics = displaysettingX(ctx_.services);
  appVersion = ctx_.services.version;
  host_ = std::make_unique<SongHost>(
      ctx_, metrics, std::move(songs_), [this] { backToSelection(); },
      [this](const std::string& name) { logEvent(name); });

  ctx_.services.keepAwake(true);
  ctx_.services.setAmbientAudio();
  if (isArm(ctx_.services.arch)) {
    focusHandler_ = ctx_.services.onFocusLoss([this] { handleDeactivate(); });
  }
  startSession();
  logEvent("Hollyhop Started");
  setDisplayPage();
}

void DocumentClassAndroid::handleDeactivate() {
  // The help screen opens the browser and the mail client: there losing focus only silences
  // the app. Anywhere else the app ends.
  if (screen == Screen::help) {
    ctx_.mixer.stopAll();
  } else {
    ctx_.services.quit();
  }
}

void DocumentClassAndroid::startSession() {
  ctx_.analytics.startSession(settings_.analyticsKey);
}

void DocumentClassAndroid::logEvent(const std::string& name) {
  ctx_.analytics.logEvent("Google Play: " + name);
}

}  // namespace hh
