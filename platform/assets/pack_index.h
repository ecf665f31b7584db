// The index of a pack file: every symbol as JSON, with path ops, paints and keys as flat
// number arrays (small files, fast to parse). Blob bytes live outside the index.
//
//   {"fps": 24, "movie": "", "root": "", "symbols": [symbol, ...]}
//   symbol: {"name": s, "kind": "shape" | "clip" | "text" | "rect" | "sound" | "font", ...}
//   shape:  "paths": [{"ops": [op...], "fill": [paint] (absent: none), "stroke": rgba,
//           "width": n (both absent: no outline), "evenOdd": true (absent: false)}]
//           op: 0 x y (move) | 1 x y (line) | 2 x1 y1 x2 y2 x3 y3 (cubic) | 3 (close)
//           paint: kind(1 solid, 2 linear, 3 radial) color x0 y0 x1 y1 r (offset color)...
//   clip:   "frames": n, "stops": [frame...], "layers": [[span...]...]
//           span: {"first", "last", "name", "symbol", "keys": [key...]}
//           key: frame x y scaleX scaleY rotation alpha visible(0|1) tween(0|1)
//   text:   "text", "font", "size", "bold", "color"      rect: "w", "h", "color"
//   sound:  "blob", "stream"                              font: "blob", "bold", "face"
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/assets/pack_data.h"

namespace hh {

nlohmann::json indexToJson(const PackData& pack);

// Fills everything but the blobs. A missing field or one of the wrong form gives false and an
// `error` saying where ("symbol x: span 0 of layer 1: field \"keys\" ...").
bool indexFromJson(const nlohmann::json& index, PackData& out, std::string& error);

}  // namespace hh
