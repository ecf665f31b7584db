// The in-song home button: a library button (`HomeBtn`) that the song host listens to (it
// opens the exit dialog). The player shows it at each start of the song, hides it on the end
// screen (it stays on the display, neither seen nor tapped, so the host's listener stays) and
// takes it away at the clean-up. The same object serves the whole song, replays included.
#pragma once

#include <string>

#include "platform/backend/context.h"
#include "playback/display_metrics.h"

namespace hh {

class HomeButton {
 public:
  HomeButton(PlatformContext& ctx, const DisplayMetrics& m, const std::string& symbol = "HomeBtn");

  // Visible, on top of everything, at (10, 10), one tenth of the display height.
  void show();
  void setVisible(bool visible);
  // Off the display.
  void remove();

  DisplayPtr button;  // nullptr when the library lacks the symbol

 private:
  PlatformContext& ctx_;
  DisplayMetrics metrics_;
};

}  // namespace hh
