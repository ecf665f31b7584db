// The rules every pack obeys, whether it was just read from a file or filled by the generator.
#pragma once

#include <string>

#include "platform/assets/pack_data.h"

namespace hh {

// Checks a pack on its own (references to other packs are the symbol space's business):
// finite numbers, unique symbol names, spans inside their clip, sorted and apart, keys inside
// their span, the blobs that symbols name present, the root a clip of the pack. On failure
// `error` says what is wrong and in which symbol ("symbol x: ..."), without the file name.
bool validatePack(const PackData& pack, std::string& error);

}  // namespace hh
