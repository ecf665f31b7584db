#include "playback/display_metrics.h"

namespace hh {

void DisplayMetrics::scalingwidth(DisplayObject& clip, double percent) const {
  double w = clip.width(), h = clip.height();
  if (w <= 0) return;  // nothing drawn yet: no ratio to keep
  double ratio = h / w;
  clip.setWidth(percent * _width);
  clip.setHeight(clip.width() * ratio);
}

void DisplayMetrics::scalingheight(DisplayObject& clip, double percent) const {
  double w = clip.width(), h = clip.height();
  if (h <= 0) return;
  double ratio = w / h;
  clip.setHeight(percent * _height);
  clip.setWidth(clip.height() * ratio);
}

void DisplayMetrics::coverFit(DisplayObject& clip) const {
  scalingwidth(clip, 1);
  // A clip exactly as tall as the display is left alone; the tolerance keeps rounding in the
  // width step from counting as "shorter".
  if (clip.height() < _height * (1 - 1e-12)) scalingheight(clip, 1);
}

DisplayMetrics displaysettingX(Services& services) {
  DisplayMetrics m;
  switch (services.platform) {
    case PlatformKind::ios:
      // iOS reports its resolution for portrait; the app runs in landscape.
      m._width = services.resolutionY;
      m._height = services.resolutionX;
      break;
    case PlatformKind::android:
      if (services.immersiveSupported) {
        m._width = services.immersiveWidth;
        m._height = services.immersiveHeight;
        services.enterImmersive();
      } else {
        m._width = services.resolutionX;
        m._height = services.resolutionY;
      }
      break;
    case PlatformKind::other:
      m._width = services.windowWidth;
      m._height = services.windowHeight;
      break;
  }
  return m;
}

}  // namespace hh
