// Fuzzes the binary pack index on its own: every input either is refused with a reason or
// reads into data that validates or not without crashing, and writes back to the same bytes
// (the writer and the reader agree on every field).
#include <cstdlib>

#include "platform/assets/pack_index_binary.h"
#include "platform/assets/pack_validate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  hh::PackData pack;
  std::string error;
  if (!hh::decodeIndex(data, size, pack, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  (void)hh::validatePack(pack, error);
  const std::vector<std::uint8_t> again = hh::encodeIndex(pack);
  hh::PackData back;
  if (!hh::decodeIndex(again.data(), again.size(), back, error)) std::abort();
  if (hh::encodeIndex(back) != again) std::abort();
  return 0;
}
