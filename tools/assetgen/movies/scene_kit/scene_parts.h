// The scene kit: what every song's scene movie is built of, and how a scene is laid out.
//
// Each song's movie has a folder of its own (movies/<song>/): movie.cpp registers the movie and
// its root clip (one frame a scene, each scene clip placed as its registration says), and each
// scene has an art file (sceneN_art.h, .cpp) and a layout file (sceneN.cpp).
//
// The art file draws what is the scene's own with the Pen (kit/pen.h), in main coordinates
// (scene_space.h): its backdrop, reaching past the main picture on its open side, and the
// pictures and rigs of things the library lacks, registered under the song's and the scene's
// prefix ("mc_sc3_…"). Characters and things the songs share come from the library (content/):
// "boy", "girl", "santa", "reindeer", "dog", "cat", "rabbit", "squirrel", "rat", "robin",
// "bluebird", "snowman", "tree", "house_dark", "cloud", "bell", "gift", the fox, hen, goose,
// swan, teddy, horse, sleigh, train...
//
// The layout file builds the scene clip back to front, the backdrop first. Each hotspot is a
// Performer (kit/performer.h) of a library figure or of the scene's own art, acting with the
// verbs (kit/verbs_body.h, verbs_calls.h, verbs_things.h) on the trigger frames of the song's
// data file, never on frames written in the layout:
//
//   SceneSpace s{Registration::centred};
//   kit::ClipBuilder scene(1);
//   scene.part("mc_sc4_back", "back");
//   kit::Performer dog = kit::Performer::of(movie, "dog");
//   kit::bark(dog, triggers.at("merrych_dog_sc4"), content::voiceOf("dog"), {.leap = 56});
//   hotspot(movie, scene, "merrych_dog_sc4", dog.build(), s.place(800, 692, 1.05, true));
//   arrowHint(scene, s, "scene4arrow", 270, 254, 90);
//   movie.clip("Merry_Sc4", scene, kit::Origin::joint);
//
// Conventions:
//  - a hotspot rests on frame 1 (the player stops it there) and acts from frame 2; a verb's
//    frame is the one its sound starts on; its last frame is rest again, past every trigger;
//  - instance names are the player's ("merrych_dog_sc4"), the hotspot's symbol
//    "hotspot_<instance>"; everything a child should find stays in the safe area;
//  - `place(x, y, scale, mirrored)`: mirrored figures face left (the library's face right);
//  - a carrier the player moves (a sleigh, a train) is a clip of its own holding hotspots,
//    placed in its own units with local(), and put in the scene as a part;
//  - an action the verbs lack is written as strokes of the same Performer (a fire whose frame
//    stretches the player jumps between, a curtain drawn open);
//  - markers are invisible positions the player reads (where a parade starts and ends).
// The generator checks each movie against what its player addresses (named children, frame
// counts, trigger frames before last frames) and fails the build on a mismatch.
#pragma once

#include <string>

#include "platform/display/geometry.h"
#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies {

// The arrow hint and the marker, registered once per movie.
void addSceneCommons(kit::PackBuilder& movie, const kit::Palette& pal);

// The scene's arrow hint `name`: it bobs towards its tip at main (x, y) a few times and ends
// (the player stops or hides it at its last frame). `angle`: 0 points down; 90 points left,
// −90 right.
kit::SpanRef arrowHint(kit::ClipBuilder& scene, const SceneSpace& s, const std::string& name,
                       double x, double y, double angle = 0);

// An invisible position marker the player reads (main coordinates).
void marker(kit::ClipBuilder& scene, const SceneSpace& s, const std::string& name, double x,
            double y);
// The same in a carrier's own coordinates (a marker inside a moving clip).
void markerAt(kit::ClipBuilder& clip, const std::string& name, Point at);

// A transparent tap area `name` over the main rectangle (x, y, w, h): a clip of one frame the
// player takes taps on (and makes fully transparent, still tappable) for something that is not
// one clip (a row of characters on the display, rings that fall).
kit::SpanRef tapArea(kit::PackBuilder& movie, kit::ClipBuilder& scene, const SceneSpace& s,
                     const std::string& name, double x, double y, double w, double h);

// Registers `anim` as the movie symbol "hotspot_<instance>" and places an instance of it
// named `instance` on a layer of its own over the whole scene. Hotspot clips rest on frame 1.
kit::SpanRef hotspot(kit::PackBuilder& movie, kit::ClipBuilder& scene, const std::string& instance,
                     const kit::ClipBuilder& anim, const Placement& at, bool visible = true);

// The drawn bounds of a shape symbol (library or movie), in its own coordinates.
Rect shapeBounds(const kit::PackBuilder& pb, const std::string& shape);
// The drawn bounds of a shape or of a clip on its frame 1 (its visible children there, each
// as placed), in its own coordinates: the size the player measures when it fits or moves it.
Rect drawnBounds(const kit::PackBuilder& pb, const std::string& symbol);
// The same for a clip not yet registered, whose children are.
Rect drawnBounds(const kit::PackBuilder& pb, const ClipDef& clip);

// An invisible tap area `name` over main rectangle `area` (a cover laid over a character: a
// tap on it acts on another child). It is drawn, fully transparent, so that it takes taps.
kit::SpanRef tapArea(kit::PackBuilder& movie, kit::ClipBuilder& scene, const SceneSpace& s,
                     const std::string& name, const Rect& area);

// A character the player creates by name and stands on the display over a scene (display
// pixels): scaled to `width` keeping its aspect, its origin at `at`, mirrored about it.
struct Standing {
  std::string symbol;
  Point at;
  double width = 0;
  bool mirrored = false;
};

// The drawn bounds of any symbol on a frame of its own (a clip's visible children at their
// placements there, nested clips on their first frame), in its own coordinates: how wide and
// tall it stands when the player creates it by name and sizes it.
Rect drawnBoundsOn(const kit::PackBuilder& pb, const std::string& symbol, int frame);

}  // namespace hh::movies
