/*
 * Reads, decodes and checks one pack file before its symbols enter the space, giving up at the
 * first step that fails.
 */
#include "platform/assets/library.h"

#include <filesystem>

#include "platform/assets/pack_io.h"
#include "platform/assets/read_file.h"

namespace hh {

bool loadLibrary(const std::string& path, SymbolSpace& space, double& fps, std::string& error) {
  const std::string file = std::filesystem::path(path).filename().string();
  SharedBytes bytes;
  std::string why;
  if (!readWholeFile(path, bytes, why)) {
    error = file + ": " + why;
    return false;
  }
  PackData pack;
  if (!decodePack(bytes, file, pack, error)) return false;
  if (!pack.movie.empty()) {
    error = file + ": holds scene movie " + pack.movie + ", not the library";
    return false;
  }
  if (!space.addPack(pack, "", why)) {
    error = file + ": " + why;
    return false;
  }
  // Set only once the symbols are in, so a failed load leaves the caller's frame rate untouched.
  fps = pack.fps;
  return true;
}

}  // namespace hh
