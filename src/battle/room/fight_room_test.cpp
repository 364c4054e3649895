/*
 * Builds rooms from small begin messages and checks what construction, Init, the state messages
 * and the release leave behind. The local player is 7, and kWild owns the opposing pets in most
 * cases. Tests that need modules or pet objects call Init themselves, since neither exists before
 * it. Select supplies the shared round message, and some tests then edit its pet entries by index,
 * so entry 0 must stay pet 900 and entry 1 pet 102.
 */
#include "battle/room/fight_room.h"

#include <gtest/gtest.h>

#include "battle/fight_test_support.h"
#include "battle/object/fight_object_room_module.h"
#include "battle/res/fight_reource_mono_room_module.h"
#include "battle/room/fight_room_report.h"
#include "battle/room/fight_room_status.h"
#include "battle/room/fight_weather_room_module.h"
#include "battle/room/fight_battl_scene_info_room_module.h"
#include "engine/core/game_object.h"
#include "net/manager/server_time_mgr.h"

namespace {

using namespace fight_test;

class FightRoomTest : public FightTest {};

TEST_F(FightRoomTest, TheLocalPlayerIsFoundInTheCampsAndALaterMatchWins) {
  struct Case {
    const char* name;
    std::vector<Player> a;
    std::vector<Player> b;
    eFightCampType camp;
    std::uint32_t pos;
  };
  // A player pair is position, then id: {2, 7} puts player 7 on position 2. With 7 in both camps,
  // camp B's position 2 wins; with 7 in neither, the room keeps its defaults, camp A and position
  // 1.
  const std::vector<Case> cases = {
      {"in A", {{2, 7}}, {{1, 8}}, eFightCampType::eFCT_ACamp, 2},
      {"in B", {{1, 8}}, {{3, 7}}, eFightCampType::eFCT_BCamp, 3},
      {"in both", {{1, 7}}, {{2, 7}}, eFightCampType::eFCT_BCamp, 2},
      {"in neither", {{2, 8}}, {{3, 9}}, eFightCampType::eFCT_ACamp, 1},
  };
  for (const Case& c : cases) {
    // The room is made directly with id 7, so the result does not depend on the player manager.
    FightRoom room(Begin(1, Camp(c.a, {{1, 1}}), Camp(c.b, {{1, 1}}), {}), 7);
    EXPECT_EQ(room.GetPlayerCampType(), c.camp) << c.name;
    EXPECT_EQ(room.GetPlayerFightIndex(), c.pos) << c.name;
  }
  // Standing in neither camp leaves the player no pets rather than someone else's.
  FightRoom stranger(Begin(1, Camp({{1, 8}}, {{1, 1}}), Camp({{1, 9}}, {{1, 1}}), {Pet(8, 1, 101)}), 7);
  // The stranger falls back to camp A, where player 8's pet 101 stands, so the list has to go by
  // player id and not by camp alone.
  EXPECT_TRUE(stranger.GetPlayerPetList().empty());
}

TEST_F(FightRoomTest, APetIdUnderAnotherKeyIsIgnoredAndASecondPetUnderTheSameKeyReplacesTheFirst) {
  const pb::FightBegin begin = Begin(1, Camp({{1, 7}}, {{1, 1}}), Camp({{1, kWild}}, {{1, 1}}),
                                     {Pet(7, 1, 101), Pet(7, 2, 101), Pet(7, 3, 103, 11, 20), Pet(7, 3, 104, 14, 5),
                                      Pet(kWild, 1, 900, 14)});
  FightRoom& room = Room(begin);
  // Pet 101 comes under bag 1 and again under bag 2. The first key keeps it, and bag 2 stays
  // empty.
  EXPECT_EQ(room.GetPetByPetkey({7, 2}), nullptr);
  EXPECT_EQ(room.GetPetByPetId(101)->GetBagIndex(), 1u);

  PetInfo* third = room.GetPetByPetkey({7, 3});
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->GetPetID(), 104u);
  // Both ids lead to the key's one pet; the camp keeps the id it filed first.
  EXPECT_EQ(room.GetPetByPetId(103), third);
  EXPECT_EQ(room.GetPetByPetId(104), third);
  EXPECT_EQ(*room.GetPlayerCamp()->GetPetIdListByPlayerId(7), (std::vector<std::uint64_t>{101, 103}));
  // Of player 7's four entries two pets remain, in bags 1 and 3; the wild pet makes three in the
  // whole room.
  EXPECT_EQ(room.GetPlayerPetList().size(), 2u);
  EXPECT_EQ(room.GetAllPetList().size(), 3u);
  EXPECT_EQ(room.GetPetByPetId(5555), nullptr);
}

