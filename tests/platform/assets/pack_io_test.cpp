#include "platform/assets/pack_io.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "tests/platform/assets/pack_diff.h"
#include "tests/platform/assets/sample_pack.h"

namespace hh {
namespace {

using Json = nlohmann::json;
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
  Bytes tail;
};

std::uint64_t le(const Bytes& b, std::size_t& at, int n) {
  std::uint64_t v = 0;
  for (int i = 0; i < n; ++i) v |= std::uint64_t{b.at(at + i)} << (8 * i);
  at += n;
  return v;
}

Parts split(const Bytes& b) {
  Parts p;
  std::size_t at = 8;
  p.magic.assign(b.begin(), b.begin() + 8);
  p.version = static_cast<std::uint32_t>(le(b, at, 4));
  std::size_t n = le(b, at, 4);
  p.index.assign(b.begin() + at, b.begin() + at + n);
  at += n;
  for (std::uint64_t count = le(b, at, 4); count > 0; --count) {
    std::size_t nameLength = le(b, at, 2);
    std::string name(b.begin() + at, b.begin() + at + nameLength);
    at += nameLength;
    std::size_t length = le(b, at, 8);
    p.blobs.emplace_back(name, Bytes(b.begin() + at, b.begin() + at + length));
    at += length;
  }
  EXPECT_EQ(at, b.size());
  return p;
}

void put(Bytes& b, std::uint64_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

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
  p.blobs["bell.ogg"] = {1, 2, 3};
  return p;
}

Json& symbol(Json& index, const std::string& name) {
  for (Json& s : index["symbols"]) {
    if (s["name"] == name) return s;
  }
  throw std::runtime_error("no symbol " + name);
}

// The first layer's spans of merrych_boy_sc1: "arm" 1-4 with keys at 1 and 4, "arm2" 5-10.
Json& boySpan(Json& index, int s) {
  return symbol(index, "merrych_boy_sc1")["layers"][0][s];
}

std::function<void(Parts&)> editIndex(std::function<void(Json&)> edit) {
  return [edit](Parts& p) {
    Json j = Json::parse(p.index);
    edit(j);
    p.index = j.dump();
  };
}

TEST(PackIo, RoundTripGivesTheSameDataAndTheSameBytes) {
  for (const PackData& pack : {test::sampleLibrary(test::sampleOgg()), smallMovie()}) {
    const Bytes bytes = encodePack(pack);
    EXPECT_EQ(encodePack(pack), bytes);
    PackData back;
    std::string error;
    ASSERT_TRUE(decodePack(bytes.data(), bytes.size(), kFile, back, error)) << error;
    EXPECT_EQ(test::packDiff(pack, back), "");
    EXPECT_EQ(encodePack(back), bytes);
  }
}

TEST(PackIo, TheIndexKeepsPathsAndKeysAsFlatNumbers) {
  Json index = Json::parse(split(encodePack(test::sampleMovie())).index);
  const Json& keys = boySpan(index, 0)["keys"];
  ASSERT_TRUE(keys.is_array());
  EXPECT_EQ(keys.size(), 18u);  // two keys of nine numbers
  for (const Json& v : keys) EXPECT_TRUE(v.is_number());
  for (const Json& v : symbol(index, "merrych_tree")["paths"][0]["ops"]) {
    EXPECT_TRUE(v.is_number());
  }
}

struct ErrorCase {
  const char* what;
  std::function<void(Parts&)> damage;
  std::vector<std::string> words;  // besides the file name, which every message starts with
};

const std::vector<ErrorCase> kErrorCases = {
    {"bad magic", [](Parts& p) { p.magic[0] = 'X'; }, {"not an asset pack"}},
    {"unknown version", [](Parts& p) { p.version = 7; }, {"format version 7", "not supported"}},
    {"index longer than the file",
     [](Parts& p) { p.indexLength = 1 << 20; },
     {"cut off in the index"}},
    {"absurd index length", [](Parts& p) { p.indexLength = 0xffffffff; }, {"claims an index"}},
    {"index not JSON", [](Parts& p) { p.index = "{\"fps\": 24,"; }, {"not valid JSON"}},
    {"index not an object", [](Parts& p) { p.index = "[1, 2]"; }, {"not a JSON object"}},
    {"number beyond double",
     [](Parts& p) { p.index.replace(p.index.find("24"), 2, "1e999"); },
     {"too large"}},
    {"fps of the wrong type",
     editIndex([](Json& j) { j["fps"] = "fast"; }),
     {"\"fps\"", "a number"}},
    {"symbols not an array",
     editIndex([](Json& j) { j["symbols"] = Json::object(); }),
     {"\"symbols\"", "an array"}},
    {"frame count of the wrong type",
     editIndex([](Json& j) { symbol(j, "merrych_boy_sc1")["frames"] = "ten"; }),
     {"symbol merrych_boy_sc1", "\"frames\"", "a number"}},
    {"negative frame count",
     editIndex([](Json& j) { symbol(j, "merrych_boy_sc1")["frames"] = -3; }),
     {"symbol merrych_boy_sc1", "-3 frames"}},
    {"absurd frame count",
     editIndex([](Json& j) { symbol(j, "merrych_boy_sc1")["frames"] = 1e9; }),
     {"symbol merrych_boy_sc1", "1000000000 frames"}},
    {"unknown kind",
     editIndex([](Json& j) { symbol(j, "merrych_tree")["kind"] = "sprite"; }),
     {"symbol merrych_tree", "unknown kind \"sprite\""}},
    {"missing field",
     editIndex([](Json& j) { boySpan(j, 1).erase("name"); }),
     {"symbol merrych_boy_sc1", "span 1 of layer 0", "\"name\" is missing"}},
    {"fractional frame",
     editIndex([](Json& j) { boySpan(j, 1)["first"] = 5.5; }),
     {"symbol merrych_boy_sc1", "span 1 of layer 0", "5.5, not a whole number"}},
    {"span before frame 1",
     editIndex([](Json& j) { boySpan(j, 0)["first"] = 0; }),
     {"symbol merrych_boy_sc1", "span 0 of layer 0", "before frame 1"}},
    {"overlapping spans",
     editIndex([](Json& j) { boySpan(j, 1)["first"] = 4; }),
     {"symbol merrych_boy_sc1", "span 1 of layer 0", "overlap"}},
    {"key outside its span",
     editIndex([](Json& j) { boySpan(j, 0)["keys"][9] = 7; }),
     {"symbol merrych_boy_sc1", "span 0 of layer 0", "key 1 at frame 7", "outside the span"}},
    {"first key after the span's start",
     editIndex([](Json& j) { boySpan(j, 0)["keys"][0] = 2; }),
     {"symbol merrych_boy_sc1", "first key at frame 2"}},
    {"keys out of order",
     editIndex([](Json& j) {
       Json& k = boySpan(j, 0)["keys"];
       for (int i = 0; i < 9; ++i) k.push_back(k[i]);
       k[18] = 3;
     }),
     {"symbol merrych_boy_sc1", "key 2 at frame 3", "not after"}},
    {"key numbers not a multiple of nine",
     editIndex([](Json& j) { boySpan(j, 0)["keys"].push_back(1); }),
     {"symbol merrych_boy_sc1", "multiple of 9"}},
    {"key flag that is not 0 or 1",
     editIndex([](Json& j) { boySpan(j, 0)["keys"][7] = 2; }),
     {"symbol merrych_boy_sc1", "flag"}},
    {"stop frame outside the clip",
     editIndex([](Json& j) { symbol(j, "merrych_root")["stops"] = {4}; }),
     {"symbol merrych_root", "stops at frame 4", "3 frames"}},
    {"non-finite point (written as null)",
     editIndex([](Json& j) { symbol(j, "merrych_tree")["paths"][0]["ops"][1] = nullptr; }),
     {"symbol merrych_tree", "path 0", "\"ops\"", "not a finite number"}},
    {"path op cut short",
     editIndex([](Json& j) {
       symbol(j, "merrych_tree")["paths"][0]["ops"] = {0, 1};
     }),
     {"symbol merrych_tree", "cut short"}},
    {"unknown paint",
     editIndex([](Json& j) { symbol(j, "merrych_tree")["paths"][0]["fill"][0] = 9; }),
     {"symbol merrych_tree", "\"fill\"", "kind 9"}},
    {"gradient offset outside 0..1",
     editIndex([](Json& j) { symbol(j, "merrych_tree")["paths"][0]["fill"][7] = 2; }),
     {"symbol merrych_tree", "path 0", "fill"}},
    {"colour out of range",
     editIndex([](Json& j) { symbol(j, "merrych_cover")["color"] = -1; }),
     {"symbol merrych_cover", "colour"}},
    {"symbol defined twice",
     editIndex([](Json& j) { symbol(j, "merrych_sc2")["name"] = "merrych_tree"; }),
     {"symbol merrych_tree", "defined twice"}},
    {"root is not a clip",
     editIndex([](Json& j) { j["root"] = "merrych_tree"; }),
     {"symbol merrych_tree", "root symbol is not a clip"}},
    {"movie without a root", editIndex([](Json& j) { j["root"] = ""; }), {"no root symbol"}},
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
    Parts parts = good;
    c.damage(parts);
    const Bytes bytes = join(parts);
    PackData out;
    out.movie = "untouched";
    std::string error;
    EXPECT_FALSE(decodePack(bytes.data(), bytes.size(), kFile, out, error));
    EXPECT_EQ(error.rfind(kFile + ": ", 0), 0u) << error;
    for (const std::string& w : c.words) EXPECT_NE(error.find(w), std::string::npos) << error;
    EXPECT_EQ(out.movie, "untouched");
  }
}

