// The index of a pack file in the binary form the app reads: a string table, then every symbol
// as fixed-width little-endian fields and flat arrays, read in one pass without a parser.
// Blob bytes live outside the index. (pack_index.h writes the same content as JSON, for
// reading by people.)
//
//   u32 string count, then per string: u32 length, UTF-8 bytes    (names, texts: u32 ids)
//   f64 fps, u32 movie, u32 root, u32 symbol count, then per symbol: u32 name, u8 kind, body
//   shape (0): u32 path count, per path: u8 flags (1 fill, 2 outline, 4 even-odd),
//              [outline: u32 stroke, f64 width], [fill: paint], u32 op count,
//              per op: u8 kind (0 move, 1 line, 2 cubic, 3 close), 2 | 6 | 0 f64
//              paint: u8 kind (1 solid, 2 linear, 3 radial), u32 colour, f64 x0 y0 x1 y1 r,
//              u32 stop count, per stop: f64 offset, u32 colour
//   clip (1):  i32 frames, u32 stop count, i32 stops..., u32 layer count, per layer:
//              u32 span count, per span: i32 first, i32 last, u32 name, u32 symbol,
//              u32 key count, per key: i32 frame, f64 x y scaleX scaleY rotation alpha,
//              u8 visible, u8 tween
//   text (2):  u32 text, u32 font, f64 size, u8 bold, u32 colour
//   rect (3):  f64 w, f64 h, u32 colour
//   sound (4): u32 blob, u8 stream           font (5): u32 blob, u8 bold, u32 face
//
// Every number must be finite, every flag 0 or 1, every id inside the string table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/pack_data.h"

namespace hh {

std::vector<std::uint8_t> encodeIndex(const PackData& pack);

// Fills everything but the blobs. Never reads outside [data, data+size) and never throws; on
// failure gives false and an `error` saying where ("symbol x: span 0 of layer 1: ...").
bool decodeIndex(const std::uint8_t* data, std::size_t size, PackData& out, std::string& error);

}  // namespace hh
