// Where a scene clip goes once its movie frame is shown: fitted to the display and placed by
// the scene file's `fit` and `anchor`. One rule for every scene, recap and end picture of every
// song; the movie draws each scene clip registered to match (tools/assetgen/movies).
#pragma once

#include "platform/display/clip.h"
#include "playback/display_metrics.h"
#include "playback/scene_file/scene_data.h"

namespace hh {

// Scales `clip` as `fit` says (aspect kept), then places it: its origin at the display's
// centre, on its bottom edge, or where the movie put it; `rootY` moves the movie's root clip
// down by (H - h) / divisor instead (the tablet layout's divisor when `tablet`).
void placeSceneClip(Clip& clip, Fit fit, const ScenePlace& place, const DisplayMetrics& m,
                    Clip* movieRoot, bool tablet);

// The song's end: its movie on the end picture's frame, the picture fitted and placed as the
// scene file says.
void showEndPicture(Clip& movie, const EndPicture& picture, const DisplayMetrics& m);

}  // namespace hh
