// The scene drops from the server's pushes to the pick: the first announcement wins, creation
// waits for the main stage (one wait per drop), the horizontal pick range, leave, disconnect and
// the pick request and answer.
#include "item/drop/drop_item_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/scene_config.h"
#include "core/loop/stage_test_support.h"
#include "core/services/login_events.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/time/frame_driver.h"
#include "item/drop/drop_item_config_info.h"
#include "item/drop/drop_item_object.h"
#include "proto/walk.pb.h"
#include "ui/dialog/dialog_screens.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/ui_mgr.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/scene_object_pool.h"
#include "world/objects/world_test_support.h"
#include "world/ui/pick_drop_item_action.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_test_support.h"
#include "world/walk/walk_tool.h"

namespace {

// Holds a scene change back while set, as a screen in the way does.
class HoldSceneChange final : public ICheckChangeScene {
 public:
  bool IsCanChangeScene() override { return !hold; }
  bool hold = true;
};

// Drop row 1 lies within 1.5 of the player and gives item 600001; row 2 names a model outside the
// drop bundle.
class DropItemTest : public DialogTest {
 protected:
  void SetUp() override {
    RegisterDialogScreens(UIMgr::Instance());
    DialogTest::SetUp();
    Messages("PickDropItemTips1\t{0} found {1}\nPickDropItemTips2\t{1} is in the bag\n");
    engine::SceneManager::SetSceneSource(std::make_shared<MemorySceneSource>());
    fake = FakeLoopPorts::Install();
    for (const std::int32_t scene : {101, 102}) {
      auto row = std::make_shared<SceneConfig>();
      row->ID = scene;
      SceneConfigMgr::Instance().config.Add(row->ID, row);
    }
    auto drop = std::make_shared<DropItemConfig>();
    drop->ID = 1;
    drop->Model = "drop_box";
    drop->PickRange = 1.5f;
    drop->ItemId = 600001;
    drop->ItemNumber = 2;
    DropItemConfigMgr::Instance().config.Set(1, drop);
    auto stray = std::make_shared<DropItemConfig>(*drop);
    stray->ID = 2;
    stray->Model = "../ui/LoginUI";
    DropItemConfigMgr::Instance().config.Set(2, stray);
    SceneObjectPool::Instance().SetTemplateSource([](const std::string& bundle, const std::string& asset) -> std::optional<std::string> {
      if (bundle != "model/drop/" + asset) return std::nullopt;
      return R"({"name": ")" + asset + R"(", "components": []})";
    });
    SceneObjectFactory::Instance().dropItem = [](std::uint32_t id, std::shared_ptr<const DropItemConfig> row, engine::Vector3 pos) {
      return std::make_unique<DropItemObject>(id, eGOT_DropItem, std::move(row), pos);
    };
    player = std::make_unique<TestObject>(7, eGOT_Player);
    engine::DontDestroyOnLoad(player->GetGameObject());
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    WalkMgr::Instance().sender = [](MsgTypes, const google::protobuf::Message&) {};
    mgr.sender = [this](MsgTypes type, const google::protobuf::Message& msg) { sent.emplace_back(type, msg.SerializeAsString()); };
    SceneObjectMgr::Instance().Init();
    WalkMgr::Instance().Init();
    mgr.Init();
    engine::FrameDriver::Instance().update.Add([] {
      WalkMgr::Instance().Run();
      SceneObjectMgr::Instance().Run();
    });
    ReceiveSceneChange(101, {0, 0, 0});
    Until([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); });
  }
  void TearDown() override {
    mgr.Release();
    WalkMgr::Instance().Release();
    SceneObjectMgr::Instance().ClearAll();
    SceneObjectMgr::Instance().Release();
    SceneObjectPool::Instance().SetTemplateSource(nullptr);
    DialogTest::TearDown();
  }
  void Until(const std::function<bool()>& done, int limit = 300) {
    for (int i = 0; i < limit && !done(); ++i) clock.Step();
  }
  static void Announce(std::uint32_t id, std::uint32_t row, engine::Vector3 at) {
    pb::MsgDropItemObjectSync sync;
    pb::MsgDropItemObject& drop = *sync.mutable_dopritemobjs();
    drop.set_id(id);
    drop.set_cfgid(row);
    drop.set_x(at.x);
    drop.set_y(at.y);
    drop.set_z(at.z);
    ReceiveRecord(MSG_DROPITEM_OBJECT_SYNC, sync);
  }
  static void Status(std::uint32_t id, bool visible) {
    pb::MsgDropItemStatusSync status;
    status.set_dropitemid(id);
    status.set_isvisible(visible);
    ReceiveRecord(MSG_DROPITEM_STATUS_SYNC, status);
  }
  static void Leave(std::uint32_t kind, std::uint32_t id) {
    pb::LeaveSync leave;
    leave.set_objecttype(kind);
    leave.set_objid(id);
    ReceiveRecord(MSG_LEAVE_SYNC, leave);
  }
  static DropItemObject* Drop(std::uint32_t id) {
    return dynamic_cast<DropItemObject*>(SceneObjectMgr::Instance().GetObject(eGOT_DropItem, id));
  }
  static std::size_t Count() { return SceneObjectMgr::Instance().GetObjectList(eGOT_DropItem).size(); }

