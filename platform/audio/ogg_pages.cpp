/*
 * Walks the bytes page by page, working out each page's length from its segment table, so the next
 * page must start exactly where the last one ended. Each size is checked against the bytes left
 * before anything behind it is read. The first page sets the serial number the others must match,
 * and the last page's flags decide whether the stream is complete.
 */
#include "platform/audio/ogg_pages.h"

#include <algorithm>
#include <cstring>

namespace hh {
namespace {

constexpr std::size_t headerSize = 27;
constexpr std::uint8_t endOfStream = 0x04;

std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

// The identification header: packet type 1, "vorbis", version 0, channels, rate, bit rates,
// block sizes and the framing bit, 30 bytes, alone in the first page.
constexpr std::size_t idHeaderSize = 30;

bool readIdHeader(const std::uint8_t* body, std::size_t size, OggFacts& facts) {
  if (size < idHeaderSize || body[0] != 1 || std::memcmp(body + 1, "vorbis", 6) != 0 ||
      le32(body + 7) != 0) {
    return false;
  }
  facts.channels = body[11];
  // Capped at the largest 32-bit signed value, so a huge unsigned rate does not turn negative in
  // the int.
  facts.rate = static_cast<int>(std::min<std::uint32_t>(le32(body + 12), 0x7fffffff));
  return true;
}

}  // namespace

bool checkOggPages(std::span<const std::uint8_t> bytes, std::string& error, OggFacts* facts) {
  if (bytes.empty()) {
    error = "no data";
    return false;
  }
  std::size_t pos = 0;
  std::uint32_t serial = 0;
  std::uint8_t lastFlags = 0;
  for (int page = 0; pos < bytes.size(); ++page) {
    const std::size_t left = bytes.size() - pos;
    const std::uint8_t* p = bytes.data() + pos;
    if (left < 4 || std::memcmp(p, "OggS", 4) != 0) {
      error = page == 0 ? "not an Ogg stream (no OggS capture pattern at the start)"
                        : "garbage instead of an Ogg page at byte " + std::to_string(pos);
      return false;
    }
    if (left < headerSize) {
      error = "truncated Ogg page header at byte " + std::to_string(pos);
      return false;
    }
    if (p[4] != 0) {
      error = "unknown Ogg version " + std::to_string(p[4]) + " at byte " + std::to_string(pos);
      return false;
    }
    const std::size_t segments = p[26];
    // The segment table must be whole before the loop below reads its entries.
    if (left < headerSize + segments) {
      error = "truncated Ogg page header at byte " + std::to_string(pos);
      return false;
    }
    std::size_t body = 0;
    // Each table entry is a segment length from 0 to 255: entries 255, 255 and 90 make a body of
    // 600 bytes, and a page of 27 + 3 + 600 = 630.
    for (std::size_t i = 0; i < segments; ++i) body += p[headerSize + i];
    if (left < headerSize + segments + body) {
      error = "truncated Ogg page at byte " + std::to_string(pos) + " (file cut off)";
      return false;
    }
    if (page == 0) {
      serial = le32(p + 14);
      if (facts && !readIdHeader(p + headerSize + segments, body, *facts)) {
        error = "not Vorbis audio (no identification header on the first page)";
        return false;
      }
    } else if (le32(p + 14) != serial) {
      error = "more than one logical stream (second serial at byte " + std::to_string(pos) + ")";
      return false;
    }
    // Overwritten on every page, so after the loop it holds the last page's flags.
    lastFlags = p[5];
    // Facts are filled in along the way, so they may be partly set when a later check fails; use
    // them only after a true result.
    if (facts) {
      std::uint64_t granule = 0;
      // Little-endian, read from the highest byte down: 80 BB followed by six zero bytes gives
      // 0xBB80, or 48000.
      for (int i = 7; i >= 0; --i) granule = granule << 8 | p[6 + i];
      facts->lastGranule = static_cast<std::int64_t>(granule);
    }
    pos += headerSize + segments + body;
  }
  if (!(lastFlags & endOfStream)) {
    error = "no end-of-stream page (file cut off)";
    return false;
  }
  return true;
}

}  // namespace hh
