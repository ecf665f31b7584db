// The features every face shares, so that all characters look like one family: big dark eyes
// with a glint, soft cheeks, simple mouths. Sizes are the eye's height; positions are centres.
#pragma once

#include "tools/assetgen/kit/pen.h"

namespace hh::kit {

// An open eye: a dark oval with a big glint up and to the right, and a small one below it.
void eye(Pen& pen, double cx, double cy, double size);
// A shut, happy eye: an upward arc.
void happyEye(Pen& pen, double cx, double cy, double size);
// A soft round blush.
void cheek(Pen& pen, double cx, double cy, double r);
// A closed smile `width` wide; `depth` is how far its middle dips.
void smile(Pen& pen, double cx, double cy, double width, double depth);
// An open laughing mouth: dark inside with a tongue.
void openSmile(Pen& pen, double cx, double cy, double width, double height);

}  // namespace hh::kit