  DropItemMgr& mgr = DropItemMgr::Instance();
  std::shared_ptr<FakeLoopPorts> fake;
  std::unique_ptr<TestObject> player;
  std::vector<std::pair<MsgTypes, std::string>> sent;
};

TEST(DropItemRange, HorizontalDistanceAloneDecidesAndTheRangeItselfIsInside) {
  struct Case {
    engine::Vector3 player;
    bool in;
  };
  // The drop lies at (10, 0, 5) with range 1.5.
  const Case cases[] = {
      {{11.5f, 0, 5}, true},       // exactly at the range along x
      {{10, 0, 3.5f}, true},       // exactly at the range along z
      {{10.9f, 0, 6.2f}, true},    // 0.9, 1.2: the range on the diagonal
      {{10, 40, 5}, true},         // far above: height never counts
      {{11.5f, -9, 5}, true},      // at the range and below
      {{11.51f, 0, 5}, false},     // just beyond
      {{11.1f, 0, 6.1f}, false},   // beyond on the diagonal
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DropItemConfigInfo::IsInPickRange(1.5f, {10, 0, 5}, c.player), c.in)
        << c.player.x << " " << c.player.y << " " << c.player.z;
  }
}

TEST_F(DropItemTest, AStatusNeedsTheAnnouncementAndTheFirstAnnouncementKeepsItsPlace) {
  Status(40, true);
  clock.StepFrames(2);
  EXPECT_EQ(Count(), 0u);

  Announce(40, 1, {10, 0, 5});
  Announce(40, 1, {30, 0, 30});
  EXPECT_EQ(Count(), 0u);  // an announcement alone shows nothing
  Status(40, true);
  clock.StepFrames(2);
  ASSERT_NE(Drop(40), nullptr);
  EXPECT_FLOAT_EQ(Drop(40)->GetPosition().x, 10.0f);
  EXPECT_EQ(Drop(40)->GetGameObject()->name(), "pool_object_drop_box(Clone)");
  ASSERT_NE(Drop(40)->GetDropItemCfgInfo(), nullptr);
  EXPECT_EQ(Drop(40)->GetDropItemCfgInfo()->itemNumber, 2u);
  EXPECT_EQ(Drop(40)->GetNearestReach(), 1.5f);

  // Shown again: nothing more; hidden and shown: back at the first place.
  Status(40, true);
  clock.StepFrames(2);
  EXPECT_EQ(Count(), 1u);
  Status(40, false);
  EXPECT_EQ(Count(), 0u);
  Status(40, true);
  clock.StepFrames(2);
  ASSERT_NE(Drop(40), nullptr);
  EXPECT_FLOAT_EQ(Drop(40)->GetPosition().z, 5.0f);
}

TEST_F(DropItemTest, ThePlayerStandingByADropFindsItFirstByTheRowsPickRange) {
  Announce(40, 1, {10, 3, 5});
  Status(40, true);
  clock.StepFrames(2);
  EXPECT_EQ(WalkTool::GetPlayerNearstSceneObject(eGOT_DropItem, {11.5f, 0, 5}), Drop(40));
  EXPECT_EQ(WalkTool::GetPlayerNearstSceneObject(eGOT_DropItem, {11.6f, 0, 5}), nullptr);
}

