/*
 * Feeds JSON text to parseEffectRecipes and inspects the recipes or the error it gives back. The
 * text is an object from effect name to recipe, and a recipe's "kind" decides which part of
 * EffectRecipe is filled. A mix holds further recipes as parts, each with its own start, gain and
 * band. The accepted texts check where each JSON key lands, and the refused ones check that the
 * message leads back to the effect and the trouble.
 */
#include "tools/soundgen/effect_recipe.h"

#include <gtest/gtest.h>

namespace hh {
namespace {

TEST(EffectRecipe, ReadsEachKind) {
  const char* text = R"({
    "ding": {"kind": "notes", "instrument": "Tubular Bells", "bpm": 90, "tail": 1.5,
             "notes": [[76, 1], [[72, 79], 2, 90], [0, 1]]},
    "drum": {"kind": "drums", "notes": [[60, 0.5, 120]]},
    "hi": {"kind": "voice", "text": "hi!", "voice": "deep", "pitch": 70, "range": 10,
           "rate": 150, "max": 1.0},
    "swish": {"kind": "noise", "shape": "whoosh", "duration": 0.4, "from": 200, "to": 4000,
              "seed": 9}
  })";
  std::vector<EffectRecipe> r;
  std::string error;
  // The asserts stop the test here, because the lines below index into r.
  ASSERT_TRUE(parseEffectRecipes(text, r, error)) << error;
  ASSERT_EQ(r.size(), 4u);
  // In name order.
  EXPECT_EQ(r[0].name, "ding");
  EXPECT_EQ(r[0].kind, EffectKind::notes);
  // General MIDI programs counted from 0: Tubular Bells is the 15th instrument, so 14.
  EXPECT_EQ(r[0].notes.program, 14);
  EXPECT_DOUBLE_EQ(r[0].notes.tail, 1.5);
  ASSERT_EQ(r[0].notes.notes.size(), 3u);
  // A note is a key or a list of keys, then its length, then an optional velocity: [[72, 79], 2,
  // 90] strikes two keys together at velocity 90.
  EXPECT_EQ(r[0].notes.notes[1].keys, (std::vector<int>{72, 79}));
  EXPECT_EQ(r[0].notes.notes[1].velocity, 90);
  EXPECT_TRUE(r[0].notes.notes[2].keys.empty()) << "0 is a rest";
  EXPECT_EQ(r[1].name, "drum");
  EXPECT_TRUE(r[1].notes.drums);
  EXPECT_EQ(r[2].kind, EffectKind::voice);
  EXPECT_EQ(r[2].voice.text, "hi!");
  EXPECT_EQ(r[2].voice.speech.voice, "deep");
  EXPECT_EQ(r[2].voice.speech.pitch, 70);
  EXPECT_EQ(r[2].voice.speech.range, 10);
  // "max" is stored on the recipe itself, not with the voice, so it means the same for other
  // kinds.
  EXPECT_DOUBLE_EQ(r[2].maxSeconds, 1.0);
  EXPECT_EQ(r[3].kind, EffectKind::noise);
  EXPECT_EQ(r[3].noise.shape, "whoosh");
  EXPECT_DOUBLE_EQ(r[3].noise.to, 4000);
  EXPECT_EQ(r[3].noise.seed, 9u);
}

TEST(EffectRecipe, ReadsAMixOfPartsAndABand) {
  const char* text = R"({
    "toot": {"kind": "mix", "max": 1.5, "band": [300, 3000], "parts": [
      {"kind": "noise", "shape": "steam_whistle"},
      {"at": 0.8, "gain": -6, "kind": "drums", "notes": [[83, 1]], "band": [0, 5000]}]}
  })";
  std::vector<EffectRecipe> r;
  std::string error;
  ASSERT_TRUE(parseEffectRecipes(text, r, error)) << error;
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].kind, EffectKind::mix);
  EXPECT_DOUBLE_EQ(r[0].maxSeconds, 1.5);
  // "band" is a pair in Hz, low side first.
  EXPECT_DOUBLE_EQ(r[0].bandLow, 300);
  EXPECT_DOUBLE_EQ(r[0].bandHigh, 3000);
  ASSERT_EQ(r[0].parts.size(), 2u);
  EXPECT_EQ(r[0].parts[0].kind, EffectKind::noise);
  // This part gives neither "at" nor "gain", so it starts with the mix and its gain is 0 dB.
  EXPECT_DOUBLE_EQ(r[0].parts[0].at, 0);
  EXPECT_DOUBLE_EQ(r[0].parts[0].gainDb, 0);
  // "drums" has no kind of its own: it is read as notes with the drums flag set, so code that
  // switches on the kind must look at the flag too.
  EXPECT_EQ(r[0].parts[1].kind, EffectKind::notes);
  EXPECT_TRUE(r[0].parts[1].notes.drums);
  EXPECT_DOUBLE_EQ(r[0].parts[1].at, 0.8);
  EXPECT_DOUBLE_EQ(r[0].parts[1].gainDb, -6);
  EXPECT_DOUBLE_EQ(r[0].parts[1].bandLow, 0) << "0 leaves the low side open";
  EXPECT_DOUBLE_EQ(r[0].parts[1].bandHigh, 5000);
}

