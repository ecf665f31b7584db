// The app's symbol space: every symbol of the library and of the loaded scene movie, created by
// name. Shape data and timelines are built once per symbol and shared by all its instances; a
// span names its symbol, resolved when its pack is added, so a movie may use library symbols.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/pack_data.h"
#include "platform/audio/sound.h"
#include "platform/display/clip.h"

namespace hh {

// A font the pack ships, for the app to register with the renderer.
struct FontBlob {
  std::string name;  // the face name text formats use
  bool bold = false;
  std::vector<std::uint8_t> bytes;  // TrueType or OpenType
};

class SymbolSpace {
 public:
  SymbolSpace();
  ~SymbolSpace();
  SymbolSpace(const SymbolSpace&) = delete;
  SymbolSpace& operator=(const SymbolSpace&) = delete;

  // Adds every symbol of a pack under `owner` ("" for the library, else the movie's name).
  // All or nothing: on failure nothing is added and `error` names the symbol and what is wrong
  // (a name already taken, a span naming a symbol that neither this pack nor one added before
  // holds, a clip that contains itself or nests too deep, a sound that does not decode).
  bool addPack(const PackData& pack, const std::string& owner, std::string& error);
  // Forgets the owner's symbols. Instances made from them stay valid.
  void removeOwner(const std::string& owner);

  bool has(const std::string& name) const;
  std::size_t size() const { return symbols_.size(); }

  // A fresh object in its authored state (a clip at frame 1, playing), named after its symbol;
  // nullptr for a name that is not a shape, clip, text or rect symbol.
  DisplayPtr create(const std::string& name) const;
  std::shared_ptr<Clip> createClip(const std::string& name) const;
  // A sound symbol's sound (decoded for effects, kept encoded for recordings); nullptr if none.
  SoundPtr sound(const std::string& name) const;
  // Every font symbol, in name order.
  std::vector<FontBlob> fonts() const;

  // The objects made from the owner's symbols (by create() or as clip children) that are still
  // alive, in order of creation. Nothing is recorded for the library.
  std::vector<DisplayPtr> liveInstances(const std::string& owner) const;

 private:
  struct Entry;
  struct Tracker;
  static DisplayPtr build(const Entry& e);

  std::map<std::string, std::shared_ptr<const Entry>> symbols_;
  std::map<std::string, std::shared_ptr<Tracker>> trackers_;
};

}  // namespace hh
