/*
 * Checks the decoder and the header-only size reader against PNGs built in memory. Refused inputs
 * go through both, since Decode relies on the size reader and should pass on its reason.
 */
#include "engine/render/texture2d.h"

#include <gtest/gtest.h>

#include "engine/render/image_size.h"
#include "engine/render/texture2d_test_image.h"

namespace {

TEST(Texture2DTest, PngDecodesToRgbaRowsFromTheTop) {
  std::string error;
  auto tex = engine::Texture2D::Decode(engine::test::MakePng(3, 2), &error);
  ASSERT_NE(tex, nullptr) << error;
  EXPECT_EQ(tex->width, 3);
  EXPECT_EQ(tex->height, 2);
  ASSERT_EQ(tex->pixels.size(), 3u * 2u * 4u);
  // Pixel (2, 1): the last of the second row.
  const std::size_t at = (1 * 3 + 2) * 4;
  EXPECT_EQ(tex->pixels[at + 0], 2);
  EXPECT_EQ(tex->pixels[at + 1], 1);
  EXPECT_EQ(tex->pixels[at + 2], 7);
  EXPECT_EQ(tex->pixels[at + 3], 255);
}

TEST(Texture2DTest, BadOrOversizeImagesAreRefusedWithAReason) {
  const std::string png = engine::test::MakePng(4, 4);
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
    bool headerReads = false;  // its size reads from the header all the same
  };
  // The two oversize cases each break one limit: 9000 is over the side limit with few pixels,
  // while 8000x8000 is within it but has too many. Zero height is rejected by stb's own header
  // reading, so its reason is not "refused".
  const Case cases[] = {
      {"empty", "", "no image bytes"},
      {"text", "<html>not found</html>", "not a PNG or JPEG"},
      {"gif", "GIF89a\x01\x00\x01\x00", "not a PNG or JPEG"},
      {"cut short", png.substr(0, png.size() / 2), "does not decode", true},
      {"too wide", engine::test::WithDeclaredSize(png, 9000, 1), "image of 9000x1 refused"},
      {"too many pixels", engine::test::WithDeclaredSize(png, 8000, 8000), "image of 8000x8000 refused"},
      {"zero height", engine::test::WithDeclaredSize(png, 4, 0), "not a PNG or JPEG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_EQ(engine::Texture2D::Decode(c.bytes, &error), nullptr);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    std::int32_t w = 0, h = 0;
    std::string sizeError;
    EXPECT_EQ(engine::ReadImageSize(c.bytes, w, h, &sizeError), c.headerReads);
    // The shortened file still has its whole header, so the size is read as 4x4 although Decode
    // fails.
    if (c.headerReads) {
      EXPECT_EQ(w, 4);
      EXPECT_EQ(h, 4);
    } else {
      EXPECT_NE(sizeError.find(c.reason), std::string::npos) << sizeError;
    }
  }
  std::int32_t w = 0, h = 0;
  ASSERT_TRUE(engine::ReadImageSize(engine::test::MakePng(3, 2), w, h));
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  // Fails with the default null error pointer, which must not be written through.
  EXPECT_EQ(engine::Texture2D::Decode("junk"), nullptr);  // no reason wanted
}

}  // namespace
