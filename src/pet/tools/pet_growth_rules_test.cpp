/*
 * Runs the growth rules on hand-built pets, table rows and purses, and sends the growth messages
 * through an encode, frame and parse round trip. The rule tests mostly hold exactly the required
 * amount for a pass and one unit less for a refusal, which pins each limit as inclusive. Pets,
 * rows and purses are local to each test. The degree test alone also writes shared state, the top
 * degree and the item table, and puts the first back and empties the second before it ends.
 */
#include "pet/tools/pet_growth_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "config/framework/config_test_support.h"
#include "config/framework/config_utility.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_star_config.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/pet_growth.pb.h"

namespace {

// Builds the protobuf key byte that stands before a field: the tag shifted left by three, with the
// wire type in the low bits. Key(2, 0) is 16 and Key(9, 0) is 72. One byte is enough up to tag 15;
// a higher tag needs a longer varint key, which this cannot build.
constexpr std::uint8_t Key(int tag, int wire) { return static_cast<std::uint8_t>(tag << 3 | wire); }

// The lambda captures the map by copy, so the purse stays usable after the argument is gone. An
// item that is not listed counts as zero.
PetGrowthPurse Purse(std::map<std::uint32_t, std::uint64_t> items, std::uint64_t gold) {
  return {[items](std::uint32_t id) {
            const auto it = items.find(id);
            return it == items.end() ? 0u : it->second;
          },
          gold};
}

// Fields not set here keep their protobuf defaults: no egg, degree 0, no degree items worn and no
// intimacy locks.
pb::MsgPetInfo Pet(std::uint64_t id, std::uint32_t level, std::uint32_t star) {
  pb::MsgPetInfo pet;
  pet.set_petobjid(id);
  pet.set_level(level);
  pet.set_star(star);
  return pet;
}

TEST(PetGrowthRecords, OptionalAbsentStaysApartFromPresentEmpty) {
  pb::MsgPetChangeCharacteristicDrawReq draw;
  draw.set_usetype(1);
  draw.mutable_petposinfo()->set_container(1);
  draw.mutable_petposinfo()->set_posindex(2);
  auto back = ProtocolTools::ParseFrom<pb::MsgPetChangeCharacteristicDrawReq>(
      ProtocolTools::MakeFrame(MSG_PET_CHANGECHARACTERISTIC_DRAW_REQ, ProtocolTools::Encode(draw)));
  ASSERT_TRUE(back.has_value());
  EXPECT_FALSE(back->has_washpetposinfo());
  // Calling the mutable accessor is enough to mark the submessage as present, even though no field
  // in it is written.
  draw.mutable_washpetposinfo();  // present, fields at their defaults
  back = ProtocolTools::ParseFrom<pb::MsgPetChangeCharacteristicDrawReq>(
      ProtocolTools::MakeFrame(MSG_PET_CHANGECHARACTERISTIC_DRAW_REQ, ProtocolTools::Encode(draw)));
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(back->has_washpetposinfo());
}

TEST(PetGrowthRecords, RepeatedScalarsGoOutUnpackedAndListsParseApart) {
  pb::MsgPetIntimacyLockAttrRes lock;
  lock.mutable_petposinfo()->set_container(1);
  lock.set_attrtype(3);
  lock.set_islock(true);
  const auto lockBody = ProtocolTools::Encode(lock);
  // Only the tail is compared, since the position submessage comes first. The last four bytes are
  // 16, 3, 24, 1: key and value of the attribute type, then key and value of the lock flag.
  EXPECT_EQ(std::vector<std::uint8_t>(lockBody.end() - 4, lockBody.end()),
            (std::vector<std::uint8_t>{Key(2, 0), 3, Key(3, 0), 1}));

  pb::MsgPetAbilityGuaranteeSync sync;
  for (std::uint32_t star : {3u, 5u}) {
    auto* tier = sync.add_guranteeinfo();
    tier->set_star(star);
    tier->add_guaranteeitemidid(star * 10);
    tier->add_guaranteeitemidid(star * 10 + 1);
    tier->set_number(star);
  }
  const auto body = ProtocolTools::Encode(sync);
  // Each list entry carries its own key: no packed run.
  EXPECT_EQ(std::count(body.begin(), body.end(), Key(2, 0)), 4);
  const auto back = ProtocolTools::ParseFrom<pb::MsgPetAbilityGuaranteeSync>(
      ProtocolTools::MakeFrame(MSG_PETABILITY_GUARANTEE_SYNC, body));
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->guranteeinfo_size(), 2);
  // The second tier's second id is 5 * 10 + 1 = 51, which shows that the two tiers' lists were not
  // merged.
  EXPECT_EQ(back->guranteeinfo(1).guaranteeitemidid(1), 51u);

