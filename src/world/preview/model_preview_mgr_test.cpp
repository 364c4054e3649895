/*
 * Checks the preview manager and the widget on top of it against a simulated asset folder. The
 * base fixture initialises the manager, registers a plain box as the preview class for two types
 * and makes one UI texture for the requests built through Request. The derived fixture adds a
 * widget, a hand-stepped clock and a frame update that fires GameMgr's run action. Expected
 * heights follow from how many slots the manager has handed out so far in the test.
 */
#include "world/preview/model_preview_mgr.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/path/asset_bundles_utility.h"
#include "core/loop/game_mgr.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "engine/ui/ui_camera.h"
#include "world/preview/input_drag_events.h"
#include "world/preview/model_preview_widget.h"
#include "tests/support/source_tree.h"

namespace {

// A preview whose model is one plain child of its root.
class BoxPreview : public ModelBasePreview {
 public:
  using ModelBasePreview::ModelBasePreview;
  void CreateModelPreview(CreateModelPreviewInfo& info) override {
    ModelBasePreview::CreateModelPreview(info);
    modelGO = engine::GameObject::Create("Box", GetGameObject());
  }
};

class ModelPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string dir = testsupport::SourceDir().string();
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::string(dir) + "/content");
    mgr.Init();
    // The manager's constructor registers no class for these two types, so creation would give
    // none without the box.
    for (eModelPreviewType t : {ePMT_NpcUpper, ePMT_Pet}) {
      mgr.SetPreviewClass(t, [](engine::GameObject* root) { return std::make_unique<BoxPreview>(root); });
    }
    engine::GameObject* uiRoot = engine::GameObject::Create("UI Root");
    uiRoot->AddComponent<engine::UICamera>();
    engine::GameObject* go = engine::GameObject::Create("ModelTexture", uiRoot);
    texture = go->AddComponent<engine::UITexture>();
    texture->SetDimensions(200, 200);
    go->AddComponent<engine::UICollider>();
  }
  void TearDown() override { AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt); }

  CreateModelPreviewInfo& Request(eModelPreviewType type, std::uint32_t param1 = 1) {
    // Each request is allocated on its own, so the returned reference stays valid when the vector
    // grows.
    requests.push_back(std::make_unique<CreateModelPreviewInfo>(type, param1));
    requests.back()->uiTexture = texture;
    return *requests.back();
  }
  ModelBasePreview* Open(eModelPreviewType type = ePMT_NpcUpper) { return mgr.CreateModelPreview(&Request(type), 1.0f); }
  static float Height(const ModelBasePreview* p) { return p->GetGameObject()->transform()->position().y; }

  ModelPreviewMgr& mgr = ModelPreviewMgr::Instance();
  engine::UITexture* texture = nullptr;
  std::vector<std::unique_ptr<CreateModelPreviewInfo>> requests;
};

TEST_F(ModelPreviewTest, SlotsRunDownTenApartAndAreSharedOnceAHundredAreInUse) {
  std::vector<ModelBasePreview*> open;
  // The 101 previews fill slots 0 to 100; the last lies at -(10 * 100 + 100) = -1100, and the
  // counter is back at 0.
  for (int i = 0; i < 101; ++i) open.push_back(Open());
  EXPECT_EQ(Height(open[0]), -100);
  EXPECT_EQ(Height(open[1]), -110);
  EXPECT_EQ(Height(open[100]), -1100);
  // From here the counter's slot is taken although another preview holds it.
  EXPECT_EQ(Height(Open()), -100);
  EXPECT_EQ(Height(Open()), -110);
  // Fewer than a hundred in use: a held slot is skipped again.
  for (int i : {2, 3, 4, 0}) mgr.Close(open[i]);
  EXPECT_EQ(open[2], nullptr);
  // Four closed out of 103 leave 99 in use. The counter stands at 2, and closing open[2] and
  // open[3] has freed -120 and -130, which the next two previews get.
  EXPECT_EQ(Height(Open()), -120);
  EXPECT_EQ(Height(Open()), -130);
  // -100 was listed twice, for the first preview and the 102nd; closing open[0] removed one entry.
  EXPECT_EQ(std::count(mgr.GetUsedYCoordinates().begin(), mgr.GetUsedYCoordinates().end(), -100), 1);
}

