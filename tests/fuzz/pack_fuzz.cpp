// Fuzzes the pack reader and what the app does with a pack it accepts: every input either is
// refused with a message naming the file, or adds to a symbol space whose every symbol can be
// created and played through. An accepted pack must also write and read back unchanged.
#include <algorithm>
#include <cstdlib>

#include "platform/assets/pack_io.h"
#include "platform/assets/symbol_space.h"
#include "tests/platform/assets/sample_pack.h"

namespace {

hh::SymbolSpace& libraryAdded() {
  static hh::SymbolSpace* space = [] {
    auto* s = new hh::SymbolSpace;
    std::string error;
    if (!s->addPack(hh::test::sampleLibrary(), "", error)) std::abort();
    return s;
  }();
  return *space;
}

void exercise(const hh::DisplayPtr& obj) {
  auto clip = std::dynamic_pointer_cast<hh::Clip>(obj);
  if (!clip) return;
  const int frames = std::min(clip->totalFrames(), 40);
  for (int f = 1; f <= frames; ++f) clip->gotoAndStop(f);
  clip->gotoAndPlay(1);
  for (int i = 0; i < frames; ++i) clip->advance();
  (void)clip->localBounds();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = "fuzz.hhm";
  hh::PackData pack;
  std::string error;
  if (!hh::decodePack(data, size, file, pack, error)) {
    if (error.rfind(file + ": ", 0) != 0) std::abort();
    return 0;
  }

  const std::vector<std::uint8_t> again = hh::encodePack(pack);
  hh::PackData back;
  if (!hh::decodePack(again.data(), again.size(), file, back, error)) std::abort();
  if (hh::encodePack(back) != again) std::abort();

  hh::SymbolSpace& space = libraryAdded();
  if (!space.addPack(pack, "fuzz", error)) return 0;
  for (const hh::SymbolDef& s : pack.symbols) {
    exercise(space.create(s.name));
    (void)space.sound(s.name);
  }
  space.removeOwner("fuzz");
  return 0;
}
