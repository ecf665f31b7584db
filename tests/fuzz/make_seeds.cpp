// Writes a few valid packs into a folder, as the seed corpus of the pack fuzzer; with --index,
// only their indexes, as the seed corpus of the index fuzzer.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/pack_index_binary.h"
#include "platform/assets/pack_io.h"
#include "tests/platform/assets/sample_pack.h"

int main(int argc, char** argv) {
  const bool index = argc == 3 && std::string(argv[2]) == "--index";
  if (argc != 2 && !index) {
    std::fprintf(stderr, "usage: %s FOLDER [--index]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  hh::PackData tiny;
  tiny.movie = "tiny";
  tiny.rootSymbol = "tiny_root";
  hh::SymbolDef root;
  root.kind = hh::SymbolDef::Kind::clip;
  root.name = "tiny_root";
  root.clip.totalFrames = 2;
  root.clip.layers = {hh::LayerDef{{hh::SpanDef{1, 2, "s", "star", {hh::Keyframe{1}}}}}};
  tiny.symbols = {root};

  const std::pair<const char*, hh::PackData> seeds[] = {
      {"movie.hhm", hh::test::sampleMovie()},
      {"tiny.hhm", tiny},
      {"library.hhp", hh::test::sampleLibrary()},
      {"sounds.hhm", hh::test::sampleMovie(hh::test::sampleOgg())},
  };
  for (const auto& [name, pack] : seeds) {
    const std::vector<std::uint8_t> bytes = index ? hh::encodeIndex(pack) : hh::encodePack(pack);
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  return 0;
}
