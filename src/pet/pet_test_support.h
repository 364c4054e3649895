/*
 * Loads the config managers with short tables built as text, and makes pet messages whose species
 * and nature ids point into those tables. A test calls FillAll, or single Fill functions when it
 * wants other values, before it runs code that looks rows up through Instance(). Pet then builds
 * one record, and TeamSync or BagSync wraps several with their positions. The tables sit in
 * singletons, so they are shared state and not local to the test that filled them.
 */
#pragma once
// Small tables for the pet tests: two species, three natures, the maths constants, one training
// row and the pet records built on them. Numbers are chosen so the expected attributes can be
// worked out by hand (see pet_math_test.cpp).
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/framework/config_test_support.h"
#include "config/framework/config_utility.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_config_test_support.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_train_config.h"
#include "config/tables/text_config.h"
#include "pet/pet_ports.h"
#include "proto/pet.pb.h"

namespace pet_test {

// The bag and currencies as a test sets them.
struct Holdings : IPetHoldingsPort {
  // An id that was never set counts as 0. Looking with count() before at() keeps the query from
  // adding an entry, which operator[] would do.
  std::uint32_t GetItemNumber(std::uint32_t id) override { return items.count(id) != 0 ? items.at(id) : 0u; }
  // Kept apart from items: putting an id into items doesn't make its type present, so a test that
  // needs both sets both.
  bool IsContainItemType(eItemType type) override { return types.count(type) != 0; }
  std::uint64_t GetGold() override { return gold; }
  std::uint64_t GetDiamond() override { return diamond; }
  std::map<std::uint32_t, std::uint32_t> items;
  std::set<eItemType> types;
  std::uint64_t gold = 0;
  std::uint64_t diamond = 0;
};

// Species 1 (train rank 2): bases 50 40 30 20 10 60, shiny 60 50 40 30 20 70; species 2 (rank 1).
inline void FillSpecies() {
  using C = pet_config_test::Cells;
  // The two skill cells are semicolon lists of equal length, three entries for species 1 and one
  // for species 2. Keep them equal when adding a skill.
  ConfigUtility::FilleConfig<int32_t, PetConfig>(
      pet_config_test::PetText(
          {C{{"ID", "1"}, {"Name", "Cinderpup"}, {"TrainRank", "2"}, {"HP", "50"}, {"Attack", "40"}, {"Defense", "30"},
             {"SpecialAttack", "20"}, {"SpecialDefense", "10"}, {"Speed", "60"}, {"HPShiny", "60"}, {"AttackShiny", "50"},
             {"DefenseShiny", "40"}, {"SpecialAttackShiny", "30"}, {"SpecialDefenseShiny", "20"}, {"SpeedShiny", "70"},
             {"LearnSkillLv", "1;5;20"}, {"LearnSkillId", "101;102;103"}},
           C{{"ID", "2"}, {"PetDex", "2"}, {"Name", "Rillfin"}, {"Type", "ePAT_Water"}, {"HP", "45"}, {"Attack", "35"},
             {"Defense", "40"}, {"SpecialAttack", "30"}, {"SpecialDefense", "30"}, {"Speed", "50"},
             {"LearnSkillLv", "1"}, {"LearnSkillId", "201"}}}),
      PetConfigMgr::Instance().config, "pet");
}

// Nature 1 raises attack and lowers speed; nature 2 lowers and "raises" defense; 3 is neutral.
inline void FillNatures() {
  // The type numbers follow the order of the six attributes: 2 is attack, 3 defense, 6 speed.
  // Natures 2 and 3 name one attribute on both sides, which covers the case where the raise and
  // the cut meet.
  ConfigUtility::FilleConfig<uint32_t, CharacteristicsConfig>(
      Tsv({"ID", "Name", "AddValueType", "DelValueType"}, {{"1", "Bold", "2", "6"}, {"2", "Odd", "3", "3"}, {"3", "Calm", "1", "1"}}),
      CharacteristicsConfigMgr::Instance().config, "Characteristics");
}

// Both parts are text because they go straight into table cells; turning them into numbers is left
// to the code that reads the table.
struct Constant {
  std::string key;
  std::string value;
};

// Returned by value, so a test can change one entry and pass the list to FillConstants without
// touching what other tests get. The fractions used, 0.25, 0.5 and 1.5, are exact in binary
// floating point, so they add no rounding of their own to a result worked out by hand.
inline std::vector<Constant> MathConstants() {
  return {{"HpInitialValue", "10"},      {"AttackInitialValue", "5"},         {"DefenseInitialValue", "5"},
          {"SpecialAttackInitialValue", "5"}, {"SpecialDefenseInitialValue", "5"}, {"SpeedInitialValue", "5"},
          {"HpLevelIncrement", "1"},     {"LevelTransitionWeight", "2"},      {"IndividualValuesTransitioWeight", "1"},
          {"EffortValuesTransitioWeight", "1"}, {"IndividualValuesWeight", "2"}, {"EffortValuesWeight", "4"},
          {"TrainTransitionWeight", "0.25"}, {"HpTrainIncrement", "0"},     {"TrainMultipleNormal", "1"},
          {"TrainMultipleAdvance", "2"}, {"TrainMultipleRare", "3"},         {"FightRatioHp", "0.5"},
          {"FightRatioAtk", "1"},        {"FightRatioDef", "1"},             {"FightRatioSpAtk", "1"},
          {"FightRatioSpDef", "1"},      {"FightRatioSpeed", "1.5"}};
}

inline void FillConstants(const std::vector<Constant>& constants) {
  std::vector<std::vector<std::string>> rows;
  // One row per constant in the given order, with the cells in the order of the header, ID and
  // then Value.
  for (const Constant& c : constants) rows.push_back({c.key, c.value});
  ConfigUtility::FilleConfig<std::string, ConstValueConfig>(Tsv({"ID", "Value"}, rows), ConstValueConfigMgr::Instance().config,
                                                           "ConstValue");
}

// Training level 1 weighs 4.
inline void FillTraining() {
  // This is the only training row, so a test that needs another training level has to fill the
  // table itself.
  ConfigUtility::FilleConfig<uint32_t, PetTrainConfig>(
      Tsv({"TrainLv", "Degree", "SubDegree", "NeedExpMyth", "NeedExpLegend", "NeedExpEpic", "NeedExpOther", "TotalWeight"},
          {{"1", "1", "1", "1", "1", "1", "1", "4"}}), PetTrainConfigMgr::Instance().config,
      "PetTrain");
}

// The evolution table isn't among these; a test that follows an evolution chain fills it
// separately. The four calls write to different tables, so their order doesn't matter.
inline void FillAll() {
  FillSpecies();
  FillNatures();
  FillConstants(MathConstants());
  FillTraining();
}

// Level 10, individual values 20 and effort values 8 everywhere, nature 1, no training.
inline pb::MsgPetInfo Pet(std::uint64_t id, std::uint32_t species = 1) {
  pb::MsgPetInfo pet;
  pet.set_petobjid(id);
  pet.set_petcfgid(species);
  pet.set_level(10);
  // A fixed number that doesn't follow the species or level arguments; a test that changes either
  // and cares about current health sets it again.
  pet.set_hp(32);
  pet.set_characterstictype(1);
  // Gives each of the four lists six entries, so that one index from 0 to 5 names the same
  // attribute in all of them.
  for (int t = 0; t < 6; ++t) {
    pet.add_individualvalue(20);
    pet.add_effortvalue(8);
    pet.add_intimacyattrvalue(0);
    pet.add_pettraininfo();
  }
  // Touching the sub-message marks it as present with its fields at their defaults; without this
  // line it would be absent from the record.
  pet.mutable_pettraindegreeinfo();
  return pet;
}

using Entries = std::vector<std::pair<std::uint32_t, pb::MsgPetInfo>>;

// A team or bag sync record of the entries (position, record), in order.
template <class Sync, class Add>
Sync SyncOf(const Entries& entries, Add add) {
  // Add is a pointer to the generated add_ method of the list, which lets one loop serve both
  // message types. The method returns the new element, which the sync message owns. Positions are
  // neither sorted nor checked, so a test can pass gaps or duplicates on purpose.
  Sync sync;
  for (const auto& [pos, pet] : entries) {
    auto* e = (sync.*add)();
    e->set_posindex(pos);
    *e->mutable_petinfo() = pet;
  }
  return sync;
}
inline pb::MsgTeamPetSync TeamSync(const Entries& entries) {
  // Only Sync is spelled out; the compiler deduces Add from the method pointer.
  return SyncOf<pb::MsgTeamPetSync>(entries, &pb::MsgTeamPetSync::add_teampetinfos);
}
inline pb::MsgBagPetSync BagSync(const Entries& entries) {
  return SyncOf<pb::MsgBagPetSync>(entries, &pb::MsgBagPetSync::add_bagpetinfos);
}

}  // namespace pet_test
