/*
 * Checks MapMgr through simulated server messages and stage switches. MapMgrTest feeds map
 * records, a claim answer and a disconnection, then reads the queries, red points and sent frames.
 * MapKitTest also starts WalkMgr, puts a map view on a hand-made screen root and enters scenes to
 * see when the controller has an image.
 */
#include "world/map/map_mgr.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/services/login_events.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/minimap_kit.h"
#include "ui/dialog/redpoint_mgr.h"
#include "world/map/map_fixture.h"

namespace {

using namespace map_test;

class MapMgrTest : public MapFixture {
 protected:
  MapMgr& maps = MapMgr::Instance();
};

TEST_F(MapMgrTest, RecordsAreReplacedMapByMapAndDroppedOnADisconnection) {
  WorldMap(1, {101});
  WorldMap(2, {102, 103});
  EXPECT_FALSE(maps.IsOpen(1));  // nothing pushed yet
  MapInfo({{1, true, false, {true, false}}, {2, false, true, {}}});
  MapInfo({{1, false, true, {false}}});  // map 2 is left out and keeps its record
  EXPECT_FALSE(maps.IsOpen(1));
  EXPECT_TRUE(maps.IsGetMapRwd(1));
  EXPECT_FALSE(maps.IsGetNpcStarRwd(1, 0));
  EXPECT_FALSE(maps.IsGetNpcStarRwd(1, 1));  // beyond the list
  EXPECT_TRUE(maps.IsGetMapRwd(2));
  EXPECT_FALSE(maps.IsGetNpcStarRwd(2, 0));
  MapInfo({{2, true, true, {}}});
  // Scene 103 is the second scene listed for map 2, so the lookup has to go beyond the first.
  EXPECT_TRUE(maps.IsOpenBySceneId(103));
  EXPECT_FALSE(maps.IsOpenBySceneId(999));

  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  // Map 2 was open and map 1 had its reward taken just before, so both false results come from the
  // dropped records.
  EXPECT_FALSE(maps.IsOpen(2));
  EXPECT_FALSE(maps.IsGetMapRwd(1));
}

TEST_F(MapMgrTest, TheRewardRedPointLightsItsParentAndWaitsForThePushThatMarksTheClaim) {
  auto town = Scene(101);
  AreaPet(1, 101, 1, 11);
  PetArea(*town, 1, 1, Square(0, 0, 10), {1});
  WorldMap(1, {101});
  // Pet 11 is the one pet placed on map 1; catching it completes the collection.
  Caught({11});
  RedpointMgr& red = RedpointMgr::Instance();
  int answers = 0;
  // Another map's id would add 100, so a total of 1 means one answer, for map 1.
  maps.OnGetRwdAction.Add([&](const pb::MsgMapGetRwdRes& res) { answers += res.mapid() == 1 ? 1 : 100; });

  MapInfo({{1, true, false, {}}});
  EXPECT_TRUE(red.GetValue(eRedpointType::MapPetDexReward));
  EXPECT_TRUE(red.GetValue(eRedpointType::Map));

  pb::MsgMapGetRwdRes res;
  res.set_mapid(1);
  ReceiveRecord(MSG_MAP_GETRWD_RES, res);
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(maps.IsGetMapRwd(1));
  EXPECT_TRUE(red.GetValue(eRedpointType::MapPetDexReward));

  MapInfo({{1, true, true, {}}});
  EXPECT_FALSE(red.GetValue(eRedpointType::MapPetDexReward));
  EXPECT_FALSE(red.GetValue(eRedpointType::Map));
}

TEST_F(MapMgrTest, TheClaimSendsTheMapId) {
  maps.MapGetRwdReq(2);
  const std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_MAP_GETRWD_REQ));
  EXPECT_EQ(Parse<pb::MsgMapGetRwdReq>(sent[0]).mapid(), 2u);
}

class MapKitTest : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    // MapFixture has registered MapMgr's stage handlers by now, before the first scene change;
    // TearDown goes in reverse order.
    WalkMgr::Instance().Init();
    Scene(101, true, "Scene_Town");
    Scene(102, true, "Scene_Nowhere");  // flagged, but no image ships for it
    Scene(103, false, "Scene_Fernleaf");
    engine::GameObject* screen = engine::GameObject::Create("MapUI");
    engine::DontDestroyOnLoad(screen);  // as the screens are, below the kept UI root
    view = screen->AddComponent<engine::WorldMapView>();
    view->width = 400.0f;
    view->height = 400.0f;
    // Set by hand, so BindViews finds the slot taken and keeps this view.
    engine::WorldMapView::SetInstance(view);
  }
  void TearDown() override {
    WalkMgr::Instance().Release();
    MapFixture::TearDown();
  }
  void Enter(std::uint32_t scene) {
    ReceiveSceneChange(scene, {});
    // At most 100 steps of 0.02 s, two seconds on the manual clock, for the switch to finish. A
    // failed ASSERT below ends this helper only, not the calling test.
    for (int i = 0; i < 100 && !StageMgr::Instance().IsMainSceneAndNoInSwitching(); ++i) clock.Step(0.02f);
    ASSERT_TRUE(StageMgr::Instance().IsMainSceneAndNoInSwitching());
  }
  engine::MinimapController& Controller() { return *maps.GetMapController(); }

  MapMgr& maps = MapMgr::Instance();
  engine::WorldMapView* view = nullptr;
};

TEST_F(MapKitTest, EnteringAMainSceneGivesTheKitItsImageAndBoundsAndLeavingTakesThemAway) {
  ASSERT_NE(maps.GetMapController(), nullptr);
  EXPECT_FALSE(maps.IsMiniMap());
  // Compared as a difference, so restarts before the first entry do not matter.
  const std::int32_t starts = Controller().restartCount();
  Enter(101);
  EXPECT_TRUE(maps.IsMiniMap());
  EXPECT_EQ(Controller().boundsMode, engine::MinimapController::BoundsMode::Manual);
  EXPECT_EQ(Controller().restartCount(), starts + 1);
  // The view was restarted with the new image and the scene's box.
  EXPECT_EQ(view->shownTexture(), Controller().mapTexture());
  EXPECT_FLOAT_EQ(view->shownCenter().x, 50.0f);
  EXPECT_FLOAT_EQ(view->shownSize().z, 100.0f);
  EXPECT_EQ(Controller().worldMapView.Get(), view);

  // Leaving clears the image at once; a flagged scene without an image leaves none.
  engine::log::Capture log;
  Enter(102);
  EXPECT_FALSE(maps.IsMiniMap());
  Enter(103);
  EXPECT_FALSE(maps.IsMiniMap());
  Enter(102);
  // Scene 102 was entered twice but is reported once, as missingImageLogged remembers its name.
  EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                          [](const std::string& l) { return l.find("has no map image") != std::string::npos; }),
            1);
  // Coming back to 101 must load its image again, after the bundle was unloaded and the texture
  // cleared.
  Enter(101);
  EXPECT_TRUE(maps.IsMiniMap());
}

}  // namespace
