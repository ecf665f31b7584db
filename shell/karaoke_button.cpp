/*
 * Rocks a button by chaining rotation tweens, and flips the karaoke flag.
 */
#include "shell/karaoke_button.h"

#include "platform/time/tween.h"

namespace hh {

void swing(Loop& loop, const std::shared_ptr<DisplayObject>& button) {
  // From rotation 0 the targets run 10, -10, 10 and so on.
  double to = button->rotation == 10 ? -10 : 10;
  auto stroke = Tween::create(loop, button, Prop::rotation, button->rotation, to, 1.0);
  // A strong pointer would let the callback keep the button alive.
  std::weak_ptr<DisplayObject> weak = button;
  stroke->onComplete = [&loop, weak] {
    if (auto b = weak.lock()) swing(loop, b);
  };
  stroke->start();
}

std::string toggledKaraoke(const std::string& karaoke) {
  return karaoke == "off" ? "on" : "off";
}

}  // namespace hh
