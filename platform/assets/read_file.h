// Reading a whole asset file into memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hh {

// False with `error` ("cannot open PATH: reason") when the file cannot be read.
bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& out, std::string& error);

}  // namespace hh
