// The choices a scene makes about its set-up, placement, arrow hint and end, shared by the
// scene file (what the data says) and the scene machinery (what it does with it).
#pragma once

namespace hh {

// How a hotspot is left by the set-up.
enum class AtSetUp {
  sceneDefault,  // as the scene's `hotspotsAtSetUp` says
  rest,          // frame 1, stopped
  hold,          // stopped where it stands (a fresh scene clip shows it at its first frame)
  play,          // set playing from where it stands
  leave,         // left as authored (a fresh clip plays)
};

enum class Fit {
  width,  // scaled to the display width, aspect kept
  cover,  // to the display width, then to its height if still shorter
  none,
};

enum class Anchor {
  asPlaced,  // where the movie places it
  centre,    // origin at the display's centre
  bottom,    // origin on the display's bottom edge, x as placed
  rootY,     // the scene movie's root clip moved down: y = (H - h) / divisor (see ScenePlace)
};

enum class ArrowAtEnd {
  hide,  // hidden at its last frame for the rest of the scene
  hold,  // stopped on its last frame, visible
};

// What the watcher does at the hand-over position.
enum class SceneEnd {
  // Stop the movers, remove the watcher, set up the next scene (the clip goes when the movie
  // moves on).
  handOver,
  // Stop every effect sound, remove the watcher and the taps, stop the movers, take the scene
  // clip out of the movie, advance the movie one frame and set up the next scene.
  tearDown,
};

// Who holds a scene's watcher: unloading or dropping the holder ends it.
enum class WatcherOwner {
  sceneClip,  // the scene clip (Merry Christmas: the movie leaving the frame ends it)
  movie,      // the scene movie's root clip, weakly (Jingle Bells)
  player,     // the player itself, weakly (Twelve Days)
};

// Where a scene clip goes once fitted. For `rootY` the root clip of the scene movie is moved
// instead: y = (H - h) / divisor, H the display height and h the root clip's height, with the
// tablet layout's own divisor; a divisor of 0 means y = 0.
struct ScenePlace {
  Anchor anchor = Anchor::asPlaced;
  double divisor = 0;
  double tabletDivisor = 0;
};

}  // namespace hh
