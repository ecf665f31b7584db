// Whole-file reads and writes for the generator's inputs and outputs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hh {

bool readTextFile(const std::string& path, std::string& out, std::string& error);
bool writeBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                     std::string& error);

}  // namespace hh