// The pass reads a copy of the drops' places: it must follow a drop moved, a node moved,
// re-parented or destroyed behind the drop's back, a lost reach and a drop removed, with no other
// call in between.
TEST_F(DropItemTest, TheNearestDropFollowsMovedReparentedDestroyedAndRemovedDrops) {
  Announce(40, 1, {10, 0, 5});
  Announce(41, 1, {20, 0, 5});
  Announce(42, 1, {40, 0, 5});
  for (const std::uint32_t id : {40u, 41u, 42u}) Status(id, true);
  clock.StepFrames(2);
  ASSERT_NE(Drop(40), nullptr);
  ASSERT_NE(Drop(41), nullptr);
  ASSERT_NE(Drop(42), nullptr);
  const auto nearest = [](engine::Vector3 p) { return WalkTool::GetPlayerNearstSceneObject(eGOT_DropItem, p); };
  EXPECT_EQ(nearest({11, 0, 5}), Drop(40));
  EXPECT_EQ(nearest({19, 0, 5}), Drop(41));

  Drop(40)->SetPosition({30, 7, 5});
  EXPECT_EQ(nearest({11, 0, 5}), nullptr);
  EXPECT_EQ(nearest({31.5f, 0, 5}), Drop(40));

  Drop(40)->GetGameObject()->transform()->SetLocalPosition({19.5f, 0, 5});
  EXPECT_EQ(nearest({31.5f, 0, 5}), nullptr);
  EXPECT_EQ(nearest({11, 0, 5}), nullptr);
  EXPECT_EQ(nearest({19, 0, 5}), Drop(40));  // the nearer of two in reach

  engine::GameObject* holder = engine::GameObject::Create("drop_holder");
  Drop(41)->GetGameObject()->transform()->SetParent(holder->transform());
  holder->transform()->SetPosition({0, 0, 30});  // moves the drop only through its parent
  EXPECT_EQ(nearest({20, 0, 35}), Drop(41));
  EXPECT_EQ(nearest({21, 0, 5}), Drop(40));

  engine::Destroy(holder);
  clock.StepFrames(1);
  EXPECT_EQ(nearest({20, 0, 35}), nullptr);

  EXPECT_EQ(nearest({40, 0, 5}), Drop(42));
  engine::DestroyImmediate(Drop(42)->GetDropItemCfgInfo());  // without its reach it counts no more
  EXPECT_EQ(nearest({40, 0, 5}), nullptr);

  Status(40, false);
  EXPECT_EQ(Count(), 2u);
  EXPECT_EQ(nearest({19.5f, 0, 5}), nullptr);
}

TEST_F(DropItemTest, ACreationWaitsForThePendingSceneChangeOnceAndEndsWithAnInvisibleStatusLeaveOrDisconnect) {
  HoldSceneChange hold;
  WalkMgr::Instance().RegCheckChangeScene(&hold);
  ReceiveSceneChange(102, {0, 0, 0});
  clock.StepFrames(2);
  ASSERT_TRUE(WalkMgr::Instance().IsReadySwitchScene());
  for (std::uint32_t id : {40u, 41u, 42u, 43u}) Announce(id, 1, {static_cast<float>(id), 0, 0});
  for (std::uint32_t id : {40u, 41u, 42u, 43u}) Status(id, true);
  Status(40, true);  // a second status joins the waiting one
  clock.StepFrames(30);
  EXPECT_EQ(Count(), 0u);
  for (std::uint32_t id : {40u, 41u, 42u, 43u}) EXPECT_TRUE(mgr.IsCreationPending(id)) << id;

  Status(41, false);
  Leave(eGOT_DropItem, 42);
  Leave(eGOT_ScenePet, 43);  // another kind's leave is not this manager's
  EXPECT_FALSE(mgr.IsCreationPending(41));
  EXPECT_FALSE(mgr.IsCreationPending(42));
  EXPECT_TRUE(mgr.IsCreationPending(43));

  hold.hold = false;
  Until([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching() && !WalkMgr::Instance().IsReadySwitchScene(); });
  clock.StepFrames(2);
  WalkMgr::Instance().UnRegCheckChangeScene(&hold);
  ASSERT_NE(Drop(40), nullptr);
  EXPECT_EQ(Drop(41), nullptr);
  EXPECT_EQ(Drop(42), nullptr);
  ASSERT_NE(Drop(43), nullptr);
  EXPECT_EQ(Count(), 2u);  // one drop 40 for its two statuses
  EXPECT_FALSE(mgr.IsCreationPending(40));

  // A wait cut by the lost connection creates nothing afterwards, and old drops need announcing.
  ReceiveSceneChange(101, {0, 0, 0});
  Announce(44, 1, {1, 0, 1});
  Status(44, true);
  EXPECT_TRUE(mgr.IsCreationPending(44));
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_FALSE(mgr.IsCreationPending(44));
  EXPECT_TRUE(mgr.GetDropItems().empty());
  Until([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching() && !WalkMgr::Instance().IsReadySwitchScene(); });
  clock.StepFrames(2);
  EXPECT_EQ(Drop(44), nullptr);
  Status(44, true);
  clock.StepFrames(2);
  EXPECT_EQ(Drop(44), nullptr);
}

