/*
 * Moves whole files between disk and memory in binary mode, so line endings pass through
 * unchanged.
 */
#include "tools/soundgen/text_file.h"

#include <fstream>
#include <sstream>

namespace hh {

bool readTextFile(const std::string& path, std::string& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open";
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  // Reached only after a successful open, so a failed one leaves `out` untouched; an empty file
  // gives an empty string.
  out = ss.str();
  return true;
}

bool writeBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                     std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    error = path + ": cannot write";
    return false;
  }
  return true;
}

}  // namespace hh
