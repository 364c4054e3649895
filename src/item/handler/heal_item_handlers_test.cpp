/*
 * Runs the healing and power-point handlers through tables of cases, comparing both the answer and
 * the exact texts shown. A check case puts an item in use, builds a pet or skill, asks the handler
 * on field data and again on battle data, and collects the output with Shown(), which also empties
 * it for the next step. Success texts are tested from the other end, by feeding in a server reply
 * and reading the tip. The cases share item id 900 and rewrite its row, so a case must set the row
 * up before it acts.
 */
#include "item/handler/heal_item_handlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/object/pet_info.h"
#include "config/tables/skill_config.h"
#include "item/use/item_use_test_fixture.h"
#include "pet/math/pet_math.h"
#include "pet/pet_test_support.h"

namespace {

using item_use_test::ItemUseFixture;
using Lines = std::vector<std::string>;
using T = eItemType;

// One message per line: the key, a tab, then a short text with numbered slots. The wording differs
// for each key, so an expected line shows which message was chosen and in what order its arguments
// were passed.
constexpr const char* kMessages =
    "ItemUseFailed_HpFull\thpfull {0}\n"
    "ItemUseFailed_DeathCantUseHpPotion\tdead {0} {1}\n"
    "ItemUseFailed_HpFullAndStatusNormal\tfullnormal {0} {1}\n"
    "ItemUseFailed_NODeathCantRevive\tnorevive {0} {1}\n"
    "ItemUseFailed_StatusNoramlCantHeal\tnormal {0} {1}\n"
    "ItemUseFailed_StatusCantHeal\tcant {0} {1} {2}\n"
    "ItemUseFailed_PPFullCantAdd\tppfull {0}\n"
    "ItemUseFailed_PPOneSkillMaxPPIsTop\ttop {0}\n"
    "ItemUseFailed_PPAllSkillMaxPPIsTop\talltop {0}\n"
    "ItemUseSccess_Potion_Value\tvalue {0} {1}\n"
    "ItemUseSccess_Potion_Percent\tpercent {0} {1}\n"
    "ItemUseSccess_Potion_DyingPercent\tdying {0} {1}\n"
    "ItemUseSccess_Cure_HP_And_PetStatus\tcure all {0}\n"
    "ItemUseSccess_Cure_PetStatus\tcure {0} {1}\n"
    "ItemUseSccess_PP_Potion_Value\tpp {0} {1} {2}\n"
    "ItemUseSccess_PP_Potion_All_Value\tpp all {0} {1}\n"
    "ItemUseSccess_PP_Potion_Percent\tpp% {0} {1} {2}\n"
    "ItemUseSccess_PP_Potion_All_Percent\tpp% all {0} {1}\n"
    "ItemUseSccess_MAXPP_Potion_All_UpMaxPP\tmaxpp all {0}\n"
    "ItemUseSccess_MAXPP_Potion_UpMaxPP_Little\tlittle {0}\n"
    "ItemUseSccess_MAXPP_Potion_UpMaxPP_Top\treached {0}\n"
    "PetStatus_3\tAsleep\n"
    "PetStatus_5\tPoisoned\n";

// Low is one point under the maximum, the closest a pet can be to full and still count as hurt.
enum class Hp { Low, Full, Fainted };

class HealItemHandlersTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    pet_test::FillAll();  // species with stats, so a pet has a hit-point maximum
    Messages(kMessages);
    SkillRow(101, "Flame", 10);
    SkillRow(102, "Gust", 20);
    // The pet that the replies in the last test act on. The texts expected there carry the species
    // name, Cinderpup, not the Ash given here.
    Team(1, Pet(11, "Ash"));
    ItemUseShow::TipText("");
    clock.StepFrames(3);
  }
  // Name and PP are what the handlers read from a skill row; the table key and the row's own ID
  // are kept equal.
  static void SkillRow(std::int32_t id, const std::string& name, std::int32_t pp) {
    auto row = std::make_shared<SkillConfig>();
    row->ID = id;
    row->Name = name;
    row->PP = pp;
    SkillConfigMgr::Instance().config.Set(id, row);
  }
  // The hints and the tip shown since the last call.
  Lines Shown() {
    // The tip is put after the hints and marked with "tip ", so the two kinds cannot be confused
    // in a comparison. Both sources are emptied, or one case's text would turn up in the next.
    Lines shown = hints;
    hints.clear();
    const std::string tip = item_use_test::ShownTip();
    if (!tip.empty()) shown.push_back("tip " + tip);
    ItemUseShow::TipText("");
    return shown;
  }
  // The item being used, of the kind and parameters.
  ItemConfig& Using(T type, float param1, float param2, eItemUseType use = eItemUseType::eIUST_ForPet) {
    ItemConfig& row = Item(900, type, use);
    row.Param1 = param1;
    row.Param2 = param2;
    Bag({{900, 1}});
    // Filling the row is not enough: the pet checks ask for the item in use, so the row must also
    // be handed to flow.
    flow.SetItem(row);
    return row;
  }
  // The per-value entries the hit-point maths reads.
  static pb::MsgPetInfo WithStats(pb::MsgPetInfo pet) {
    for (int t = 0; t < 6; ++t) {
      pet.add_intimacyattrvalue(0);
      pet.add_pettraininfo();
    }
    return pet;
  }
  IItem& Handler(T type) {
    IItem* item = flow.GetItem(type);
    EXPECT_NE(item, nullptr);
    return *item;
  }
};

