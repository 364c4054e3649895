/*
 * Drives a controller and its views through restarts, zooms, clicks and marker placement and
 * checks the numbers that come out. Each test builds its own Kit, which leaves a world-map view
 * already restarted on a manual box, so a test changes only what it is about. Clicks and markers
 * are checked against the same box, which ties ToWorld and ToView together as inverses. The last
 * test covers the static slot, which Kit leaves unset.
 */
#include "engine/ui/minimap_kit.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/texture2d.h"
#include "engine/ui/minimap_marker.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A 100 x 80 box centred on (50, 40) shown in a 400 x 200 view.
struct Kit {
  // Plain pointers: the components belong to their game objects, and the kit has no teardown of
  // its own.
  engine::MinimapController* controller = nullptr;
  engine::WorldMapView* view = nullptr;

  Kit() {
    controller = engine::GameObject::Create("MapController")->AddComponent<engine::MinimapController>();
    controller->SetMapTexture(std::make_shared<engine::Texture2D>(1, 1, std::vector<std::uint8_t>(4, 0)));
    controller->SetCustomBounds(Vector3(100.0f, 10.0f, 80.0f), Vector3(50.0f, 0.0f, 40.0f));
    controller->boundsMode = engine::MinimapController::BoundsMode::Manual;
    // The custom box reaches the view in two steps: RecomputeBounds takes it into the controller,
    // then Restart below copies it into the view. Both must follow the setters, in this order.
    controller->RecomputeBounds();
    view = engine::GameObject::Create("MapUI")->AddComponent<engine::WorldMapView>();
    view->width = 400.0f;
    view->height = 200.0f;
    view->controller = controller;
    view->Restart();
  }
};

TEST(MinimapKit, AClickGivesTheWorldPositionByTheLinearMapping) {
  struct Case {
    const char* name;
    float zoomIn;
    Vector2 scroll;
    Vector2 offset;
    Vector3 world;
  };
  // At zoom 1 the view spans the whole box: 200 of 400 to the right is half the width of 100, so x
  // = 50 + 50 = 100, and 100 of 200 upwards is half of 80, so z = 40 + 40 = 80. At zoom 2 the same
  // offset covers only 25 and 20, giving 75 and 60.
  const Case cases[] = {
      {"centre", 0.0f, {0, 0}, {0, 0}, {50, 0, 40}},
      {"right and up edges", 0.0f, {0, 0}, {200, 100}, {100, 0, 80}},
      {"left and down edges", 0.0f, {0, 0}, {-200, -100}, {0, 0, 0}},
      {"zoomed in halves the reach", 1.0f, {0, 0}, {200, 100}, {75, 0, 60}},
      {"scroll adds to the position", 0.0f, {5, -3}, {0, 0}, {55, 0, 37}},
  };
  for (const Case& c : cases) {
    Kit kit;
    // Zoom starts at 1, so an amount of 1 gives 2 and an amount of 0 leaves it alone.
    kit.view->ZoomIn(c.zoomIn);
    kit.view->scroll = c.scroll;
    Vector3 clicked;
    kit.view->onClick.Add([&](Vector3 p) { clicked = p; });
    kit.view->Click(c.offset);
    EXPECT_FLOAT_EQ(clicked.x, c.world.x) << c.name;
    EXPECT_FLOAT_EQ(clicked.y, 0.0f) << c.name;
    EXPECT_FLOAT_EQ(clicked.z, c.world.z) << c.name;
  }
}

