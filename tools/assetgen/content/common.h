// Animation pieces the library's characters share.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/params.h"

namespace hh::content {

// The idle loop: `body` breathes about its joint (p: bob, stretch, repeats) and the parts it
// carries rise with it; parts not named stay still.
void breatheIdle(kit::ClipBuilder& clip, const kit::Params& p, const std::string& body,
                 const std::vector<std::string>& carried);

// A whole-body motion: one instance of `symbol` (its idle clip, which keeps playing inside)
// at the origin, moved by `m` over `frames` frames.
kit::ClipBuilder wholeBody(const std::string& symbol, int frames, const kit::motion::Motion& m);

}  // namespace hh::content
