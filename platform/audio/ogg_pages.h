// A structural check of an Ogg file before it is handed to the decoder: every page whole,
// one logical stream, and an end-of-stream page last. It reads page headers only, so it is
// cheap even for long recordings, and it is what turns a cut-off download into an error
// instead of a silently shorter sound.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace hh {

// What the pages of a Vorbis stream tell without a decoder.
struct OggFacts {
  int channels = 0;               // from the identification header
  int rate = 0;                   // Hz, from the identification header
  std::int64_t lastGranule = -1;  // the last page's granule position: the length in samples
};

// Returns false and says why in `error` when the pages do not hold together. When `facts` is
// given, also reads the Vorbis identification header on the first page and the last granule
// position, and refuses a stream whose first page holds no such header.
bool checkOggPages(std::span<const std::uint8_t> bytes, std::string& error,
                   OggFacts* facts = nullptr);

}  // namespace hh