TEST_F(FightRoomTest, APetWhoseOwnerStandsInNeitherCampStaysOutOfTheCamps) {
  FightRoom& room = Room(Begin(1, Camp({{1, 7}}, {{1, 1}}), Camp({{1, kWild}}, {{1, 1}}),
                               {Pet(7, 1, 101), Pet(55, 1, 555), Pet(kWild, 1, 900, 14)}));
  PetInfo* stray = room.GetPetByPetId(555);
  ASSERT_NE(stray, nullptr);
  EXPECT_EQ(stray->GetCamp(), nullptr);
  EXPECT_EQ(room.GetCampTypeByPlayerId(55), eFightCampType::eFCT_Unknown);
  // Three pets came in but two are listed, because the list of all pets leaves out one without a
  // camp, although its id still finds it.
  EXPECT_EQ(room.GetAllPetList().size(), 2u);
}

// Each battle's anchors are its own: one battle moving its anchors leaves the next battle's
// where the template puts them.
TEST_F(FightRoomTest, EveryBattleGetsItsOwnSceneAnchors) {
  FightRoom& first = Room(Wild(7));
  engine::Transform* pos = first.GetRoomParentGO()->transform()->Find("BattleSceneEffectPos/CampB/Pos2");
  ASSERT_NE(pos, nullptr);
  EXPECT_EQ(pos->localPosition(), engine::Vector3(0, 0, 2));
  pos->SetLocalPosition({9, 9, 9});
  first.Release();
  FightRoom& second = Room(Wild(7));
  engine::Transform* again = second.GetRoomParentGO()->transform()->Find("BattleSceneEffectPos/CampB/Pos2");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->localPosition(), engine::Vector3(0, 0, 2));
  EXPECT_NE(second.GetRoomParentGO()->transform()->Find("BattleSceneProjectors/ShadowA"), nullptr);
}

TEST_F(FightRoomTest, InitMakesTheModulesThenThePositionOneObjectsOfBothCamps) {
  FightRoom& room = Room(Wild(7));
  // Before Init there are no modules and no room status, yet the parent object with its effect
  // positions and projectors is already there.
  EXPECT_EQ(room.GetRoomModule<FightObjectRoomModule>(), nullptr);
  EXPECT_EQ(room.GetRoomStatus(), nullptr);
  ASSERT_NE(engine::GameObject::FindRoot("ROOM_PARENT_GO"), nullptr);
  EXPECT_NE(room.GetRoomParentGO()->transform()->Find("BattleSceneEffectPos"), nullptr);
  // The nine scene points the scene-wide effect positions name.
  for (const char* side : {"Self", "Enemy", "Center"}) {
    for (const char* at : {"Top", "Middle", "Bottom"}) {
      EXPECT_NE(room.GetRoomParentGO()->transform()->Find(std::string("BattleSceneEffectPos/") + side + "/" + at), nullptr) << side << at;
    }
  }
  EXPECT_NE(room.GetRoomParentGO()->transform()->Find("BattleSceneProjectors"), nullptr);

  room.Init();
  EXPECT_TRUE(room.IsInited());
  auto* objects = room.GetRoomModule<FightObjectRoomModule>();
  ASSERT_NE(objects, nullptr);
  ASSERT_NE(room.GetRoomStatus(), nullptr);
  std::vector<std::uint64_t> ids;
  for (const auto& [id, pet] : objects->GetAllPetObject()) ids.push_back(id);
  // Only the pets on position 1 get objects. The bench pet 102 is known to the room but has none.
  EXPECT_EQ(ids, (std::vector<std::uint64_t>{101, 900}));
  EXPECT_EQ(room.GetPlayerCampPetObject(1)->GetID(), 101u);
  EXPECT_EQ(room.GetOppositeCampPetObject(1)->GetID(), 900u);
  EXPECT_EQ(objects->GetTrainerObject(1), nullptr);
  // Init leaves the pet's model inactive; having an object does not yet mean being visible.
  EXPECT_FALSE(room.GetPlayerCampPetObject(1)->GetGameObject()->activeSelf());
}