// One pet check. Status and hit points are applied to both the field pet and the battle pet, and
// shown is the complete expected output, empty when nothing may appear.
struct PetCase {
  const char* name;
  T type;
  float param1;
  float param2;
  Hp hp;
  std::uint32_t status;
  bool ok;
  Lines shown;
};

// Every pet check, outside battle on the pet record and in battle on the battle wrapper, which
// must agree.
TEST_F(HealItemHandlersTest, PetChecksAndTheirRefusals) {
  // Thing is the item's name and Cinderpup the pet's species. Most hints name the pet first, but
  // "cant" names the item first. Statuses 5 and 6 are poison and toxic, and the rows fix a
  // difference between handlers: at full hit points, a curing potion for 6 passes a pet with 5 but
  // not the reverse, while the status cure for 5 passes a pet with 6 but not the reverse.
  const std::vector<PetCase> cases{
      {"potion on a hurt pet", T::eIT_HpValue, 50, 0, Hp::Low, 0, true, {}},
      {"potion at full", T::eIT_HpValue, 50, 0, Hp::Full, 0, false, {"hpfull Cinderpup"}},
      {"potion on a fainted pet", T::eIT_HpValue, 50, 0, Hp::Fainted, 0, false, {"dead Cinderpup Thing"}},
      {"percent potion at full", T::eIT_HpPercent, 50, 0, Hp::Full, 3, false, {"hpfull Cinderpup"}},
      {"curing potion on a fainted pet", T::eIT_HpValueHeal, 50, 3, Hp::Fainted, 3, false, {"dead Cinderpup Thing"}},
      {"curing potion on a hurt pet", T::eIT_HpValueHeal, 50, 0, Hp::Low, 0, true, {}},
      {"curing potion at full, its status", T::eIT_HpValueHeal, 50, 3, Hp::Full, 3, true, {}},
      {"toxic cure at full, poisoned", T::eIT_HpPercentHeal, 50, 6, Hp::Full, 5, true, {}},
      {"poison cure at full, toxic", T::eIT_HpPercentHeal, 50, 5, Hp::Full, 6, false, {"fullnormal Cinderpup Thing"}},
      {"curing potion at full, normal", T::eIT_HpValueHeal, 50, 0, Hp::Full, 0, false, {"fullnormal Cinderpup Thing"}},
      {"revive on a fainted pet", T::eIT_DyingHpPercent, 50, 0, Hp::Fainted, 0, true, {}},
      {"revive on a living pet", T::eIT_DyingHpPercent, 50, 0, Hp::Low, 0, false, {"norevive Cinderpup Thing"}},
      {"cure-all on a normal pet", T::eIT_Heal, -1, 0, Hp::Low, 0, false, {"normal Cinderpup Thing"}},
      {"cure-all on a sleeping pet", T::eIT_Heal, 0.9f, 0, Hp::Full, 3, true, {}},
      {"poison cure on a toxic pet", T::eIT_Heal, 5, 0, Hp::Low, 6, true, {}},
      {"toxic cure on a poisoned pet", T::eIT_Heal, 6, 0, Hp::Low, 5, false, {"cant Thing Cinderpup Poisoned"}},
      {"sleep cure on a sleeping pet", T::eIT_Heal, 3, 0, Hp::Low, 3, true, {}},
  };
  // Drops whatever the setup left behind, so the first case is compared with its own output only.
  Shown();
  for (const PetCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ItemConfig& row = Using(c.type, c.param1, c.param2);
    pb::MsgPetInfo pet = WithStats(Pet(11, "Ash"));
    // Computed once the stat entries are in place and before hit points are set, since those are
    // chosen relative to it.
    const std::uint32_t maxHp = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet);
    // With a maximum of 1, Low would come out as 0 and the hurt pet would count as fainted.
    ASSERT_GT(maxHp, 1u);
    const std::uint32_t hp = c.hp == Hp::Full ? maxHp : c.hp == Hp::Low ? maxHp - 1 : 0;
    pet.set_hp(hp);
    pet.set_status(c.status);
    // The field check goes through flow with the row, while the battle check below calls the
    // handler directly.
    EXPECT_EQ(flow.IsCanUsePetItem(row, pet), c.ok);
    EXPECT_EQ(Shown(), c.shown);

    // The battle pet gets the same hit points, but its maximum has to be set by hand because the
    // wrapper does not derive it from the stats above.
    pb::FightPet fight;
    fight.set_hp(hp);
    fight.set_maxhp(maxHp);
    PetInfo wrapper(&fight, nullptr);
    wrapper.SetPetCfg(PetConfigMgr::Instance().GetSharedConfig(1));
    wrapper.SetPetStatus(static_cast<ePetStatus>(c.status));
    EXPECT_EQ(Handler(c.type).CheckCanUsePetItem(wrapper), c.ok);
    // The same lines are expected a second time, which proves that the battle check shows its own
    // hint.
    EXPECT_EQ(Shown(), c.shown);
  }

  // A fainted battle pet whose maximum is 0 counts as full.
  Using(T::eIT_HpValue, 50, 0);
  pb::FightPet empty;
  PetInfo wrapper(&empty, nullptr);
  wrapper.SetPetCfg(PetConfigMgr::Instance().GetSharedConfig(1));
  // An unset message field reads as 0, so hit points and maximum are equal. The potion check tests
  // for full before fainted, hence "hpfull" and not "dead".
  EXPECT_FALSE(Handler(T::eIT_HpValue).CheckCanUsePetItem(wrapper));
  EXPECT_EQ(Shown(), (Lines{"hpfull Cinderpup"}));
  // The maximum-point item is not for battle; a missing species or no item refuses silently.
  EXPECT_FALSE(Handler(T::eIT_PPAddSkillMax).CheckCanUsePetItem(wrapper));
  // Species 77 has no row, so the check stops at the missing species before it can choose a hint.
  pb::MsgPetInfo stranger = Pet(12, "Nobody", 77);
  EXPECT_FALSE(Handler(T::eIT_HpValue).CheckCanUsePetItem(*ItemConfigMgr::Instance().GetConfig(900), stranger));
  // Leaves no item in use. Row 900 is still passed to the checks below, which shows that they do
  // not fall back on their argument.
  flow.UseItem(0);
  pb::MsgPetInfo hurt = Pet(11, "Ash");
  hurt.set_hp(1);
  for (T type : {T::eIT_HpValue, T::eIT_DyingHpPercent, T::eIT_HpValueHeal, T::eIT_Heal, T::eIT_PPAddSkillMax}) {
    EXPECT_FALSE(Handler(type).CheckCanUsePetItem(*ItemConfigMgr::Instance().GetConfig(900), hurt)) << static_cast<int>(type);
  }
  // A single comparison covers all the silent refusals since the last Shown().
  EXPECT_EQ(Shown(), Lines{});
}