  pb::PetCarryItemForgeReq forge;
  forge.set_forgeitemid(7);
  // The whole body is the two bytes 8 and 7, so nothing is written besides the field that was set.
  EXPECT_EQ(ProtocolTools::Encode(forge), (std::vector<std::uint8_t>{Key(1, 0), 7}));
  pb::MsgPetPieTeamInfoSync tie;
  tie.add_petteaminfo()->set_cfgid(4);
  const auto tieBack =
      ProtocolTools::ParseFrom<pb::MsgPetPieTeamInfoSync>(ProtocolTools::MakeFrame(MSG_PETTIE_INFO_SYNC, ProtocolTools::Encode(tie)));
  ASSERT_TRUE(tieBack.has_value());
  // A list with no entries leaves no bytes on the wire and must come back with size zero.
  EXPECT_EQ(tieBack->petteaminfo(0).petteamids_size(), 0);
}

TEST(PetGrowthRecords, UnknownFieldsSurviveOnTheNewRecords) {
  pb::MsgPetEvolutionSync sync;
  auto* info = sync.mutable_evolutioninfo();
  info->set_frompetcfgid(101);
  info->set_evolvedpetcfgid(102);
  info->set_petsextype(1);
  info->set_isshiny(true);
  info->set_petid(9);
  std::vector<std::uint8_t> body = ProtocolTools::Encode(sync);
  // A varint field with tag 9 and value 4, the bytes 72 and 4. Protobuf fields simply follow one
  // another, so appending them to the encoded body still gives a valid message.
  const std::vector<std::uint8_t> unknown = {Key(9, 0), 4};
  body.insert(body.end(), unknown.begin(), unknown.end());
  const auto back = ProtocolTools::ParseFrom<pb::MsgPetEvolutionSync>(ProtocolTools::MakeFrame(MSG_PET_EVOLUTION_SYNC, body));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->evolutioninfo().evolvedpetcfgid(), 102u);
  const auto again = ProtocolTools::Encode(*back);
  // The pair is searched for anywhere in the output, so the test does not depend on where unknown
  // fields are written back.
  EXPECT_NE(std::search(again.begin(), again.end(), unknown.begin(), unknown.end()), again.end());
}

TEST(PetGrowthRules, ReinforceChecksInOrder) {
  PetUpStarLvConfig row;
  row.LvLimit = 20;
  row.CostGold = 500;
  row.NeedPetNumber = 1;
  row.NeedItem = {900};
  row.ItemNumber = {2};
  const pb::MsgPetInfo pet = Pet(1, 25, 3);
  pb::MsgPetInfo material = Pet(2, 1, 3);
  pb::MsgPetInfo otherStar = Pet(3, 1, 4);
  pb::MsgPetInfo egg = Pet(4, 1, 3);
  egg.set_isegg(true);
  // These lambdas replace the pet store's deletion check, so the outcome does not depend on which
  // pets the store holds.
  const auto free = [](std::uint64_t) { return ePCDT_None; };
  const auto inTeam = [](std::uint64_t) { return ePCDT_TeamPet; };
  // Exactly the row's cost, two of item 900 and 500 gold, so the passing case also shows that
  // equality is enough.
  const PetGrowthPurse rich = Purse({{900, 2}}, 500);
  // The cases hold pointers to the pets and the row declared above, which must therefore outlive
  // the table. An empty hint together with send false stands for a silent refusal, so both members
  // are compared.
  const struct {
    const char* what;
    pb::MsgPetInfo pet;
    const PetUpStarLvConfig* row;
    std::vector<const pb::MsgPetInfo*> materials;
    PetGrowthPurse purse;
    PetGrowthRules::DeleteCheck canDelete;
    bool send;
    std::string hint;
  } cases[] = {
      {"all met", pet, &row, {&material}, rich, free, true, ""},
      {"no next row", pet, nullptr, {&material}, rich, free, false, ""},
      {"above the top star", Pet(1, 25, 30), &row, {&material}, rich, free, false, ""},
      {"level low", Pet(1, 19, 3), &row, {&material}, rich, free, false, "PetUI_Reinforce_LevelLow"},
      {"items short", pet, &row, {&material}, Purse({{900, 1}}, 500), free, false, "PetUI_Reinforce_LackItem"},
      {"egg material", pet, &row, {&egg}, rich, free, false, ""},
      {"other star", pet, &row, {&otherStar}, rich, free, false, ""},
      {"material held", pet, &row, {&material}, rich, inTeam, false, "CantMergePet1"},
      {"too few", pet, &row, {}, rich, free, false, "PetUI_ReinforceLackMaterial"},
      {"gold short", pet, &row, {&material}, Purse({{900, 2}}, 499), free, false, "LackGold"},
  };
  for (const auto& c : cases) {
    const PetSendCheck check = PetGrowthRules::CheckReinforce(c.pet, c.row, c.materials, c.purse, c.canDelete);
    EXPECT_EQ(check.send, c.send) << c.what;
    EXPECT_EQ(check.hint, c.hint) << c.what;
  }
  // With NeedPetNumber 1 and no material given, the hint gets the single argument 1, passed as
  // text.
  EXPECT_EQ(PetGrowthRules::CheckReinforce(pet, &row, {}, rich, free).args, std::vector<std::string>{"1"});
}