TEST(MinimapKit, ViewsTakeUpNewImageAndBoundsOnlyWhenRestarted) {
  Kit kit;
  kit.controller->SetCustomBounds(Vector3(10.0f, 1.0f, 10.0f), Vector3(0.0f, 0.0f, 0.0f));
  kit.controller->ClearMapTexture();
  EXPECT_FLOAT_EQ(kit.view->shownSize().x, 100.0f);  // nothing recomputed yet
  kit.controller->RecomputeBounds();
  EXPECT_FLOAT_EQ(kit.view->shownSize().x, 100.0f);
  // The view shares ownership of the texture it took, so clearing the controller's pointer does
  // not take it from the view.
  EXPECT_NE(kit.view->shownTexture(), nullptr);
  kit.view->Restart();
  EXPECT_FLOAT_EQ(kit.view->shownSize().x, 10.0f);
  EXPECT_EQ(kit.view->shownTexture(), nullptr);

  // Automatic bounds keep what the controller had: custom values count in manual mode only.
  kit.controller->boundsMode = engine::MinimapController::BoundsMode::Auto;
  kit.controller->SetCustomBounds(Vector3(99.0f, 1.0f, 99.0f), Vector3(1.0f, 0.0f, 1.0f));
  kit.controller->RecomputeBounds();
  // 10 is the width from the manual recompute above; the 99 was stored but not taken.
  EXPECT_FLOAT_EQ(kit.controller->boundsSize().x, 10.0f);
}

TEST(MinimapKit, ZoomStaysWithinItsLimits) {
  Kit kit;
  kit.view->ZoomOut(0.8f);
  EXPECT_FLOAT_EQ(kit.view->zoom(), engine::WorldMapView::kMinZoom);
  // The stored zoom itself is limited, not just the value read: from an unlimited 0.2 this step
  // would end at 1.0 instead of 1.8.
  kit.view->ZoomIn(0.8f);
  EXPECT_FLOAT_EQ(kit.view->zoom(), 1.8f);
  for (int i = 0; i < 10; ++i) kit.view->ZoomIn(0.8f);
  EXPECT_FLOAT_EQ(kit.view->zoom(), engine::WorldMapView::kMaxZoom);
}

TEST(MinimapKit, MarkersSitWhereAClickThereWouldLand) {
  Kit kit;
  engine::GameObject* hero = engine::GameObject::Create("hero");
  hero->transform()->SetPosition(Vector3(75.0f, 3.0f, 60.0f));
  engine::MinimapMarker::AddMarker(hero, 1);
  engine::GameObject* npc = engine::GameObject::Create("npc");
  engine::MinimapMarker::AddMarker(npc, 3);
  npc->SetActive(false);  // hidden objects have no marker on the map

  kit.view->ZoomIn(1.0f);
  const auto placed = kit.view->Markers();
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].kind, 1);
  // At zoom 2 one world unit is 8 view units across (400 / 100 x 2) and 5 up (200 / 80 x 2). The
  // hero is 25 and 20 units from the centre, so its offset is (200, 100), which maps back to x 75
  // and z 60. Its height of 3 is lost on the way.
  const Vector3 back = kit.view->ToWorld(placed[0].offset);
  EXPECT_FLOAT_EQ(back.x, 75.0f);
  EXPECT_FLOAT_EQ(back.z, 60.0f);

  // The mini-map keeps its follow target at its centre.
  auto* mini = engine::GameObject::Create("MiniMapUI")->AddComponent<engine::MiniMapView>();
  mini->width = 200.0f;
  mini->height = 200.0f;
  mini->controller = kit.controller;
  mini->Restart();
  // Markers asks for the scroll on each call, so the target can be set after the restart.
  mini->followTarget = hero->transform();
  const auto around = mini->Markers();
  ASSERT_EQ(around.size(), 1u);
  EXPECT_FLOAT_EQ(around[0].offset.x, 0.0f);
  EXPECT_FLOAT_EQ(around[0].offset.y, 0.0f);
}

TEST(MinimapKit, InstanceSlotsForgetADestroyedView) {
  Kit kit;
  EXPECT_EQ(engine::WorldMapView::instance(), nullptr);
  engine::WorldMapView::SetInstance(kit.view);
  EXPECT_EQ(engine::WorldMapView::instance(), kit.view);
  // Nothing clears the slot by hand: destroying the view's object is enough for it to read null.
  engine::World::Instance().DestroyNow(kit.view->gameObject());
  EXPECT_EQ(engine::WorldMapView::instance(), nullptr);
}

}  // namespace
