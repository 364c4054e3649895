/*
 * Exercises a single scene object, first on its own and then with its name and title widgets. The
 * tests put node, actor view and camera in place themselves, and no frames run, so deferred
 * destroys and the widgets' following are triggered by hand. The widget tests read the HUD
 * templates from the source tree, which checks the widgets against the node names those templates
 * really have.
 */
#include "world/objects/scene_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "assets/path/asset_bundles_utility.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_follow_target.h"
#include "world/actor/actor_view_host.h"
#include "world/objects/hud_utility.h"
#include "world/objects/world_test_support.h"
#include "tests/support/source_tree.h"

// Stands outside the unnamed namespace, so other test files can declare and call it. Repeated
// calls are fine: the template source is set again, and the HUD root is made only while there is
// no player panel. A template file that cannot be opened gives none.
void UseContentHudTemplates() {
  HudUtility::SetTemplateSource([](const std::string& name) -> std::optional<std::string> {
    std::ifstream in(testsupport::SourcePath("content/resources/hub.bundle/" + name + ".tpl"), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  });
  if (HudUtility::GetPlayerPanelGO() == nullptr) HudUtility::CreateHudGameObject(HudUtility::kHudRootTemplate, nullptr);
}

namespace {

TEST(SceneObject, StartsWithItsKindAndDefaultSpeedAndNoParts) {
  // The false leaves the object without a node; the calls below must then work with no node, view
  // or queue.
  TestObject o(7, eGOT_ScenePet, false);
  EXPECT_EQ(o.GetObjectType(), eGOT_ScenePet);
  EXPECT_EQ(o.GetID(), 7u);
  EXPECT_FLOAT_EQ(o.GetSpeed(), 5.5f);
  EXPECT_EQ(o.GetActorView(), nullptr);
  EXPECT_EQ(o.GetCommandMgr(), nullptr);
  EXPECT_EQ(o.GetPosition(), engine::Vector3::zero());
  EXPECT_EQ(o.GetHeadGameObject(), nullptr);
  o.SetVisible(false);  // nothing to hide
  o.Run();              // no queue, no view
  o.StopWalk();
}

TEST(SceneObject, InitTakesItsActorViewFromTheHost) {
  FakeActorView* made = nullptr;
  ActorViewHost::Instance().SetFactory([&](SceneObject&) {
    auto v = std::make_unique<FakeActorView>();
    made = v.get();
    return v;
  });
  TestObject o(1, eGOT_Npc);
  o.Init();
  ASSERT_EQ(o.GetActorView(), made);
  ASSERT_NE(o.GetCommandMgr(), nullptr);
  o.Walk({3, 0, 4});
  o.RideBike(9);
  o.Run();
  o.StopWalk();
  // Walk arrives at the view as MoveTo and StopWalk as Stop, in the order of the calls.
  EXPECT_EQ(made->calls, (std::vector<std::string>{"MoveTo", "RideBike 9", "Run", "Stop"}));
}

TEST(SceneObject, FaceToTurnsAboutTheVerticalAxisOnly) {
  TestObject o(1, eGOT_Npc);
  o.SetPosition({0, 0, 0});
  // The height is dropped: seen from the origin, (3, 10, 3) counts as (3, 0, 3), which at length 1
  // is about (0.707, 0, 0.707).
  o.FaceTo({3, 10, 3});
  const engine::Vector3 forward = o.GetGameObject()->transform()->forward();
  EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
  EXPECT_NEAR(forward.x, std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(forward.z, std::sqrt(0.5f), 1e-4f);
  o.FaceTo({0, -5, 0});  // straight below: no direction, no turn
  EXPECT_NEAR(o.GetGameObject()->transform()->forward().x, std::sqrt(0.5f), 1e-4f);
}

TEST(SceneObject, HeadNodeIsMadeOnceAboveTheModel) {
  TestObject o(1, eGOT_Player);
  o.SetPosition({1, 2, 3});
  engine::GameObject* head = o.GetHeadGameObject();
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->name(), "HEAD");
  EXPECT_EQ(head->parent(), o.GetGameObject());
  // The node stands 2.1 above the model's own height of 2.
  EXPECT_NEAR(head->transform()->position().y, 4.1f, 1e-5f);
  EXPECT_EQ(o.GetHeadGameObject(), head);
  EXPECT_EQ(o.GetGameObject()->transform()->childCount(), 1);
}

TEST(SceneObject, AHeadNodeDeepInTheModelIsUsed) {
  TestObject o(1, eGOT_Player);
  engine::GameObject* body = engine::GameObject::Create("Body", o.GetGameObject());
  engine::GameObject* head = engine::GameObject::Create("HEAD", body);
  // The search goes below the direct children: HEAD sits under Body here and is still found.
  EXPECT_EQ(o.GetHeadGameObject(), head);
}

// The object outlives its node here. It must read the node as gone rather than keep a stale
// pointer, and showing or releasing it afterwards must still work.
TEST(SceneObject, DestroyedNodeReadsAsNone) {
  TestObject o(1, eGOT_Npc);
  engine::DestroyImmediate(o.GetGameObject());
  EXPECT_EQ(o.GetGameObject(), nullptr);
  EXPECT_EQ(o.GetPosition(), engine::Vector3::zero());
  o.SetVisible(true);
  o.Release();
}

// The name and title pointers are borrowed from the object, so they are valid until it is
// released. The widgets need the HUD panels and the head node, hence the order in SetUp; a failed
// assertion there skips the test body.
class SceneObjectWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseContentHudTemplates();
    o = std::make_unique<TestObject>(1, eGOT_Player);
    engine::GameObject* head = o->GetHeadGameObject();
    o->SetWidgets(std::make_unique<SceneObjectNameWidget>(head, eGOT_Player),
                  std::make_unique<SceneObjectTitleWidget>(head, eGOT_Player));
    name = o->GetNameWidget();
    title = o->GetTitleWidget();
    ASSERT_NE(name->GetParentGO(), nullptr);
    ASSERT_NE(title->GetParentGO(), nullptr);
  }
  bool NameShown() const { return name->GetParentGO()->activeSelf(); }
  bool TitleShown() const { return title->GetParentGO()->activeSelf(); }
  std::unique_ptr<TestObject> o;
  SceneObjectNameWidget* name = nullptr;
  SceneObjectTitleWidget* title = nullptr;
};

