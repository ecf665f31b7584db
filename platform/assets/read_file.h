// Reading a whole asset file into memory.
#pragma once

#include <string>

#include "platform/audio/shared_bytes.h"

namespace hh {

// The file's bytes: a regular file is mapped read-only (its pages are read as they are used,
// and never copied), anything else (a pipe) is read to its end. False with `error`
// ("cannot open PATH: reason") when the file cannot be read.
bool readWholeFile(const std::string& path, SharedBytes& out, std::string& error);

}  // namespace hh