TEST_F(FightRoomTest, AHuntGetsTheTrainerAndAnUnknownPositionOnePetGetsNoObject) {
  // Camp B's position 1 names bag 4, which no pet of the wild owner has.
  FightRoom& room = Room(Begin(4, Camp({{1, 7}}, {{1, 1}}), Camp({{1, kWild}}, {{1, 4}}), {Pet(7, 1, 101), Pet(kWild, 1, 900, 14)}));
  room.Init();
  auto* objects = room.GetRoomModule<FightObjectRoomModule>();
  EXPECT_NE(objects->GetTrainerObject(1), nullptr);
  // The wild pet sits in bag 1 while the position asks for bag 4, so 101 is the only pet with an
  // object, and Init goes on without the other.
  EXPECT_EQ(objects->GetAllPetObject().Count(), 1u);
  EXPECT_EQ(room.GetOppositeCampPetObject(1), nullptr);
}

// Fills in the round part whatever the state is, so a test can also send a round that must be
// ignored. The tests expect weather 2 to read as sun, room status 4 as the grassy terrain, and
// status 104 of camp type 2 as the enemy camp's light screen.
pb::FightSwitchStateSync Select(std::uint32_t state, std::uint32_t leftSeconds) {
  pb::FightSwitchStateSync sync;
  sync.set_roomstate(state);
  sync.set_leftseconds(leftSeconds);
  auto* round = sync.mutable_roundinfo();
  round->set_weather(2);
  round->set_roundnumber(4);
  round->set_bossdamage(77);
  round->add_roomstatus(4);
  auto* camp = round->add_campinfo();
  camp->set_camptype(2);
  camp->add_campstatus(104);
  auto* pet = round->add_petinfo();
  pet->set_petid(900);
  pet->set_hp(3);
  pet->set_petstatus(2);
  pet->set_ispassselectcommand(true);
  auto* unseen = round->add_petinfo();  // no object stands for the bench pet: skipped
  unseen->set_petid(102);
  unseen->set_hp(1);
  unseen->set_petstatus(0);
  unseen->set_ispassselectcommand(false);
  return sync;
}

TEST_F(FightRoomTest, OnlyTheCommandChoiceReadsTheRoundAndTheCountdown) {
  std::int64_t now = 1'700'000'000'000;
  // The source reads the local variable by reference, so the test moves server time by changing
  // it. It counts milliseconds: 12'000 is 12 seconds.
  ServerTimeMgr::Instance().SetClockSource([&] { return LocalClockReading{now, 0}; });
  FightRoom& room = Room(Wild(7));
  room.Init();

  // State 1 changes only the room state. The message carries round 4, 30 seconds and 3 hit points,
  // yet the room still shows round 1, no countdown and 20 hit points.
  room.SwitchRoomState(Select(1, 30));
  EXPECT_EQ(room.GetRoomState(), eFightRoomState::eFRS_UseCommand);
  EXPECT_EQ(room.GetRoundNumber(), 1u);
  EXPECT_EQ(room.GetWaitingSeconds(), 0u);
  EXPECT_EQ(room.GetPetByPetId(900)->GetHP(), 20u);

  room.SwitchRoomState(Select(0, 30));
  EXPECT_EQ(room.GetRoomState(), eFightRoomState::eFRS_SelectCommand);
  EXPECT_EQ(room.GetRoundNumber(), 4u);
  EXPECT_EQ(room.GetConsortiaBossDamage(), 77u);
  EXPECT_EQ(room.GetPetByPetId(900)->GetHP(), 3u);
  // The message gives this pet 1 hit point, but a pet without an object is skipped, so it keeps
  // its 20.
  EXPECT_EQ(room.GetPetByPetId(102)->GetHP(), 20u);
  EXPECT_TRUE(room.GetOppositeCampPetObject(1)->IsPassSelectCommand());
  EXPECT_TRUE(room.GetEnemyCamp()->GetCampModule<FightCampStatusModule>()->IsConatain(eFightCampStatusType::eFCST_LightScreen));
  EXPECT_TRUE(room.GetRoomStatus()->IsConatain(eFightRoomStatusType::eFCST_GrassyTerrain));

  now += 12'000;
  // 30 seconds less the 12 that passed.
  EXPECT_EQ(room.GetWaitingSeconds(), 18u);
  now += 18'000;
  EXPECT_EQ(room.GetWaitingSeconds(), 0u);
  // The clock now stands 10 seconds after the start, where a countdown still running would give
  // 20.
  now -= 20'000;  // a clock set back does not revive a countdown that ran out
  EXPECT_EQ(room.GetWaitingSeconds(), 0u);
  // The source refers to a local of this test, so it must be taken out before the test returns.
  ServerTimeMgr::Instance().SetClockSource(nullptr);
}

