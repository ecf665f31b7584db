// The help screen's and the parental gate's artwork against what the app's code relies on:
// the names it looks children up by, where origins sit, and texts that must stay readable
// through the screen's scroll windows. Text is measured with the real font, as drawn.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "platform/assets/symbol_space.h"
#include "platform/display/clip.h"
#include "platform/display/container.h"
#include "platform/render/fonts.h"
#include "tests/tools/assetgen/fixture.h"
#include "tools/assetgen/content/help_type.h"
#include "tools/assetgen/generate.h"

namespace hh {
namespace {

// Generated once; a content fault fails every test with its message.
const kit::PackBuilder& library() {
  static std::unique_ptr<kit::PackBuilder> pb;
  static std::string fault;
  if (!pb && fault.empty()) {
    auto built = std::make_unique<kit::PackBuilder>();
    try {
      generate(*built, test::sourceDir() + "/assets", kDefaultFontPath);
      pb = std::move(built);
    } catch (const std::exception& e) {
      fault = e.what();
    }
  }
  if (!pb) throw std::runtime_error("the library does not generate: " + fault);
  return *pb;
}

// The library as the app sees it, with Font1 measuring text fields.
const SymbolSpace& space() {
  static SymbolSpace s;
  static const bool loaded = [] {
    std::string error;
    EXPECT_TRUE(s.addPack(library().pack(), "", error)) << error;
    for (const FontBlob& f : s.fonts()) {
      EXPECT_TRUE(registerFont(f.name, f.bold, f.bytes, &error)) << error;
    }
    return true;
  }();
  (void)loaded;
  return s;
}

// Every text field below `c`, in drawing order.
void textsIn(const Container& c, std::vector<const TextField*>& out) {
  for (const DisplayPtr& child : c.children()) {
    if (auto* t = dynamic_cast<const TextField*>(child.get())) out.push_back(t);
    if (auto* sub = dynamic_cast<const Container*>(child.get())) textsIn(*sub, out);
  }
}

TEST(HelpAssets, TheGateHasTheChildrenTheAppLooksUp) {
  auto gate = space().createClip("parentalGate");
  ASSERT_NE(gate, nullptr);
  auto lock = gate->findAs<Container>("parental_lock");
  ASSERT_NE(lock, nullptr) << "parental_lock is not a direct child of parentalGate";
  // Each digit button shows its own digit: a mislabelled key would pass a wrong answer.
  const std::pair<const char*, const char*> keys[] = {
      {"one", "1"}, {"two", "2"},   {"three", "3"}, {"four", "4"}, {"five", "5"},
      {"six", "6"}, {"seven", "7"}, {"eight", "8"}, {"nine", "9"}, {"zero", "0"}};
  for (const auto& [name, digit] : keys) {
    SCOPED_TRACE(name);
    auto key = std::dynamic_pointer_cast<Container>(lock->getChildByName(name));
    ASSERT_NE(key, nullptr);
    std::vector<const TextField*> texts;
    textsIn(*key, texts);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text(), digit);
  }
  for (const char* field : {"questionTxt", "wrongAnsTxt"}) {
    SCOPED_TRACE(field);
    EXPECT_NE(std::dynamic_pointer_cast<TextField>(lock->getChildByName(field)), nullptr);
  }
  // The message field starts empty; the app fills it after a wrong answer.
  EXPECT_EQ(lock->findAs<TextField>("wrongAnsTxt")->text(), "");
}

TEST(HelpAssets, OriginsSitWhereTheScreensPlaceThem) {
  const std::pair<const char*, kit::Origin> expected[] = {
      {"HelpViewPanel", kit::Origin::centre}, {"creditsBg", kit::Origin::centre},
      {"parentalGate", kit::Origin::centre},  {"btnCredits", kit::Origin::topLeft},
      {"FAQ", kit::Origin::topLeft},          {"credits2", kit::Origin::topLeft},
      {"facebookBtn", kit::Origin::topLeft},  {"supportBtn", kit::Origin::topLeft},
      {"btnHome", kit::Origin::topLeft},      {"cre_cover", kit::Origin::topLeft},
      {"cClose", kit::Origin::topLeft},       {"btnexit", kit::Origin::topLeft}};
  for (const auto& [name, origin] : expected) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(library().has(name));
    EXPECT_EQ(library().origin(name), origin);
    DisplayPtr o = space().create(name);
    ASSERT_NE(o, nullptr);
    Rect b = o->localBounds();
    ASSERT_FALSE(b.empty);
    if (origin == kit::Origin::centre) {
      // The screens centre these by their origin: the art must be centred on it.
      EXPECT_NEAR(b.x + b.w / 2, 0, 1);
      EXPECT_NEAR(b.y + b.h / 2, 0, 1);
    } else {
      EXPECT_NEAR(b.x, 0, 1);
      EXPECT_NEAR(b.y, 0, 1);
    }
  }
}

