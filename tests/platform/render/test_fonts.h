// The fonts the render tests draw text with, from Debian's Andika package: Font1 with both
// faces, Plain with only its regular one, Heavy with only its bold one. Registered once.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/fonts.h"

namespace hh::test {

inline const char* kRegularFont = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
inline const char* kBoldFont = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";

inline std::vector<std::uint8_t> bytesOf(const char* path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::vector<std::uint8_t> bytes(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

inline void registerFonts() {
  static bool done = [] {
    std::string err;
    EXPECT_TRUE(registerFont("Font1", false, bytesOf(kRegularFont), &err)) << err;
    EXPECT_TRUE(registerFont("Font1", true, bytesOf(kBoldFont), &err)) << err;
    EXPECT_TRUE(registerFont("Plain", false, bytesOf(kRegularFont), &err)) << err;
    EXPECT_TRUE(registerFont("Heavy", true, bytesOf(kBoldFont), &err)) << err;
    return true;
  }();
  (void)done;
}

}  // namespace hh::test
