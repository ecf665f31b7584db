// The song-selection screen: the thumbnails, the karaoke switch, help and back.
#include "shell/document_class.h"
#include "shell/karaoke_button.h"

namespace hh {

void DocumentClassAndroid::setSelectionPage() {
  const double W = metrics._width, H = metrics._height;
  Container& root = *ctx_.root;

  DisplayPtr selScrBg = createAsset(ctx_.symbols, "selScrBg");
  metrics.coverFit(*selScrBg);
  selScrBg->x = centredX(metrics, *selScrBg);
  selScrBg->y = centredY(metrics, *selScrBg);
  elements_.add(root, selScrBg);

  DisplayPtr homeLogo = createAsset(ctx_.symbols, "homeLogo");
  metrics.scalingwidth(*homeLogo, 0.50);
  if (homeLogo->height() > 0.30 * H) metrics.scalingheight(*homeLogo, 0.30);
  homeLogo->x = centredX(metrics, *homeLogo);
  homeLogo->y = 0.05 * H;
  elements_.add(root, homeLogo);

  DisplayPtr btnHelp = createAsset(ctx_.symbols, "btnHelp");
  metrics.scalingwidth(*btnHelp, 0.05);
  btnHelp->x = 10;
  btnHelp->y = H - btnHelp->height() - 10;
  onTap(btnHelp, &DocumentClassAndroid::gotoHelpView);
  elements_.add(root, btnHelp);

  DisplayPtr btnBack = createAsset(ctx_.symbols, "btnBack");
  metrics.scalingheight(*btnBack, 0.06);
  btnBack->x = 10;
  btnBack->y = 10;
  onTap(btnBack, &DocumentClassAndroid::backToHome);
  elements_.add(root, btnBack);

  // A new button on every visit: it starts on its "off" look, as the flag does.
  btnKaraoke = createClipAsset(ctx_.symbols, "btnKaraoke");
  metrics.scalingheight(*btnKaraoke, 0.25);
  btnKaraoke->x = W - btnKaraoke->width();
  btnKaraoke->y = 0;
  onTap(btnKaraoke, &DocumentClassAndroid::ftnKaraoke);
  elements_.add(root, btnKaraoke);

  std::shared_ptr<Clip> allMainThumbs = createClipAsset(ctx_.symbols, "allMainThumbs");
  metrics.scalingheight(*allMainThumbs, 0.65);
  if (allMainThumbs->width() > 0.90 * W) metrics.scalingwidth(*allMainThumbs, 0.90);
  allMainThumbs->x = centredX(metrics, *allMainThumbs);
  // Overlapping the logo's lower edge.
  allMainThumbs->y = homeLogo->y + homeLogo->height() - 0.05 * H;
  for (const char* key : {"thumb1", "thumb2", "thumb3"}) {
    DisplayPtr thumb = allMainThumbs->getChildByName(key);
    if (!thumb) continue;
    std::string name = thumb->name;
    thumb->addTapListener(weak_from_this(), [this, name](TapEvent&) { gotoRhymes(name); });
  }
  elements_.add(root, allMainThumbs);

  // Back from a song: one track, without continuation.
  if (chkBgmusic) {
    music_.start();
    chkBgmusic = false;
  }
  swing(ctx_.loop, btnKaraoke);
  karaoke = "off";
  entered(Screen::selection);
}

void DocumentClassAndroid::ftnKaraoke() {
  // The button's own animation runs once to the other look and rests there (its stop frames).
  btnKaraoke->play();
  karaoke = toggledKaraoke(karaoke);
}

}  // namespace hh