TEST_F(SceneObjectWidgetTest, HidingHidesBothAndShowingBringsTheTitleOnlyWhenHeld) {
  EXPECT_FALSE(NameShown());
  name->SetName("Ava");
  EXPECT_TRUE(NameShown());
  EXPECT_EQ(name->GetNameLabel()->text(), "Ava");

  o->SetVisible(false);
  EXPECT_FALSE(o->GetGameObject()->activeSelf());
  EXPECT_FALSE(NameShown());
  // Showing the object brings back the name that was set, but the title only once SetTitle has
  // accepted one.
  o->SetVisible(true);
  EXPECT_TRUE(NameShown());
  EXPECT_FALSE(TitleShown());  // no title yet

  title->SetTitle(static_cast<ePlayerTitleType>(3));
  o->SetVisible(false);
  EXPECT_FALSE(TitleShown());
  o->SetVisible(true);
  EXPECT_TRUE(TitleShown());
}

TEST_F(SceneObjectWidgetTest, ReleaseDestroysTheWidgetNodesAndTheModel) {
  engine::ObjectRef<engine::GameObject> nameNode = name->GetParentGO();
  engine::ObjectRef<engine::GameObject> model = o->GetGameObject();
  o->Release();
  // Release leaves the nodes to the deferred destroys, and with no frame running these have to be
  // run here before the references are checked.
  engine::World::Instance().RunDeferredDestroys();
  EXPECT_FALSE(nameNode);
  EXPECT_FALSE(model);
  EXPECT_EQ(o->GetNameWidget(), nullptr);
  EXPECT_EQ(o->GetGameObject(), nullptr);
}

// One title type and the badge it should give; atlas and sprite are not read when shown is false.
struct TitleCase {
  std::int32_t type;
  bool shown;
  const char* atlas;
  const char* sprite;
};

// The ranges 1 to 10 and 101 to 107 have badges and are tested at their ends and just outside. The
// lower range writes its number with two digits, so 1 gives "pvp_chenghao01". One widget takes the
// rows in turn: 11 comes after 107 and so has a shown badge to take down.
TEST_F(SceneObjectWidgetTest, TitleSpriteRules) {
  const TitleCase cases[] = {
      {1, true, "Pvp3Atals", "pvp_chenghao01"},   {10, true, "Pvp3Atals", "pvp_chenghao10"},
      {101, true, "FightAtlas", "arena_title_101"}, {107, true, "FightAtlas", "arena_title_107"},
      {11, false, "", ""},                          {100, false, "", ""},
      {108, false, "", ""},                         {0, false, "", ""},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.type);
    title->SetTitle(static_cast<ePlayerTitleType>(c.type));
    EXPECT_EQ(TitleShown(), c.shown);
    if (!c.shown) {
      EXPECT_EQ(title->GetTitleType(), ePlayerTitleType::ePTT_None);
      continue;
    }
    engine::UISprite* sprite = title->GetTitleSprite();
    EXPECT_EQ(sprite->atlasName, c.atlas);
    EXPECT_EQ(sprite->spriteName, c.sprite);
    EXPECT_TRUE(sprite->gameObject()->activeSelf());
    EXPECT_NEAR(sprite->transform()->localScale().x, 0.9f, 1e-6f);
    EXPECT_EQ(title->GetTitleType(), static_cast<ePlayerTitleType>(c.type));
  }
}