TEST_F(ModelPreviewTest, InvalidRequestsAndTypesWithoutAClassGiveNoneAndKeepNoSlot) {
  CreateModelPreviewInfo player(ePMT_Player, 1);  // no avatar record
  CreateModelPreviewInfo ride(eMPT_Ride, 0);
  CreateModelPreviewInfo part(ePMT_Stylish, 1, 1, 0);
  CreateModelPreviewInfo none(eMPT_None, 1);
  // This one and the next pass IsValid but have no preview class, so each takes a slot and returns
  // it; the four above are refused earlier.
  CreateModelPreviewInfo trail(ePMT_EvolveTrailNpc, 4);
  CreateModelPreviewInfo unknown(static_cast<eModelPreviewType>(12), 4);
  for (CreateModelPreviewInfo* r : {&player, &ride, &part, &none, &trail, &unknown}) {
    EXPECT_EQ(mgr.CreateModelPreview(r, 1.0f), nullptr) << r->type;
  }
  EXPECT_FALSE(player.IsValid());
  EXPECT_TRUE(trail.IsValid());
  EXPECT_TRUE(unknown.IsValid());
  EXPECT_EQ(mgr.CreateModelPreview(nullptr, 1.0f), nullptr);
  EXPECT_TRUE(mgr.GetUsedYCoordinates().empty());
  // Destroy is deferred, so the two rejected roots leave the parent only when this runs.
  engine::World::Instance().RunDeferredDestroys();
  EXPECT_EQ(mgr.GetParentGameObject()->transform()->childCount(), 0);
  // The counter moved on past the two slots given back.
  EXPECT_EQ(Height(Open()), -120);
}

TEST_F(ModelPreviewTest, APetIsShownLowerWithAWiderViewAndThePetShader) {
  ModelBasePreview* other = Open(ePMT_NpcUpper);
  // The box leaves the camera alone, so 1.5 is the template's own size.
  EXPECT_FLOAT_EQ(other->GetCamera()->orthographicSize, 1.5f);
  EXPECT_EQ(other->GetModelGameObject()->transform()->localPosition().y, 0.0f);
  EXPECT_EQ(texture->shader, "");
  ModelBasePreview* pet = Open(ePMT_Pet);
  EXPECT_FLOAT_EQ(pet->GetCamera()->orthographicSize, 2.0f);
  EXPECT_FLOAT_EQ(pet->GetModelGameObject()->transform()->localPosition().y, -0.5f);
  EXPECT_EQ(texture->shader, ModelPreviewMgr::kPetTextureShader);
}

TEST_F(ModelPreviewTest, TheTextureIsTheRequestsSizeAndGoesBackToThePoolOnClose) {
  CreateModelPreviewInfo& r = Request(ePMT_NpcUpper);
  r.maxSize = 256;
  // Starts hidden so that the check below shows creation switching it on.
  texture->gameObject()->SetActive(false);
  ModelBasePreview* preview = mgr.CreateModelPreview(&r, 2.0f);
  ASSERT_NE(preview, nullptr);
  const auto target = preview->GetCamera()->targetTexture;
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->width, 256);
  EXPECT_EQ(texture->renderTexture, target);
  EXPECT_EQ(texture->width(), 256);
  EXPECT_TRUE(texture->gameObject()->activeSelf());
  EXPECT_EQ(preview->GetModelGameObject()->transform()->localScale(), (engine::Vector3{2, 2, 2}));
  // The pool is shared, so the count before closing is the baseline rather than a fixed number.
  const std::size_t free = engine::RenderTexturePool::Instance().FreeCount();
  mgr.Close(preview);
  EXPECT_EQ(engine::RenderTexturePool::Instance().FreeCount(), free + 1);
  EXPECT_EQ(texture->renderTexture, nullptr);
  EXPECT_EQ(r.uiTexture.Get(), texture);  // the screen's request is left as it was made
  ModelBasePreview* gone = nullptr;
  mgr.Close(gone);  // none is ignored
}

class ModelPreviewWidgetTest : public ModelPreviewTest {
 protected:
  void SetUp() override {
    ModelPreviewTest::SetUp();
    // Makes each frame update fire GameMgr's run action, for the per-frame work that hangs on it.
    engine::FrameDriver::Instance().update.Add([] { GameMgr::Instance().OnRunAction.Invoke(); });
    widget = std::make_unique<ModelPreviewWidget>(texture);
    widget->OnPreOpen();
  }
  void TearDown() override {
    // The widget goes first, while the asset folder set up by the base fixture is still in place.
    widget.reset();
    ModelPreviewTest::TearDown();
  }
  float Yaw() const {
    // Folds the angle into -180 to 180, so a model turned to 340 degrees reads as -20.
    return engine::Mathf::DeltaAngle(0, widget->GetModleBasePreview()->GetModelGameObject()->transform()->eulerAngles().y);
  }
  static void Drag(engine::Vector3 at, float deltaX) {
    InputDragEvents& drags = InputDragEvents::Instance();
    drags.OnDragStartAction.Invoke(at);
    // The position stays the same throughout; the deltas alone carry the movement, already divided
    // by -500.
    drags.OnDraggingAction.Invoke(at, deltaX, 0);
    drags.OnDragEndAction.Invoke(at);
  }

