// The generated library as a whole: deterministic, complete and readable by the app.
#include <gtest/gtest.h>

#include <set>

#include "platform/assets/pack_io.h"
#include "tests/tools/assetgen/generated.h"

namespace hh {
namespace {

// A second build in a fresh builder is compared with the shared one file by file. Equal file
// counts, together with each name of the first being found in the second, mean that both runs give
// the same set of files.
TEST(Library, SameSourcesGiveTheSameBytes) {
  kit::PackBuilder again;
  generate(again, test::sourceDir() + "/assets", kDefaultFontPath);
  auto a = encodeAll(test::generatedPacks()), b = encodeAll(again);
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [file, bytes] : a) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(b.contains(file));
    // Compared inside EXPECT_TRUE so that a mismatch reports only the file's name from the trace,
    // not a dump of both byte arrays.
    EXPECT_TRUE(bytes == b.at(file));
  }
}

TEST(Library, EverySpanNamesARegisteredSymbol) {
  // The names are gathered before any span is checked, so a clip may use a symbol that comes later
  // in the pack.
  std::set<std::string> names;
  for (const SymbolDef& s : test::generatedPacks().pack().symbols) names.insert(s.name);
  int spans = 0;
  for (const SymbolDef& s : test::generatedPacks().pack().symbols) {
    if (s.kind != SymbolDef::Kind::clip) continue;
    for (const LayerDef& layer : s.clip.layers) {
      for (const SpanDef& span : layer.spans) {
        EXPECT_TRUE(names.contains(span.symbol)) << s.name << " uses " << span.symbol;
        EXPECT_NE(span.symbol, s.name) << s.name << " contains itself";
        ++spans;
      }
    }
  }
  // Without a single span the checks above would pass having tested nothing.
  EXPECT_GT(spans, 0);
}

TEST(Library, ReadsBackWithTheFontAndTheCharacters) {
  auto files = encodeAll(test::generatedPacks());
  const auto& bytes = files.at("library.hhp");
  PackData back;
  std::string error;
  ASSERT_TRUE(decodePack(bytes.data(), bytes.size(), "library.hhp", back, error)) << error;
  EXPECT_EQ(back.movie, "");
  EXPECT_EQ(back.fps, 24);
  const SymbolDef* font = nullptr;
  for (const SymbolDef& s : back.symbols) {
    // Points into `back.symbols`, so `back` must stay unchanged while `font` is in use.
    if (s.name == "Font1") font = &s;
  }
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->kind, SymbolDef::Kind::font);
  EXPECT_TRUE(font->bold);
  // The symbol holds only a key into the pack's blobs; the size shows that real font data came
  // through the round trip, not an empty or stub entry.
  EXPECT_GT(back.blobs.at(font->blob).size(), 10000u);

  // Characters stand on their feet; hanging things hang from their top.
  const std::pair<const char*, kit::Origin> expected[] = {
      {"girl", kit::Origin::feet},     {"boy_clap", kit::Origin::feet},
      {"santa", kit::Origin::feet},    {"reindeer_walk", kit::Origin::feet},
      {"dog_jump", kit::Origin::feet}, {"cat", kit::Origin::feet},
      {"snowman", kit::Origin::feet},  {"tree", kit::Origin::feet},
      {"house", kit::Origin::feet},    {"bell_shake", kit::Origin::top},
      {"gift", kit::Origin::feet}};
  for (const auto& [name, origin] : expected) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(test::generatedPacks().has(name));
    EXPECT_EQ(test::generatedPacks().origin(name), origin);
  }
  const SymbolDef* house = test::generatedPacks().find("house");
  ASSERT_NE(house, nullptr);
  EXPECT_EQ(house->clip.totalFrames, 2);
  EXPECT_EQ(house->clip.stopFrames, std::vector<int>{1});
}

}  // namespace
}  // namespace hh
