// The registry of everything the generator makes: the library pack and the scene-movie packs.
// Symbols keep the order they were registered in, so the same content gives the same pack.
//
// Origins: every picture and clip states where its origin is, and pictures are checked
// against it (within half an outline or so):
//   topLeft  screens, backgrounds, buttons, texts, rects: the art lies right of and below it
//   feet     characters, animals, standing objects: bottom centre, between the feet
//   centre   round things placed by their middle (baubles, stars, badges)
//   top      hanging things (bells, ornaments): top centre, at the hook
//   joint    parts of a character: the joint they turn about (not checked)
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/pack_data.h"
#include "tools/assetgen/kit/clip_builder.h"

namespace hh::kit {

enum class Origin { topLeft, feet, centre, top, joint };
const char* originName(Origin o);

class PackBuilder {
 public:
  // The library: movie "", 24 fps.
  PackBuilder();
  PackBuilder(const PackBuilder&) = delete;
  PackBuilder& operator=(const PackBuilder&) = delete;

  // Each throws kit::Error when the name is taken (in this pack or, for a movie, the library)
  // or a picture does not sit on its stated origin.
  void shape(const std::string& name, ShapeData data, Origin origin);
  void clip(const std::string& name, ClipDef clip, Origin origin);
  void clip(const std::string& name, const ClipBuilder& clip, Origin origin);
  void text(const std::string& name, TextDef text);
  void rect(const std::string& name, RectDef rect);
  // An Ogg Vorbis sound; `stream` for long recordings. Its blob is named after the symbol.
  void sound(const std::string& name, std::vector<std::uint8_t> ogg, bool stream = false);
  // A TrueType face; text formats name it by `face` ("": the symbol's name).
  void font(const std::string& name, std::vector<std::uint8_t> ttf, bool bold,
            const std::string& face = "");

  // A scene-movie pack (created on first use) whose root clip `root` must be registered in
  // it. Its symbols may use the library's.
  PackBuilder& movie(const std::string& name, const std::string& root);

  // Registered here (or, for a movie, in the library).
  bool has(const std::string& name) const;
  const SymbolDef* find(const std::string& name) const;
  Origin origin(const std::string& name) const;

  const PackData& pack() const { return pack_; }
  // Movie packs by name.
  const std::map<std::string, std::unique_ptr<PackBuilder>>& movies() const { return movies_; }

  // Every pack passes validatePack and every span names a symbol that its pack or the library
  // holds; throws kit::Error naming the first fault.
  void check() const;

 private:
  explicit PackBuilder(const PackBuilder* library);
  SymbolDef& add(const std::string& name, SymbolDef::Kind kind, Origin origin);
  void checkOne() const;

  const PackBuilder* library_ = nullptr;  // for movie packs
  PackData pack_;
  std::map<std::string, std::size_t> index_;
  std::map<std::string, Origin> origins_;
  std::map<std::string, std::unique_ptr<PackBuilder>> movies_;
};

}  // namespace hh::kit
