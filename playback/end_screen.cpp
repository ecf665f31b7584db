/*
 * Creates the end screen's pictures once, in the constructor, then sizes and places them on the
 * display root at each show and takes them off at hide. Whether `buttons` exists decides the path:
 * one clip carrying both buttons, or two separate ones that placeButtons positions. The pictures
 * stay owned here between showings, so a replay reuses them.
 */
#include "playback/end_screen.h"

#include <array>

namespace hh {
namespace {

// Does nothing for a null object or one already off the display, so hide may be called twice.
void take(const DisplayPtr& obj) {
  if (!obj) return;
  if (Container* parent = obj->parent()) parent->removeChild(obj.get());
}

}  // namespace

EndScreen::EndScreen(PlatformContext& ctx, const DisplayMetrics& m, EndScreenLayout layout,
                     std::function<void()> onReplay)
    : ctx_(ctx), metrics_(m), layout_(std::move(layout)), onReplay_(std::move(onReplay)) {
  // Without a symbol library every picture stays null, and the other methods skip what is null.
  if (!ctx.symbols) return;
  if (!layout_.cover.empty()) cover = ctx.symbols->create(layout_.cover);
  if (!layout_.buttons.empty()) {
    buttons = ctx.symbols->createClip(layout_.buttons);
    if (buttons) {
      // Both are children of the clip, so they scale and move with it and are never placed
      // themselves.
      replay_ = buttons->find(layout_.replayChild);
      menu_ = buttons->find(layout_.menuChild);
    }
  } else {
    if (!layout_.replay.empty()) replay_ = ctx.symbols->create(layout_.replay);
    if (!layout_.menu.empty()) menu_ = ctx.symbols->create(layout_.menu);
  }
}

void EndScreen::show() {
  Container& root = *ctx_.root;
  const double w = metrics_._width, h = metrics_._height;
  if (cover) {
    root.addChild(cover);
    switch (layout_.coverFit) {
      case EndScreenLayout::CoverFit::display:
        // Its aspect ratio is not kept; its origin stays at the display's top-left corner.
        cover->setWidth(w);
        cover->setHeight(h);
        break;
      case EndScreenLayout::CoverFit::width:
        metrics_.scalingwidth(*cover, 1);
        cover->x = w / 2;
        cover->y = h / 2;
        break;
    }
    cover->alpha = layout_.coverAlpha;
  }
  if (buttons) {
    root.addChild(buttons);
    metrics_.scalingheight(*buttons, layout_.buttonHeight);
    buttons->x = w / 2;
    buttons->y = h / 2;
  } else {
    // The one added later lies on top where the two overlap.
    const std::array<DisplayPtr, 2> order = layout_.menuBelowReplay
                                                ? std::array<DisplayPtr, 2>{menu_, replay_}
                                                : std::array<DisplayPtr, 2>{replay_, menu_};
    for (const DisplayPtr& b : order) {
      if (!b) continue;
      root.addChild(b);
      metrics_.scalingheight(*b, layout_.buttonHeight);
    }
    // Must follow the scaling, since the positions are reckoned from the scaled widths and
    // heights.
    placeButtons();
  }
  // Attached at the first show only; a second listener would call onReplay_ twice for one tap.
  if (replay_ && !replayTap_) {
    replayTap_ = replay_->addTapListener(life_, [this](TapEvent&) {
      if (onReplay_) onReplay_();
    });
  }
}

void EndScreen::placeButtons() {
  const double w = metrics_._width, h = metrics_._height;
  switch (layout_.place) {
    case EndScreenLayout::Place::apart2048: {
      // 40 px further out on a display exactly 2048 wide, 30 px further in on any other.
      const double out = w == 2048 ? 40 : -30;
      if (replay_) {
        // With a button 200 wide: 1024 - 200 - 40 = 784 on a 2048 display, 500 - 200 + 30 = 330 on
        // one 1000 wide.
        replay_->x = w / 2 - replay_->width() - out;
        replay_->y = h / 2;
      }
      if (menu_) {
        menu_->x = w / 2 + menu_->width() + out;
        menu_->y = h / 2;
      }
      break;
    }
    case EndScreenLayout::Place::besideCentre:
      if (replay_) {
        // On a display 1000 wide with buttons 200 wide, replay goes to x = 250 and menu to x =
        // 550.
        replay_->x = w / 2 - 1.25 * replay_->width();
        replay_->y = h / 2 - replay_->height() / 2;
      }
      if (menu_) {
        menu_->x = w / 2 + 0.25 * menu_->width();
        menu_->y = h / 2 - menu_->height() / 2;
      }
      break;
  }
}

void EndScreen::hide() {
  take(cover);
  if (buttons) {
    take(buttons);
  } else {
    take(replay_);
    take(menu_);
  }
}

bool EndScreen::shown() const {
  // One object stands for the whole screen, as hide takes them all off together.
  const DisplayObject* any = buttons ? buttons.get() : replay_ ? replay_.get() : cover.get();
  return any && any->parent();
}

}  // namespace hh
