/*
 * Encodes a short sine; both calls must agree on 2 and 48000.
 */
#include "tests/platform/assets/sample_pack.h"
#include "tests/platform/audio/ogg_encode.h"

namespace hh::test {

std::vector<std::uint8_t> sampleOgg() {
  return encodeOgg(sine(48000, 2, 0.05, 440, 0.5f), 2, 48000);
}

}  // namespace hh::test