// Rounds find their pet objects by the last round's order; objects made or removed in between, and
// a new order, must still reach the right objects.
TEST_F(FightRoomTest, ARoundReachesObjectsMadeOrRemovedSinceTheLastRound) {
  FightRoom& room = Room(Wild(7));
  room.Init();
  auto* objects = room.GetRoomModule<FightObjectRoomModule>();
  // Hit points are set before the swap, so hp900 goes to pet 900 and hp102 to pet 102 in either
  // order. Each round uses fresh values, so a stale or crossed write shows up.
  const auto round = [&](std::uint32_t hp900, std::uint32_t hp102, bool swap) {
    pb::FightSwitchStateSync sync = Select(0, 30);
    auto* pets = sync.mutable_roundinfo()->mutable_petinfo();
    pets->Mutable(0)->set_hp(hp900);
    pets->Mutable(1)->set_hp(hp102);
    if (swap) pets->SwapElements(0, 1);
    room.SwitchRoomState(sync);
  };
  round(3, 1, false);
  EXPECT_EQ(room.GetPetByPetId(900)->GetHP(), 3u);
  EXPECT_EQ(room.GetPetByPetId(102)->GetHP(), 20u);  // no object yet

  // The next round has the same entries in the same order, but pet 102 now has an object. A
  // remembered "no object" for its entry must not be reused.
  ASSERT_NE(objects->CreatePetObject(room.GetPetByPetId(102)), nullptr);
  round(4, 2, false);
  EXPECT_EQ(room.GetPetByPetId(900)->GetHP(), 4u);
  EXPECT_EQ(room.GetPetByPetId(102)->GetHP(), 2u);

  // Entry 0 now names pet 102 where the last round had 900. Matching by entry alone would give
  // each pet the other's hit points.
  round(6, 5, true);
  EXPECT_EQ(room.GetPetByPetId(900)->GetHP(), 6u);
  EXPECT_EQ(room.GetPetByPetId(102)->GetHP(), 5u);

  // The room may still remember a pointer to this object. The next round must drop it: 900 stays
  // at 6 and does not take the 9, while 102 takes its 8.
  objects->RemovePetObject(900);
  round(9, 8, true);
  EXPECT_EQ(room.GetPetByPetId(900)->GetHP(), 6u);
  EXPECT_EQ(room.GetPetByPetId(102)->GetHP(), 8u);
}

TEST_F(FightRoomTest, RoundCounterCountsFromInitAndTellsTheManager) {
  FightRoom& room = Room(Wild(7));
  std::vector<std::uint32_t> told;
  FightMgr::Instance().OnBigRoundTurned.Add([&](std::uint32_t n) { told.push_back(n); });
  // A count before Init reaches 1 and is reported, then Init starts over, so the next two calls
  // report 1 and 2 and the room ends at 2.
  room.RoundCounter();
  room.Init();
  room.RoundCounter();
  room.RoundCounter();
  EXPECT_EQ(room.GetBigRound(), 2u);
  EXPECT_EQ(told, (std::vector<std::uint32_t>{1, 1, 2}));
}

TEST_F(FightRoomTest, EachLeadStandsOnItsCampSpotFacingTheCentre) {
  FightRoom& room = Room(Wild(7));
  room.Init();
  const auto* info = room.GetRoomModule<FightBattlSceneInfoRoomModule>();
  ASSERT_NE(info, nullptr);
  // A name with no anchor behind it gives null, so callers have to check before using the result.
  EXPECT_EQ(info->GetSceneEfxGO("CampB/Pos4"), nullptr);
  const engine::Vector3 spotA = info->GetSceneEfxGO("CampA/Pos1")->transform()->position();
  const engine::Vector3 spotB = info->GetSceneEfxGO("CampB/Pos1")->transform()->position();
  // The facing checks below multiply by the x distance between the spots, so it must not be zero.
  // A positive product means looking from A towards B, whichever camp has the larger x.
  ASSERT_NE(spotA.x, spotB.x);
  const engine::Transform* lead = room.GetPlayerCampPetObject(1)->GetGameObject()->transform();
  const engine::Transform* wild = room.GetOppositeCampPetObject(1)->GetGameObject()->transform();
  EXPECT_FLOAT_EQ(lead->position().x, spotA.x);
  EXPECT_FLOAT_EQ(wild->position().x, spotB.x);
  // Both look along the line between the camps, towards each other.
  EXPECT_GT(lead->forward().x * (spotB.x - spotA.x), 0.0f);
  EXPECT_LT(wild->forward().x * (spotB.x - spotA.x), 0.0f);
}