TEST(PetGrowthRules, DegreeWearRiseAndCompose) {
  // The top degree is a static shared by the whole process. Only EXPECT checks follow before it is
  // put back, so a failed one does not skip the restore.
  const std::uint32_t savedTop = PetAdvancedConfig::MAX_ADVANCED_LEVEL;
  PetAdvancedConfig::MAX_ADVANCED_LEVEL = 5;
  PetAdvancedConfig row;
  row.CostGold = 100;
  row.LevelLimit = 10;
  row.StarLimit = 2;
  row.ItemId = {11, 12};
  // The pet stands exactly on the level and star limits, at degree 1 of 5, and wears item 11 but
  // not 12. Item 12 is thus the only condition left open apart from gold.
  pb::MsgPetInfo pet = Pet(1, 10, 2);
  pet.set_degree(1);
  pet.add_degreeitemid(11);

  EXPECT_TRUE(PetGrowthRules::CheckDegreeQuickWear(pet, &row, Purse({{12, 1}}, 0)).send);
  // Only an owned item already worn: nothing to put on.
  EXPECT_EQ(PetGrowthRules::CheckDegreeQuickWear(pet, &row, Purse({{11, 3}}, 0)).hint, "PetNewUIDegree_NoItemCanWear");
  // Item 12 is still not worn here, yet the gold hint comes back: gold is judged before the worn
  // items.
  EXPECT_EQ(PetGrowthRules::CheckDegreeUp(pet, &row, Purse({}, 99)).hint, "LackGold");
  // This fresh pet wears nothing and is one level short; the argument is the row's LevelLimit, so
  // level also comes before the worn items.
  EXPECT_EQ(PetGrowthRules::CheckDegreeUp(Pet(1, 9, 2), &row, Purse({}, 100)).args, std::vector<std::string>{"10"});
  EXPECT_EQ(PetGrowthRules::CheckDegreeUp(Pet(1, 10, 1), &row, Purse({}, 100)).hint, "PetNewUIDegree_PetStarLimit");
  // The first item not worn has no row: nothing to name, the press ends silently.
  EXPECT_EQ(PetGrowthRules::CheckDegreeUp(pet, &row, Purse({}, 100)).hint, "");
  EXPECT_FALSE(PetGrowthRules::CheckDegreeUp(pet, &row, Purse({}, 100)).send);
  // Once item 12 has a row, the same press that was silent above gets a hint with the item's name.
  auto shell = std::make_shared<ItemConfig>();
  shell->ID = 12;
  shell->Name = "Shell";
  ItemConfigMgr::Instance().config.Set(12, shell);
  EXPECT_EQ(PetGrowthRules::CheckDegreeUp(pet, &row, Purse({}, 100)).hint, "PetNewUIDegree_ItemLimit");
  EXPECT_EQ(PetGrowthRules::CheckDegreeUp(pet, &row, Purse({}, 100)).args, std::vector<std::string>{"Shell"});
  // Clear drops the whole item table, not just the row added here.
  ItemConfigMgr::Instance().config.Clear();
  // With both items worn the rise passes on an empty purse plus gold, so items are judged by what
  // the pet wears, not by what is held.
  pet.add_degreeitemid(12);
  EXPECT_TRUE(PetGrowthRules::CheckDegreeUp(pet, &row, Purse({}, 100)).send);
  pet.set_degree(5);  // the top degree: both buttons do nothing
  EXPECT_EQ(PetGrowthRules::CheckDegreeUp(pet, &row, Purse({}, 100)).hint, "");
  EXPECT_FALSE(PetGrowthRules::CheckDegreeQuickWear(pet, &row, Purse({{12, 1}}, 0)).send);
  PetAdvancedConfig::MAX_ADVANCED_LEVEL = savedTop;

  PetAdvancedCompositeConfig compose;
  compose.CostGold = 50;
  compose.NeedItem = {21, 22};
  compose.NeedItemNumber = {1, 3};
  EXPECT_TRUE(PetGrowthRules::CheckDegreeCompose(&compose, Purse({{21, 1}, {22, 3}}, 50)).send);
  // Gold is sufficient here and both items are missing; the next case turns this round with full
  // items and 49 of 50 gold.
  EXPECT_EQ(PetGrowthRules::CheckDegreeCompose(&compose, Purse({{21, 0}, {22, 0}}, 50)).hint, "PetDegreeComposeUI_LackItem");
  EXPECT_EQ(PetGrowthRules::CheckDegreeCompose(&compose, Purse({{21, 1}, {22, 3}}, 49)).hint, "LackGold");
}

