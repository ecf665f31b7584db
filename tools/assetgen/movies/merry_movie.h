// The Merry Christmas scene movie: nine frames, scenes 1 to 8 and the end picture.
#pragma once

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"

namespace hh::movies {

// Registers the movie "MerryChristmas" with its root clip and every scene clip.
void addMerryChristmas(kit::PackBuilder& library, const content::Sources& src);

// Each registers its scene clip `Merry_ScN` in the movie's pack.
void addMerrySc1(kit::PackBuilder& movie, const content::Sources& src);
void addMerrySc2(kit::PackBuilder& movie, const content::Sources& src);
void addMerrySc3(kit::PackBuilder& movie, const content::Sources& src);
void addMerrySc4(kit::PackBuilder& movie, const content::Sources& src);
void addMerrySc5(kit::PackBuilder& movie, const content::Sources& src);
void addMerrySc6(kit::PackBuilder& movie, const content::Sources& src);
void addMerrySc7(kit::PackBuilder& movie, const content::Sources& src);
void addMerrySc8(kit::PackBuilder& movie, const content::Sources& src);
void addMerrySc9(kit::PackBuilder& movie, const content::Sources& src);

}  // namespace hh::movies
