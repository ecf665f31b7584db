// The band's instruments and the other things the figures of Jingle Bells hold, each drawn in
// the space of the part that holds it (that part's joint at the origin), so that it is carried
// with the part as an overlay (children.h: Held):
//   jb_guitar, jb_banjo   across a child's belly (the body's joint, 48 above the feet)
//   jb_santa_guitar       the same across Santa's (his body's joint, 60 above his feet)
//   jb_flute              at a child's lips, to the right (the head's joint, 108 up)
//   jb_trumpet            at the pig's snout, pointing up and right (its head's joint)
//   jb_sax                at the reindeer's mouth, hanging under its chin (its head's joint)
//   jb_handbell           a bell on a ribbon in the reindeer's mouth (its head's joint)
//   jb_gift_held          a present in Santa's right mitten (his right shoulder)
//   jb_hippo_gift         a present in the hippo's right paw (its right shoulder)
//   jb_snowball           a snowball in a child's right mitten (its right shoulder)
// and, standing on their own: jb_drum (a drum on the snow, origin under its middle) and
// jb_lantern (a hanging lantern, origin at its hook).
#pragma once

#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"

namespace hh::movies {

void addInstruments(kit::PackBuilder& movie, const kit::Palette& pal);

}  // namespace hh::movies
