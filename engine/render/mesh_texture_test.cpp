#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture_packer.h"

namespace {

// A texture whose every texel holds (tag, row from the top, column, 255).
std::shared_ptr<engine::Texture2D> Tagged(std::int32_t w, std::int32_t h, std::uint8_t tag) {
  std::vector<std::uint8_t> px;
  for (std::int32_t r = 0; r < h; ++r) {
    for (std::int32_t c = 0; c < w; ++c) {
      px.insert(px.end(), {tag, static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(c), 255});
    }
  }
  return std::make_shared<engine::Texture2D>(w, h, std::move(px));
}

std::shared_ptr<engine::Mesh> Quad(float x, std::int32_t bone) {
  auto m = std::make_shared<engine::Mesh>();
  m->vertices = {{x, 0, 0}, {x + 1, 0, 0}, {x + 1, 1, 0}, {x, 1, 0}};
  m->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  m->triangles = {0, 1, 2, 0, 2, 3};
  engine::BoneWeight w;
  w.boneIndex0 = bone;
  w.weight0 = 1.0f;
  m->boneWeights.assign(4, w);
  return m;
}

TEST(CombineMeshes, ConcatenatesVerticesShiftsIndicesAndBones) {
  auto a = Quad(0, 1);
  auto b = Quad(5, 0);
  b->uv.clear();  // no uvs: zeros keep the arrays in step
  b->subMeshes = {{0, 3}, {3, 3}};
  engine::Mesh merged;
  engine::CombineMeshes(merged, {{a, 0, 0}, {b, 1, 2}});
  ASSERT_EQ(merged.vertices.size(), 8u);
  EXPECT_EQ(merged.vertices[4], engine::Vector3(5, 0, 0));  // positions as they stand
  ASSERT_EQ(merged.uv.size(), 8u);
  EXPECT_EQ(merged.uv[2], engine::Vector2(1, 1));
  EXPECT_EQ(merged.uv[6], engine::Vector2(0, 0));
  EXPECT_EQ(merged.triangles, (std::vector<std::int32_t>{0, 1, 2, 0, 2, 3, 4, 6, 7}));
  EXPECT_EQ(merged.subMeshCount(), 1);
  EXPECT_EQ(merged.boneWeights[0].boneIndex0, 1);
  EXPECT_EQ(merged.boneWeights[5].boneIndex0, 2);
}

TEST(CombineMeshes, DropsTrianglesPointingPastTheirMesh) {
  auto a = Quad(0, 0);
  a->triangles = {0, 1, 9, 0, 2, 3};
  engine::Mesh merged;
  engine::CombineMeshes(merged, {{a, 0, 0}, {nullptr, 0, 0}});
  EXPECT_EQ(merged.triangles, (std::vector<std::int32_t>{0, 2, 3}));

  // Behind another mesh, the largest and a negative index go too, and the kept ones are shifted.
  auto b = Quad(2, 0);
  b->triangles = {0, 1, 0x7fffffff, 0, 2, 3, -1, 1, 2};
  engine::CombineMeshes(merged, {{Quad(0, 0), 0, 0}, {b, 0, 0}});
  EXPECT_EQ(merged.triangles, (std::vector<std::int32_t>{0, 1, 2, 0, 2, 3, 4, 6, 7}));
}

// A uv rectangle moves each instance's uvs into it as Mathf::Lerp would, clamping those outside
// the unit square; a mesh without uvs lands on the rectangle's corner, an instance without a
// rectangle keeps its own.
TEST(CombineMeshes, MovesUvsIntoTheirRectangle) {
  const engine::Rect rect(0.5f, 0.25f, 0.25f, 0.5f);
  auto inside = Quad(0, 0);
  auto outside = Quad(2, 0);
  outside->uv = {{-1, 0.5f}, {2, 0.5f}, {0.5f, -3}, {0.5f, 4}};
  auto bare = Quad(4, 0);
  bare->uv.clear();
  auto own = Quad(6, 0);
  own->uv = {{-1, 2}, {0.5f, 0.5f}, {1, 1}, {0, 0}};
  engine::Mesh merged;
  engine::CombineMeshes(merged, {{inside, 0, 0, rect}, {outside, 0, 0, rect}, {bare, 0, 0, rect}, {own, 0, 0, std::nullopt}});
  ASSERT_EQ(merged.uv.size(), 16u);
  const auto lerp = [&](engine::Vector2 t) {
    return engine::Vector2(engine::Mathf::Lerp(rect.xMin(), rect.xMax(), t.x), engine::Mathf::Lerp(rect.yMin(), rect.yMax(), t.y));
  };
  const std::vector<engine::Vector2> expected = {
      lerp({0, 0}), lerp({1, 0}), lerp({1, 1}), lerp({0, 1}),
      {0.5f, 0.5f}, {0.75f, 0.5f}, {0.625f, 0.25f}, {0.625f, 0.75f},
      {0.5f, 0.25f}, {0.5f, 0.25f}, {0.5f, 0.25f}, {0.5f, 0.25f},
      {-1, 2}, {0.5f, 0.5f}, {1, 1}, {0, 0}};
  EXPECT_EQ(merged.uv, expected);
}

TEST(Texture2D, CopyBlockCountsRowsFromTheBottom) {
  auto sheet = Tagged(4, 4, 7);
  auto block = sheet->CopyBlock(2, 2, 2, 2);  // the top-right quarter
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->width, 2);
  EXPECT_EQ(block->pixels[1], 0);  // first stored row is the sheet's top row
  EXPECT_EQ(block->pixels[2], 2);  // first column is the sheet's column 2
  EXPECT_EQ(sheet->CopyBlock(3, 0, 2, 1), nullptr);
  sheet->isReadable = false;
  EXPECT_EQ(sheet->CopyBlock(0, 0, 1, 1), nullptr);
}