struct BadRecipe {
  const char* json;
  // A fragment the error must contain, so the rest of the wording is free to change.
  const char* mentions;
};

TEST(EffectRecipe, RejectsBadRecipesNamingThem) {
  // The limits show in the values: key 128 is one past the MIDI range, and a band must run from
  // low to high. Parts are counted from 1 in messages, so a bad second part is reported as "part
  // 2". A part may hold neither "max" nor another mix, which keeps mixes one level deep.
  const BadRecipe cases[] = {
      {R"({"a": {"kind": "song"}})", "unknown kind"},
      {R"({"a": {"notes": [[60, 1]]}})", "kind"},
      {R"({"a": {"kind": "notes", "instrument": "kazoo", "notes": [[60, 1]]}})", "kazoo"},
      {R"({"a": {"kind": "notes", "notes": []}})", "notes"},
      {R"({"a": {"kind": "notes", "notes": [[60, 0]]}})", "note"},
      {R"({"a": {"kind": "notes", "notes": [[128, 1]]}})", "key"},
      {R"({"a": {"kind": "notes", "bpm": 0, "notes": [[60, 1]]}})", "bpm"},
      {R"({"a": {"kind": "voice"}})", "text"},
      {R"({"a": {"kind": "voice", "text": "hi", "pitch": 120}})", "pitch"},
      {R"({"a": {"kind": "voice", "text": "hi", "voice": "en+f3"}})", "en+f3"},
      {R"({"a": {"kind": "noise", "shape": "thunder"}})", "thunder"},
      {R"({"a": {"kind": "noise", "shape": "pop", "duration": 30}})", "duration"},
      {R"({"a/b": {"kind": "noise", "shape": "pop"}})", "a/b"},
      {R"({"a": {"kind": "noise", "shape": "pop", "band": [3000, 300]}})", "band"},
      {R"({"a": {"kind": "noise", "shape": "pop", "band": 300}})", "band"},
      {R"({"a": {"kind": "mix"}})", "parts"},
      {R"({"a": {"kind": "mix", "parts": []}})", "parts"},
      {R"({"a": {"kind": "mix", "parts": [{"kind": "noise", "shape": "thunder"}]}})",
       "part 1: unknown noise shape \"thunder\""},
      {R"({"a": {"kind": "mix", "parts": [{"kind": "noise", "shape": "pop"},
                                          {"kind": "mix", "parts": []}]}})",
       "part 2: a part cannot be a mix"},
      {R"({"a": {"kind": "mix", "parts": [{"kind": "noise", "shape": "pop", "max": 1}]}})", "max"},
      {R"({"a": {"kind": "mix", "parts": [{"kind": "noise", "shape": "pop", "at": -1}]}})", "at"},
      {R"({"a": {"kind": "mix", "parts": [{"kind": "noise", "shape": "pop", "gain": 60}]}})",
       "gain"},
      {R"([1, 2])", "name -> recipe"},
  };
  for (const BadRecipe& c : cases) {
    std::vector<EffectRecipe> r;
    std::string error;
    EXPECT_FALSE(parseEffectRecipes(c.json, r, error)) << c.json;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << ": " << error;
    // The closing quote matters: "a/b" and the bare array do not contain "a" in quotes, so they
    // are excused from naming that effect.
    if (std::string(c.json).find("\"a\"") != std::string::npos) {
      EXPECT_NE(error.find("effect \"a\""), std::string::npos) << error;
    }
  }
}

}  // namespace
}  // namespace hh