// The FAQ's window hides its rightmost 1/57; the credits' window is exactly as wide.
TEST(HelpAssets, ScrolledTextsAreTallAndFitTheirWindows) {
  const std::pair<const char*, double> scrolled[] = {{"FAQ", 56.0 / 57}, {"credits2", 1}};
  for (const auto& [name, shown] : scrolled) {
    SCOPED_TRACE(name);
    auto clip = space().createClip(name);
    ASSERT_NE(clip, nullptr);
    Rect b = clip->localBounds();
    EXPECT_GT(b.h, b.w);
    std::vector<const TextField*> texts;
    textsIn(*clip, texts);
    EXPECT_GT(texts.size(), 10u);
    for (const TextField* t : texts) {
      SCOPED_TRACE(t->text());
      Rect tb = t->matrix().map(t->localBounds());
      EXPECT_GE(tb.x, b.x);
      EXPECT_LE(tb.right(), b.x + shown * b.w);
    }
  }
}

TEST(HelpAssets, CreditsNameTheLicences) {
  auto clip = space().createClip("credits2");
  ASSERT_NE(clip, nullptr);
  std::vector<const TextField*> texts;
  textsIn(*clip, texts);
  std::string all;
  for (const TextField* t : texts) all += t->text() + "\n";
  for (const char* phrase :
       {"Andika", "SIL International", "SIL Open Font License 1.1", "MuseScore General",
        "Fluid (R3) GM", "MIT licence", "Flite", "Carnegie Mellon University",
        "eSpeak NG (GPL-3.0-or-later)", "public domain", "SDL2 — zlib",
        "cairo — LGPL-2.1 or MPL-1.1", "FreeType — FreeType licence",
        "libvorbis and libogg — BSD-3-Clause", "toml++ by Mark Gillard — MIT"}) {
    EXPECT_NE(all.find(phrase), std::string::npos) << phrase;
  }
}

// Titles, digits and the gate's texts are centred from these widths.
TEST(HelpAssets, TypeMetricsMeasureAsTheRendererDraws) {
  std::ifstream in(kDefaultFontPath, std::ios::binary);
  std::vector<std::uint8_t> font{std::istreambuf_iterator<char>(in), {}};
  ASSERT_FALSE(font.empty());
  const content::TypeMetrics type(font);
  space();  // registers Font1 with the measurer
  const std::pair<const char*, double> lines[] = {{"What is 3 + 2 ?", 64},
                                                  {"Invalid Answer. Please try again.", 32},
                                                  {"7", 76},
                                                  {"SDL2 — zlib licence", 26},
                                                  {"the app’s version", 26},
                                                  {"", 30}};
  for (const auto& [text, size] : lines) {
    SCOPED_TRACE(text);
    TextFormat f;
    f.font = "Font1";
    f.bold = true;
    f.size = size;
    TextField::Metrics m = TextField::measure(text, f);
    EXPECT_NEAR(type.width(text, size), m.width, 0.01 * size);
    EXPECT_NEAR(type.ascent(size), m.ascent, 0.01 * size);
    EXPECT_NEAR(type.ascent(size) + type.descent(size), m.height, 0.01 * size);
  }
}

}  // namespace
}  // namespace hh
