// The end of a scene pet's fight: which results free the player and take the pet out of fight
// state, read from the battle room's wild pet.
#include "world/pets/scene_pet_fight_mgr.h"

#include <gtest/gtest.h>

#include "battle/fight_test_support.h"
#include "battle/manager/fight_mgr.h"
#include "core/services/login_events.h"
#include "proto/fight.pb.h"
#include "world/pets/scene_pet_mgr.h"
#include "world/pets/scene_pet_object.h"
#include "world/walk/walk_test_support.h"

namespace {

using namespace fight_test;

// Only the result varies between cases. The other fields are pinned, so stars, going offline and
// surrender cannot account for a different outcome.
pb::FightFinished Finished(std::uint32_t result) {
  pb::FightFinished f;
  f.set_fightresult(result);
  f.set_starnumber(0);
  f.set_isoffline(false);
  f.set_issurrender(false);
  return f;
}

class ScenePetFightTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    // Swallows the fight command that Engaged causes, so nothing reaches the network manager.
    ScenePetMgr::Instance().sender = [](MsgTypes, const google::protobuf::Message&) {};
    ScenePetFightMgr::Instance().Init();
  }
  void TearDown() override {
    ScenePetFightMgr::Instance().Release();
    FightTest::TearDown();
  }
  // A scene pet of the species in fight state, engaged.
  std::unique_ptr<ScenePetObject> Engaged(float species) {
    pb::MsgScenePetObject r;
    r.set_id(41);
    r.set_scenepetid(0);
    r.set_petcfgid(species);
    r.set_x(0);
    r.set_y(0);
    r.set_z(0);
    r.set_rotationy(0);
    r.set_scale(1);
    // The pet is built directly, not through the scene object manager, so the returned pointer is
    // its only owner. The fight manager keeps just a raw pointer to it, and the caller must hold
    // the pet for as long as it is engaged.
    auto pet = std::make_unique<ScenePetObject>(41, eGOT_ScenePet, r);
    pb::MsgScenePetFightStateRes state;
    state.set_objid(41);
    state.set_isfightstate(true);
    ReceiveRecord(MSG_SCENEPET_FIGHTSTATE_RES, state);
    ScenePetFightMgr::Instance().FightWithScenePet(pet.get(), 0, 0);
    return pet;
  }
};

// Each case engages pet 41 and then ends a fight in the given room. With wild species 14 and a
// scene pet of species 11, even a win leaves the engagement and the fight state alone.
TEST_F(ScenePetFightTest, AWinOrACatchOfTheSamePetEndsItsFightStateAndAnyOtherEndFreesThePlayerOnly) {
  const struct {
    const char* name;
    std::uint32_t roomType;
    float species;  // of the scene pet; the room's wild pet is species 14
    std::uint32_t result;
    bool engaged;
    bool inFightState;
  } cases[] = {
      {"won", 1, 14, 1, false, false},
      {"caught", 1, 14, 5, false, false},
      {"lost", 1, 14, 2, false, true},
      {"won against another species", 1, 11, 1, true, true},
      {"another kind of room", 2, 14, 1, true, true},
  };
  ScenePetFightMgr& fights = ScenePetFightMgr::Instance();
  for (const auto& c : cases) {
    pb::FightBegin begin = Wild(7, 1, 14);
    begin.set_roomtype(c.roomType);
    FightRoom& room = Room(begin);
    room.Init();
    const auto pet = Engaged(c.species);
    ASSERT_EQ(fights.GetScenePetObject(), pet.get()) << c.name;
    FightMgr::Instance().OnFinishedAction.Invoke(&room, Finished(c.result));
    EXPECT_EQ(fights.GetScenePetObject() != nullptr, c.engaged) << c.name;
    EXPECT_EQ(fights.IsInFightState(41), c.inFightState) << c.name;
    EXPECT_EQ(fights.IsCanWalk(), !c.engaged) << c.name;
    // Two of the cases end still engaged. The disconnect drops the engagement and the fight state
    // while the pet is still alive, so the next case starts from nothing.
    LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
    FightMgr::Instance().ReleaseFightRoom();
  }
}

}  // namespace
