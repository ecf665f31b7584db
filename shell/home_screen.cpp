// The home screen: background, logo, character, play button and tree.
#include "shell/document_class.h"

namespace hh {

// Builds the home screen from back to front, since later elements are drawn over earlier ones.
// Each object is scaled before it is placed, because the positions come from its scaled width and
// height.
void DocumentClassAndroid::setHomePage() {
  const double W = metrics._width, H = metrics._height;
  Container& root = *ctx_.root;

  DisplayPtr homeBg = createAsset(ctx_.symbols, "homeBg");
  metrics.coverFit(*homeBg);
  homeBg->x = centredX(metrics, *homeBg);
  homeBg->y = centredY(metrics, *homeBg);
  elements_.add(root, homeBg);

  DisplayPtr homeLogo = createAsset(ctx_.symbols, "homeLogo");
  metrics.scalingwidth(*homeLogo, 0.70);
  if (homeLogo->height() > 0.35 * H) metrics.scalingheight(*homeLogo, 0.35);
  homeLogo->x = centredX(metrics, *homeLogo);
  homeLogo->y = 0.05 * H;
  elements_.add(root, homeLogo);

  DisplayPtr homeChar = createAsset(ctx_.symbols, "homeChar");
  metrics.scalingheight(*homeChar, 0.60);
  // The limit and the new size differ: on a display 1000 wide, a character 360 wide shrinks to
  // 330, while one of 340 keeps its size.
  if (homeChar->width() > 0.35 * W) metrics.scalingwidth(*homeChar, 0.33);
  homeChar->x = W - homeChar->width();
  homeChar->y = H - homeChar->height();
  elements_.add(root, homeChar);

  DisplayPtr homePlayBtn = createAsset(ctx_.symbols, "homePlayBtn");
  metrics.scalingheight(*homePlayBtn, 0.38);
  homePlayBtn->x = centredX(metrics, *homePlayBtn);
  // The button's lower edge stays a fifth of the display above the bottom: with H = 1000 and a
  // height of 380, y is 420.
  homePlayBtn->y = H - homePlayBtn->height() - 0.20 * H;
  onTap(homePlayBtn, &DocumentClassAndroid::gotoSelScreen);
  elements_.add(root, homePlayBtn);

  // Added last, so it covers whatever it overlaps, the play button included.
  DisplayPtr homeTree = createAsset(ctx_.symbols, "homeTree");
  metrics.scalingheight(*homeTree, 0.60);
  if (homeTree->width() > 0.35 * W) metrics.scalingwidth(*homeTree, 0.33);
  homeTree->x = 0.02 * W;
  homeTree->y = H - homeTree->height() - 0.02 * H;
  elements_.add(root, homeTree);

  // A track still playing (after a song, the selection screen's one) goes on into a rotation.
  music_.attachPlayIntro();
  entered(Screen::home);
}

}  // namespace hh