TEST_F(DropItemTest, ALeaveForgetsTheDropAndALaterStatusShowsNothing) {
  Announce(40, 1, {10, 0, 5});
  Status(40, true);
  clock.StepFrames(2);
  ASSERT_NE(Drop(40), nullptr);
  Leave(eGOT_DropItem, 40);
  EXPECT_EQ(Drop(40), nullptr);
  EXPECT_FALSE(mgr.GetDropItems().contains(40));
  Status(40, true);
  clock.StepFrames(2);
  EXPECT_EQ(Count(), 0u);
}

TEST_F(DropItemTest, AModelNameOutsideTheDropBundleIsRefusedAndTheDropLiesAsAnEmptyNode) {
  engine::log::Capture log;
  Announce(50, 2, {3, 0, 3});
  Status(50, true);
  clock.StepFrames(2);
  ASSERT_NE(Drop(50), nullptr);
  EXPECT_EQ(Drop(50)->GetGameObject()->name(), "dropitem_50");
  EXPECT_TRUE(log.Contains("model name '../ui/LoginUI' refused"));
  EXPECT_EQ(Drop(50)->GetNearestReach(), 1.5f);
}

TEST_F(DropItemTest, APickTurnsThePlayerSendsTheDropsIdAndItsAnswerStartsThePresentation) {
  Announce(40, 1, {10, 0, 5});
  Status(40, true);
  clock.StepFrames(2);
  player->SetPosition({10, 0, 9});
  mgr.PickDropItem(nullptr);
  EXPECT_TRUE(sent.empty());
  mgr.PickDropItem(Drop(40));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].first, MSG_DROPITEM_PICKITEM_REQ);
  pb::MsgDropItemPickItemReq req;
  ASSERT_TRUE(req.ParseFromString(sent[0].second));
  EXPECT_EQ(req.dropitemid(), 40u);
  const engine::Vector3 forward = player->GetGameObject()->transform()->forward();
  EXPECT_NEAR(forward.z, -1.0f, 1e-4f);  // facing the drop, level
  EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
  // The client checks no range: the server decides.
  player->SetPosition({90, 0, 90});
  mgr.PickDropItem(Drop(40));
  EXPECT_EQ(sent.size(), 2u);

  auto item = std::make_shared<ItemConfig>();
  item->ID = 600001;
  item->Name = "Quarry Token";
  ItemConfigMgr::Instance().config.Set(600001, item);
  pb::MsgDropItemPickItemRes res;
  res.set_dropitemid(40);
  res.set_dropitemcfgid(1);
  ReceiveRecord(MSG_DROPITEM_PICKITEM_RES, res);
  EXPECT_TRUE(mgr.GetPickAction().IsPicking());
  EXPECT_FALSE(WalkMgr::Instance().IsCanWalk());
  // The drop stays until the server hides it.
  EXPECT_NE(Drop(40), nullptr);
}

}  // namespace
