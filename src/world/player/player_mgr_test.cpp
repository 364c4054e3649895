/*
 * Drives PlayerMgr through the messages and events it listens to and checks the profile, the scene
 * object table and the camera afterwards. Records go in through ReceiveRecord, so the registered
 * handlers do the work, and the fixture's clock advances the creation routine frame by frame. A
 * factory stub notes each object made, which lets a test tell a new object from a replaced one.
 * Most cases enter the main stage first; those that do not leave the creation waiting on purpose.
 */
#include "world/player/player_mgr.h"

#include <gtest/gtest.h>

#include "core/loop/game_process_mgr.h"
#include "core/loop/stage_test_support.h"
#include "engine/render/camera.h"
#include "engine/render/smooth_follow.h"
#include "login/login_mgr.h"
#include "proto/proxy_player.pb.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/world_test_support.h"
#include "world/walk/walk_test_support.h"

namespace {

// Gives a complete self-info whose values differ from the manager's defaults (role type 2 against
// 1, picture 6 against 1), so a check cannot pass on an untouched field.
pb::PlayerSelfInfoSync Self(std::uint32_t id, std::uint64_t dbid, const char* name) {
  pb::PlayerSelfInfoSync self;
  self.set_id(id);
  self.set_dbid(dbid);
  self.set_name(name);
  self.set_roletype(2);
  // Wearing nothing in every slot.
  pb::MsgPlayerAvatarInfo* avatar = self.mutable_avatarinfo();
  const google::protobuf::Descriptor* slots = avatar->GetDescriptor();
  // Reflection sets each slot by its descriptor, so the slots need not be named here. SetUInt32
  // requires every field of the message to be a singular uint32.
  for (int i = 0; i < slots->field_count(); ++i) avatar->GetReflection()->SetUInt32(avatar, slots->field(i), 0);
  self.set_headimage(6);
  self.set_sceneid(101);
  self.set_x(12);
  self.set_y(0);
  self.set_z(10);
  self.set_speed(6.5f);
  return self;
}

// The manager is a singleton shared by the cases, so each one runs between Init in SetUp and
// Release in TearDown.
class PlayerMgrTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    // The scene object table owns the object; made keeps a bare pointer that stays in the list
    // after the object is removed. Such an entry may be counted or compared but not read through.
    SceneObjectFactory::Instance().player = [this](const pb::PlayerSelfInfoSync& info) {
      auto o = std::make_unique<TestObject>(info.id(), eGOT_Player);
      made.push_back(o.get());
      return o;
    };
    SceneObjectMgr::Instance().Init();
    // Rows exist for levels 3 and 4 only, which leaves any other level, such as 9, without a row.
    for (std::uint32_t lv : {3u, 4u}) {
      auto row = std::make_shared<CharacterConfig>();
      row->Lv = lv;
      CharacterConfigMgr::Instance().config.Add(lv, row);
    }
    mgr.Init();
    // Records name and dbid as they stand when the event fires, so an entry like "Wanderer 77"
    // also shows that the fields were written before the event.
    mgr.OnPlayerInfoChangeAction.Add([this] { infoEvents.push_back(mgr.GetRoleName() + " " + std::to_string(mgr.GetDBID())); });
  }
  void TearDown() override {
    mgr.Release();
    SceneObjectMgr::Instance().Release();
  }
  // Returns once the same condition holds that the creation routine waits for, so a self-info sent
  // afterwards needs just one clock step to give an object.
  void EnterMain() {
    StageMgr::Instance().SwitchStage(eGS_Main, "Main");
    StepUntil([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); });
  }
  // The tag marks this camera as the main one, which cameraHandle asks for.
  static engine::Camera* MainCamera() {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    return go->AddComponent<engine::Camera>();
  }
  static void Base(std::uint32_t level, std::uint64_t exp) {
    pb::PlayerBaseInfoSync base;
    base.set_level(level);
    base.set_exp(exp);
    ReceiveRecord(MSG_PLAYER_BASE_INFO_SYNC, base);
  }
  // Asks the table directly, so a test can compare what is filed with what the manager reports.
  static SceneObject* Filed(std::uint32_t id) { return SceneObjectMgr::Instance().GetObject(eGOT_Player, id); }

  PlayerMgr& mgr = PlayerMgr::Instance();
  std::vector<TestObject*> made;
  std::vector<std::string> infoEvents;
};

