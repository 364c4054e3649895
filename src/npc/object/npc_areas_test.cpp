// The ground areas an NPC watches (its in-the-way rectangle and its fight radar), its trigger
// rows, the exclamation mark and the NPC previews.
#include <gtest/gtest.h>

#include <vector>

#include "config/tables/npc_config.h"
#include "core/loop/target_scene_object_mgr.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_tween.h"
#include "npc/object/npc_config_info.h"
#include "npc/object/npc_event_tool.h"
#include "npc/object/npc_exclamation_mark_widget.h"
#include "npc/object/npc_in_the_way.h"
#include "npc/object/npc_model_preview.h"
#include "npc/object/npc_object_test_support.h"
#include "npc/object/npc_scene_object.h"
#include "pet/dex/pet_dex_mgr.h"
#include "proto/pet_dex.pb.h"
#include "proto/player.pb.h"
#include "world/player/player_mgr.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_preview_mgr.h"

namespace {

using npc_test::Row;

class NpcAreasTest : public npc_test::NpcTest {
 protected:
  // The position is set before the node is handed out, so a component added afterwards starts at
  // the right place.
  engine::GameObject* Node(engine::Vector3 pos) {
    engine::GameObject* go = engine::GameObject::Create("npc_node");
    go->transform()->SetPosition(pos);
    return go;
  }
};

// In rect, x and y are the centre's offset from the NPC along world x and z before turning, and
// width and height are half-extents.
struct AreaCase {
  const char* what;
  engine::Rect rect;
  float rotationY;
  engine::Vector3 point;
  bool inside;
};

// A turn by 90 takes an offset (x, z) to (z, -x). The offset (4, 0) therefore becomes (0, -4), and
// the area around an NPC at (10, 20) is centred on (10, 16). The height 40 in one case shows that
// y plays no part, and a rectangle with a zero side does not even hold the NPC's own position.
TEST_F(NpcAreasTest, TheInTheWayRectangleTurnsAboutTheNpcAndNeverHoldsTheExcludedPoint) {
  // The NPC at (10, 0, 20); half-extents (1, 3): turned by 90 it covers 6 along x and 2 along z.
  const std::vector<AreaCase> cases{
      {"unturned, inside along z", {0, 0, 1, 3}, 0, {10.5f, 0, 22.5f}, true},
      {"unturned, beyond x", {0, 0, 1, 3}, 0, {11.5f, 0, 20}, false},
      {"turned, far along x", {0, 0, 1, 3}, 90, {12.5f, 0, 20}, true},
      {"turned, near along z but out", {0, 0, 1, 3}, 90, {10, 0, 21.5f}, false},
      {"turned, inside with height", {0, 0, 1, 3}, 90, {7.5f, 40, 19.5f}, true},
      {"offset centre", {4, -2, 1, 1}, 0, {14.5f, 0, 18.5f}, true},
      {"offset centre, at the NPC", {4, -2, 1, 1}, 0, {10, 0, 20}, false},
      {"offset turned about the NPC", {4, 0, 1, 1}, 90, {10, 0, 16}, true},
      {"zero width", {0, 0, 0, 3}, 0, {10, 0, 20}, false},
      {"zero height", {0, 0, 3, 0}, 0, {10, 0, 20}, false},
  };
  // Each case gets its own node and component, so no earlier rectangle can influence the result.
  for (const AreaCase& c : cases) {
    engine::GameObject* go = Node({10, 0, 20});
    auto* way = go->AddComponent<NpcInTheWay>();
    NpcInTheWayConfig row;
    row.CheckRect = c.rect;
    row.CheckRectRotationY = c.rotationY;
    way->FillDataWithCfg(&row);
    EXPECT_EQ(way->IsInCheckRect(c.point), c.inside) << c.what;
  }
  // The corners in their order, turned with the NPC's angle.
  engine::GameObject* go = Node({10, 0, 20});
  auto* way = go->AddComponent<NpcInTheWay>();
  NpcInTheWayConfig row;
  row.CheckRect = {0, 0, 1, 3};
  row.CheckRectRotationY = 90;
  way->FillDataWithCfg(&row);
  const auto corners = way->GetCheckRect();
  // Corner 0 starts as (-1, -3), turns to (-3, 1) and lands at (7, 21). Corner 2 is the opposite
  // one: (1, 3) turns to (3, -1) and lands at (13, 19).
  EXPECT_NEAR(corners[0].x, 7, 1e-4f);
  EXPECT_NEAR(corners[0].z, 21, 1e-4f);
  EXPECT_NEAR(corners[2].x, 13, 1e-4f);
  EXPECT_NEAR(corners[2].z, 19, 1e-4f);

  // Around the excluded point: the point itself, at any height, is never inside.
  engine::GameObject* there = Node({61.52f, 0, 112.16f});
  auto* guard = there->AddComponent<NpcInTheWay>();
  // Keeps the default rectangle, which has to reach the two neighbouring points below for them to
  // count as inside.
  NpcInTheWayConfig big;
  guard->FillDataWithCfg(&big);
  EXPECT_FALSE(guard->IsInCheckRect({61.52f, 0, 112.16f}));
  EXPECT_FALSE(guard->IsInCheckRect({61.52f, 9, 112.16f}));
  // The neighbours are 0.02 away along x and 0.04 along z, so any tolerance around the excluded
  // point must stay smaller than that.
  EXPECT_TRUE(guard->IsInCheckRect({61.5f, 0, 112.16f}));
  EXPECT_TRUE(guard->IsInCheckRect({61.52f, 0, 112.2f}));
}

// The rectangle counts as set when both its sides are non-zero; with one side at 0 the round radar
// decides.
struct RadarCase {
  const char* what;
  engine::Rect rect;
  float radar;
  engine::Vector3 player;
  bool inside;
};

// The NPC stands at the origin, so the player's coordinates are the offsets. The border case would
// be about 7.6 away if height counted, yet it is inside radius 3. The diagonal (2, 2) is about
// 2.83 away. For the rectangle centred at x = 10, a player at distance 1 is out and one at about
// 10.5 is in, whatever the radius says.
TEST_F(NpcAreasTest, TheRectangleRadarWinsOverTheRoundOneAndTheRoundOneIgnoresHeight) {
  const std::vector<RadarCase> cases{
      {"round, on its border with height", {0, 0, 0, 5}, 3, {3, 7, 0}, true},
      {"round, just beyond", {0, 0, 0, 5}, 3, {3.01f, 0, 0}, false},
      {"round, diagonal inside", {0, 0, 5, 0}, 3, {2, 0, 2}, true},
      {"no radar at all", {0, 0, 0, 0}, 0, {0, 0, 0}, false},
      {"rectangle wins: in the circle, out of the rectangle", {10, 0, 1, 1}, 3, {1, 0, 0}, false},
      {"rectangle wins: out of the circle, in the rectangle", {10, 0, 1, 1}, 3, {10.5f, 0, 0.5f}, true},
  };
  for (const RadarCase& c : cases) {
    engine::GameObject* go = Node({0, 0, 0});
    auto* info = go->AddComponent<NpcConfigInfo>();
    NpcConfig row;
    row.FightRadarRect = c.rect;
    row.FightRadar = c.radar;
    info->FillDataWithCfg(&row);
    EXPECT_EQ(info->IsInFightRadar(c.player), c.inside) << c.what;
  }
}

TEST_F(NpcAreasTest, TheTableDataStartsFromItsDefaultsAndTheMessageTexts) {
  engine::GameObject* go = Node({1, 2, 3});
  auto* info = go->AddComponent<NpcConfigInfo>();
  EXPECT_EQ(info->npcName, "NpcName");
  EXPECT_FLOAT_EQ(info->range, 0.8f);
  EXPECT_FLOAT_EQ(info->walkSpeed, 1.0f);
  EXPECT_FLOAT_EQ(info->walkRange, 4.0f);
  EXPECT_FLOAT_EQ(info->fightRadarRect.width, 5.0f);
  EXPECT_EQ(info->normalTalk, "Hello");
  EXPECT_EQ(info->fightTalk, "Fight me");
  EXPECT_EQ(info->defeatedTalk, "You win");
  // The start position comes from the node's transform without any table row.
  EXPECT_EQ(info->initPos, engine::Vector3(1, 2, 3));
  // A null row is accepted and leaves the defaults standing.
  info->FillDataWithCfg(nullptr);
  EXPECT_EQ(info->npcName, "NpcName");
}

// param2 and eventParam2 fill different columns of the row; the gym cases give them different
// values to tell which one is read.
struct TriggerCase {
  const char* what;
  eNpcEventTriggerType type;
  std::uint32_t param1;
  std::uint32_t param2;
  std::uint32_t eventParam2;
  bool met;
};

TEST_F(NpcAreasTest, TheTriggerRowsAreMetByTheirOwnConditions) {
  // Both managers start before the pushes, because the level and the dex count used below come
  // from those messages.
  PlayerMgr::Instance().Init();
  PetDexMgr::Instance().Init();
  pb::MsgPlayerChangeLvSync lv;
  lv.set_fromlv(1);
  lv.set_tolv(8);
  lv.set_frompower(0);
  lv.set_topower(0);
  Receive(MSG_PLAYER_CHANGE_LV_SYNC, lv);
  pb::MsgPetDexSync dex;
  for (std::uint32_t id = 1; id <= 10; ++id) {
    pb::MsgPetDexInfo* pet = dex.add_petdex();
    pet->set_petid(id);
    // Only the caught flag is set, so the count of 10 cannot come from the gender or shiny flags.
    pet->set_iscatched(true);
    pet->set_ismaled(false);
    pet->set_isfemaled(false);
    pet->set_isshiny(false);
  }
  Receive(MSG_PETDEX_SYNC, dex);
  // The rows below are chosen around these two values, so the test stops here if the pushes did
  // not take effect.
  ASSERT_EQ(PlayerMgr::Instance().GetLevel(), 8);
  ASSERT_EQ(PetDexMgr::Instance().GetCatchedPetDexCnt(), 10u);
  NpcEventHosts& hosts = NpcEventHosts::Instance();
  // The two quest hooks accept different ids, 3 and 4. Each id is also tried against the other
  // trigger type, which would expose a mix-up of the hooks.
  hosts.isQuestAcceped = [](std::uint32_t id) { return id == 3; };
  hosts.isMainQuestFinished = [](std::uint32_t id) { return id == 4; };
  // No record is distinct from a count of zero: gym 7 is not met even though its row asks for 0
  // wins.
  hosts.getGymFinishCnt = [](std::uint32_t id) -> std::optional<std::uint32_t> {
    if (id == 6) return 2u;
    return std::nullopt;
  };
  hosts.getPayRealCurrencyNumber = [] { return 30u; };
  using T = eNpcEventTriggerType;
  // Gym 6 has 2 wins. Its first row has 9 in param2 and 2 in eventParam2 and is met, so the
  // required count is eventParam2. Level 8 and charge 30 are met exactly at their limits, and bike
  // 0 stands for riding nothing.
  const std::vector<TriggerCase> cases{
      {"level reached", T::eNETT_PlayerLevel, 8, 0, 0, true},
      {"level not reached", T::eNETT_PlayerLevel, 9, 0, 0, false},
      {"quest accepted", T::eNETT_AcceptQuestId, 3, 0, 0, true},
      {"quest not accepted", T::eNETT_AcceptQuestId, 4, 0, 0, false},
      {"main quest finished", T::eNETT_FinishQuestId, 4, 0, 0, true},
      {"main quest not finished", T::eNETT_FinishQuestId, 3, 0, 0, false},
      {"dex: param at the caught count", T::eNETT_PetDex, 10, 0, 0, true},
      {"dex: param above the caught count", T::eNETT_PetDex, 11, 0, 0, true},
      {"dex: param below the caught count", T::eNETT_PetDex, 9, 0, 0, false},
      {"gym won often enough (event param 2)", T::eNETT_WinGym, 6, 9, 2, true},
      {"gym not won often enough", T::eNETT_WinGym, 6, 0, 3, false},
      {"gym without a record", T::eNETT_WinGym, 7, 0, 0, false},
      {"charged enough", T::eNETT_TotalCharge, 30, 0, 0, true},
      {"charged too little", T::eNETT_TotalCharge, 31, 0, 0, false},
      {"rides no bike 5", T::eNETT_RideBike, 5, 0, 0, false},
      {"rides nothing", T::eNETT_RideBike, 0, 0, 0, true},
      {"none", T::eNETT_None, 0, 0, 0, false},
      {"forced fight finished", T::eNETT_FoceFightFinish, 0, 0, 0, false},
      {"normal talk finished", T::eNETT_NpcNormalTalkFinished, 0, 0, 0, false},
      {"defeated talk finished", T::eNETT_NpcDefeatedTalkFinished, 0, 0, 0, false},
  };
  for (const TriggerCase& c : cases) {
    NpcEventTriggerConfig row;
    row.TriggerType = c.type;
    row.TriggerParam1 = c.param1;
    row.TriggerParam2 = c.param2;
    row.EventParam2 = c.eventParam2;
    EXPECT_EQ(NpcEventTool::IsNpcEventTriggered(&row), c.met) << c.what;
  }
  // A missing row counts as not met.
  EXPECT_FALSE(NpcEventTool::IsNpcEventTriggered(nullptr));
  PetDexMgr::Instance().Release();
  PlayerMgr::Instance().Release();
}

// Two conditions have to hold together: the row id is in the matching list of the last status, and
// the row is one of the NPC's own triggers.
TEST_F(NpcAreasTest, AGiftOrForcedTalkIsDoneOnlyForTheNpcsOwnRowInItsLastStatus) {
  auto row = Row(1001, "npc_mum");
  for (std::uint32_t id : {7u, 8u}) {
    auto trigger = std::make_shared<NpcEventTriggerConfig>();
    trigger->ID = id;
    // Triggers carry the table id 1001, while the status below carries the object id 101001.
    trigger->NpcId = 1001;
    row->NpcEventTriggerCfgList.push_back(trigger);
  }
  NpcSceneObject npc(101001, row, {0, 0, 0});
  EXPECT_FALSE(NpcEventTool::IsGotNpcItem(npc, 7));  // no status yet
  pb::MsgNpcStatusSync status;
  status.set_npcid(101001);
  status.set_isvisible(true);
  // Row 7 is the NPC's own and a gift, 9 is a gift but not its own, and 8 is its own but a talk.
  // Each check below therefore fails for one reason only.
  status.add_giveitemstate(7);
  status.add_giveitemstate(9);
  status.add_focetalkstate(8);
  npc.SetMsgStatusInfo(status);
  EXPECT_TRUE(NpcEventTool::IsGotNpcItem(npc, 7));
  // Row 8 is known to the NPC but listed under talks, so the two lists must not be mixed; row 7 is
  // the mirror case further down.
  EXPECT_FALSE(NpcEventTool::IsGotNpcItem(npc, 8));
  // Row 9 is in the list but is not this NPC's.
  EXPECT_FALSE(NpcEventTool::IsGotNpcItem(npc, 9));
  EXPECT_TRUE(NpcEventTool::IsForceTalked(npc, 8));
  EXPECT_FALSE(NpcEventTool::IsForceTalked(npc, 7));
  // The NPC is a local object made without the scene's manager, so the test releases it itself.
  npc.Release();
}

TEST_F(NpcAreasTest, TheMarkEndsOnceByItsTweenOrAfterTwoSeconds) {
  engine::GameObject* head = Node({0, 2, 0});
  NpcExclamationMarkWidget mark;
  int finished = 0;
  // Its tween finishes first.
  mark.Show(head, [&finished] { ++finished; });
  // The reference reads as null once the object is destroyed, which lets the test look at it after
  // the mark has ended.
  engine::ObjectRef<engine::GameObject> shown = mark.GetParentGO();
  ASSERT_NE(shown.Get(), nullptr);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_EQ(mark.GetFollowGO(), head);
  EXPECT_FALSE(mark.IsHandled());
  // Long enough for the tween and well short of two seconds, so this ending can only come from the
  // tween.
  clock.StepSeconds(0.8f);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(mark.IsHandled());
  // The object may be gone already or merely switched off at this point; both are accepted.
  EXPECT_TRUE(shown.Get() == nullptr || !shown->activeSelf());
  // Now 2.8 s after Show, past the two-second limit: the action must not run again, and the object
  // must be gone.
  clock.StepSeconds(2.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(shown.Get(), nullptr);
  // A tween that never finishes: the two seconds end it, once.
  mark.Show(head, [&finished] { ++finished; });
  shown = mark.GetParentGO();
  ASSERT_NE(shown.Get(), nullptr);
  // With the tween disabled nothing but the timer can end the mark. The argument true includes
  // inactive children in the search.
  if (auto* tween = shown->GetComponentInChildren<engine::UITweener>(true)) tween->SetEnabled(false);
  // The steps bracket the limit: 1.9 s is too early, 2.1 s in total is past it.
  clock.StepSeconds(1.9f);
  EXPECT_EQ(finished, 1);
  clock.StepSeconds(0.2f);
  EXPECT_EQ(finished, 2);
  clock.StepSeconds(3.0f);
  EXPECT_EQ(finished, 2);
}

TEST_F(NpcAreasTest, TwoMarksUpAtOnceKeepTheirOwnTimers) {
  // Two NPCs call out together (a guard and a trainer): each mark ends by its own two seconds and
  // runs its own action once; a new Show on one never stops the other's timer.
  engine::GameObject* headA = Node({0, 2, 0});
  engine::GameObject* headB = Node({5, 2, 0});
  NpcExclamationMarkWidget a;
  NpcExclamationMarkWidget b;
  int endedA = 0;
  int endedB = 0;
  a.Show(headA, [&endedA] { ++endedA; });
  ASSERT_NE(a.GetParentGO(), nullptr);
  if (auto* tween = a.GetParentGO()->GetComponentInChildren<engine::UITweener>(true)) tween->SetEnabled(false);
  // Puts B one second behind A, so that one step can end the first and not the second.
  clock.StepSeconds(1.0f);
  b.Show(headB, [&endedB] { ++endedB; });
  ASSERT_NE(b.GetParentGO(), nullptr);
  if (auto* tween = b.GetParentGO()->GetComponentInChildren<engine::UITweener>(true)) tween->SetEnabled(false);
  EXPECT_NE(a.GetParentGO(), b.GetParentGO());
  EXPECT_EQ(a.GetFollowGO(), headA);
  EXPECT_EQ(b.GetFollowGO(), headB);
  // A is now 2.1 s old and B 1.1 s.
  clock.StepSeconds(1.1f);
  EXPECT_EQ(endedA, 1);
  EXPECT_EQ(endedB, 0);
  EXPECT_FALSE(b.IsHandled());
  // B reaches 2.1 s and ends; A's count staying at 1 shows that its action is not repeated.
  clock.StepSeconds(1.0f);
  EXPECT_EQ(endedA, 1);
  EXPECT_EQ(endedB, 1);
  // A shows again while B is up: B still ends at its own time, A at its new one.
  b.Show(headB, [&endedB] { ++endedB; });
  if (auto* tween = b.GetParentGO()->GetComponentInChildren<engine::UITweener>(true)) tween->SetEnabled(false);
  clock.StepSeconds(0.5f);
  a.Show(headA, [&endedA] { ++endedA; });
  if (auto* tween = a.GetParentGO()->GetComponentInChildren<engine::UITweener>(true)) tween->SetEnabled(false);
  // B is 2.1 s old and ends for the second time, while A, shown 0.5 s later, is at 1.6 s and still
  // up.
  clock.StepSeconds(1.6f);
  EXPECT_EQ(endedB, 2);
  EXPECT_EQ(endedA, 1);
  // Brings A to 2.1 s, counted from its new Show.
  clock.StepSeconds(0.5f);
  EXPECT_EQ(endedA, 2);
  // One mark destroyed while the other is up leaves the other's timer running.
  {
    // Leaves scope while its own mark and B's are both up, so its destructor runs with two timers
    // pending.
    NpcExclamationMarkWidget c;
    c.Show(headA, [] {});
    b.Show(headB, [&endedB] { ++endedB; });
    if (auto* tween = b.GetParentGO()->GetComponentInChildren<engine::UITweener>(true)) tween->SetEnabled(false);
  }
  clock.StepSeconds(2.1f);
  EXPECT_EQ(endedB, 3);
}

// An offset of 0 counts as not set and gives -2.5; any other value in the cases is used as it is.
// A model name containing a path separator builds nothing.
TEST_F(NpcAreasTest, TheUpperPreviewSitsAtItsOffsetOrAtMinusTwoAndAHalf) {
  // Both kinds of preview look up NPC 1001, so the row has to be in the table before any of them
  // is created.
  NpcConfigMgr::Instance().config.Set(1001, Row(1001, "npc_mum"));
  // The root's own height of -100 does not enter the results, because the local position is
  // compared.
  engine::GameObject* root = Node({0, -100, 0});
  struct Case {
    std::string param5;
    float offset;
    float y;
    bool built;
  };
  const std::vector<Case> cases{{"", 0.0f, -2.5f, true}, {"", -1.25f, -1.25f, true}, {"npc_clerk", 0.5f, 0.5f, true},
                                {"../npc_mum", 0.0f, 0.0f, false}, {"human/npc_mum", 0.0f, 0.0f, false}};
  for (const Case& c : cases) {
    NpcUpperModelPreview preview(root);
    CreateModelPreviewInfo info(ePMT_NpcUpper, c.param5, c.offset);
    // This constructor takes the type, the text and the offset, so the NPC id is set separately.
    info.param1 = 1001;
    preview.CreateModelPreview(info);
    engine::GameObject* model = preview.GetModelGameObject();
    // Stops the test on a mismatch, so the checks below run only on a model that was expected.
    ASSERT_EQ(model != nullptr, c.built) << c.param5;
    if (model == nullptr) continue;
    EXPECT_FLOAT_EQ(model->transform()->localPosition().y, c.y) << c.param5 << " " << c.offset;
    EXPECT_NEAR(model->transform()->localEulerAngles().y, 180.0f, 0.01f);
    EXPECT_TRUE(model->activeSelf());
  }
  // The whole NPC turns to face the screen, from the row's model; a missing row gives nothing.
  NpcModelPreview whole(root);
  CreateModelPreviewInfo info(ePMT_Npc, 1001);
  whole.CreateModelPreview(info);
  ASSERT_NE(whole.GetModelGameObject(), nullptr);
  NpcModelPreview none(root);
  // No row was set for 4242, so the preview must stay without a model.
  CreateModelPreviewInfo missing(ePMT_Npc, 4242);
  none.CreateModelPreview(missing);
  EXPECT_EQ(none.GetModelGameObject(), nullptr);
}

}  // namespace