TEST_F(SceneObjectWidgetTest, AnOutOfRangeTitleLeavesNoBadgeForTheNextShow) {
  // A valid badge comes first, so there is something the refused 11 could leave behind for the
  // next show to bring back.
  title->SetTitle(static_cast<ePlayerTitleType>(5));
  title->SetTitle(static_cast<ePlayerTitleType>(11));
  o->SetVisible(false);
  o->SetVisible(true);
  EXPECT_FALSE(TitleShown());
}

// The badge takes its picture's size from the shipped atlases, whichever size the last badge had;
// the 0.9 scale stays on top of that size.
TEST_F(SceneObjectWidgetTest, TheBadgeTakesItsPicturesSizeFromTheShippedAtlas) {
  AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(testsupport::SourcePath("content").string());
  // The widths go up and back down, 132 to 168 to 132, so a size left over from the badge before
  // would be noticed.
  const struct {
    std::int32_t type;
    std::int32_t width;
    std::int32_t height;
  } cases[] = {{4, 132, 44}, {103, 168, 56}, {10, 132, 44}};
  engine::UISprite* sprite = title->GetTitleSprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->width(), 120);  // the template's box, before any badge
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    title->SetTitle(static_cast<ePlayerTitleType>(c.type));
    ASSERT_NE(sprite->atlas.Get(), nullptr);
    EXPECT_TRUE(sprite->isValid());
    EXPECT_EQ(sprite->width(), c.width);
    EXPECT_EQ(sprite->height(), c.height);
    EXPECT_NEAR(sprite->transform()->localScale().y, 0.9f, 1e-6f);
  }
  // The folder is a static setting and would otherwise carry over into later tests.
  AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt);
}

TEST(SceneObjectWidgets, OnlyPlayersAndNpcsGetNodes) {
  UseContentHudTemplates();
  engine::GameObject* follow = engine::GameObject::Create("follow");
  const struct {
    eGameObjectType type;
    bool name;
    bool title;
  } cases[] = {{eGOT_Player, true, true}, {eGOT_Npc, true, false}, {eGOT_ScenePet, false, false}, {eGOT_DropItem, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    SceneObjectNameWidget name(follow, c.type);
    SceneObjectTitleWidget title(follow, c.type);
    EXPECT_EQ(name.GetParentGO() != nullptr, c.name);
    EXPECT_EQ(title.GetParentGO() != nullptr, c.title);
    title.SetTitle(static_cast<ePlayerTitleType>(1));
    // Without a node SetTitle changes nothing, so the type stays none.
    EXPECT_EQ(title.GetTitleType(), c.title ? static_cast<ePlayerTitleType>(1) : ePlayerTitleType::ePTT_None);
  }
  SceneObjectNameWidget npc(follow, eGOT_Npc);
  EXPECT_EQ(npc.GetParentGO()->parent(), HudUtility::GetNpcPanelGO());
}

TEST_F(SceneObjectWidgetTest, BothWidgetsFollowTheHeadThroughTheMainCamera) {
  engine::GameObject* cameraGO = engine::GameObject::Create("Main Camera");
  cameraGO->SetTag("MainCamera");
  engine::Camera* camera = cameraGO->AddComponent<engine::Camera>();
  // Made once the camera exists, unlike the fixture's two widgets, so its camera reference can be
  // checked without a Follow call.
  SceneObjectNameWidget later(o->GetHeadGameObject(), eGOT_Player);
  for (engine::GameObject* node : {name->GetParentGO(), title->GetParentGO(), later.GetParentGO()}) {
    const auto* follow = node->GetComponent<engine::UIFollowTarget>();
    ASSERT_NE(follow, nullptr) << node->name();
    EXPECT_EQ(follow->target.Get(), o->GetHeadGameObject()->transform()) << node->name();
  }
  EXPECT_EQ(later.GetParentGO()->GetComponent<engine::UIFollowTarget>()->gameCamera.Get(), camera);
  // The title stands above the name over the same head.
  o->GetHeadGameObject()->transform()->SetPosition({0, 2, 10});
  name->GetParentGO()->GetComponent<engine::UIFollowTarget>()->Follow();
  title->GetParentGO()->GetComponent<engine::UIFollowTarget>()->Follow();
  const engine::Vector2 at = engine::UIFollowTarget::ScreenPointOf(*name->GetParentGO());
  const engine::Vector2 badge = engine::UIFollowTarget::ScreenPointOf(*title->GetParentGO());
  // Both follow the same head, so they share a column on the screen; y grows upwards, so the
  // greater value is the higher one.
  EXPECT_FLOAT_EQ(badge.x, at.x);
  EXPECT_GT(badge.y, at.y);
}

}  // namespace
