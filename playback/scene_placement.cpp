/*
 * Fits a clip to the display first and positions it afterwards, for scene clips and for a song's
 * end picture alike.
 */
#include "playback/scene_placement.h"

namespace hh {

void placeSceneClip(Clip& clip, Fit fit, const ScenePlace& place, const DisplayMetrics& m,
                    Clip* movieRoot, bool tablet) {
  switch (fit) {
    case Fit::width:
      m.scalingwidth(clip, 1);
      break;
    case Fit::cover:
      m.coverFit(clip);
      break;
    case Fit::none:
      break;
  }
  switch (place.anchor) {
    case Anchor::asPlaced:
      break;
    case Anchor::centre:
      clip.x = m._width / 2;
      clip.y = m._height / 2;
      break;
    case Anchor::bottom:
      clip.y = m._height;
      break;
    case Anchor::rootY:
      if (movieRoot) {
        const double d = tablet ? place.tabletDivisor : place.divisor;
        // With H = 1000, h = 800 and d = 4 the root goes to y = 50. A root taller than the display
        // gets a negative y.
        movieRoot->y = d > 0 ? (m._height - movieRoot->height()) / d : 0;
      }
      break;
  }
}

void showEndPicture(Clip& movie, const EndPicture& picture, const DisplayMetrics& m) {
  movie.gotoAndStop(picture.frame);
  // Looked up after the jump, since the picture belongs to that frame.
  if (ClipPtr clip = movie.findAs<Clip>(picture.clip))
    placeSceneClip(*clip, picture.fit, picture.place, m, &movie, false);
}

}  // namespace hh
