/*
 * Builds battle begin messages in memory and turns them into rooms for tests. Camp and Pet make
 * the parts, Begin joins them into one message, and Wild presets the common case of one role
 * against one wild pet. FightTest fills the pet and message tables before each test and releases
 * the manager's room afterwards. Its Room method hands a room straight to FightMgr through
 * SetFightRoom, so none of the checks in OnFightBegin run.
 */
#pragma once
// Battle tests: the content folder read as bundles, a few species, the name labels and begin
// messages of the referee's shape (camp records of parallel player lists and position maps).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/manager/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "config/framework/config_test_support.h"
#include "config/framework/config_utility.h"
#include "config/tables/pet_config_test_support.h"
#include "config/tables/skill_config.h"
#include "config/tables/text_config.h"
#include "pet/view/pet_view_test_support.h"
#include "proto/fight.pb.h"
#include "world/actor/actor_template_components.h"

namespace fight_test {

// The referee's id of a wild pet's owner.
inline constexpr std::uint64_t kWild = 0x7FFFFFFFFFFFFFFFull;

// One player of a camp. Camp writes index and id in the same pass, so entry i of one list belongs
// to entry i of the other.
struct Player {
  std::uint32_t index;
  std::uint64_t id;
};
// Links a place on the battle ground to a place in the owner's bag.
struct Pos {
  std::uint32_t fightPos;
  std::uint32_t bagPos;
};

inline pb::FightMsgCampInfo Camp(const std::vector<Player>& players, const std::vector<Pos>& posmap) {
  pb::FightMsgCampInfo camp;
  auto* pp = camp.mutable_playerpos();
  for (const Player& p : players) {
    pp->add_index(p.index);
    pp->add_id(p.id);
  }
  for (const Pos& m : posmap) {
    auto* e = camp.add_posmap();
    e->set_fightpos(m.fightPos);
    e->set_bagpos(m.bagPos);
  }
  return camp;
}

// The defaults give a living pet at full health, 20 of 20, so a test can read a hit directly: a
// change of -4 leaves 16.
inline pb::FightPet Pet(std::uint64_t owner, std::uint32_t bag, std::uint64_t id, std::uint32_t species = 11,
                        std::uint32_t hp = 20, std::uint32_t maxHp = 20) {
  pb::FightPet p;
  p.set_ownplayerid(owner);
  p.set_bagpetindex(bag);
  p.set_petobjid(id);
  p.set_petcfgid(species);
  p.set_hp(hp);
  p.set_maxhp(maxHp);
  p.set_level(5);
  p.set_sex(1);
  p.set_isshiny(false);
  // Slots count from 1, which gives skill ids 1001 and 1002, each with 10 of 10 uses left.
  for (std::uint32_t slot = 1; slot <= 2; ++slot) {
    auto* s = p.add_skillinfo();
    s->set_skillindex(slot);
    s->set_skillid(1000 + slot);
    s->set_curentpp(10);
    s->set_maxpp(10);
  }
  return p;
}

inline pb::FightBegin Begin(std::uint32_t roomType, const pb::FightMsgCampInfo& a, const pb::FightMsgCampInfo& b,
                            const std::vector<pb::FightPet>& pets, std::uint32_t petsPerSide = 1,
                            std::uint32_t playersPerSide = 1) {
  pb::FightBegin begin;
  begin.set_roomtype(roomType);
  begin.set_battletype(1);
  begin.set_monsternumbertype(petsPerSide);
  begin.set_playernumbertype(playersPerSide);
  for (const pb::FightPet& p : pets) *begin.add_fightpets() = p;
  *begin.mutable_campainfo() = a;
  *begin.mutable_campbinfo() = b;
  begin.set_weathertype(1);
  return begin;
}

// A wild-pet battle as the referee sends it: the role's team at bag positions 1.., its lead at
// position 1 of camp A, the wild pet at position 1 of camp B.
inline pb::FightBegin Wild(std::uint64_t role, std::uint32_t teamSize = 2, std::uint32_t wildSpecies = 14) {
  // With the default team size the role owns pets 101 and 102 at bag positions 1 and 2, and the
  // wild pet is 900. Tests look pets up by these ids.
  std::vector<pb::FightPet> pets;
  for (std::uint32_t bag = 1; bag <= teamSize; ++bag) pets.push_back(Pet(role, bag, 100 + bag));
  // The wild pet shares bag position 1 with the role's lead; the owner id tells the two apart.
  pets.push_back(Pet(kWild, 1, 900, wildSpecies));
  return Begin(1, Camp({{1, role}}, {{1, 1}}), Camp({{1, kWild}}, {{1, 1}}), pets);
}

class FightTest : public PetViewTest {
 protected:
  void SetUp() override {
    PetViewTest::SetUp();
    RegisterActorTemplateComponents();
    using C = pet_config_test::Cells;
    // The two rows are the species that Pet and Wild use by default, 11 and 14. A test that passes
    // another species has to add its row.
    ConfigUtility::FilleConfig<int32_t, PetConfig>(
        pet_config_test::PetText({C{{"ID", "11"}, {"Name", "Chirrwing"}, {"ResourceName", "m_chitterwren"},
                                    {"Type", "ePAT_Normal;ePAT_Flying"}, {"PetMusic", "bgm_chirr"}},
                                  C{{"ID", "14"}, {"Name", "Glowgrub"}, {"ResourceName", "m_glowgrub"}, {"Type", "ePAT_Bug"},
                                    {"PetMusic", "-1"}}}),
        PetConfigMgr::Instance().config, "pet");
    ConfigUtility::FilleConfig<std::string, MessageConfig>(
        Tsv({"Id", "Message", "Message_EN"}, {{"FightInfoUI_NpcPetName", "{0}'s {1}", "{0}'s {1}"},
                                              {"FightInfoUI_PvpPetName", "Foe {0}", "Foe {0}"},
                                              {"FightInfoUI_FieldPetName", "Wild {0}", "Wild {0}"}}),
        MessageConfigMgr::Instance().config, "Message");
  }
  void TearDown() override {
    // The room goes while the base fixture is still set up. Without a room this just resets the
    // manager's counters and queues.
    FightMgr::Instance().ReleaseFightRoom();
    PetViewTest::TearDown();
  }
  // A room from the begin message, filed as the battle manager's current room.
  FightRoom& Room(const pb::FightBegin& begin, std::uint64_t self = 7) {
    // SetFightRoom releases the room held before, so a reference from an earlier call must not be
    // used after a second one.
    FightMgr::Instance().SetFightRoom(std::make_unique<FightRoom>(begin, self));
    return *FightMgr::Instance().GetFightRoom();
  }
};

}  // namespace fight_test
