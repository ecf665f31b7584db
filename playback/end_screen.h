// A song's end screen over its end picture: a cover over the whole display, a replay button
// and a menu button, as each player configures them. The song host listens to the menu
// button; the replay button calls the player back. The same objects serve every end screen of
// the player's life.
//
//   EndScreenLayout layout;                       // Merry Christmas
//   layout.cover = "merryChristmasCover";         // stretched over the display
//   layout.buttons = "replay";                    // one symbol holding both buttons,
//   layout.replayChild = "btnreplay";             // drawn around its origin,
//   layout.menuChild = "btnhome";                 // put at the display's centre
//   EndScreen end(ctx, metrics, layout, [this] { replay(); });
#pragma once

#include <functional>
#include <string>

#include "platform/backend/context.h"
#include "platform/display/clip.h"
#include "playback/display_metrics.h"

namespace hh {

struct EndScreenLayout {
  std::string cover;  // the cover's symbol
  enum class CoverFit {
    display,  // exactly the display's width and height, at its top-left corner
    width,    // the display's width, aspect kept, centred on the display
  };
  CoverFit coverFit = CoverFit::display;
  double coverAlpha = 1;

  // One symbol holding both buttons (its children `replayChild` and `menuChild`), drawn
  // around its origin, scaled to `buttonHeight` of the display height and centred...
  std::string buttons, replayChild, menuChild;
  // ...or one symbol each, scaled to `buttonHeight` and placed by `place`.
  std::string replay, menu;
  enum class Place {
    apart2048,     // replay at W/2 - its width, menu at W/2 + its width, y = H/2; both 40 px
                   // further out on a display exactly 2048 wide, 30 px further in on any other
    besideCentre,  // replay at W/2 - 1.25 of its width, menu at W/2 + 0.25 of its width, both
                   // centred on H/2
  };
  Place place = Place::besideCentre;
  bool menuBelowReplay = false;  // stacking: the menu button is put on the display first
  double buttonHeight = 0.15;
};

class EndScreen {
 public:
  EndScreen(PlatformContext& ctx, const DisplayMetrics& m, EndScreenLayout layout,
            std::function<void()> onReplay);
  EndScreen(const EndScreen&) = delete;
  EndScreen& operator=(const EndScreen&) = delete;

  // The cover and the buttons on top of everything, in that order; the replay tap attached.
  void show();
  // The cover and the buttons off the display.
  void hide();
  bool shown() const;

  DisplayPtr replayButton() const { return replay_; }
  DisplayPtr menuButton() const { return menu_; }
  DisplayPtr cover;
  ClipPtr buttons;  // the symbol holding both, when the layout has one

 private:
  void placeButtons();

  PlatformContext& ctx_;
  DisplayMetrics metrics_;
  EndScreenLayout layout_;
  std::function<void()> onReplay_;
  DisplayPtr replay_, menu_;
  ListenerId replayTap_ = 0;
  // Owner of the replay tap: it runs only while the end screen lives.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace hh
