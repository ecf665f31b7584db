#include "platform/assets/read_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace hh {

bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& out, std::string& error) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!f) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  // Read in chunks rather than trusting a size: the path may name a pipe or a growing file.
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[1 << 16];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) {
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  if (std::ferror(f.get())) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  out = std::move(bytes);
  return true;
}

}  // namespace hh
