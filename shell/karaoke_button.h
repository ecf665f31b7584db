// The selection screen's karaoke button: its swing and the flag it toggles.
#pragma once

#include <memory>
#include <string>

#include "platform/display/display_object.h"
#include "platform/time/loop.h"

namespace hh {

// One linear 1 s stroke of the button's rotation, to -10 degrees if it stands at exactly 10,
// else to 10; each stroke starts the next. The strokes end with the button (they hold it
// weakly) or when its tweens are stopped.
void swing(Loop& loop, const std::shared_ptr<DisplayObject>& button);

// "off" becomes "on" and anything else "off".
std::string toggledKaraoke(const std::string& karaoke);

}  // namespace hh
