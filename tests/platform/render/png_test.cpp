/*
 * Renders small display trees to PNG through writePng and checks both outcomes. The success test
 * reads the file back twice, first as raw bytes and then through cairo, so container format, size
 * and pixel colours are checked apart. The failure test needs only the return value and the error
 * text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "platform/display/container.h"
#include "platform/render/png.h"
#include "tests/platform/render/canvas.h"

namespace hh::test {
namespace {

TEST(WritePng, WritesTheFrameAsAPngFile) {
  Container root;
  root.addChild(rect(2, 1, 3, 3, kRed));
  // Named for this process: other runs (another build, another user) may share the folder.
  std::string path = ::testing::TempDir() + "render_test_shot_" + std::to_string(getpid()) + ".png";
  std::string err;
  ASSERT_TRUE(writePng(root, 8, 6, path, &err, 0x00ff00ff)) << err;

  std::ifstream in(path, std::ios::binary);
  // Zero-filled, so a missing or short file fails the signature comparison below instead of
  // comparing stray bytes.
  char head[8] = {};
  in.read(head, 8);
  EXPECT_EQ(std::string(head, 8), std::string("\x89PNG\r\n\x1a\n", 8));

  cairo_surface_t* back = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(back), 8);
  EXPECT_EQ(cairo_image_surface_get_height(back), 6);
  const unsigned char* data = cairo_image_surface_get_data(back);
  int stride = cairo_image_surface_get_stride(back);
  // Cairo pixels are native-endian words with alpha on top, while the colours passed in are RGBA:
  // background 0x00ff00ff reads back as 0xff00ff00.
  auto argb = [&](int x, int y) {
    return *reinterpret_cast<const std::uint32_t*>(data + y * stride + 4 * x);
  };
  EXPECT_EQ(argb(3, 2), 0xffff0000u);
  EXPECT_EQ(argb(6, 2), 0xff00ff00u);  // the background
  cairo_surface_destroy(back);
  std::remove(path.c_str());
}

TEST(WritePng, FailuresAreReported) {
  Container root;
  struct Case {
    int w, h;
    std::string path;
  };
  for (const Case& k : {Case{8, 8, "/nonexistent-dir/shot.png"}, Case{0, 8, "unused.png"}}) {
    std::string err;
    EXPECT_FALSE(writePng(root, k.w, k.h, k.path, &err)) << k.path;
    EXPECT_FALSE(err.empty()) << k.path;
    // The error pointer is optional, so failing without one must still return false.
    EXPECT_FALSE(writePng(root, k.w, k.h, k.path, nullptr)) << k.path;
  }
  std::string err;
  writePng(root, 8, 8, "/nonexistent-dir/shot.png", &err);
  EXPECT_NE(err.find("/nonexistent-dir/shot.png"), std::string::npos) << err;
}

}  // namespace
}  // namespace hh::test
