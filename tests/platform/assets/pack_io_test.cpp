/*
 * Checks that packs survive encoding and decoding, and that damaged files are refused with a
 * message saying where and why. For damage, split takes good bytes apart, a damage function
 * changes a piece, join writes the pieces again and decodePack has to refuse the result. The index
 * is damaged either by editing a pack and encoding it anew or by patching a byte beside a marker.
 * Since join works out lengths afresh unless told otherwise, a changed index still sits in a
 * consistent container.
 */
#include "platform/assets/pack_io.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "platform/assets/pack_index_binary.h"
#include "tests/platform/assets/pack_diff.h"
#include "tests/platform/assets/sample_pack.h"

namespace hh {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kFile = "MerryChristmas.hhm";

// The container taken apart by a reader of its own, so that tests can damage any piece.
struct Parts {
  std::string magic;
  std::uint32_t version = 0;
  std::optional<std::uint32_t> indexLength;  // written instead of the real length
  std::string index;
  std::optional<std::uint32_t> blobCount;  // written instead of the real count
  std::vector<std::pair<std::string, Bytes>> blobs;
  // Written after the last blob; empty in a well-formed file.
  Bytes tail;
};

// Reads n bytes, lowest first, and moves `at` past them: 02 01 gives 0x0102, or 258.
std::uint64_t le(const Bytes& b, std::size_t& at, int n) {
  std::uint64_t v = 0;
  // Each byte is widened before the shift, as shifting an int by up to 56 bits would overflow.
  // at() throws if the bytes run out.
  for (int i = 0; i < n; ++i) v |= std::uint64_t{b.at(at + i)} << (8 * i);
  at += n;
  return v;
}

// Walks the layout in order: 8 bytes of magic, a 4-byte version, a 4-byte index length and the
// index, then a 4-byte blob count. Each blob is a 2-byte name length, the name, an 8-byte length
// and the bytes. It expects good input and does little checking of its own.
Parts split(const Bytes& b) {
  Parts p;
  std::size_t at = 8;
  p.magic.assign(b.begin(), b.begin() + 8);
  p.version = static_cast<std::uint32_t>(le(b, at, 4));
  std::size_t n = le(b, at, 4);
  p.index.assign(b.begin() + at, b.begin() + at + n);
  at += n;
  // The count is read once, when the loop starts, and `at` then stands on the first blob.
  for (std::uint64_t count = le(b, at, 4); count > 0; --count) {
    std::size_t nameLength = le(b, at, 2);
    std::string name(b.begin() + at, b.begin() + at + nameLength);
    at += nameLength;
    std::size_t length = le(b, at, 8);
    p.blobs.emplace_back(name, Bytes(b.begin() + at, b.begin() + at + length));
    at += length;
  }
  // Bytes left over would mean that this reader and the writer disagree about the layout.
  EXPECT_EQ(at, b.size());
  return p;
}

// The reverse of le(): 258 in 2 bytes gives 02 01. Bits above the n bytes are dropped.
void put(Bytes& b, std::uint64_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Undoes split when nothing was changed. The false index length or blob count goes in only if it
// is set, and the pieces themselves are still written whole.
Bytes join(const Parts& p) {
  Bytes b(p.magic.begin(), p.magic.end());
  put(b, p.version, 4);
  put(b, p.indexLength.value_or(p.index.size()), 4);
  b.insert(b.end(), p.index.begin(), p.index.end());
  put(b, p.blobCount.value_or(p.blobs.size()), 4);
  for (const auto& [name, bytes] : p.blobs) {
    put(b, name.size(), 2);
    b.insert(b.end(), name.begin(), name.end());
    put(b, bytes.size(), 8);
    b.insert(b.end(), bytes.begin(), bytes.end());
  }
  b.insert(b.end(), p.tail.begin(), p.tail.end());
  return b;
}

// A small movie with a (fake) sound blob, so that missing blobs can be tested.
PackData smallMovie() {
  PackData p = test::sampleMovie();
  SymbolDef bell;
  bell.kind = SymbolDef::Kind::sound;
  bell.name = "merrych_bell";
  bell.blob = "bell.ogg";
  p.symbols.push_back(bell);
  // These bytes are no real sound; the pack code carries blobs without decoding them.
  p.blobs["bell.ogg"] = {1, 2, 3};
  return p;
}

// Values that stand out in an index, to find a field by what lies beside it.
constexpr double kMark = 1234.5678;
// The tests search for the bytes of these values as they lie in memory, so the machine has to be
// little-endian, as the index is.
constexpr Rgba kMarkColour = 0x8badf00d;

// Throws for an unknown name, so a misspelt symbol in a test can't pass for the damage it meant to
// do. The reference holds until the pack's symbol list changes.
SymbolDef& symbol(PackData& pack, const std::string& name) {
  for (SymbolDef& s : pack.symbols) {
    if (s.name == name) return s;
  }
  throw std::runtime_error("no symbol " + name);
}

// The first layer's spans of merrych_boy_sc1: "arm" 1-4 with keys at 1 and 4, "arm2" 5-10.
SpanDef& boySpan(PackData& pack, int s) {
  return symbol(pack, "merrych_boy_sc1").clip.layers[0].spans[s];
}

// Damage the writer writes as it is told: the pack is edited as data and its index encoded
// anew, for the reader to refuse.
std::function<void(Parts&)> editPack(std::function<void(PackData&)> edit) {
  // The edit is copied into the function, which is called long after editPack has returned. It
  // starts from a new smallMovie and replaces the whole index, so earlier changes to p.index are
  // lost, while the version and the blobs of p stay.
  return [edit](Parts& p) {
    PackData pack = smallMovie();
    edit(pack);
    const Bytes index = encodeIndex(pack);
    p.index.assign(index.begin(), index.end());
  };
}

// Damage no value of the data can say (an enum out of its range): the pack is marked as data,
// and the byte at `offset` from the mark's bytes in its index set to `value`.
std::function<void(Parts&)> editByte(std::function<void(PackData&)> mark, std::string marker,
                                     int offset, std::uint8_t value) {
  return [=](Parts& p) {
    // The marked index has to be in place before the search. With the mark found at position 200
    // and an offset of -1, the byte at 199 is set, which is the one just before the marked field.
    editPack(mark)(p);
    const std::size_t at = p.index.find(marker);
    // Without a match, the index below would be computed from npos; the assertion leaves the
    // lambda first.
    ASSERT_NE(at, std::string::npos);
    p.index[at + offset] = static_cast<char>(value);
  };
}

TEST(PackIo, RoundTripGivesTheSameDataAndTheSameBytes) {
  // The library brings fonts, sounds, text and extreme numbers, and the movie brings a root and
  // nested clips.
  for (const PackData& pack : {test::sampleLibrary(test::sampleOgg()), smallMovie()}) {
    const Bytes bytes = encodePack(pack);
    // Encoding must depend on the data alone, so a second run has to give identical bytes.
    EXPECT_EQ(encodePack(pack), bytes);
    PackData back;
    std::string error;
    ASSERT_TRUE(decodePack(bytes.data(), bytes.size(), kFile, back, error)) << error;
    EXPECT_EQ(test::packDiff(pack, back), "");
    EXPECT_EQ(encodePack(back), bytes);
  }
}

TEST(PackIo, TheIndexHoldsEachStringOnceAndReadsWithoutTheBlobs) {
  PackData pack = smallMovie();
  const Bytes index = encodeIndex(pack);
  const std::string text(index.begin(), index.end());
  // "merrych_tree" names a symbol and two spans' symbol: one copy in the string table.
  EXPECT_EQ(text.find("merrych_tree"), text.rfind("merrych_tree"));
  PackData back;
  std::string error;
  ASSERT_TRUE(decodeIndex(index.data(), index.size(), back, error)) << error;
  // The index only names the blobs, so without their bytes packDiff would answer "blobs".
  back.blobs = pack.blobs;
  EXPECT_EQ(test::packDiff(pack, back), "");
}

TEST(PackIo, ReadBlobsAreViewsIntoTheFileThatKeepItAlive) {
  const Bytes bytes = encodePack(smallMovie());
  auto file = std::make_shared<const Bytes>(bytes);
  PackData out;
  std::string error;
  ASSERT_TRUE(decodePack(SharedBytes(file), kFile, out, error)) << error;
  const SharedBytes& bell = out.blobs.at("bell.ogg");
  // An address inside the file's buffer shows that the blob wasn't copied.
  EXPECT_GE(bell.data(), file->data());
  EXPECT_LT(bell.data(), file->data() + file->size());
  file.reset();  // the blob holds on to the bytes
  EXPECT_EQ(bell, (Bytes{1, 2, 3}));
}

// A case passes only if all of its words are in the message, though the rest of the wording is
// free.
struct ErrorCase {
  const char* what;
  std::function<void(Parts&)> damage;
  std::vector<std::string> words;  // besides the file name, which every message starts with
};

// The table is built at program start, but the damage runs only when the test calls it. The false
// numbers show up in the messages: the bytes ff ff ff 7f at the start of the index read as
// 2147483647 strings. A blob count of 2 with one blob present fails at "blob 1 of 2", as blobs are
// counted from 0. Spans include both ends, so a second span starting at 4 overlaps the first,
// which ends at 4.
const std::vector<ErrorCase> kErrorCases = {
    {"bad magic", [](Parts& p) { p.magic[0] = 'X'; }, {"not an asset pack"}},
    {"unknown version", [](Parts& p) { p.version = 7; }, {"format version 7", "not supported"}},
    {"the old JSON index", [](Parts& p) { p.version = 1; }, {"format version 1", "version 2"}},
    {"index longer than the file",
     [](Parts& p) { p.indexLength = 1 << 20; },
     {"cut off in the index"}},
    {"absurd index length", [](Parts& p) { p.indexLength = 0xffffffff; }, {"claims an index"}},
    {"absurd string count",
     [](Parts& p) { p.index.replace(0, 4, "\xff\xff\xff\x7f"); },
     {"index", "string count is 2147483647"}},
    {"index cut short", [](Parts& p) { p.index.pop_back(); }, {"cut off in"}},
    {"bytes after the last symbol", [](Parts& p) { p.index += '\0'; }, {"1 stray bytes"}},
    {"name that is not UTF-8",
     editPack([](PackData& d) { symbol(d, "merrych_tree").name = "tree\xff"; }),
     {"index", "not UTF-8"}},
    {"unknown kind",
     editPack([](PackData& d) { symbol(d, "merrych_tree").kind = SymbolDef::Kind(9); }),
     {"symbol merrych_tree", "unknown kind 9"}},
    {"unknown op",
     editByte([](PackData& d) { symbol(d, "merrych_tree").shapeData.paths[0].ops[1].x1 = kMark; },
              std::string(reinterpret_cast<const char*>(&kMark), 8), -1, 7),
     {"symbol merrych_tree", "path 0", "op 1 = 7", "not an op"}},
    {"unknown paint",
     editByte(
         [](PackData& d) { symbol(d, "merrych_tree").shapeData.paths[0].fill.color = kMarkColour; },
         std::string(reinterpret_cast<const char*>(&kMarkColour), 4), -1, 9),
     {"symbol merrych_tree", "path 0", "kind 9"}},
    {"non-finite point",
     editPack([](PackData& d) {
       // Op 1 is the tree's first line, right after the move.
       symbol(d, "merrych_tree").shapeData.paths[0].ops[1].x1 = std::nan("");
     }),
     {"symbol merrych_tree", "path 0", "not a finite number"}},
    {"non-finite key",
     editPack([](PackData& d) { boySpan(d, 0).keys[1].at.alpha = INFINITY; }),
     {"symbol merrych_boy_sc1", "span 0 of layer 0", "key 1", "not a finite number"}},
    {"too many layers",
     editPack([](PackData& d) { symbol(d, "merrych_boy_sc1").clip.layers.resize(1001); }),
     {"symbol merrych_boy_sc1", "1001 layers"}},
    {"negative frame count",
     editPack([](PackData& d) { symbol(d, "merrych_boy_sc1").clip.totalFrames = -3; }),
     {"symbol merrych_boy_sc1", "-3 frames"}},
    {"absurd frame count",
     editPack([](PackData& d) { symbol(d, "merrych_boy_sc1").clip.totalFrames = 1000000000; }),
     {"symbol merrych_boy_sc1", "1000000000 frames"}},
    {"span before frame 1",
     editPack([](PackData& d) { boySpan(d, 0).first = 0; }),
     {"symbol merrych_boy_sc1", "span 0 of layer 0", "before frame 1"}},
    {"overlapping spans",
     editPack([](PackData& d) { boySpan(d, 1).first = 4; }),
     {"symbol merrych_boy_sc1", "span 1 of layer 0", "overlap"}},
    {"key outside its span",
     editPack([](PackData& d) { boySpan(d, 0).keys[1].frame = 7; }),
     {"symbol merrych_boy_sc1", "span 0 of layer 0", "key 1 at frame 7", "outside the span"}},
    {"first key after the span's start",
     editPack([](PackData& d) { boySpan(d, 0).keys[0].frame = 2; }),
     {"symbol merrych_boy_sc1", "first key at frame 2"}},
    {"keys out of order",
     editPack([](PackData& d) {
       // The keys stand at 1 and 4. A copy of the first is added and set to frame 3, which lies
       // within the span 1-4 but comes after the key at 4, so only the order is wrong.
       auto& keys = boySpan(d, 0).keys;
       keys.push_back(keys[0]);
       keys.back().frame = 3;
     }),
     {"symbol merrych_boy_sc1", "key 2 at frame 3", "not after"}},
    {"stop frame outside the clip",
     editPack([](PackData& d) { symbol(d, "merrych_root").clip.stopFrames = {4}; }),
     {"symbol merrych_root", "stops at frame 4", "3 frames"}},
    {"gradient offset outside 0..1",
     editPack([](PackData& d) {
       // Only a gradient has stops; the tree's fill is radial with two of them.
       symbol(d, "merrych_tree").shapeData.paths[0].fill.stops[0].offset = 2;
     }),
     {"symbol merrych_tree", "path 0", "fill"}},
    {"symbol defined twice",
     editPack([](PackData& d) { symbol(d, "merrych_sc2").name = "merrych_tree"; }),
     {"symbol merrych_tree", "defined twice"}},
    {"root is not a clip",
     editPack([](PackData& d) { d.rootSymbol = "merrych_tree"; }),
     {"symbol merrych_tree", "root symbol is not a clip"}},
    {"movie without a root", editPack([](PackData& d) { d.rootSymbol = ""; }), {"no root symbol"}},
    {"blob named by a symbol but missing",
     [](Parts& p) { p.blobs.clear(); },
     {"symbol merrych_bell", "blob 'bell.ogg'", "does not hold"}},
    {"absurd blob count", [](Parts& p) { p.blobCount = 0xffffffff; }, {"4294967295 blobs"}},
    {"blob count beyond the file", [](Parts& p) { p.blobCount = 2; }, {"blob 1 of 2"}},
    {"blob listed twice",
     [](Parts& p) { p.blobs.push_back(p.blobs.front()); },
     {"blob 'bell.ogg' twice"}},
    {"bytes after the last blob", [](Parts& p) { p.tail = {0}; }, {"1 stray bytes"}},
};

TEST(PackIo, DamagedPacksAreRefusedWithWhereAndWhat) {
  const Parts good = split(encodePack(smallMovie()));
  for (const ErrorCase& c : kErrorCases) {
    SCOPED_TRACE(c.what);
    // Every case starts from a fresh copy, so damage doesn't add up from one case to the next.
    Parts parts = good;
    c.damage(parts);
    const Bytes bytes = join(parts);
    PackData out;
    // A mark to show that a refused pack leaves the caller's data alone.
    out.movie = "untouched";
    std::string error;
    EXPECT_FALSE(decodePack(bytes.data(), bytes.size(), kFile, out, error));
    // rfind from position 0 can only match at the start, so this checks the prefix.
    EXPECT_EQ(error.rfind(kFile + ": ", 0), 0u) << error;
    for (const std::string& w : c.words) EXPECT_NE(error.find(w), std::string::npos) << error;
    EXPECT_EQ(out.movie, "untouched");
  }
}

TEST(PackIo, SpanPastTheClipIsReportedInFull) {
  Parts parts = split(encodePack(smallMovie()));
  // editPack returns a function, which is applied to the parts right away.
  editPack([](PackData& d) { boySpan(d, 1).last = 12; })(parts);
  const Bytes bytes = join(parts);
  PackData out;
  std::string error;
  ASSERT_FALSE(decodePack(bytes.data(), bytes.size(), kFile, out, error));
  // The other cases look for fragments; this one pins the whole sentence, with the place, the
  // wrong value and the limit.
  EXPECT_EQ(error,
            "MerryChristmas.hhm: symbol merrych_boy_sc1: span 1 of layer 0 ends at frame 12 but "
            "the clip has 10 frames");
}

TEST(PackIo, EveryTruncationIsRefused) {
  const Bytes bytes = encodePack(smallMovie());
  // Goes from no bytes to one short of the full file, so the cut falls inside every field in turn.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    // A copy of exactly n bytes, so that reading past it is caught by the sanitizers.
    const Bytes cut(bytes.begin(), bytes.begin() + n);
    PackData out;
    std::string error;
    // An assertion ends the test at the first bad length, and n tells which it was.
    ASSERT_FALSE(decodePack(cut.data(), cut.size(), kFile, out, error)) << n;
    ASSERT_EQ(error.rfind(kFile + ": ", 0), 0u) << error;
  }
  PackData out;
  std::string error;
  // A null pointer with length 0 has to be refused as well, without being read.
  EXPECT_FALSE(decodePack(nullptr, 0, kFile, out, error));
}

TEST(PackIo, ValidationAlsoGuardsPacksFilledInCode) {
  // What the generator could get wrong before writing: caught when the file is read back.
  PackData pack = smallMovie();
  pack.symbols[0].shapeData.paths[0].ops[1].x1 = std::nan("");
  // The writer accepts the NaN without complaint, so the reader's check is the one that counts.
  // The message must still name the symbol.
  const Bytes bytes = encodePack(pack);
  PackData out;
  std::string error;
  EXPECT_FALSE(decodePack(bytes.data(), bytes.size(), kFile, out, error));
  EXPECT_NE(error.find("symbol merrych_tree"), std::string::npos) << error;
}

}  // namespace
}  // namespace hh