// The profile and its event are checked before any stage is entered, which shows that they do not
// depend on the object.
TEST_F(PlayerMgrTest, TheObjectWaitsForTheMainStageWithNoSwitchButTheInfoEventDoesNot) {
  ReceiveRecord(MSG_PLAYER_SELFINFO_SYNC, Self(1001, 77, "Wanderer"));
  EXPECT_EQ(infoEvents, std::vector<std::string>{"Wanderer 77"});
  EXPECT_EQ(mgr.GetHeadImage(), 6u);
  EXPECT_EQ(mgr.GetRoleType(), 2);
  StageMgr::Instance().SwitchStage(eGS_Main, "Main");
  // The bound of 20 steps keeps a switch that never ends from hanging the test.
  for (int i = 0; i < 20 && StageMgr::Instance().IsInSwitchStage(); ++i) {
    EXPECT_TRUE(made.empty()) << "created during the switch";
    clock.Step();
  }
  EXPECT_FALSE(GameProcessMgr::Instance().IsFirstEnterMainScene());
  // The routine looks at the stage once per frame, so the object appears one step after the switch
  // is over.
  clock.Step();
  ASSERT_EQ(made.size(), 1u);
  SceneObject* player = mgr.GetPlayerObject();
  ASSERT_EQ(player, made[0]);
  EXPECT_EQ(Filed(1001), player);
  EXPECT_EQ(player->GetPosition(), (engine::Vector3{12, 0, 10}));
  EXPECT_FLOAT_EQ(player->GetSpeed(), 6.5f);
  EXPECT_EQ(made[0]->stops, 1);
  EXPECT_TRUE(GameProcessMgr::Instance().IsFirstEnterMainScene());
}

TEST_F(PlayerMgrTest, ASecondSelfInfoReplacesTheObjectAndTheCameraFollowsTheNewOne) {
  EnterMain();
  engine::Camera* camera = MainCamera();
  std::vector<std::string> log;
  SceneObjectMgr::Instance().OnCreateObjectAction.Add([&](SceneObject* o) { log.push_back("create " + std::to_string(o->GetID())); });
  SceneObjectMgr::Instance().OnRemoveObjectAction.Add([&](SceneObject* o) { log.push_back("remove " + std::to_string(o->GetID())); });
  ReceiveRecord(MSG_PLAYER_SELFINFO_SYNC, Self(1001, 77, "Wanderer"));
  clock.Step();
  auto* follow = camera->GetComponent<engine::SmoothFollow>();
  ASSERT_NE(follow, nullptr);
  EXPECT_EQ(follow->target(), made.at(0)->GetGameObject()->transform());
  ReceiveRecord(MSG_PLAYER_SELFINFO_SYNC, Self(1002, 77, "Wanderer"));
  clock.Step();
  // The removal stands between the two creations: the old object leaves the table before the new
  // one is made.
  EXPECT_EQ(log, (std::vector<std::string>{"create 1001", "remove 1001", "create 1002"}));
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(mgr.GetPlayerObject(), made[1]);
  // A second follow component would mean that the camera was given a new one instead of a new
  // target.
  EXPECT_EQ(camera->GetComponents<engine::SmoothFollow>().size(), 1u);
  EXPECT_EQ(follow->target(), made[1]->GetGameObject()->transform());
}

// After the push to level 4, the experience is still 120 and the row is still that of level 3,
// since both belong to the base info.
TEST_F(PlayerMgrTest, ALevelPushMovesOnlyTheLevelUntilTheBaseInfoFollows) {
  Base(3, 120);
  ASSERT_NE(mgr.GetCharacterConfig(), nullptr);
  std::vector<std::uint32_t> changes;
  mgr.OnPlayerChangeLvAction.Add([&](const pb::MsgPlayerChangeLvSync& m) { changes.push_back(m.tolv()); });
  pb::MsgPlayerChangeLvSync change;
  change.set_fromlv(3);
  change.set_tolv(4);
  change.set_frompower(10);
  change.set_topower(12);
  ReceiveRecord(MSG_PLAYER_CHANGE_LV_SYNC, change);
  EXPECT_EQ(mgr.GetLevel(), 4);
  EXPECT_EQ(mgr.GetExp(), 120);
  EXPECT_EQ(mgr.GetCharacterConfig()->Lv, 3u);
  EXPECT_EQ(changes, std::vector<std::uint32_t>{4});
  EXPECT_EQ(infoEvents.size(), 1u);  // the base info's only
  Base(9, 5);                        // a level the table lacks
  EXPECT_EQ(mgr.GetCharacterConfig(), nullptr);
  // The event fires for level 9 too, although no row was found.
  EXPECT_EQ(infoEvents.size(), 2u);
}