TEST(PackTextures, ShelvesTallestFirstIntoTheSmallestSquare) {
  auto a = Tagged(32, 16, 1);
  auto b = Tagged(32, 32, 2);
  auto c = Tagged(64, 16, 3);
  const engine::PackedTextures packed = engine::PackTextures({a, b, nullptr, c}, 0, 1024);
  ASSERT_NE(packed.atlas, nullptr);
  EXPECT_EQ(packed.atlas->width, 64);
  ASSERT_EQ(packed.rects.size(), 4u);
  // b at the top left, a beside it, c on the next shelf; y counts from the bottom.
  EXPECT_EQ(packed.rects[1], engine::Rect(0, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(packed.rects[0], engine::Rect(0.5f, 0.75f, 0.5f, 0.25f));
  EXPECT_EQ(packed.rects[3], engine::Rect(0, 0.25f, 1, 0.25f));
  EXPECT_EQ(packed.rects[2], engine::Rect());
  // The texel at a's top-left corner came from a.
  const std::size_t at = (0 * 64 + 32) * 4;
  EXPECT_EQ(packed.atlas->pixels[at], 1);
  // Packing again gives the same result.
  EXPECT_EQ(engine::PackTextures({a, b, nullptr, c}, 0, 1024).rects, packed.rects);
}

// Packs of the same textures share one atlas while it is held; another texture, another readable
// flag, a missing texture in its place or another size each get an atlas of their own, and so does
// a pack after every holder let the atlas go.
TEST(PackTextures, TheSamePackSharesTheAtlasWhileItIsHeld) {
  auto a = Tagged(32, 16, 1);
  auto b = Tagged(32, 32, 2);
  engine::PackedTextures first = engine::PackTexturesShared({a, b}, 0, 1024);
  engine::PackedTextures again = engine::PackTexturesShared({a, b}, 0, 1024);
  EXPECT_EQ(again.atlas, first.atlas);
  EXPECT_EQ(again.rects, first.rects);
  EXPECT_EQ(again.rects, engine::PackTextures({a, b}, 0, 1024).rects);

  EXPECT_NE(engine::PackTexturesShared({a, Tagged(32, 32, 2)}, 0, 1024).atlas, first.atlas);
  EXPECT_NE(engine::PackTexturesShared({a, nullptr}, 0, 1024).atlas, first.atlas);
  EXPECT_NE(engine::PackTexturesShared({a, b}, 2, 1024).atlas, first.atlas);
  b->isReadable = false;
  const engine::PackedTextures unreadable = engine::PackTexturesShared({a, b}, 0, 1024);
  EXPECT_NE(unreadable.atlas, first.atlas);
  EXPECT_EQ(unreadable.rects[1], engine::Rect());
  b->isReadable = true;

  const std::weak_ptr<engine::Texture2D> gone = first.atlas;
  const std::vector<std::uint8_t> pixels = first.atlas->pixels;
  first = {};
  again = {};
  ASSERT_TRUE(gone.expired());
  const engine::PackedTextures later = engine::PackTexturesShared({a, b}, 0, 1024);
  ASSERT_NE(later.atlas, nullptr);
  EXPECT_EQ(later.atlas->pixels, pixels);
}

TEST(PackTextures, ScalesDownWhatDoesNotFit) {
  const engine::PackedTextures packed = engine::PackTextures({Tagged(64, 64, 1), Tagged(64, 64, 2)}, 0, 64);
  EXPECT_EQ(packed.atlas->width, 64);
  EXPECT_EQ(packed.rects[0], engine::Rect(0, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(packed.rects[1], engine::Rect(0.5f, 0.5f, 0.5f, 0.5f));
}

// Every atlas texel is its texture's texel inside the rectangles and zero in the gaps, padding
// included, shelves of mixed heights too.
TEST(PackTextures, FillsRectanglesFromTheTexturesAndLeavesTheRestBlank) {
  const std::vector<std::shared_ptr<engine::Texture2D>> textures = {Tagged(32, 16, 1), Tagged(32, 32, 2), Tagged(40, 8, 3),
                                                                    Tagged(8, 24, 4)};
  const engine::PackedTextures packed = engine::PackTextures(textures, 2, 1024);
  const std::int32_t side = packed.atlas->width;
  ASSERT_EQ(packed.atlas->pixels.size(), static_cast<std::size_t>(side * side * 4));
  std::vector<std::uint8_t> expected(packed.atlas->pixels.size(), 0);
  for (std::size_t i = 0; i < textures.size(); ++i) {
    const engine::Texture2D& t = *textures[i];
    const auto x0 = static_cast<std::int32_t>(packed.rects[i].x * static_cast<float>(side));
    const auto top = side - static_cast<std::int32_t>((packed.rects[i].y + packed.rects[i].height) * static_cast<float>(side));
    for (std::int32_t r = 0; r < t.height; ++r) {
      for (std::int32_t c = 0; c < t.width * 4; ++c) {
        expected[static_cast<std::size_t>(((top + r) * side + x0) * 4 + c)] = t.pixels[static_cast<std::size_t>(r * t.width * 4 + c)];
      }
    }
  }
  EXPECT_EQ(packed.atlas->pixels, expected);
}

class Tint final : public engine::ImageEffect {
 public:
  void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override {
    engine::Material m("Tint");
    engine::Graphics::Blit(source, destination, &m);
  }
};

TEST(Camera, ImageEffectsDrawTheFrameElseItIsCopied) {
  auto* cam = engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
  engine::RenderTexture src(8, 8, 0), dst(8, 8, 0);
  src.name = "frame";
  cam->RenderImage(src, dst);
  EXPECT_EQ(dst.lastBlitShader, "");
  EXPECT_EQ(dst.lastBlitSource, "frame");
  cam->gameObject()->AddComponent<Tint>();
  cam->RenderImage(src, dst);
  EXPECT_EQ(dst.lastBlitShader, "Tint");
  EXPECT_EQ(dst.blitCount, 2);
}

TEST(Shader, FoundByNameOnlyWhenTheDeviceHasIt) {
  EXPECT_EQ(engine::Shader::Find("Test/Glow"), nullptr);
  engine::Shader::Register("Test/Glow", {{"RenderType", "Opaque"}});
  ASSERT_NE(engine::Shader::Find("Test/Glow"), nullptr);
  EXPECT_EQ(engine::Shader::Find("Test/Glow")->GetTag("RenderType"), "Opaque");
  engine::Screen::SetResolution(640, 360);
  auto rt = engine::RenderTexture::ScreenSized(0, engine::RenderTextureFormat::ARGB32);
  EXPECT_EQ(rt->width, 640);
  EXPECT_EQ(rt->height, 360);
}

}  // namespace
