/*
 * Creates the button once and keeps it, so it can leave the display and return; each method does
 * nothing when the symbol was not found.
 */
#include "playback/home_button.h"

namespace hh {

HomeButton::HomeButton(PlatformContext& ctx, const DisplayMetrics& m, const std::string& symbol)
    : ctx_(ctx), metrics_(m) {
  if (ctx.symbols) button = ctx.symbols->create(symbol);
}

void HomeButton::show() {
  if (!button) return;
  // Undoes an earlier setVisible(false), which would otherwise outlast a replay.
  button->visible = true;
  ctx_.root->addChild(button);  // on top of everything
  button->x = 10;
  button->y = 10;
  metrics_.scalingheight(*button, 0.1);
}

void HomeButton::setVisible(bool visible) {
  if (button) button->visible = visible;
}

void HomeButton::remove() {
  if (!button) return;
  if (Container* parent = button->parent()) parent->removeChild(button.get());
}

}  // namespace hh