TEST_F(PlayerMgrTest, ADisconnectResetsTheProfileKeepsTheRowAndRemovesTheObject) {
  EnterMain();
  ReceiveRecord(MSG_PLAYER_SELFINFO_SYNC, Self(1001, 77, "Wanderer"));
  Base(3, 120);
  clock.Step();
  ASSERT_NE(mgr.GetPlayerObject(), nullptr);
  // Fires the login event directly, so no real connection is needed.
  LoginMgr::Instance().OnDisConnecAction.Invoke();
  EXPECT_EQ(mgr.GetPlayerObject(), nullptr);
  EXPECT_EQ(Filed(1001), nullptr);
  EXPECT_EQ(mgr.GetID(), 0u);
  EXPECT_EQ(mgr.GetDBID(), 0u);
  EXPECT_EQ(mgr.GetRoleName(), "");
  EXPECT_EQ(mgr.GetHeadImage(), 1u);
  EXPECT_EQ(mgr.GetRoleType(), 1);
  EXPECT_EQ(mgr.GetLevel(), 0);
  EXPECT_EQ(mgr.GetExp(), 0);
  // The row outlives the reset: it still says level 3 while GetLevel gives 0.
  ASSERT_NE(mgr.GetCharacterConfig(), nullptr);
  EXPECT_EQ(mgr.GetCharacterConfig()->Lv, 3u);
  // The reconnection's self-info makes a fresh object under the same id.
  ReceiveRecord(MSG_PLAYER_SELFINFO_SYNC, Self(1001, 77, "Wanderer"));
  clock.Step();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(mgr.GetPlayerObject(), made[1]);
}

// The push comes before the main stage, so its routine is still waiting when the disconnect stops
// it. Entering the stage afterwards must then create nothing.
TEST_F(PlayerMgrTest, AWaitingCreationIsCancelledByADisconnect) {
  ReceiveRecord(MSG_PLAYER_SELFINFO_SYNC, Self(1001, 77, "Wanderer"));
  LoginMgr::Instance().OnDisConnecAction.Invoke();
  EnterMain();
  clock.Step();
  EXPECT_TRUE(made.empty());
  EXPECT_EQ(mgr.GetPlayerObject(), nullptr);
}

// Own and other players share one object type and so one range of ids. With 1001 taken by the
// other player, creation fails before the factory is called, and the holder stays filed because
// the manager removes only its own object.
TEST_F(PlayerMgrTest, AnIdHeldByAnotherPlayerGivesNoPlayerObject) {
  EnterMain();
  SceneObjectFactory::Instance().proxyPlayer = [](const pb::ProxyPlayerObject& info) {
    return std::make_unique<TestObject>(info.id(), eGOT_Player);
  };
  pb::ProxyPlayerObject other;
  other.set_id(1001);
  SceneObject* proxy = SceneObjectMgr::Instance().CreateProxyPlayerObject(other);
  ASSERT_NE(proxy, nullptr);
  ReceiveRecord(MSG_PLAYER_SELFINFO_SYNC, Self(1001, 77, "Wanderer"));
  clock.Step();
  EXPECT_EQ(mgr.GetPlayerObject(), nullptr);
  EXPECT_TRUE(made.empty());
  EXPECT_EQ(Filed(1001), proxy);
  EXPECT_FALSE(GameProcessMgr::Instance().IsFirstEnterMainScene());
}

// Each handler must return on the failed parse before it writes or fires anything, so the values
// and the single event of the good push remain. The stage is never entered here, and the waiting
// creation ends with Release.
TEST_F(PlayerMgrTest, UndecodablePushesAreDroppedAndTheTitlesStayNone) {
  ReceiveRecord(MSG_PLAYER_SELFINFO_SYNC, Self(1001, 77, "Wanderer"));
  const std::vector<std::uint8_t> junk{0x0a, 0xff};
  for (MsgTypes type : {MSG_PLAYER_SELFINFO_SYNC, MSG_PLAYER_BASE_INFO_SYNC, MSG_PLAYER_CHANGE_LV_SYNC,
                        MSG_PLAYER_CHANGE_HEADIMAGE_RES, MSG_PLAYER_CHANGE_NAME_RES}) {
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, junk));
  }
  EXPECT_EQ(infoEvents.size(), 1u);
  EXPECT_EQ(mgr.GetRoleName(), "Wanderer");
  EXPECT_EQ(mgr.GetHeadImage(), 6u);
  for (ePlayerTitleType t : {mgr.GetRolePvpTitleType(), mgr.GetRoleArenaTitleType(), mgr.GetRoleWearTitleType()}) {
    EXPECT_EQ(t, ePlayerTitleType::ePTT_None);
  }
}