TEST(PetGrowthRules, NatureDrawIntimacyLockAndOneKeyTraining) {
  EXPECT_TRUE(PetGrowthRules::CheckNatureDraw(1, 31, 0, false, Purse({{31, 1}}, 0)).send);
  // Gold and a material pet do not make up for the missing item under use type 1.
  EXPECT_EQ(PetGrowthRules::CheckNatureDraw(1, 31, 0, true, Purse({}, 999)).hint, "PetNewCharacterSelectItem_0");
  EXPECT_EQ(PetGrowthRules::CheckNatureDraw(2, 31, 200, true, Purse({}, 199)).hint, "ItemSynthesisLeftContainer_2");
  EXPECT_EQ(PetGrowthRules::CheckNatureDraw(2, 31, 200, false, Purse({}, 200)).hint, "PetNewCharacterSelectItem_2");
  // Use type 2 passes without item 31; exactly 200 gold and a material pet are enough.
  EXPECT_TRUE(PetGrowthRules::CheckNatureDraw(2, 31, 200, true, Purse({}, 200)).send);

  pb::MsgPetInfo pet;
  // Locks the first four of six values, one below the limit of five.
  for (int i = 0; i < 6; ++i) pet.add_intimacyattrlock(i < 4);
  EXPECT_TRUE(PetGrowthRules::CheckIntimacyLock(pet, true).send);  // the fifth lock
  pet.set_intimacyattrlock(4, true);
  EXPECT_EQ(PetGrowthRules::CheckIntimacyLock(pet, true).hint, "PetIntimacyInfoModule_2");
  // The limit is still reached at this point, and unlocking passes all the same.
  EXPECT_TRUE(PetGrowthRules::CheckIntimacyLock(pet, false).send);

  // The fourth number is the experience of one item and the last the expected count. In the third
  // case 750 is missing and 750 / 300 = 2.5 gives 3. At 120 of 100, a plain unsigned subtraction
  // would wrap to 4294967276. With nothing owned the result is 0, so the minimum of one does not
  // lift the count above what is owned.
  const struct {
    std::uint64_t owned;
    std::uint32_t needed, current, itemExp, expect;
  } train[] = {
      {10, 100, 40, 25, 3},  // 60 / 25 rounded up
      {10, 100, 50, 25, 2},  // an exact multiple: no item more
      {10, 1000, 250, 300, 3},
      {2, 100, 40, 25, 2},   // capped by what is owned
      {10, 100, 40, 0, 1},   // an item worth nothing goes one at a time
      {10, 100, 100, 25, 1}, // a full level still sends one
      {10, 100, 120, 25, 1}, // past the need: no wrap-around
      {0, 100, 40, 25, 0},
  };
  for (const auto& t : train) {
    EXPECT_EQ(PetGrowthRules::OneKeyTrainUseNumber(t.owned, t.needed, t.current, t.itemExp), t.expect)
        << t.owned << " " << t.needed << " " << t.current << " " << t.itemExp;
  }
}

}  // namespace
