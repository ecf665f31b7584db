/*
 * Writes a PackData as one run of bytes and reads it back. Encoding appends header, index and
 * blobs to a growing vector; decoding walks a Cursor through the same fields in the same order, so
 * the two must change together. Blobs are read before the index is decoded, because the closing
 * validatePack looks up the blobs that symbols name. The result is gathered in a local PackData
 * and reaches the caller after the last check has passed.
 */
#include "platform/assets/pack_io.h"

#include <cstring>

#include "platform/assets/pack_index_binary.h"
#include "platform/assets/pack_limits.h"
#include "platform/assets/pack_validate.h"

namespace hh {
namespace {

// A transfer that rewrites line endings alters the last two bytes, so such a copy already fails at
// the magic check.
constexpr std::uint8_t kMagic[8] = {'H', 'H', 'P', 'A', 'C', 'K', '\r', '\n'};

// Writes the low `bytes` bytes of `v`, lowest first: 0x0102 in 4 bytes gives 02 01 00 00. Higher
// bits are dropped, so the value must fit the width.
void putLe(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Reads forward through the input; every read checks what is left first.
class Cursor {
 public:
  // Null data counts as empty, so reads fail instead of following the pointer.
  Cursor(const std::uint8_t* data, std::size_t size) : p_(data), left_(data ? size : 0) {}

  std::size_t left() const { return left_; }

  // Takes up to 8 bytes. Each byte is widened to 64 bits before the shift, since an int could not
  // be shifted by 32 or more. On failure `v` is unchanged.
  bool le(std::uint64_t& v, int bytes) {
    if (left_ < std::size_t(bytes)) return false;
    v = 0;
    for (int i = 0; i < bytes; ++i) v |= std::uint64_t{p_[i]} << (8 * i);
    skip(bytes);
    return true;
  }

  // Gives a pointer into the input, not a copy. A failed take consumes nothing, so left() still
  // fits the error message.
  bool take(std::size_t n, const std::uint8_t*& at) {
    if (left_ < n) return false;
    at = p_;
    skip(n);
    return true;
  }

 private:
  void skip(std::size_t n) {
    p_ += n;
    left_ -= n;
  }

  const std::uint8_t* p_;
  std::size_t left_;
};

// `file` must be the buffer that `in` walks, because the views are made from the cursor's
// pointers. On failure `blobs` may already hold some entries.
bool readBlobs(Cursor& in, const SharedBytes& file, std::map<std::string, SharedBytes>& blobs,
               std::string& why) {
  std::uint64_t count = 0;
  if (!in.le(count, 4)) {
    why = "cut off before the blob count";
    return false;
  }
  if (count > packLimits::maxBlobs) {
    why = "claims " + std::to_string(count) + " blobs (at most " +
          std::to_string(packLimits::maxBlobs) + ")";
    return false;
  }
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::string which = "blob " + std::to_string(i) + " of " + std::to_string(count);
    std::uint64_t nameLength = 0, length = 0;
    const std::uint8_t* name = nullptr;
    const std::uint8_t* bytes = nullptr;
    if (!in.le(nameLength, 2) || !in.take(nameLength, name)) {
      why = "cut off in the name of " + which;
      return false;
    }
    std::string key(reinterpret_cast<const char*>(name), nameLength);
    if (!in.le(length, 8)) {
      why = "cut off before the length of " + which + " ('" + key + "')";
      return false;
    }
    if (length > in.left()) {
      why = "cut off in " + which + " ('" + key + "'): it claims " + std::to_string(length) +
            " bytes but only " + std::to_string(in.left()) + " remain";
      return false;
    }
    in.take(length, bytes);
    // emplace would keep the first blob and silently drop the second, so a repeated name is
    // refused.
    if (blobs.count(key)) {
      why = "holds blob '" + key + "' twice";
      return false;
    }
    blobs.emplace(std::move(key), file.view(bytes, length));
  }
  return true;
}

}  // namespace

std::vector<std::uint8_t> encodePack(const PackData& pack) {
  const std::vector<std::uint8_t> index = encodeIndex(pack);
  std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
  putLe(out, static_cast<std::uint32_t>(pack.version), 4);
  putLe(out, index.size(), 4);
  out.insert(out.end(), index.begin(), index.end());
  putLe(out, pack.blobs.size(), 4);
  for (const auto& [name, bytes] : pack.blobs) {  // a std::map: always in name order
    // The two-byte field holds names up to 65535 bytes, the bound validatePack sets.
    putLe(out, name.size(), 2);
    out.insert(out.end(), name.begin(), name.end());
    putLe(out, bytes.size(), 8);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

// Null `data` makes an empty copy whatever `size` says, and then fails as bad magic.
bool decodePack(const std::uint8_t* data, std::size_t size, const std::string& fileName,
                PackData& out, std::string& error) {
  // One copy of the input, which the blobs then share.
  const SharedBytes file(std::vector<std::uint8_t>(data, data ? data + size : data));
  return decodePack(file, fileName, out, error);
}

bool decodePack(const SharedBytes& file, const std::string& fileName, PackData& out,
                std::string& error) {
  auto fail = [&](const std::string& what) {
    error = fileName + ": " + what;
    return false;
  };
  Cursor in(file.data(), file.size());
  const std::uint8_t* magic = nullptr;
  // The length is tested first, so memcmp never sees fewer than eight bytes.
  if (!in.take(sizeof kMagic, magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) {
    return fail("not an asset pack (bad magic)");
  }
  std::uint64_t version = 0, indexLength = 0;
  if (!in.le(version, 4)) return fail("cut off before the format version");
  if (version != packFormatVersion) {
    return fail("format version " + std::to_string(version) +
                " is not supported (this build reads version " + std::to_string(packFormatVersion) +
                ")");
  }
  if (!in.le(indexLength, 4)) return fail("cut off before the index length");
  if (indexLength > packLimits::maxIndexBytes) {
    return fail("claims an index of " + std::to_string(indexLength) + " bytes (at most " +
                std::to_string(packLimits::maxIndexBytes) + ")");
  }
  const std::uint8_t* indexBytes = nullptr;
  if (!in.take(indexLength, indexBytes)) {
    return fail("cut off in the index: it claims " + std::to_string(indexLength) +
                " bytes but only " + std::to_string(in.left()) + " remain");
  }
  PackData pack;
  pack.version = static_cast<int>(version);
  std::string why;
  if (!readBlobs(in, file, pack.blobs, why)) return fail(why);
  // The blobs must end exactly at the end of the input.
  if (in.left() != 0) {
    return fail(std::to_string(in.left()) + " stray bytes after the last blob");
  }
  if (!decodeIndex(indexBytes, indexLength, pack, why) || !validatePack(pack, why)) {
    return fail(why);
  }
  out = std::move(pack);
  return true;
}

}  // namespace hh