  engine::ManualClock clock{0.1f};
  std::unique_ptr<ModelPreviewWidget> widget;
};

TEST_F(ModelPreviewWidgetTest, OnlyADragThatStartsOnTheTextureTurnsTheModel) {
  widget->Refresh(Request(ePMT_NpcUpper), 1.0f);
  // This start is outside the texture, so the same delta that turns the model below has no effect.
  Drag({10, 10, 0}, -0.02f);
  EXPECT_NEAR(Yaw(), 0, 1e-3);
  // -0.02 times -500 is ten pixels, and the expected -20 degrees means 2 degrees a pixel.
  Drag({960, 540, 0}, -0.02f);  // ten pixels to the right
  EXPECT_NEAR(Yaw(), -20, 1e-3);
  EXPECT_FALSE(widget->IsRotate());
}

TEST_F(ModelPreviewWidgetTest, HeldButtonsTurnTheModelEachFrameUntilADragCancelsThem) {
  engine::GameObject* left = engine::GameObject::Create("Left");
  widget->SetLeftRotateButton(left->AddComponent<engine::UIButton>());
  widget->Refresh(Request(ePMT_NpcUpper), 1.0f);
  engine::UIEventListener::Get(left)->OnPress(true);
  clock.Step();
  clock.Step();
  EXPECT_NEAR(Yaw(), 40, 1e-3);
  const engine::Vector3 centre{960, 540, 0};
  InputDragEvents::Instance().OnDragStartAction.Invoke(centre);
  // The deltas are zero, so this drag turns nothing itself; the unchanged 40 after the next step
  // shows that the held turn has stopped, though the button was not released.
  InputDragEvents::Instance().OnDraggingAction.Invoke(centre, 0.0f, 0.0f);
  clock.Step();
  EXPECT_NEAR(Yaw(), 40, 1e-3);
}

TEST_F(ModelPreviewWidgetTest, RefreshClosesThePreviousPreviewFirst) {
  widget->Refresh(Request(ePMT_NpcUpper), 1.0f);
  ModelBasePreview* first = widget->GetModleBasePreview();
  ASSERT_NE(first, nullptr);
  widget->Refresh(Request(ePMT_NpcUpper), 1.0f);
  EXPECT_EQ(mgr.GetPreviewCount(), 1u);
  // The first preview had -100 and gave it back, but the counter had moved on, so the second gets
  // -110.
  EXPECT_EQ(mgr.GetUsedYCoordinates(), std::vector<std::int32_t>{-110});
  widget->OnPreClose();
  EXPECT_EQ(mgr.GetPreviewCount(), 0u);
  EXPECT_EQ(widget->GetModleBasePreview(), nullptr);
}

TEST_F(ModelPreviewWidgetTest, ARequestGoneBeforeThePreviewClosesIsNotRead) {
  // A screen may hand over a request that lives only for the call, as a local would.
  auto request = std::make_unique<CreateModelPreviewInfo>(ePMT_Pet, 7);
  widget->Refresh(*request, 1.0f);
  // From here the preview has its own copy alone to rely on, which the checks below read.
  request.reset();
  ModelBasePreview* shown = widget->GetModleBasePreview();
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(shown->GetCreateInfo(), nullptr);
  EXPECT_EQ(shown->GetCreateInfo()->param1, 7u);
  EXPECT_EQ(shown->GetCreateInfo()->uiTexture.Get(), texture);
  auto next = std::make_unique<CreateModelPreviewInfo>(ePMT_NpcUpper, 8);
  widget->Refresh(*next, 1.0f);  // closes the first preview
  next.reset();
  widget->OnPreClose();
  EXPECT_EQ(mgr.GetPreviewCount(), 0u);
  // Emptied through the second preview's copy, as its request is already gone.
  EXPECT_EQ(texture->renderTexture, nullptr);
}

}  // namespace