TEST_F(PlayerMgrTest, TheArenaTitleIsWornWhenNoneIsWornAndOnlyArenaNumbersCount) {
  ReceiveRecord(MSG_PLAYER_SELFINFO_SYNC, Self(1001, 77, "Wanderer"));
  // Counting from here leaves out the event of the self-info itself.
  const std::size_t events = infoEvents.size();
  mgr.SetRoleArenaTitleType(102);
  EXPECT_EQ(mgr.GetRoleArenaTitleType(), ePlayerTitleType::ePTT_TitleLevel_102);
  EXPECT_EQ(mgr.GetRoleWearTitleType(), ePlayerTitleType::ePTT_TitleLevel_102);
  // Arena and worn title change together but are announced once.
  EXPECT_EQ(infoEvents.size(), events + 1);
  // A title picked stays worn when a later title comes; a league number is no arena title.
  mgr.SetRoleWearTitleType(ePlayerTitleType::ePTT_TitleLevel_101);
  mgr.SetRoleArenaTitleType(103);
  EXPECT_EQ(mgr.GetRoleArenaTitleType(), ePlayerTitleType::ePTT_TitleLevel_103);
  EXPECT_EQ(mgr.GetRoleWearTitleType(), ePlayerTitleType::ePTT_TitleLevel_101);
  // Lies outside the arena range and so clears the arena title; the league title is untouched.
  mgr.SetRoleArenaTitleType(5);
  EXPECT_EQ(mgr.GetRoleArenaTitleType(), ePlayerTitleType::ePTT_None);
  EXPECT_EQ(mgr.GetRolePvpTitleType(), ePlayerTitleType::ePTT_None);
}

TEST_F(PlayerMgrTest, TheRenameResultChangesTheNameOnlyOnSuccessButIsAlwaysPassedOn) {
  ReceiveRecord(MSG_PLAYER_SELFINFO_SYNC, Self(1001, 77, "Wanderer"));
  std::vector<std::int32_t> results;
  mgr.OnChangeNameResAction.Add([&](const pb::MsgPlayerChangeNameRes& r) { results.push_back(r.errorcode()); });
  pb::MsgPlayerChangeNameRes res;
  // A refused rename carries a name as well, which must not be taken over.
  res.set_errorcode(3);
  res.set_rolename("Taken");
  ReceiveRecord(MSG_PLAYER_CHANGE_NAME_RES, res);
  EXPECT_EQ(mgr.GetRoleName(), "Wanderer");
  res.set_errorcode(0);
  res.set_rolename("Roamer");
  ReceiveRecord(MSG_PLAYER_CHANGE_NAME_RES, res);
  EXPECT_EQ(mgr.GetRoleName(), "Roamer");
  EXPECT_EQ(results, (std::vector<std::int32_t>{3, 0}));
  pb::MsgPlayerChangeHeadImageRes head;
  head.set_headimage(9);
  ReceiveRecord(MSG_PLAYER_CHANGE_HEADIMAGE_RES, head);
  EXPECT_EQ(mgr.GetHeadImage(), 9u);
  // Neither result fires the general profile event; each has its own, so this is still the one
  // from the self-info.
  EXPECT_EQ(infoEvents.size(), 1u);
  // Picture 0 is the server's refusal: the picture stays and no screen hears of a change.
  int told = 0;
  const auto token = mgr.OnChangeHeadImageResAction.Add([&told](const pb::MsgPlayerChangeHeadImageRes&) { ++told; });
  head.set_headimage(0);
  ReceiveRecord(MSG_PLAYER_CHANGE_HEADIMAGE_RES, head);
  EXPECT_EQ(mgr.GetHeadImage(), 9u);
  EXPECT_EQ(told, 0);
  // The listener refers to the local counter and must be taken off before that goes out of scope.
  mgr.OnChangeHeadImageResAction.Remove(token);
}

TEST_F(PlayerMgrTest, AFinishedSwitchStopsTheWalkAndBackInTheWorldPointsTheCamera) {
  EnterMain();
  ReceiveRecord(MSG_PLAYER_SELFINFO_SYNC, Self(1001, 77, "Wanderer"));
  clock.Step();
  TestObject* player = made.at(0);
  // Creation has already stopped the walk once, so the checks count from here.
  const int stops = player->stops;
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_Fight, eGS_Main);
  EXPECT_EQ(player->stops, stops + 1);
  // Made only after the first event, so the follow component found below comes from the return to
  // the main stage and not from the creation.
  engine::Camera* camera = MainCamera();
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_Main, eGS_Fight);
  EXPECT_EQ(player->stops, stops + 2);
  ASSERT_NE(camera->GetComponent<engine::SmoothFollow>(), nullptr);
  EXPECT_EQ(camera->GetComponent<engine::SmoothFollow>()->target(), player->GetGameObject()->transform());
}

}  // namespace