TEST_F(FightRoomTest, TheWeatherFollowsTheCommandChoiceAndAClearSkyPutsItsEffectAway) {
  FightRoom& room = Room(Wild(7));
  room.Init();
  auto* weather = room.GetRoomModule<FightWeatherRoomModule>();
  ASSERT_NE(weather, nullptr);
  room.SwitchRoomState(Select(0, 30));
  EXPECT_EQ(weather->GetWeatherType(), eWeatherType::eWT_Sun);
  engine::GameObject* fx = engine::GameObject::Create("SunFx");
  // The test hands over an effect itself, as setting a weather type does not create one here.
  weather->SetWeatherFXGO(fx);
  weather->SetWeatherType(eWeatherType::eWT_Rainy);  // another weather keeps the effect until the staging swaps it
  EXPECT_EQ(weather->GetWeatherFXGO(), fx);
  // Clear is the value that drops the effect. The object is only deactivated, so fx can still be
  // read below.
  weather->SetWeatherType(eWeatherType::eWT_Clear);
  EXPECT_EQ(weather->GetWeatherFXGO(), nullptr);
  EXPECT_FALSE(fx->activeSelf());
  weather->SetWeatherType(eWeatherType::eWT_Clear);  // nothing left to put away
  EXPECT_EQ(weather->GetWeatherType(), eWeatherType::eWT_Clear);
}

TEST_F(FightRoomTest, ReleaseTakesTheResourceObjectThePetModelsAndTheParentAway) {
  FightRoom& room = Room(Wild(7));
  room.Init();
  // Held as an ObjectRef and not as a raw pointer, so that after the release it can be asked
  // whether the model still exists.
  engine::ObjectRef<engine::GameObject> model = room.GetPlayerCampPetObject(1)->GetGameObject();
  ASSERT_TRUE(model);
  ASSERT_NE(engine::GameObject::FindRoot("FightingResrouceMono"), nullptr);
  // The manager owns the room, so the room reference must not be used after this call.
  FightMgr::Instance().ReleaseFightRoom();
  clock.Step();
  EXPECT_EQ(FightMgr::Instance().GetFightRoom(), nullptr);
  EXPECT_EQ(engine::GameObject::FindRoot("FightingResrouceMono"), nullptr);
  EXPECT_EQ(engine::GameObject::FindRoot("ROOM_PARENT_GO"), nullptr);
  EXPECT_FALSE(model);
}

}  // namespace

namespace {

using namespace fight_test;

TEST_F(FightRoomTest, TheFightReportShowsTheRoomAndEachCampPosition) {
  EXPECT_EQ(DescribeFightRoom(nullptr), std::vector<std::string>{"no battle"});
  // Position 2 of camp A names bag 3, for which player 7 has no pet. That gives the "no pet" line
  // while position 1 prints in full.
  FightRoom& room = Room(Begin(1, Camp({{1, 7}}, {{1, 1}, {2, 3}}), Camp({{1, kWild}}, {{1, 1}}), {Pet(7, 1, 101), Pet(kWild, 1, 900, 14, 4)}, 2));
  room.Init();
  // Zero seconds make the printed countdown 0 without a fixed clock.
  pb::FightSwitchStateSync sync = Select(0, 0);
  // Status type 10 with value -1 is expected in the report as ePFST_ChangeAttackLv=-1. It is
  // printed only because pet 900 has an object to hold it.
  sync.mutable_roundinfo()->mutable_petinfo(0)->add_statusinfos()->set_statustype(10);
  sync.mutable_roundinfo()->mutable_petinfo(0)->mutable_statusinfos(0)->set_statusvalue(-1);
  sync.mutable_roundinfo()->mutable_petinfo(0)->mutable_statusinfos(0)->set_roundnumber(1);
  sync.mutable_roundinfo()->set_weather(3);
  room.SwitchRoomState(sync);
  // The text mixes both messages: pet 900's 3 hit points and status 2 come from the round, while
  // pet 101, which the round does not name, keeps 20/20 and status 0.
  EXPECT_EQ(DescribeFightRoom(&room),
            (std::vector<std::string>{
                "fight eFRT_FieldPet eFRS_SelectCommand round 4 countdown 0 me eFCT_ACamp pos 1 weather eWT_Rainy",
                "camp eFCT_ACamp players 1:7",
                "  pos 1 Chirrwing lv 5 hp 20/20 pp 1:10/10 2:10/10 status 0 object yes",
                "  pos 2 no pet",
                "camp eFCT_BCamp players 1:9223372036854775807",
                "  pos 1 Glowgrub lv 5 hp 3/20 pp 1:10/10 2:10/10 status 2 ePFST_ChangeAttackLv=-1 object yes",
            }));
}

}  // namespace
