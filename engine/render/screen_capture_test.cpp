/*
 * Checks where ScreenCapture places a rectangle and when its file and callback appear. Each test
 * sets the resolution it needs, and those that capture drive frames by stepping the fixture's
 * manual clock, so the end of a frame and the report after it can be told apart. Files go into a
 * temporary directory named after the running test, which keeps tests from sharing output.
 */
#include "engine/render/screen_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/render/texture2d.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class ScreenCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("screen_capture_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  ManualClock clock{0.1f};
  std::filesystem::path dir;
};

// At 1920x1080 the centred 800x600 rectangle starts at (560, 240), and the offset lifts y to
// 291.98, expected as 292. With offset 500, y would be 310 + 500 = 810, so it is held at 720 - 100
// = 620.
TEST_F(ScreenCaptureTest, SizesAreClampedToTheScreenAndTheRectangleStaysOnIt) {
  const struct {
    std::int32_t screenW, screenH;
    Vector2 offset;
    std::int32_t w, h;
    CaptureRect want;
  } cases[] = {
      {1920, 1080, {0.0f, 51.976318f}, 800, 600, {560, 292, 800, 600}},
      {1280, 720, {0.0f, 51.976318f}, 800, 600, {240, 112, 800, 600}},
      {1280, 720, {0.0f, 0.0f}, 2000, 0, {0, 0, 1280, 720}},
      {1280, 720, {0.0f, 500.0f}, 100, 100, {590, 620, 100, 100}},
      {1280, 720, {-900.0f, 0.0f}, 100, -5, {0, 0, 100, 720}},
  };
  for (const auto& c : cases) {
    Screen::SetResolution(c.screenW, c.screenH);
    EXPECT_EQ(ScreenCapture::Place(c.offset, c.w, c.h), c.want) << c.screenW << "x" << c.screenH << " " << c.w << "x" << c.h;
  }
}

TEST_F(ScreenCaptureTest, ThePictureIsWrittenAtTheEndOfTheFrameAndReportedOneFrameLater) {
  Screen::SetResolution(1280, 720);
  const std::string path = (dir / "last.png").string();
  { std::ofstream(path) << "an earlier picture"; }
  std::vector<std::string> reported;
  clock.Step();
  // The callback holds `reported` by reference and runs two steps later, so the vector must
  // outlive those steps.
  ScreenCapture::Capture(path, {0.0f, 51.976318f}, 800, 600, [&](const std::string& p) { reported.push_back(p); });
  EXPECT_FALSE(ScreenCapture::LastRect().has_value());
  clock.Step();
  ASSERT_TRUE(ScreenCapture::LastRect().has_value());
  EXPECT_EQ(*ScreenCapture::LastRect(), (CaptureRect{240, 112, 800, 600}));
  // The path held plain text before, so a successful decode also proves the old file was replaced.
  const auto picture = Texture2D::Decode(Read(path));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 800);
  EXPECT_EQ(picture->height, 600);
  EXPECT_TRUE(reported.empty());
  clock.Step();
  EXPECT_EQ(reported, std::vector<std::string>{path});
  // One more step shows that the callback does not fire again.
  clock.Step();
  EXPECT_EQ(reported.size(), 1u);
}

TEST_F(ScreenCaptureTest, AFileThatCannotBeWrittenIsNotReported) {
  Screen::SetResolution(200, 100);
  bool reported = false;
  // The "missing" directory is never created, so the file cannot be opened.
  ScreenCapture::Capture((dir / "missing" / "last.png").string(), {0.0f, 0.0f}, 10, 10, [&](const std::string&) { reported = true; });
  // A successful capture reports on the second step, so three steps go past that point.
  for (int i = 0; i < 3; ++i) clock.Step();
  EXPECT_FALSE(reported);
}

}  // namespace
}  // namespace engine
