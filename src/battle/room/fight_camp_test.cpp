/*
 * Builds rooms from small hand-made begin messages and checks what a camp answers about its
 * players, pets, battle positions and round statuses. Most pet lookups run from the battle
 * position to the owning player and from the mapped bag position to the pet. Player lists, pet
 * lists and position maps are filled when the room is made, while pet objects and the status
 * module need the room's Init as well.
 */
#include "battle/room/fight_camp.h"

#include <gtest/gtest.h>

#include "battle/fight_test_support.h"
#include "battle/object/fight_object_room_module.h"

namespace {

using namespace fight_test;

class FightCampTest : public FightTest {};

TEST_F(FightCampTest, PositionsBelongToPlayerOneWithOnePlayerAndToPlayerPWithSeveral) {
  // One player with two pets on the field.
  FightRoom& solo = Room(Begin(1, Camp({{1, 7}}, {{1, 2}, {2, 1}}), Camp({{1, 8}}, {{1, 1}}),
                               {Pet(7, 1, 101), Pet(7, 2, 102), Pet(8, 1, 201)}, 2, 1));
  solo.Init();
  FightCamp* a = solo.GetCampByType(eFightCampType::eFCT_ACamp);
  EXPECT_EQ(a->GetPlayerIdByFightPos(1), 7u);
  EXPECT_EQ(a->GetPlayerIdByFightPos(2), 7u);
  // Position 2 maps to bag position 1, where player 7 keeps pet 101; position 1 maps to bag
  // position 2 and so to pet 102.
  EXPECT_EQ(a->GetPetInfoByFightPos(2)->GetPetID(), 101u);
  // Only position 1 has an object after Init; the show makes the others.
  EXPECT_EQ(a->GetPetObjectByFightPos(2), nullptr);
  solo.GetRoomModule<FightObjectRoomModule>()->CreatePetObject(solo.GetPetByPetId(101));
  EXPECT_EQ(a->GetPetObjectByFightPos(2)->GetID(), 101u);
  EXPECT_EQ(a->GetPetObjectByFightPos(1)->GetID(), 102u);
  EXPECT_EQ(a->GetPetAllObject().size(), 2u);
  EXPECT_EQ(a->GetPetObjectByFightPos(3), nullptr);  // unmapped

  // Two players a side: position p is player p's, and an index nobody has owns nothing.
  FightRoom& pair = Room(Begin(3, Camp({{1, 7}, {2, 17}}, {{1, 1}, {2, 1}, {3, 1}}), Camp({{1, 8}, {2, 18}}, {{1, 1}, {2, 1}}),
                               {Pet(7, 1, 101), Pet(17, 1, 171), Pet(8, 1, 201), Pet(18, 1, 181)}, 1, 2));
  pair.Init();
  FightCamp* pa = pair.GetCampByType(eFightCampType::eFCT_ACamp);
  EXPECT_EQ(pa->GetPlayerIdByFightPos(2), 17u);
  EXPECT_EQ(pa->GetPetInfoByFightPos(2)->GetPetID(), 171u);
  EXPECT_EQ(pa->GetPetInfoByBagPos(2, 1)->GetPetID(), 171u);
  // Position 3 is in the position map, but no player has index 3, so the owner is 0 and the
  // lookups that start from the owner give null.
  EXPECT_EQ(pa->GetPlayerIdByFightPos(3), 0u);
  EXPECT_EQ(pa->GetPetInfoByFightPos(3), nullptr);
  EXPECT_EQ(pa->GetPetIdListByPlayerFightPos(3), nullptr);
  // Both players' position-1 objects exist; the camp's own one at a bag position is found.
  EXPECT_EQ(pair.GetRoomModule<FightObjectRoomModule>()->GetAllPetObject().Count(), 4u);
  // All four players keep their pet at bag position 1, so the owner decides: position 1 leads to
  // player 7 in camp A and to player 8 in camp B.
  EXPECT_EQ(pa->GetPetObjectByFightPos(1)->GetID(), 101u);
  EXPECT_EQ(pair.GetCampByType(eFightCampType::eFCT_BCamp)->GetPetObjectByFightPos(1)->GetID(), 201u);
}

TEST_F(FightCampTest, PetListsFollowTheAliveAndTheFilingOrder) {
  FightRoom& room = Room(Begin(1, Camp({{1, 7}}, {{1, 1}}), Camp({{1, 8}, {2, 9}}, {{1, 1}}),
                               {Pet(8, 1, 201, 11, 0), Pet(7, 1, 101)}, 1, 1));
  FightCamp* b = room.GetCampByType(eFightCampType::eFCT_BCamp);
  EXPECT_TRUE(b->IsAllPetDeath());  // player 9 has no pets, player 8's one has fainted
  EXPECT_FALSE(room.GetCampByType(eFightCampType::eFCT_ACamp)->IsAllPetDeath());
  EXPECT_TRUE(b->GetPetInfoListByPlayerId(7).empty());
  // Pet 201 was filed when the room was made, so filing it again leaves one entry. Player 77 is
  // not in the camp, and no list is made for that id.
  b->AddPetId(8, 201);
  b->AddPetId(77, 1);
  EXPECT_EQ(*b->GetPetIdListByPlayerId(8), std::vector<std::uint64_t>{201});
  EXPECT_EQ(b->GetPetIdListByPlayerId(77), nullptr);
  EXPECT_EQ(b->GetOppositeCamp(), room.GetCampByType(eFightCampType::eFCT_ACamp));
}

TEST_F(FightCampTest, PositionMapsChangeOnlyOnKnownPositions) {
  FightRoom& room = Room(Wild(7, 3));
  FightCamp* a = room.GetPlayerCamp();
  a->SetFightPosMap(1, 3);
  // Position 2 is not in this camp's map, so the call changes nothing.
  a->SetFightPosMap(2, 2);
  EXPECT_EQ(a->GetBagPosByFightPos(1), 3u);
  EXPECT_EQ(a->GetBagPosByFightPos(2), std::nullopt);
  EXPECT_EQ(a->GetPetInfoByFightPos(1)->GetPetID(), 103u);
}

TEST_F(FightCampTest, UnevenPlayerListsAreReadToTheShorterAndARepeatedIndexKeepsTheLater) {
  pb::FightMsgCampInfo uneven = Camp({{1, 7}, {2, 17}}, {{1, 1}});
  uneven.mutable_playerpos()->add_id(27);  // an id with no index
  const pb::FightMsgCampInfo repeated = Camp({{1, 8}, {1, 18}}, {{1, 1}});
  // Camp A has three ids but two indexes, so two pairs are read and player 27 is left out. In camp
  // B index 1 goes to 8 and then to 18, and the later one owns position 1.
  FightRoom& room = Room(Begin(3, uneven, repeated, {}, 1, 2));
  FightCamp* a = room.GetCampByType(eFightCampType::eFCT_ACamp);
  EXPECT_TRUE(a->IsContainPlayerId(17));
  EXPECT_FALSE(a->IsContainPlayerId(27));
  EXPECT_EQ(room.GetCampByType(eFightCampType::eFCT_BCamp)->GetPlayerIdByFightPos(1), 18u);
}

TEST_F(FightCampTest, ARoundStoresEachCampStatusOnceAndReplacesTheLastRound) {
  FightRoom& room = Room(Wild(7));
  // The status module is made by Init, and RoundInfoUpdate writes into it.
  room.Init();
  FightCamp* a = room.GetPlayerCamp();
  pb::FightRoundCampInfo round;
  round.set_camptype(1);
  for (std::uint32_t s : {104u, 1u, 104u}) round.add_campstatus(s);
  a->RoundInfoUpdate(round);
  using S = eFightCampStatusType;
  // The input 104, 1, 104 gives two entries in order of first arrival.
  EXPECT_EQ(a->GetCampModule<FightCampStatusModule>()->GetCampStatusList(), (std::vector<S>{S::eFCST_LightScreen, S::eFCST_QuickGuard}));
  round.clear_campstatus();
  round.add_campstatus(108);
  a->RoundInfoUpdate(round);
  EXPECT_EQ(a->GetCampModule<FightCampStatusModule>()->GetCampStatusList(), (std::vector<S>{S::eFCST_StealthRock}));
}

}  // namespace
