// The shell's navigation: entering and leaving screens.
#include "shell/document_class.h"

#include "shell/help_screen.h"
#include "shell/parental_gate.h"

namespace hh {

DocumentClassAndroid::DocumentClassAndroid(PlatformContext& ctx, ShellSettings settings,
                                           SongTable songs)
    : ctx_(ctx),
      settings_(std::move(settings)),
      music_(ctx.mixer, ctx.random, ctx.symbols),
      songs_(std::move(songs)) {}

// The shell can end on any screen, so the listeners, the gate and the help screen are taken down
// only if they are there.
DocumentClassAndroid::~DocumentClassAndroid() {
  if (focusHandler_) ctx_.services.removeFocusListener(focusHandler_);
  if (splashWatcher_) ctx_.loop.removeFrameListener(splashWatcher_);
  if (gate_) gate_->remove();
  if (help_) help_->remove();
  elements_.removeAll(ctx_.loop);
  host_.reset();
}

void DocumentClassAndroid::gotoSelScreen() {
  leaveScreen();
  setSelectionPage();
}

void DocumentClassAndroid::backToHome() {
  leaveScreen();
  setHomePage();
}

void DocumentClassAndroid::gotoRhymes(const std::string& thumb) {
  if (!host_->hosts(thumb)) return;  // no player for this song: the tap does nothing
  chkBgmusic = true;
  leaveScreen();
  curr_rhyme = thumb;
  // The screen is marked before the host starts, so a return to the selection from within start
  // would already leave by the song case.
  entered(Screen::song);
  host_->start(curr_rhyme, karaoke);
}

// Leads to the gate first; the help screen follows from the gate's first callback.
void DocumentClassAndroid::gotoHelpView() {
  leaveScreen();
  enterGate();
}

void DocumentClassAndroid::backToSelection() {
  leaveScreen();
  setSelectionPage();
}

void DocumentClassAndroid::enterGate() {
  // The callbacks hold the shell weakly, because the shell owns the gate and a strong pointer
  // stored there would make a cycle.
  std::weak_ptr<DocumentClassAndroid> self = weak_from_this();
  gate_ = std::make_shared<ParentalGate>(
      ctx_, metrics,
      [self] {
        if (auto shell = self.lock()) {
          shell->leaveScreen();
          shell->enterHelp();
        }
      },
      [self] {
        if (auto shell = self.lock()) shell->backToSelection();
      });
  gate_->build();
  // The background music is neither started nor continued here.
  entered(Screen::gate);
}

void DocumentClassAndroid::enterHelp() {
  std::weak_ptr<DocumentClassAndroid> self = weak_from_this();
  help_ = std::make_shared<HelpScreen>(ctx_, metrics, settings_, appVersion, [self] {
    if (auto shell = self.lock()) shell->backToSelection();
  });
  help_->build();
  // A menu track still playing gets its continuation here, so another follows when it completes.
  music_.attachPlayIntro();
  entered(Screen::help);
}

// Acts on the current value of screen, so it must run before entered changes it.
void DocumentClassAndroid::leaveScreen() {
  switch (screen) {
    case Screen::splash:
      if (splashWatcher_) ctx_.loop.removeFrameListener(splashWatcher_);
      splashWatcher_ = 0;
      displayBg.reset();
      break;
    case Screen::selection:
      btnKaraoke.reset();  // its swing ends with it
      break;
    case Screen::gate:
      // The gate (or the help screen below) is calling back from its own tap handler.
      gate_->remove();
      // Moving empties gate_, so the destructor will not remove the same gate again.
      releaseLater(std::move(gate_));
      break;
    case Screen::help:
      help_->remove();
      releaseLater(std::move(help_));
      break;
    case Screen::song:  // the song host has already taken the song down
    case Screen::home:
    case Screen::none:
      break;
  }
  elements_.removeAll(ctx_.loop);
}

void DocumentClassAndroid::entered(Screen s) {
  screen = s;
  traceScreen(s);
}

// The raw this relies on the weak owner passed with the listener, so the shell must be held by a
// shared_ptr before the first call.
void DocumentClassAndroid::onTap(const DisplayPtr& obj, void (DocumentClassAndroid::*handler)()) {
  obj->addTapListener(weak_from_this(), [this, handler](TapEvent&) { (this->*handler)(); });
}

// The queued closure holds the reference until the loop runs it, so the object outlasts the
// handler that led here.
void DocumentClassAndroid::releaseLater(std::shared_ptr<void> obj) {
  ctx_.loop.post(Loop::Kind::notify, [obj = std::move(obj)]() mutable { obj.reset(); });
}

}  // namespace hh
