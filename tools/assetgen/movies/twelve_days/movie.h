// The Twelve Days of Christmas scene movie "12DOCscenes": twelve frames, the scene of each day.
// Each scene has a layout file (dayN.cpp: what stands where and how it acts, with the verb
// library) and an art file (dayN_art.cpp: its backdrop and pictures). Scenes 9 to 11 also make
// the overlay characters the player creates by name and puts on the display root: the nine
// ladies, the ten lords and the eleven pipers.
//
// Every scene is drawn from its top-left, 1280 × 960, and the player moves the movie's root up
// by its own share of what the display cannot show (scene_space.h: lifted()), so each scene's
// main picture is the 1280 × 800 of its own window; the safe area is the window a 16:9 display
// shows, above the lyric line.
#pragma once

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/movies/twelve_days/day_data.h"

namespace hh::movies {

// Registers the movie "12DOCscenes" with its root clip, every scene clip and the overlay
// characters.
void addTwelveDays(kit::PackBuilder& library, const content::Sources& src);

// What a scene's layout is made with.
struct DayScene {
  kit::PackBuilder& movie;
  const content::Sources& src;
  const DayData& data;
};

// Each registers its scene clip `TDOC_SceneN` in the movie's pack.
void addDay1(const DayScene& d);
void addDay2(const DayScene& d);
void addDay3(const DayScene& d);
void addDay4(const DayScene& d);
void addDay5(const DayScene& d);
void addDay6(const DayScene& d);
void addDay7(const DayScene& d);
void addDay8(const DayScene& d);
void addDay9(const DayScene& d);
void addDay10(const DayScene& d);
void addDay11(const DayScene& d);
void addDay12(const DayScene& d);

}  // namespace hh::movies
