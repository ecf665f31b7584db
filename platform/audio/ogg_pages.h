// A structural check of an Ogg file before it is handed to the decoder: every page whole,
// one logical stream, and an end-of-stream page last. It reads page headers only, so it is
// cheap even for long recordings, and it is what turns a cut-off download into an error
// instead of a silently shorter sound.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace hh {

// Returns false and says why in `error` when the pages do not hold together.
bool checkOggPages(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace hh