TEST(PackIo, SpanPastTheClipIsReportedInFull) {
  Parts parts = split(encodePack(smallMovie()));
  editIndex([](Json& j) { boySpan(j, 1)["last"] = 12; })(parts);
  const Bytes bytes = join(parts);
  PackData out;
  std::string error;
  ASSERT_FALSE(decodePack(bytes.data(), bytes.size(), kFile, out, error));
  EXPECT_EQ(error,
            "MerryChristmas.hhm: symbol merrych_boy_sc1: span 1 of layer 0 ends at frame 12 but "
            "the clip has 10 frames");
}

TEST(PackIo, EveryTruncationIsRefused) {
  const Bytes bytes = encodePack(smallMovie());
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    // A copy of exactly n bytes, so that reading past it is caught by the sanitizers.
    const Bytes cut(bytes.begin(), bytes.begin() + n);
    PackData out;
    std::string error;
    ASSERT_FALSE(decodePack(cut.data(), cut.size(), kFile, out, error)) << n;
    ASSERT_EQ(error.rfind(kFile + ": ", 0), 0u) << error;
  }
  PackData out;
  std::string error;
  EXPECT_FALSE(decodePack(nullptr, 0, kFile, out, error));
}

TEST(PackIo, ValidationAlsoGuardsPacksFilledInCode) {
  // What the generator could get wrong before writing: caught when the file is read back.
  PackData pack = smallMovie();
  pack.symbols[0].shapeData.paths[0].ops[1].x1 = std::nan("");
  const Bytes bytes = encodePack(pack);
  PackData out;
  std::string error;
  EXPECT_FALSE(decodePack(bytes.data(), bytes.size(), kFile, out, error));
  EXPECT_NE(error.find("symbol merrych_tree"), std::string::npos) << error;
}

}  // namespace
}  // namespace hh