// One skill check, with the skill's current points and its own maximum, which may differ from the
// points in the skill's row.
struct SkillCase {
  const char* name;
  T type;
  std::uint32_t skillId;
  std::uint32_t cur;
  std::uint32_t max;
  bool ok;
  Lines shown;
};

TEST_F(HealItemHandlersTest, SkillChecksAndTheMaximumPointTop) {
  // Flame's row has 10 points: its top is 16.
  const std::vector<SkillCase> cases{
      {"points below the maximum", T::eIT_PPValue, 101, 9, 10, true, {}},
      {"points at the maximum", T::eIT_PPPercent, 101, 10, 10, false, {"ppfull Flame"}},
      {"no skill row", T::eIT_PPValue, 555, 1, 10, false, {}},
      {"maximum below the top", T::eIT_PPAddSkillMax, 101, 15, 15, true, {}},
      {"maximum at the top", T::eIT_PPAddSkillMax, 101, 16, 16, false, {"top Flame"}},
      {"maximum item, no skill row", T::eIT_PPAddSkillMax, 555, 1, 1, false, {}},
  };
  Shown();
  // The cases sit on both sides of each limit: 9 and 10 points of 10 for the point items, maxima
  // of 15 and 16 against a top of 16 for the maximum item. Skill 555 has no row and must be
  // refused without a hint.
  for (const SkillCase& c : cases) {
    SCOPED_TRACE(c.name);
    Using(c.type, 5, 0, eItemUseType::eIUST_ForPetSkill);
    pb::MsgPetSkillInfo skill;
    skill.set_skillindex(1);
    skill.set_skillid(c.skillId);
    skill.set_curentpp(c.cur);
    skill.set_maxpp(c.max);
    EXPECT_EQ(Handler(c.type).CheckCanUseSkillItem(skill), c.ok);
    EXPECT_EQ(Shown(), c.shown);
    pb::FightPetSkill fight;
    fight.set_skillindex(1);
    fight.set_skillid(c.skillId);
    fight.set_curentpp(c.cur);
    fight.set_maxpp(c.max);
    // The maximum-point item is refused in battle, silently.
    EXPECT_EQ(Handler(c.type).CheckCanUseSkillItem(fight), c.ok && c.type != T::eIT_PPAddSkillMax);
    // In battle the maximum item stays silent even at the top, where the field check above showed
    // "top Flame".
    EXPECT_EQ(Shown(), c.type == T::eIT_PPAddSkillMax ? Lines{} : c.shown);
  }

  // The maximum-point item for every skill asks whether any skill is below its top.
  IItem& maxItem = Handler(T::eIT_PPAddSkillMax);
  pb::MsgPetInfo pet = Pet(11, "Ash");  // Flame (top 16) and Gust (top 32)
  // Both skills sit exactly at their tops, so no skill has room and the all-skill hint is due.
  pet.mutable_skillinfo(0)->set_maxpp(16);
  pet.mutable_skillinfo(1)->set_maxpp(32);
  const ItemConfig& row = Using(T::eIT_PPAddSkillMax, 5, 1, eItemUseType::eIUST_ForPet);
  EXPECT_FALSE(maxItem.CheckCanUsePetItem(row, pet));
  EXPECT_EQ(Shown(), (Lines{"alltop Cinderpup"}));
  // One point under Gust's top of 32 is enough for the whole pet to pass.
  pet.mutable_skillinfo(1)->set_maxpp(31);
  EXPECT_TRUE(maxItem.CheckCanUsePetItem(row, pet));
  // The first skill now has no row. The loop meets it before Gust and refuses, although Gust still
  // has room.
  pet.mutable_skillinfo(0)->set_skillid(555);
  EXPECT_FALSE(maxItem.CheckCanUsePetItem(row, pet));
  // A one-skill item passes the pet check at once.
  EXPECT_TRUE(maxItem.CheckCanUsePetItem(Using(T::eIT_PPAddSkillMax, 5, 0, eItemUseType::eIUST_ForPetSkill), pet));
  // Covers the three calls since the last comparison: the pass, the refusal over the missing row
  // and the one-skill pass all stay silent.
  EXPECT_EQ(Shown(), Lines{});
}

