// The content of an asset pack file, as plain data: the generator fills it and writes it, the
// app reads it back and turns its symbols into display objects and sounds. A library pack holds
// the app's own symbols; a scene-movie pack holds one movie and may use the library's symbols.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/shared_bytes.h"
#include "platform/display/shape.h"
#include "platform/display/timeline.h"

namespace hh {

// One span of a clip's layer: the child is an instance of another symbol.
struct SpanDef {
  int first = 1, last = 1;
  std::string name;    // instance name of the child
  std::string symbol;  // what to build: a symbol of this pack or of the library
  std::vector<Keyframe> keys;
};

struct LayerDef {
  std::vector<SpanDef> spans;
};

struct ClipDef {
  int totalFrames = 1;
  std::vector<LayerDef> layers;  // first at the bottom
  std::vector<int> stopFrames;
};

struct TextDef {
  std::string text;
  TextFormat format;
};

struct RectDef {
  double w = 0, h = 0;
  Rgba color = 0;
};

struct SymbolDef {
  // Scoped: the members below share the names of the kinds.
  enum class Kind { shape, clip, text, rect, sound, font } kind = Kind::shape;
  std::string name;
  ShapeData shapeData;   // shape
  ClipDef clip;          // clip
  TextDef text;          // text
  RectDef rect;          // rect
  std::string blob;      // sound, font: the blob holding the Ogg Vorbis or TrueType bytes
  bool stream = false;   // sound: a long recording, decoded while it plays
  bool bold = false;     // font: the bold face
  std::string fontName;  // font: the face name text formats use ("": the symbol's name)
};

struct PackData {
  int version = 2;  // the container format written (packFormatVersion)
  double fps = 24;         // the movie frame rate (library packs)
  std::string movie;       // scene-movie packs: the movie's name; "" for the library
  std::string rootSymbol;  // scene-movie packs: the symbol of the movie's root clip
  std::vector<SymbolDef> symbols;
  // Read from a file, the blobs are views into its bytes, which they keep alive.
  std::map<std::string, SharedBytes> blobs;
};

}  // namespace hh
