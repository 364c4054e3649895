/*
 * Checks the small scene and screen effects one by one: blinking eyes, sheet animation, lava,
 * motion blur, shadow projection, particle swirl, delays and scaling. Most tests build an object,
 * step a manual clock by a fixed frame and compare the result with values worked out by hand.
 * Components whose fields matter on waking are put on an inactive object, filled in and only then
 * activated. The last tests build components from template and scene text, which needs their types
 * registered beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <memory>
#include <vector>

#include "core/util/mesh_sorting_order.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/animation.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture2d.h"
#include "engine/scene/scene_data.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/rotate.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "world/fx/fx_scene_components.h"
#include "world/fx/material_animators.h"
#include "world/fx/motion_blur_effects.h"
#include "world/fx/motion_components.h"
#include "world/fx/shadow_projector.h"
#include "world/fx/sprite_blink.h"
#include "world/camera/top_down_camera.h"
#include "tests/support/source_tree.h"

namespace {

// Compares per axis with a small margin, since texture offsets come out of float arithmetic.
bool Near(engine::Vector2 a, engine::Vector2 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }

// An object with a renderer whose one material is its own.
engine::Renderer* Rendered(const char* name, engine::GameObject* parent = nullptr) {
  auto* r = engine::GameObject::Create(name, parent)->AddComponent<engine::Renderer>();
  r->SetSharedMaterial(std::make_shared<engine::Material>("Test/Sheet"));
  return r;
}

// A model with one eye whose sheet offset starts at y 0.75, the open row. The Damage and Die
// states share one clip, so a state can't be told from the clip it plays.
class BlinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model = engine::GameObject::Create("Pet");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->animationClips = {{"idle", 2.0f, true, {}}, {"hit", 1.0f, true, {}}, {"walk", 1.0f, true, {}}};
    controller->states = {{"Idle1", "idle", 1.0f}, {"Damage", "hit", 1.0f}, {"Die", "hit", 1.0f}, {"Walk", "walk", 1.0f}};
    animator = model->AddComponent<engine::Animator>();
    animator->SetController(controller);
    eye = Rendered("Eye", model);
    eye->material()->SetMainTextureOffset({0.0f, 0.75f});
  }
  // The eye list is filled after the component has been added, so the component has to pick it up
  // later than its own creation.
  SpriteBlink* Blink() {
    auto* blink = model->AddComponent<SpriteBlink>();
    blink->eyes = {eye->gameObject()};
    return blink;
  }
  float EyeY() const { return eye->material()->mainTextureOffset().y; }

  engine::GameObject* model = nullptr;
  engine::Animator* animator = nullptr;
  engine::Renderer* eye = nullptr;
  // Built with the fixture, so manual time already rules when SetUp creates the animator.
  engine::ManualClock clock{0.01f};
};

// A closing is the step from the open row at 0.75 to the one at 0.5. The 800 frames cover 8 s,
// with closings near 0.65, 3.80 and 6.95 s; the next would come near 10.1 s, so the count must be
// exactly three.
TEST_F(BlinkTest, IdleEyesFirstCloseAfterTheFirstWaitThenEveryPeriod) {
  Blink();
  std::vector<float> closes;
  float previous = 0.75f;
  for (int frame = 1; frame <= 800; ++frame) {
    clock.Step();
    const float y = EyeY();
    // Both the old and the new offset are tested, so an eye that stays closed for several frames
    // is counted once.
    if (std::fabs(previous - 0.75f) < 1e-4f && std::fabs(y - 0.5f) < 1e-4f) closes.push_back(engine::Time::time());
    previous = y;
  }
  // Within two frames of 10 ms: the phase clock sums single-precision steps.
  ASSERT_EQ(closes.size(), 3u);
  EXPECT_NEAR(closes[0], 0.65f, 0.021f);
  EXPECT_NEAR(closes[1] - closes[0], 3.15f, 0.021f);
  EXPECT_NEAR(closes[2] - closes[1], 3.15f, 0.021f);
}

// Walks one model through hurt, idle and walking to show that the state picks the row and that
// going back to idle starts the blink timing over.
TEST_F(BlinkTest, AHurtModelShowsTheBottomRowThenBlinksAfreshInIdle) {
  Blink();
  clock.StepFrames(62);  // past the first wait
  animator->Play("Damage");
  clock.Step();
  EXPECT_NEAR(EyeY(), 0.0f, 1e-4f);  // y - 0.75 while hurt, the eyes not open
  // Still in the Damage state: the hurt row is shown for a limited time and the eyes open again
  // without a change of state.
  clock.StepFrames(40);
  EXPECT_NEAR(EyeY(), 0.75f, 1e-4f);
  animator->Play("Idle1");
  // Together with the 62 frames before the hurt this passes 1.2 s, so a timer that had merely been
  // paused would have blinked by now. Only a fresh one stays open at 0.62 s and closes by 0.67 s.
  clock.StepFrames(62);  // the first wait again before a blink
  EXPECT_NEAR(EyeY(), 0.75f, 1e-4f);
  clock.StepFrames(5);
  EXPECT_NEAR(EyeY(), 0.5f, 1e-4f);
  animator->Play("Walk");
  clock.Step();
  EXPECT_NEAR(EyeY(), 0.75f, 1e-4f);  // any other state keeps the eyes open
}

// One null entry marks the whole component invalid, so the good eye stops blinking as well. The
// 100 frames last 1 s, well beyond the first closing near 0.65 s.
TEST_F(BlinkTest, AnEmptyEyeEntryNeverBlinks) {
  SpriteBlink* blink = Blink();
  blink->eyes.push_back(nullptr);
  clock.StepFrames(100);
  EXPECT_FALSE(blink->isValid);
  EXPECT_NEAR(EyeY(), 0.75f, 1e-4f);
}

// Runs two sheet animators over the same 4 by 2 grid. Unequal sides matter here, because on a
// square sheet swapped columns and rows would go unnoticed. The first animator keeps its default
// rate, which therefore has to agree with the 10 frames a second set on the second.
TEST(SheetAnimators, ANonSquareSheetShowsTheFrameOfTheIndex) {
  engine::ManualClock clock(0.1f);
  engine::Renderer* a = Rendered("Sheet");
  auto* uvs = a->gameObject()->AddComponent<AnimatedTextureUVs>();
  uvs->uvTileX = 4;
  uvs->uvTileY = 2;
  engine::Renderer* b = Rendered("Sequence");
  auto* sequence = b->gameObject()->AddComponent<UVAnimationSequence>();
  sequence->uvTileX = 4;
  sequence->uvTileY = 2;
  sequence->framesPerSecond = 10.0f;
  // Time in frames of 0.1 s, the index, and the offset of that frame.
  const struct {
    int frames;
    std::int32_t index;
    engine::Vector2 offset;
  } cases[] = {{1, 1, {0.25f, 0.5f}}, {2, 3, {0.75f, 0.5f}}, {1, 4, {0.0f, 0.0f}}, {1, 5, {0.25f, 0.0f}}, {3, 0, {0.0f, 0.5f}}};
  // The steps add up to 1, 3, 4, 5 and 8 frames, and the eighth wraps to index 0. Index 5 is
  // column 1 of the second row: x is 1 * 0.25, and y is 0 because texture offsets count from the
  // bottom while frames count from the top.
  for (const auto& c : cases) {
    clock.StepFrames(c.frames);
    EXPECT_EQ(uvs->lastIndex, c.index);
    EXPECT_TRUE(Near(a->material()->mainTextureOffset(), c.offset)) << c.index;
    EXPECT_TRUE(Near(b->material()->mainTextureOffset(), c.offset)) << c.index;
  }
  // One tile covers a quarter of the width and half of the height.
  EXPECT_TRUE(Near(a->material()->GetTextureScale(engine::Material::kMainTex), {0.25f, 0.5f}));
  EXPECT_TRUE(Near(b->material()->GetTextureScale(engine::Material::kMainTex), {0.25f, 0.5f}));
}

// The missing renderer is dealt with by the first frame: the component disables itself and doesn't
// go on looking for one.
TEST(SheetAnimators, WithoutARendererTheAnimatorSwitchesOff) {
  engine::ManualClock clock(0.1f);
  auto* uvs = engine::GameObject::Create("Bare")->AddComponent<AnimatedTextureUVs>();
  clock.Step();
  EXPECT_FALSE(uvs->enabled());
}

// A 16 x 16 sheet of 8 x 8 blocks; each block's texels hold its column and its row from the top.
std::shared_ptr<engine::Texture2D> LavaSheet() {
  std::vector<std::uint8_t> px;
  for (int r = 0; r < 16; ++r) {
    // Halving the indices gives blocks of 2 by 2 texels, 64 in all. Red carries the column and
    // green the row, so any texel tells which block it came from.
    for (int c = 0; c < 16; ++c) px.insert(px.end(), {static_cast<std::uint8_t>(c / 2), static_cast<std::uint8_t>(r / 2), 0, 255});
  }
  return std::make_shared<engine::Texture2D>(16, 16, std::move(px));
}

// Follows two lava surfaces cut from the same sheet: one plays all 64 blocks, the other is limited
// to 10. The first step only sets the start, so frame numbers count from the second step on.
TEST(LavaCtrl, CyclesItsFramesFromTheTopRowAndClampsToTheFramesStored) {
  // Frames of 1/32 s at 32 frames a second keep every time exact.
  engine::ManualClock clock(1.0f / 32.0f);
  // Reads the block's column and row from the first texel of the texture on show. The pair (-1,
  // -1) stands for a texture that is missing or of another kind, so such a case fails the
  // comparison without a null access.
  const auto shownBlock = [](engine::Renderer* r) {
    const auto t = std::dynamic_pointer_cast<engine::Texture2D>(r->material()->mainTexture());
    return t ? std::pair<int, int>(t->pixels[0], t->pixels[1]) : std::pair<int, int>(-1, -1);
  };
  engine::Renderer* lava = Rendered("Lava");
  lava->material()->SetMainTexture(LavaSheet());
  auto* ctrl = lava->gameObject()->AddComponent<LavaCtrl>();
  ctrl->scrollSpeed = {0.5f, 0.0f};
  ctrl->framesPerSecond = 32;
  engine::Renderer* short_ = Rendered("Short");
  short_->material()->SetMainTexture(LavaSheet());
  auto* few = short_->gameObject()->AddComponent<LavaCtrl>();
  few->spriteCount = 10;
  few->framesPerSecond = 32;
  clock.Step();
  // The sheet is cut into one texture per block, and an animation step swaps the whole texture.
  ASSERT_EQ(ctrl->_diffuseTexture.size(), 64u);
  const float start = ctrl->_startTime;
  EXPECT_EQ(shownBlock(lava), std::make_pair(0, 0));  // top-left block first
  // Frame 9 is 1 * 8 + 1, hence row 1 and column 1.
  clock.StepFrames(9);
  EXPECT_EQ(ctrl->currentFrame(), 9);
  EXPECT_EQ(shownBlock(lava), std::make_pair(1, 1));  // the second row from the top, column 1
  EXPECT_EQ(few->currentFrame(), 9);                  // its last stored frame
  // At 29 frames the short animation still stands on index 9, its last: it holds there and doesn't
  // wrap after ten frames.
  clock.StepFrames(20);
  EXPECT_EQ(few->currentFrame(), 9);
  clock.StepFrames(64 - 29);  // one whole cycle of 64 frames
  EXPECT_EQ(ctrl->currentFrame(), 0);
  // The wrap to frame 0 leaves the start time as it was.
  EXPECT_EQ(ctrl->_startTime, start);
  // Scrolling is independent of the frame cycle and counts all 65 steps: 0.5 * 65 / 32 is about
  // 1.016, so the offset isn't folded back below 1 either.
  EXPECT_NEAR(lava->material()->mainTextureOffset().x, 0.5f * 65.0f / 32.0f, 1e-3f);
}

// The first half runs before the shader is registered, so the effect has no shader to work with
// and passes the picture through. The second half registers it and adds a new component, which
// then finds it.
TEST(MotionBlurEffects, InstancesShareTheirValuesAndAMissingShaderCopiesTheFrame) {
  engine::ManualClock clock(0.1f);
  auto* a = engine::GameObject::Create("CamA")->AddComponent<MotionBlurEffects>();
  auto* b = engine::GameObject::Create("CamB")->AddComponent<MotionBlurEffects>();
  clock.Step();
  EXPECT_EQ(a->CurShader, nullptr);
  // The Change values are static: writing them once reaches both instances on their next update.
  MotionBlurEffects::ChangeValue = 0.3f;
  MotionBlurEffects::ChangeValue4 = 8.0f;
  clock.Step();
  EXPECT_FLOAT_EQ(a->Intensity, 0.3f);
  EXPECT_FLOAT_EQ(b->Intensity, 0.3f);
  EXPECT_FLOAT_EQ(b->IterationNumber, 8.0f);
  engine::RenderTexture src(320, 180, 0), dst(320, 180, 0);
  a->OnRenderImage(src, dst);
  EXPECT_EQ(dst.lastBlitShader, "");
  EXPECT_EQ(a->GetCurMaterial(), nullptr);

  engine::Shader::Register(MotionBlurEffects::kShaderName);
  // The effect is put beside a camera here, so that RenderImage can be called on the camera and
  // has to reach the effect by itself.
  auto* c = engine::GameObject::Create("CamC")->AddComponent<engine::Camera>()->gameObject()->AddComponent<MotionBlurEffects>();
  clock.Step();
  c->GetComponent<engine::Camera>()->RenderImage(src, dst);
  EXPECT_EQ(dst.lastBlitShader, MotionBlurEffects::kShaderName);
  ASSERT_NE(c->GetCurMaterial(), nullptr);
  EXPECT_FLOAT_EQ(c->GetCurMaterial()->GetFloat("_Value"), 0.125f);
  // The resolution handed to the shader is that of the rendered picture, 320 by 180.
  EXPECT_EQ(c->GetCurMaterial()->GetVector("_ScreenResolution"), engine::Vector3(320, 180, 0));
  // The material belongs to the enabled effect: disabling the component drops it.
  c->SetEnabled(false);
  EXPECT_EQ(c->GetCurMaterial(), nullptr);
}

// The shader is registered on purpose, which leaves the device's missing support as the reason for
// switching off.
TEST(MotionBlurEffects, ADeviceWithoutImageEffectsSwitchesItOff) {
  engine::ManualClock clock(0.1f);
  engine::Shader::Register(MotionBlurEffects::kShaderName);
  engine::SystemInfo::SetSupportsImageEffects(false);
  auto* cam = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
  auto* blur = cam->gameObject()->AddComponent<MotionBlurEffects>();
  clock.Step();
  EXPECT_FALSE(blur->enabled());
  engine::RenderTexture src(8, 8, 0), dst(8, 8, 0);
  cam->RenderImage(src, dst);
  EXPECT_EQ(dst.lastBlitShader, "");
}

TEST(ShadowProjector, RendersTheModelIntoAScreenTextureTheProjectorThrows) {
  engine::ManualClock clock(0.1f);
  engine::Screen::SetResolution(800, 600);
  engine::GameObject* go = engine::GameObject::Create("Shadow");
  auto* projector = go->AddComponent<engine::Projector>();
  projector->orthographicSize = 2.5f;
  projector->material = std::make_shared<engine::Material>("Test/Projector");
  auto* shadow = go->AddComponent<ShadowProjector>();
  shadow->shadowReplaceShader = "Test/ShadowReplace";
  clock.Step();
  const engine::Camera* cam = go->GetComponent<engine::Camera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(cam->orthographic);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 2.5f);
  EXPECT_EQ(cam->clearFlags, engine::Camera::ClearFlags::SolidColor);
  ASSERT_NE(cam->targetTexture, nullptr);
  EXPECT_EQ(cam->targetTexture->width, 800);
  EXPECT_EQ(cam->targetTexture->depth, 0);
  EXPECT_EQ(cam->replacementShader(), "Test/ShadowReplace");
  EXPECT_EQ(cam->replacementTag(), "RenderType");
  // Camera and projector have to share one texture object: what the camera renders is what the
  // projector throws.
  EXPECT_EQ(projector->material->mainTexture(), cam->targetTexture);
  // A material that lost its texture gets it back once.
  projector->material->SetMainTexture(nullptr);
  clock.Step();
  EXPECT_EQ(projector->material->mainTexture(), cam->targetTexture);
  // Cleared a second time, the texture stays away, which shows that the repair isn't repeated on
  // every update.
  projector->material->SetMainTexture(nullptr);
  clock.Step();
  EXPECT_EQ(projector->material->mainTexture(), nullptr);
}

// The numbers tell every field apart. The sprite is 64 by 32 at (128, 96) in an atlas of 512 by
// 256, so the rates are 64 / 512 and 32 / 256, both 0.125, and the x offset is 128 / 512 = 0.25.
// The y offset is taken from the bottom: (256 - 96 - 32) / 256 = 0.5.
TEST(ScaleTexcoord, HandsTheSpritesAtlasPlacementToTheSharedMaterial) {
  engine::ManualClock clock(0.1f);
  auto* atlas = engine::GameObject::Create("Atlas")->AddComponent<engine::UIAtlas>();
  atlas->spriteNames = {"gem"};
  atlas->spriteSizes = {{"gem", 64, 32, 128, 96}};
  atlas->textureWidth = 512;
  atlas->textureHeight = 256;
  atlas->spriteMaterial = std::make_shared<engine::Material>("Test/Atlas");
  engine::GameObject* go = engine::GameObject::Create("Gem");
  // Kept inactive until the atlas and the sprite name are set, so the component wakes with a
  // complete sprite.
  go->SetActive(false);
  auto* sprite = go->AddComponent<engine::UISprite>();
  sprite->SetAtlas(atlas);
  sprite->spriteName = "gem";
  go->AddComponent<ScaleTexcoord>();
  go->SetActive(true);
  clock.Step();
  EXPECT_FLOAT_EQ(atlas->spriteMaterial->GetFloat("_WidthRate"), 0.125f);
  EXPECT_FLOAT_EQ(atlas->spriteMaterial->GetFloat("_HeightRate"), 0.125f);
  EXPECT_FLOAT_EQ(atlas->spriteMaterial->GetFloat("_XOffset"), 0.25f);
  EXPECT_FLOAT_EQ(atlas->spriteMaterial->GetFloat("_YOffset"), 0.5f);
}

// Four frames of 0.25 s make exactly one second, so the offset equals the speeds, the negative one
// included.
TEST(ScrollUV, ScrollsWithGameTime) {
  engine::ManualClock clock(0.25f);
  engine::Renderer* water = Rendered("Water");
  auto* scroll = water->gameObject()->AddComponent<ScrollUV>();
  scroll->xSpeed = 0.2f;
  scroll->ySpeed = -1.0f;
  clock.StepFrames(4);
  EXPECT_TRUE(Near(water->material()->mainTextureOffset(), {0.2f, -1.0f}));
}

// All three effects grow linearly up to a distance of 500 and then stay put. Halfway, at 250, the
// scale is 1 - 0.3 / 2 = 0.85, the lift 50 / 2 = 25 and the grey 1 - 0.5 / 2 = 0.75. The case at
// 900 repeats the values of 500 to show the limit.
TEST(AutoScaler, ScalesLiftsAndTintsByDistance) {
  engine::ManualClock clock(0.1f);
  engine::GameObject* ring = engine::GameObject::Create("Ring");
  const struct {
    float x;
    float scale, height, grey;
    bool tint;
  } cases[] = {{0, 1.0f, 0.0f, 1.0f, true}, {250, 0.85f, 25.0f, 0.75f, true}, {500, 0.7f, 50.0f, 0.5f, true}, {900, 0.7f, 50.0f, 0.5f, true},
               {250, 0.85f, 25.0f, 1.0f, false}};
  std::vector<std::pair<AutoScaler*, engine::UISprite*>> items;
  for (const auto& c : cases) {
    engine::GameObject* item = engine::GameObject::Create("Item", ring);
    // Placement and tint flag must be in place before the component wakes, hence the inactive
    // start.
    item->SetActive(false);
    item->transform()->SetLocalPosition({c.x, 0, 0});
    auto* widget = engine::GameObject::Create("Icon", item)->AddComponent<engine::UISprite>();
    auto* scaler = item->AddComponent<AutoScaler>();
    scaler->changeColor = c.tint;
    item->SetActive(true);
    items.emplace_back(scaler, widget);
  }
  clock.Step();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& c = cases[i];
    const engine::Transform* t = items[i].first->transform();
    EXPECT_NEAR(t->localScale().x, c.scale, 1e-4f) << c.x;
    EXPECT_NEAR(t->localPosition().y, c.height, 1e-3f) << c.x;
    EXPECT_NEAR(items[i].second->color.r, c.grey, 1e-4f) << c.x;
    // Without tinting the widgets aren't even collected: the list stays unset, which differs from
    // an empty one.
    EXPECT_EQ(items[i].first->widgetList.has_value(), c.tint);
  }
}

// The swirl around z is (y, -x) times the strength, so its speed grows with the distance from the
// axis. It takes the place of the old x and y velocity, while the motion along z is kept: the
// first particle loses its 3 and keeps its 2.
TEST(Vortex, ReplacesTheSidewaysVelocityWithTheSwirl) {
  engine::ManualClock clock(0.1f);
  engine::GameObject* go = engine::GameObject::Create("Swirl");
  auto* system = go->AddComponent<engine::ParticleSystem>();
  system->loop = true;
  system->SetParticles({{{1, 0, 0}, {3, 0, 2}, 1, 2}, {{0, 0, 0}, {1, 1, 1}, 1, 2}, {{0, 2, 0}, {0, 0, 0}, 1, 2}}, 3);
  auto* vortex = go->AddComponent<Vortex>();
  clock.Step();
  std::vector<engine::Particle> out(3);
  ASSERT_EQ(system->GetParticles(out), 3);
  EXPECT_EQ(out[0].velocity, engine::Vector3(0, -1, 2));  // tangent of x about z, strength x distance 1
  EXPECT_EQ(out[1].velocity, engine::Vector3(1, 1, 1));   // at the centre: unchanged
  EXPECT_EQ(out[2].velocity, engine::Vector3(2, 0, 0));   // distance 2
  // Strength 0 means no effect at all: the sideways 3 survives and isn't replaced by a swirl of
  // zero.
  vortex->strength = 0.0f;
  system->SetParticles({{{1, 0, 0}, {3, 0, 2}, 1, 2}}, 1);
  clock.Step();
  ASSERT_EQ(system->GetParticles(out), 1);
  EXPECT_EQ(out[0].velocity, engine::Vector3(3, 0, 2));
  vortex->strength = 1.0f;
  // The strength is back at 1, so the unchanged velocity can only come from the system being
  // stopped.
  system->Stop();
  clock.Step();
  system->GetParticles(out);
  EXPECT_EQ(out[0].velocity, engine::Vector3(3, 0, 2));
}

// Mesh B hangs below mesh A, so the search has to go deeper than the direct children. Refresh must
// reuse the sorting component it finds: the new order 9 arrives, and each mesh still has exactly
// one.
TEST(AddChildRenderSort, RefreshTwiceKeepsOneSortingComponentPerMesh) {
  engine::ManualClock clock(0.1f);
  engine::GameObject* root = engine::GameObject::Create("Card");
  root->SetActive(false);
  engine::Renderer* a = Rendered("A", root);
  engine::Renderer* b = Rendered("B", a->gameObject());
  engine::GameObject::Create("Skin", root)->AddComponent<engine::SkinnedMeshRenderer>();
  auto* sort = root->AddComponent<AddChildRenderSort>();
  sort->layerName = "UI";
  sort->order = 7;
  root->SetActive(true);
  clock.Step();
  sort->order = 9;
  sort->Refresh();
  clock.Step();
  for (engine::Renderer* r : {a, b}) {
    EXPECT_EQ(r->gameObject()->GetComponents<MeshSortingOrder>().size(), 1u);
    EXPECT_EQ(r->sortingLayerName, "UI");
    EXPECT_EQ(r->sortingOrder, 9);
  }
  // Skinned meshes are passed over, although they sit under the same root.
  EXPECT_EQ(root->transform()->Find("Skin")->gameObject()->GetComponent<MeshSortingOrder>(), nullptr);
}

// Covers three delay components in turn. The frame of a quarter second is exact in binary, so the
// comparisons at the very edge of a delay don't depend on rounding.
TEST(Delays, AnimationsParticlesAndTweensStartLate) {
  engine::ManualClock clock(0.25f);
  // Sets the clip and the delay while the object is inactive, because the component acts on its
  // delay as soon as it is activated.
  const auto withClip = [](const char* name, float delay) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    go->AddComponent<engine::Animation>()->clip = engine::AnimationClip{"spin", 1.0f, false, {}};
    go->AddComponent<AnimationDelay>()->delayTime = delay;
    go->SetActive(true);
    return go->GetComponent<engine::Animation>();
  };
  engine::Animation* now = withClip("Now", 0.005f);
  engine::Animation* later = withClip("Later", 1.0f);
  // Checked before any step: a delay as small as 0.005 s plays on activation, without waiting for
  // a frame.
  EXPECT_TRUE(now->isPlaying());
  EXPECT_FALSE(later->isPlaying());
  clock.StepFrames(4);  // exactly 1 s: not yet more than the delay
  EXPECT_FALSE(later->isPlaying());
  clock.Step();
  EXPECT_TRUE(later->isPlaying());

  engine::GameObject* fx = engine::GameObject::Create("Fx");
  fx->SetActive(false);
  auto* own = fx->AddComponent<engine::ParticleSystem>();
  auto* below = engine::GameObject::Create("Spark", fx)->AddComponent<engine::ParticleSystem>();
  // Placed on the parent only, yet the system on the child below has to get the same delay.
  fx->AddComponent<ParticleDelay>()->delayTime = 0.5f;
  fx->SetActive(true);
  clock.Step();
  EXPECT_FLOAT_EQ(own->startDelayMultiplier, 1.5f);
  EXPECT_FLOAT_EQ(below->startDelayMultiplier, 1.5f);

  engine::GameObject* pulse = engine::GameObject::Create("Pulse");
  auto* tween = pulse->AddComponent<engine::TweenAlpha>();
  tween->duration = 0.25f;
  auto* loop = pulse->AddComponent<TweenLoopDelay>();
  clock.StepFrames(2);
  EXPECT_EQ(tween->tweenFactor(), 1.0f);  // played out
  clock.StepFrames(3);                     // 1.25 s: restarted at its beginning
  // The waiting time is back at zero on the frame of the restart, ready for the next round.
  EXPECT_FLOAT_EQ(loop->addTime, 0.0f);
  EXPECT_LT(tween->tweenFactor(), 1.0f);
}

// The scale is the screen's aspect divided by that of 1920 by 1080: 2400 / 1920 = 1.25 and 1440 /
// 1920 = 0.75 at equal height. It is read right after the component is added, with no clock step,
// so it has to be worked out on waking.
TEST(LogoAdapter, ComparesTheScreenWithTheDesignAspect) {
  const struct {
    std::int32_t w, h;
    float scale;
  } cases[] = {{1920, 1080, 1.0f}, {2400, 1080, 1.25f}, {1440, 1080, 0.75f}};
  for (const auto& c : cases) {
    engine::Screen::SetResolution(c.w, c.h);
    EXPECT_NEAR(engine::GameObject::Create("Logo")->AddComponent<LogoAdapter>()->adaptScale, c.scale, 1e-4f) << c.w;
  }
}

// Registration comes first because the template refers to the components by type name. The fields
// are given values that can be read back afterwards, one of them through its effect.
TEST(FxTemplates, ScreenTemplatesAttachTheComponentsWithTheirFields) {
  RegisterFxTemplateComponents();
  engine::ManualClock clock(0.1f);
  engine::GameObject* root = engine::UITemplate::Instantiate(R"({"name": "Card",
      "components": [{"type": "TweenCtrl"}, {"type": "AddChildRenderSort", "layerName": "UI", "order": 4},
                     {"type": "LogoAdapter", "ratioX": 0.5}],
      "children": [{"name": "Pet", "position": [300, 0, 0],
                    "components": [{"type": "AutoScaler", "changeColor": false, "MinScale": 0.5, "StandardDistance": 300},
                                   {"type": "TweenLoopDelay", "loopIntervalSeconds": 2}, {"type": "ScaleTexcoord"}]},
                   {"name": "Glow", "components": [{"type": "AnimationDelay", "delayTime": 0.3}]}]})",
                                                               nullptr, "test");
  ASSERT_NE(root, nullptr);
  clock.Step();
  engine::GameObject* pet = root->transform()->Find("Pet")->gameObject();
  EXPECT_FLOAT_EQ(pet->GetComponent<TweenLoopDelay>()->loopIntervalSeconds, 2.0f);
  // The pet stands 300 from its parent and StandardDistance is 300, so the scale has come all the
  // way down to MinScale.
  EXPECT_FLOAT_EQ(pet->transform()->localScale().x, 0.5f);  // at full distance
  EXPECT_FALSE(pet->GetComponent<AutoScaler>()->widgetList.has_value());
  EXPECT_NE(pet->GetComponent<ScaleTexcoord>(), nullptr);
  EXPECT_FLOAT_EQ(root->transform()->Find("Glow")->gameObject()->GetComponent<AnimationDelay>()->delayTime, 0.3f);
  EXPECT_EQ(root->GetComponent<AddChildRenderSort>()->order, 4);
  EXPECT_FLOAT_EQ(root->GetComponent<LogoAdapter>()->ratioX, 0.5f);
  EXPECT_NE(root->GetComponent<TweenCtrl>(), nullptr);
  // A misspelt field is refused like any template's.
  EXPECT_TRUE(engine::UITemplate::Check(R"({"name": "X", "components": [{"type": "TweenLoopDelay", "loopInterval": 2}]})"));
}

// The shipped quarry turns its crystal and gives its top-down camera the tuning aid with two
// sliders of its own: they start at the camera's height and depth, so nothing moves until one is
// dragged, and a drag sets the camera on the next frame, held within the slider's range.
TEST(FxScenes, TheQuarryTurnsItsCrystalAndTunesItsCameraFromItsSliders) {
  // Reads the real scene from the source tree, so changing its object names, slider ranges or
  // camera values can break this test.
  std::ifstream in(testsupport::SourcePath("content/scenes/main/Scene_StoneQuarry.scene"));
  std::stringstream text;
  text << in.rdbuf();
  // Both sets of types have to be known before the scene is built, since it names them in its
  // text.
  RegisterFxSceneComponents();
  TopDownCamera::RegisterSceneTypes();
  engine::ManualClock clock(0.5f);
  std::vector<engine::GameObject*> roots = engine::BuildSceneObjects(engine::SceneData::Parse(text.str()));
  engine::GameObject* camera = engine::GameObject::FindRoot("Main Camera");
  engine::GameObject* main = engine::GameObject::FindRoot("MainScene");
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(main, nullptr);
  engine::Transform* crystal = main->transform()->Find("Scenery/CrystalGlow");
  ASSERT_NE(crystal, nullptr);
  auto* rotate = crystal->gameObject()->GetComponent<engine::Rotate>();
  auto* tuning = camera->GetComponent<ExampleScript>();
  auto* top = camera->GetComponent<TopDownCamera>();
  ASSERT_NE(rotate, nullptr);
  ASSERT_NE(tuning, nullptr);
  ASSERT_NE(top, nullptr);
  engine::GameObject* heightSlider = engine::UIDriver::Find("CameraTuning/HeightSlider");
  ASSERT_NE(heightSlider, nullptr);
  EXPECT_EQ(tuning->heightSlider.Get(), heightSlider->GetComponent<engine::UISlider>());
  ASSERT_NE(tuning->depthSlider.Get(), nullptr);
  // Two separate sliders: one path used for both would pass the checks for null.
  EXPECT_NE(tuning->depthSlider.Get(), tuning->heightSlider.Get());
  const float yaw = crystal->localEulerAngles().y;
  // Half a second at 45 degrees a second turns the crystal by 22.5 degrees.
  clock.Step();
  EXPECT_NEAR(crystal->localEulerAngles().y, yaw + 22.5f, 1e-3f);  // 45 degrees a second
  EXPECT_EQ(tuning->cam.Get(), top);
  EXPECT_EQ(top->height, 9.0f);  // the sliders stand at the scene's own values
  EXPECT_EQ(top->depth, 9.0f);

  // A quarter of the slider's 240-pixel width to the right: a quarter of its 3..15 range up.
  ASSERT_TRUE(engine::UIDriver::Drag("CameraTuning/HeightSlider", {60.0f, 0.0f}));
  // The drag only moves the slider; the camera follows on the next update. The height goes from 9
  // to 9 + 0.25 * 12 = 12, and the depth stays at 9, so the sliders don't affect each other.
  clock.Step();
  EXPECT_FLOAT_EQ(top->height, 12.0f);
  EXPECT_EQ(top->depth, 9.0f);
  // Far past the left end: the depth stops at the bottom of the range.
  ASSERT_TRUE(engine::UIDriver::Drag("CameraTuning/DepthSlider", {-1000.0f, 0.0f}));
  clock.Step();
  EXPECT_FLOAT_EQ(top->depth, 3.0f);
  EXPECT_FLOAT_EQ(top->height, 12.0f);
  // The world outlives the test, and a leftover root could be found by name in a later one.
  for (engine::GameObject* go : roots) engine::World::Instance().DestroyNow(go);
}

// A scene names the sliders by path and gives the engine's UI pieces the fields a template gives
// them: a path that names no slider, or a misspelt field, leaves the component out.
TEST(FxScenes, TheTuningAidRefusesAPathWithoutASliderAndUiPiecesRefuseUnknownFields) {
  // Three ways to be refused: Plain exists but carries no slider, Missing doesn't exist, and the
  // field name valu is unknown. The objects are still built and only the faulty component is left
  // out, which is why the lookups below can use them directly.
  RegisterFxSceneComponents();
  const char* scene = R"({"roots": [
    {"name": "Tuning", "children": [{"name": "Plain"}, {"name": "Bar", "components": [{"type": "UISlider", "fields": {"valu": 0.5}}]}]},
    {"name": "Cam", "components": [{"type": "ExampleScript", "fields": {"heightSlider": "Tuning/Plain"}}]},
    {"name": "Cam2", "components": [{"type": "ExampleScript", "fields": {"heightSlider": "Tuning/Missing"}}]}]})";
  std::vector<engine::GameObject*> roots = engine::BuildSceneObjects(engine::SceneData::Parse(scene));
  EXPECT_EQ(engine::GameObject::FindRoot("Cam")->GetComponent<ExampleScript>(), nullptr);
  EXPECT_EQ(engine::GameObject::FindRoot("Cam2")->GetComponent<ExampleScript>(), nullptr);
  EXPECT_EQ(engine::UIDriver::Find("Tuning/Bar")->GetComponent<engine::UISlider>(), nullptr);
  for (engine::GameObject* go : roots) engine::World::Instance().DestroyNow(go);
}

}  // namespace