// One successful use: the item's kind, use type and parameters, and the tip it should produce.
struct ReplyCase {
  const char* name;
  T type;
  eItemUseType use;
  float param1;
  float param2;
  Lines shown;
};

TEST_F(HealItemHandlersTest, SuccessTextsOnBothSidesOfTheirThresholds) {
  using U = eItemUseType;
  // Values on either side of each threshold: Param2 0.005 means one skill and 0.01 all skills;
  // Param1 59.9 is "little" and 60 "reached"; a cure with -1 names no status and one with 3 does.
  // The last row expects nothing, because an all-skill maximum item has no text for a single
  // skill.
  const std::vector<ReplyCase> cases{
      {"potion", T::eIT_HpValue, U::eIUST_ForPet, 50, 0, {"tip value Cinderpup 50"}},
      {"curing potion", T::eIT_HpValueHeal, U::eIUST_ForPet, 12.5f, 3, {"tip value Cinderpup 12.5"}},
      {"percent potion", T::eIT_HpPercent, U::eIUST_ForPet, 25, 0, {"tip percent Cinderpup 25"}},
      {"curing percent potion", T::eIT_HpPercentHeal, U::eIUST_ForPet, 25, 5, {"tip percent Cinderpup 25"}},
      {"revive", T::eIT_DyingHpPercent, U::eIUST_ForPet, 50, 0, {"tip dying Cinderpup 50"}},
      {"cure with hit points", T::eIT_Heal, U::eIUST_ForPet, -1, 0, {"tip cure all Cinderpup"}},
      {"cure of one status", T::eIT_Heal, U::eIUST_ForPet, 3, 0, {"tip cure Cinderpup Asleep"}},
      {"points for one skill", T::eIT_PPValue, U::eIUST_ForPetSkill, 10, 0.005f, {"tip pp Cinderpup Flame 10"}},
      {"points for all skills", T::eIT_PPValue, U::eIUST_ForPetSkill, 10, 0.01f, {"tip pp all Cinderpup 10"}},
      {"percent for one skill", T::eIT_PPPercent, U::eIUST_ForPetSkill, 20, 0, {"tip pp% Cinderpup Flame 20"}},
      {"percent for all skills", T::eIT_PPPercent, U::eIUST_ForPetSkill, 20, -1, {"tip pp% all Cinderpup 20"}},
      {"maximum for every skill", T::eIT_PPAddSkillMax, U::eIUST_ForPet, 60, 1, {"tip maxpp all Cinderpup"}},
      {"maximum, a little", T::eIT_PPAddSkillMax, U::eIUST_ForPetSkill, 59.9f, 0, {"tip little Flame"}},
      {"maximum, to the top", T::eIT_PPAddSkillMax, U::eIUST_ForPetSkill, 60, 0, {"tip reached Flame"}},
      {"maximum on a skill, all-skill item", T::eIT_PPAddSkillMax, U::eIUST_ForPetSkill, 60, 1, {}},
  };
  Shown();
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // No item is put in use here; the reply's item id, 900, is what ties it to this row.
    ItemConfig& row = Item(900, c.type, c.use);
    row.Param1 = c.param1;
    row.Param2 = c.param2;
    pb::MsgUseItemRes res;
    res.set_issuccess(true);
    res.set_itemid(900);
    res.set_itemnumber(1);
    res.set_param1(ePCT_TeamContainer);
    res.set_param2(1);
    res.set_param3(0);
    res.mutable_itemuseresult()->set_itemid(900);
    Reply(res);
    EXPECT_EQ(Shown(), c.shown);
  }
  // A skill without a row: the all-skill text needs none, the one-skill text ends silently.
  SkillConfigMgr::Instance().config.Remove(101);
  // Flame's row is gone by now. Param2 0 selects the text that would need its name, Param2 1 the
  // one that names only the pet.
  for (const auto& [param2, shown] : std::vector<std::pair<float, Lines>>{{0.0f, {}}, {1.0f, {"tip pp all Cinderpup 10"}}}) {
    ItemConfig& row = Item(900, T::eIT_PPValue, U::eIUST_ForPetSkill);
    row.Param1 = 10;
    row.Param2 = param2;
    pb::MsgUseItemRes res;
    res.set_issuccess(true);
    res.set_itemid(900);
    res.set_itemnumber(1);
    res.set_param1(ePCT_TeamContainer);
    res.set_param2(1);
    res.set_param3(0);
    Reply(res);
    // There is no trace scope in this loop, so param2 is printed to tell which of the two passes
    // failed.
    EXPECT_EQ(Shown(), shown) << param2;
  }
}

}  // namespace
