// The generated library pack, as the app reads it: the recordings are long enough for their
// songs' schedules.
#include <gtest/gtest.h>

#include "platform/assets/library.h"
#include "platform/assets/pack_io.h"
#include "platform/assets/read_file.h"
#include "platform/assets/symbol_space.h"

namespace hh {
namespace {

TEST(LibraryPack, RecordingsLastAsLongAsTheirSongsNeed) {
  SymbolSpace space;
  double fps = 0;
  std::string error;
  ASSERT_TRUE(loadLibrary(HH_LIBRARY_PACK, space, fps, error)) << error;
  EXPECT_EQ(fps, 24);
  struct Case {
    const char* asset;
    double atLeastS;
    bool strictly;
  };
  const Case cases[] = {
      {"merry_christmas", 124, false},     {"merry_christmas_instrumental", 124, false},
      {"JingleBellRhyme", 188, false},     {"JingleBellsInstrument", 188, false},
      {"TDAYS_VOCAL_211014", 267.5, true}, {"_12DAYS_INSTR_211014", 267.5, true},
  };
  for (const Case& c : cases) {
    SoundPtr s = space.sound(c.asset);
    ASSERT_NE(s, nullptr) << c.asset;
    EXPECT_TRUE(s->streamed()) << c.asset << " is a recording: streamed, not decoded at load";
    double seconds = s->durationMs / 1000;
    if (c.strictly)
      EXPECT_GT(seconds, c.atLeastS) << c.asset;
    else
      EXPECT_GE(seconds, c.atLeastS) << c.asset;
  }
  SoundPtr bell = space.sound("merry_sc3_bell");
  ASSERT_NE(bell, nullptr);
  EXPECT_FALSE(bell->streamed()) << "effects are decoded whole, when first played";
}

// Effects are opened from their pages alone; the length found so must be the one the decoder
// gives, or a sound's `done` would come at another time than its last sample.
TEST(LibraryPack, EveryEffectLastsAsLongAsItsDecoderSays) {
  SharedBytes file;
  PackData pack;
  std::string error;
  ASSERT_TRUE(readWholeFile(HH_LIBRARY_PACK, file, error)) << error;
  ASSERT_TRUE(decodePack(file, "library.hhp", pack, error)) << error;
  int effects = 0;
  for (const SymbolDef& s : pack.symbols) {
    if (s.kind != SymbolDef::Kind::sound || s.stream) continue;
    SCOPED_TRACE(s.name);
    SoundPtr lazy = Sound::effectOgg(s.name, pack.blobs.at(s.blob), &error);
    SoundPtr whole = Sound::fromOgg(s.name, pack.blobs.at(s.blob), &error);
    ASSERT_NE(lazy, nullptr) << error;
    ASSERT_NE(whole, nullptr) << error;
    EXPECT_EQ(lazy->frames, whole->frames);
    EXPECT_EQ(*lazy->samples(), *whole->samples());
    ++effects;
  }
  EXPECT_GT(effects, 100);
}

}  // namespace
}  // namespace hh
