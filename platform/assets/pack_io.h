// Reading and writing pack files. A pack is a little-endian binary container:
//
//   magic    8 bytes  "HHPACK\r\n"
//   version  u32      the container format (packFormatVersion)
//   index    u32 length, then that many bytes of the binary index (pack_index_binary.h)
//   blobs    u32 count, then per blob: u16 name length, name, u64 length, bytes
//
// Writing is deterministic: the same data gives the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/pack_data.h"

namespace hh {

// 1 had a JSON index; 2 has the binary one.
inline constexpr std::uint32_t packFormatVersion = 2;

// Writes `pack` with its `version` in the header. The data should pass validatePack; a pack
// that does not is written all the same but will not read back.
std::vector<std::uint8_t> encodePack(const PackData& pack);

// Reads and checks a whole pack (validatePack included). Never reads outside [data, data+size)
// and never throws. On failure `out` is left as it was and `error` names the file, the symbol
// when there is one and what is wrong ("x.hhm: symbol y: span 2 of layer 0 ends at ...").
// The blobs are copies.
bool decodePack(const std::uint8_t* data, std::size_t size, const std::string& fileName,
                PackData& out, std::string& error);
// The same, with the blobs left in place: views into `file`, which they keep alive.
bool decodePack(const SharedBytes& file, const std::string& fileName, PackData& out,
                std::string& error);

}  // namespace hh
