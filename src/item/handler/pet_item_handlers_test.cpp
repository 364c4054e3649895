/*
 * Drives the pet item handlers and the two pressers through the item use flow and compares the
 * messages they produce as plain text. SetUp lays down two species, a team pet, a stored pet and
 * the config rows the handlers look up. The table tests turn item 900 into a different kind for
 * each case, run a check or a reply, and then collect what was shown with Shown(), which also
 * empties it for the next case. Calls into the screens are read from the log of the fake ports.
 * The presser tests check the previewed pet and that the pet passed in stays as it was.
 */
#include "item/handler/pet_item_handlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/object/pet_info.h"
#include "config/tables/pet_item_config.h"
#include "config/tables/skill_config.h"
#include "item/handler/exp_item_presser.h"
#include "item/use/item_use_test_fixture.h"
#include "ui/ui_framework_hooks.h"

namespace {

using item_use_test::ItemUseFixture;
using Lines = std::vector<std::string>;

// Each line is a message key, a tab and a short template. The templates differ from one another
// and print their arguments in order, so "max Ash 15" proves both which message was chosen and
// what filled it.
constexpr const char* kMessages =
    "ItemUseFailed_AddLv_MaxLimit\tmax {0} {1}\n"
    "ItemUseFailed_EffortValueLargerAddMax\tev full {0} {1}\n"
    "TMItem_0\ttm screen\n"
    "ItemUseFailed_GoldCap_AllValueFull\tcapped {0}\n"
    "ItemUseFailed_CantUse\tcant {0}\n"
    "ItemUseFailed_PetAbility_OnlyNormalAbility\tonly {0}\n"
    "ItemUseFailed_PetAbility_ForPet\tfor {0} {1}\n"
    "ItemUseFailed_PetAbility_Duplicate\tdup {0} {1}\n"
    "ItemUseFailed_PetAbility_CantLearnAbility\tcantlearn {0} {1}\n"
    "ShinyPetItem_ShinyPet\talready shiny\n"
    "ShinyPetItem_LimitPetTrainRank_Exclude\trank {0}\n"
    "PetTrainRank1\tRank I\n"
    "ItemUseSccess_AddPetLv\tlv {0} {1}\n"
    "ItemUseSccess_AddEffortValueItem\tev {0} {1} {2}\n"
    "ItemUseSccess_TMLearnSuccess\ttm learnt {0} {1}\n"
    "ItemUseSccess_GoldCap_AllValue\tall {0}\n"
    "ItemUseSccess_GoldCap_OneValue\tone {0} {1}\n"
    "ItemUseSccess_ConvertPet\tconvert {0} {1} {2}\n"
    "ItemUseSccess_ChangeNature1\tnature1 {0} {1} {2}\n"
    "ItemUseSccess_ChangeNature2\tnature2 {0} {1}\n"
    "ItemUseSccess_ChangePetAbility\tability {0} {1} {2} {3}\n"
    "ItemUseSccess_ShinyPet\tshiny {0}\n"
    "ExpItemPresser_0\tat the cap\n"
    "FriendshipItemPresser_0\tfriendship full\n"
    "FriendshipItem_0\tpet friendship full\n"
    "ItemUseSccess_Common\tused {0}\n"
    "PetFightAttrName_2\tAttack\n"
    "PetFightAttrName_3\tDefense\n"
    "PetFightAttrName_6\tSpeed\n"
    "PetCharacteristics_1\tBold\n"
    "PetCharacteristics_3\tCalm\n";

class PetItemHandlersTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    ItemUseFixture::SetUp();
    Messages(kMessages);
    PetConfig& cinder = Species(1, "Cinderpup");
    // One ordinary ability and a different hidden one let the cases tell the ordinary list, the
    // hidden ability and the duplicate test apart.
    cinder.Ability = {static_cast<ePetAbilityType>(86)};
    cinder.HiddenAbility = 97;
    cinder.TrainRank = 2;
    // Rillfin gets no hidden ability and no conversion row, which the refusal cases rely on.
    Species(2, "Rillfin");
    AbilityRow(86, "Ember Hide");
    AbilityRow(97, "Shade Snare");
    auto convert = std::make_shared<PetConvertConfig>();
    convert->ID = 1;
    convert->PetId = 1;
    convert->ConvertPetId = 2;
    // Tied to item 900, the id the case tables reuse, so the conversion check finds this row for
    // species 1.
    convert->ConverItemId = 900;
    PetConvertConfigMgr::Instance().config.Set(1, convert);
    auto skill = std::make_shared<SkillConfig>();
    skill->ID = 301;
    skill->Name = "Flame";
    SkillConfigMgr::Instance().config.Set(301, skill);
    // Nature 1 raises attribute 2 and lowers 6; nature 3 has 0 for both and stands for a neutral
    // one.
    for (const auto& [id, add, del] : std::vector<std::tuple<std::uint32_t, std::int32_t, std::int32_t>>{{1, 2, 6}, {3, 0, 0}}) {
      auto nature = std::make_shared<CharacteristicsConfig>();
      nature->ID = id;
      nature->AddValueType = add;
      nature->DelValueType = del;
      CharacteristicsConfigMgr::Instance().config.Set(id, nature);
    }
    // Both pets sit at position 1 of their container but differ in species and name, so a lookup
    // in the wrong container shows up in the text.
    Team(1, Pet(11, "Ash"));
    Stored(1, Pet(21, "Bran", 2));
    // Let the tips screen load once, so that a tip shows at once.
    ItemUseShow::TipText("");
    clock.StepFrames(3);
  }

  // The hints and the tip shown since the last call.
  Lines Shown() {
    // Hints come before the tip whatever order they appeared in, so the result says nothing about
    // the order between the two.
    Lines shown = hints;
    hints.clear();
    const std::string tip = item_use_test::ShownTip();
    // The prefix keeps the two kinds of message apart: a hint shown as a tip fails the comparison.
    if (!tip.empty()) shown.push_back("tip " + tip);
    // Resets the tip as clear() does the hints, so the next call reports new messages only.
    ItemUseShow::TipText("");
    return shown;
  }
  IItem& Handler(eItemType type) {
    // Asking the flow for the handler also proves that one is registered for the kind.
    IItem* item = flow.GetItem(type);
    EXPECT_NE(item, nullptr);
    return *item;
  }
};

// One check: pet edits a fresh record, param1 and param2 fill the item row, and shown must match
// exactly, so an empty list demands a silent result.
struct CheckCase {
  const char* name;
  eItemType type;
  float param1;
  float param2;
  std::function<void(pb::MsgPetInfo&)> pet;
  bool ok;
  Lines shown;
};

TEST_F(PetItemHandlersTest, PetChecksAtTheirBoundaries) {
  using T = eItemType;
  // The helpers return functions that capture by value, because they run in the loop below, long
  // after the helper's own argument is gone.
  const auto level = [](std::uint32_t lv) { return [lv](pb::MsgPetInfo& p) { p.set_level(lv); }; };
  // Index 2 is the third effort value, the one an item with Param1 3 refers to.
  const auto effort3 = [](std::uint32_t v) { return [v](pb::MsgPetInfo& p) { p.set_effortvalue(2, v); }; };
  const auto ivs = [](std::vector<std::uint32_t> v) {
    return [v](pb::MsgPetInfo& p) {
      // Clearing first allows lists of any length, including the empty one.
      p.clear_individualvalue();
      for (std::uint32_t x : v) p.add_individualvalue(x);
    };
  };
  const auto ability = [](std::uint32_t a) { return [a](pb::MsgPetInfo& p) { p.set_abilitytype(a); }; };
  const auto species2 = [](pb::MsgPetInfo& p) { p.set_petcfgid(2); };
  const auto shiny = [](pb::MsgPetInfo& p) { p.set_isshiny(true); };
  const auto same = [](pb::MsgPetInfo&) {};
  // Many rows sit in pairs around a limit: level 14 and 15 with a cap of 15, effort value 99 and
  // 100, individual values 30 and 31, rank 1 and 2. The nature and experience rows pass because
  // those handlers do not override the check.
  const std::vector<CheckCase> cases{
      {"level below the cap", T::eIT_AddPetLv, 1, 0, level(14), true, {}},
      {"level at the cap", T::eIT_AddPetLv, 1, 0, level(15), false, {"max Ash 15"}},
      {"effort value 99", T::eIT_AddEffortValue, 3, 10, effort3(99), true, {}},
      {"effort value 100", T::eIT_AddEffortValue, 3, 10, effort3(100), false, {"tip ev full Cinderpup Defense"}},
      {"effort value outside the list", T::eIT_AddEffortValue, 7, 10, same, false, {}},
      {"effort value 0", T::eIT_AddEffortValue, 0, 10, same, false, {}},
      {"skill machine", T::eIT_TM, 0, 0, same, false, {"tm screen"}},
      {"every individual value 31", T::eIT_GoldCap, 0, 0, ivs({31, 31, 31, 31, 31, 31}), false, {"capped Cinderpup"}},
      {"one individual value 30", T::eIT_GoldCap, 0, 0, ivs({31, 31, 30, 31, 31, 31}), true, {}},
      {"no individual values", T::eIT_GoldCap, 0, 0, ivs({}), false, {"capped Cinderpup"}},
      {"a conversion row", T::eIT_ConvertPet, 0, 0, same, true, {}},
      {"no conversion row", T::eIT_ConvertPet, 0, 0, species2, false, {"cant Thing"}},
      {"only the pet's own ability", T::eIT_ChangePetAbility, 0, 0, ability(86), false, {"only Cinderpup"}},
      {"an ability outside the list", T::eIT_ChangePetAbility, 0, 0, ability(12), true, {}},
      {"for another species", T::eIT_ChangeSpecficPetAbility, 2, 97, ability(86), false, {"for Rillfin Thing"}},
      {"the ability held", T::eIT_ChangeSpecficPetAbility, 1, 86, ability(86), false, {"dup Cinderpup Ember Hide"}},
      {"another ability", T::eIT_ChangeSpecficPetAbility, 0, 97, ability(86), true, {}},
      {"an ability without a row", T::eIT_ChangeSpecficPetAbility, 0, 55, ability(86), false, {}},
      {"not the hidden ability", T::eIT_ChangeSpecficPetDreamAbility, 0, 86, ability(12), false, {"cantlearn Cinderpup Ember Hide"}},
      {"a species without a hidden ability", T::eIT_ChangeSpecficPetDreamAbility, 0, 97, species2, false, {"cantlearn Rillfin Shade Snare"}},
      {"the hidden ability", T::eIT_ChangeSpecficPetDreamAbility, 0, 97, ability(86), true, {}},
      {"the hidden ability held", T::eIT_ChangeSpecficPetDreamAbility, 0, 97, ability(97), false, {"dup Cinderpup Shade Snare"}},
      {"a shiny pet", T::eIT_ChangeShiny, 0, 0, shiny, false, {"already shiny"}},
      {"a plain pet", T::eIT_ChangeShiny, 0, 0, same, true, {}},
      {"rank below the species' rank", T::eIT_ChangeShinyTrainTank, 1, 0, same, false, {"rank Rank I"}},
      {"rank reaching it", T::eIT_ChangeShinyTrainTank, 2, 0, same, true, {}},
      {"rank reaching it, shiny pet", T::eIT_ChangeShinyTrainTank, 2, 0, shiny, true, {}},
      {"nature", T::eIT_ChangeNature, 0, 0, same, true, {}},
      {"experience", T::eIT_Exp, 0, 0, level(15), true, {}},
  };
  // Throws away whatever SetUp caused to be shown, so the first case starts from nothing.
  Shown();
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The id stays 900, which keeps the conversion row applicable, while the kind and the
    // parameters change with each case.
    ItemConfig& row = Item(900, c.type, eItemUseType::eIUST_ForPet);
    row.Param1 = c.param1;
    row.Param2 = c.param2;
    Bag({{900, 1}});
    // The level and effort value checks read the current item rather than the row they are passed,
    // so it has to be set before the check.
    flow.SetItem(row);
    // A new record for each case keeps one case's edits out of the next.
    pb::MsgPetInfo pet = Pet(11, "Ash");
    c.pet(pet);
    // Asked through the flow, so the choice of handler by item kind is tested along with the check
    // itself.
    EXPECT_EQ(flow.IsCanUsePetItem(row, pet), c.ok);
    EXPECT_EQ(Shown(), c.shown);
  }
  // The level item refuses without a current item.
  flow.UseItem(0);
  // Ash is level 10, below the cap of 15, so the absent current item is the one thing that can
  // cause this refusal.
  EXPECT_FALSE(Handler(eItemType::eIT_AddPetLv).CheckCanUsePetItem(*ItemConfigMgr::Instance().GetConfig(900), Pet(11, "Ash")));
  // Kinds without a handler pass.
  EXPECT_TRUE(flow.IsCanUsePetItem(Item(901, eItemType::eIT_StoryItem, eItemUseType::eIUST_Scene), Pet(11, "Ash")));
}

// One server reply: fill adds the parts that differ, shown is the expected text and asked the
// expected port log. Both are compared whole, so an extra call fails a case as surely as one that
// did not happen.
struct ReplyCase {
  const char* name;
  eItemType type;
  std::function<void(pb::MsgUseItemRes&)> fill;
  Lines shown;
  Lines asked;  // what the ports were asked
};

TEST_F(PetItemHandlersTest, RepliesNameTheTeamOrTheStoredPet) {
  using T = eItemType;
  // Gives the pet's place but no result record: container 1 is the team, 2 the storage.
  const auto at = [](std::uint32_t container) {
    return [container](pb::MsgUseItemRes& r) {
      r.set_param1(container);
      r.set_param2(1);
    };
  };
  // From 10 to 13, so the expected text says 3 levels. The pet is given twice, by place for the
  // message and by id for the skill flow.
  const auto levels = [](std::uint32_t container, std::uint64_t petId, bool skills) {
    return [=](pb::MsgUseItemRes& r) {
      r.set_param1(container);
      r.set_param2(1);
      auto* info = r.mutable_itemuseresult()->mutable_petaddlvinfo();
      info->set_petid(petId);
      info->set_fromlv(10);
      info->set_tolv(13);
      if (skills) info->mutable_skillinfolist()->add_skillinfo()->set_skillid(301);
    };
  };
  // The same skill for the same pet with the replace flag on or off: off expects a tip and no port
  // call, on expects the reverse.
  const auto machine = [](bool replace) {
    return [replace](pb::MsgUseItemRes& r) {
      r.set_param1(1);
      r.set_param2(1);
      auto* s = r.mutable_itemuseresult()->mutable_petleanskillinfo();
      s->set_skillid(301);
      s->set_isneedreplace(replace);
    };
  };
  // Sets no container or position, since this handler finds the pet by its object id.
  const auto cap = [](std::uint64_t petId, bool all, std::uint32_t type) {
    return [=](pb::MsgUseItemRes& r) {
      auto* g = r.mutable_itemuseresult()->mutable_goldcapinfo();
      g->set_petobjid(petId);
      g->set_isallvaluetype(all);
      g->set_valuetype(type);
    };
  };
  const auto nature = [](std::uint32_t n) {
    return [n](pb::MsgUseItemRes& r) {
      auto* c = r.mutable_itemuseresult()->mutable_changenatureinfo();
      c->set_petobjid(11);
      c->set_petnature(n);
    };
  };
  // Names the stored pet by id alone, which shows that the skill flow also reaches pets outside
  // the team.
  const auto exp = [](bool skills) {
    return [skills](pb::MsgUseItemRes& r) {
      auto* e = r.mutable_itemuseresult()->mutable_addexpinfo();
      e->set_petid(21);
      // Calling a mutable accessor marks a protobuf record as present even though nothing is
      // written into it.
      e->mutable_changeinfo();
      if (skills) e->mutable_skillinfolist()->add_skillinfo()->set_skillid(301);
    };
  };
  // The r after a skill number in the expected log marks an entry whose replace flag was set.
  const std::vector<ReplyCase> cases{
      {"level, team pet", T::eIT_AddPetLv, levels(1, 11, true), {"lv Cinderpup 3"}, {"new skills of 11: 301"}},
      {"level, stored pet", T::eIT_AddPetLv, levels(2, 21, true), {"lv Rillfin 3"}, {"new skills of 21: 301"}},
      {"level without its record", T::eIT_AddPetLv, at(1), {}, {}},
      {"effort value, team pet", T::eIT_AddEffortValue, at(1), {"ev Cinderpup Defense 10"}, {}},
      {"effort value, stored pet", T::eIT_AddEffortValue, at(2), {"ev Rillfin Defense 10"}, {}},
      {"skill machine learnt", T::eIT_TM, machine(false), {"tip tm learnt Cinderpup Flame"}, {}},
      {"skill machine to replace", T::eIT_TM, machine(true), {}, {"new skills of 11: 301r"}},
      {"cap, every value", T::eIT_GoldCap, cap(21, true, 0), {"tip all Rillfin"}, {}},
      {"cap, one value", T::eIT_GoldCap, cap(11, false, 2), {"tip one Cinderpup Attack"}, {}},
      {"conversion", T::eIT_ConvertPet,
       [](pb::MsgUseItemRes& r) {
         auto* c = r.mutable_itemuseresult()->mutable_convertpetinfo();
         c->set_petobjid(11);
         // The names in the tip follow these two ids; Ash's own record still says species 1 when
         // the reply is handled.
         c->set_srcpetcfgid(1);
         c->set_convertpetcfgid(2);
       },
       {"tip convert Thing Cinderpup Rillfin"}, {}},
      {"neutral nature", T::eIT_ChangeNature, nature(3), {"tip nature2 Cinderpup Calm"}, {}},
      {"nature raising attack", T::eIT_ChangeNature, nature(1), {"tip nature1 Cinderpup Bold Attack+10% Speed-10%"}, {}},
      {"ability of a stored pet", T::eIT_ChangeSpecficPetAbility,
       [](pb::MsgUseItemRes& r) {
         // The pet is Rillfin, which was given neither ability in SetUp, so the names in the tip
         // can come only from the two ids in the reply.
         auto* a = r.mutable_itemuseresult()->mutable_changepetability();
         a->set_petobjid(21);
         a->set_srcpetability(86);
         a->set_changedpetability(97);
       },
       {"tip ability Thing Rillfin Ember Hide Shade Snare"}, {}},
      {"shiny, team pet", T::eIT_ChangeShiny, at(1), {"shiny Ash"}, {}},
      {"shiny, stored pet", T::eIT_ChangeShinyTrainTank, at(2), {"shiny Bran"}, {}},
      {"experience learns skills on a stored pet", T::eIT_Exp, exp(true), {}, {"new skills of 21: 301"}},
      {"experience without skills", T::eIT_Exp, exp(false), {}, {}},
  };
  Shown();
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ItemConfig& row = Item(900, c.type, eItemUseType::eIUST_ForPet);
    // Of the handlers in the table only the effort value one reads these for its reply: attribute
    // 3 and amount 10 give "Defense 10".
    row.Param1 = 3;
    row.Param2 = 10;
    pb::MsgUseItemRes res;
    res.set_issuccess(true);
    res.set_itemid(900);
    res.set_itemnumber(1);
    res.mutable_itemuseresult()->set_itemid(900);
    c.fill(res);
    // Emptied right before the reply, so that calls made while the item was set up do not count.
    fakes->log.clear();
    Reply(res);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(fakes->log, c.asked);
  }
  // The experience screen takes the reply while it is open.
  fakes->expScreenVisible = true;
  fakes->log.clear();
  Item(900, eItemType::eIT_Exp, eItemUseType::eIUST_ForPet);
  pb::MsgUseItemRes res;
  res.set_issuccess(true);
  res.set_itemid(900);
  res.set_itemnumber(1);
  // The reply carries a learnt skill on purpose: a log holding just the screen's entry proves that
  // the skill flow was not started as well.
  exp(true)(res);
  Reply(res);
  EXPECT_EQ(fakes->log, (Lines{"exp screen reply 900"}));
}

// One press: count items of perItem each, the level cap, the level the preview should reach and
// the answer expected from CheckFinal.
struct PressCase {
  const char* name;
  eItemType type;
  float perItem;
  std::uint32_t count;
  std::uint32_t cap;
  std::uint32_t predicted;
  bool final;
};

TEST_F(PetItemHandlersTest, ExpItemPresserPredictsTheLevelUpToTheCap) {
  auto curve = std::make_shared<LevelConfig>();
  curve->MonsterType = 1;
  // The parentheses matter: this is 100 entries of the value 100, while braces would make a list
  // of two.
  curve->Exp = std::vector<std::uint32_t>(100, 100);  // 100 per level
  LevelConfigMgr::Instance().config.Set(1, curve);
  // Points the species at the curve stored under 1 above.
  Species(1, "Cinderpup").LevelingRate = 1;
  // All start at level 10. Three level items of 5 give 25, or stop at a cap of 20; 2 x 125 = 250
  // experience buys two whole levels, 12; 2 x 500 = 1000 would buy ten but is held at the cap of
  // 15.
  const std::vector<PressCase> cases{
      {"level item, 3 of 5", eItemType::eIT_AddPetLv, 5, 3, 30, 25, true},
      {"level item past the cap", eItemType::eIT_AddPetLv, 5, 3, 20, 20, false},
      {"experience, 250", eItemType::eIT_Exp, 125, 2, 30, 12, true},
      {"experience past the cap", eItemType::eIT_Exp, 500, 2, 15, 15, false},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cap sits on the row of the player's level, so it is rewritten for each case.
    PlayerLevel(1, c.cap);
    ItemConfig& row = Item(900, c.type, eItemUseType::eIUST_ForPet);
    row.Param1 = c.perItem;
    ExpItemPresser presser;
    const pb::MsgPetInfo pet = Pet(11, "Ash");
    // A new presser has no preview yet; CanPressNext creates it.
    EXPECT_EQ(presser.GetClonePetInfo(), nullptr);
    ASSERT_TRUE(presser.CheckBase(pet));
    // ASSERT leaves the test on failure, before the preview is dereferenced below.
    ASSERT_TRUE(presser.CanPressNext(&row, c.count, pet));
    EXPECT_EQ(presser.GetClonePetInfo()->level(), c.predicted);
    EXPECT_EQ(pet.level(), 10u);  // a copy is levelled
    // False once the cap has been reached, which tells the caller to stop adding items.
    EXPECT_EQ(presser.CheckFinal(), c.final);
  }
  // Collected over all four rounds: one hint for each of the two cases that hit the cap.
  EXPECT_EQ(hints, (Lines{"at the cap", "at the cap"}));
  ExpItemPresser presser;
  pb::MsgPetInfo capped = Pet(11, "Ash");
  // The last case left the cap at 15, so this pet is exactly at it. A case with another cap added
  // at the end of the table would change what is tested here.
  capped.set_level(15);
  EXPECT_FALSE(presser.CheckBase(capped));
  // The pet is one that passed in the loop, so the refusal comes from the item kind.
  EXPECT_FALSE(presser.CanPressNext(&Item(901, eItemType::eIT_GoldCap, eItemUseType::eIUST_ForPet), 1, Pet(11, "Ash")));
  // The hook lives in a singleton, so it is reset below to keep it from reaching later tests.
  UIFrameworkHooks::Instance().isVaskLaunchRunning = [] { return true; };
  EXPECT_FALSE(ExpItemPresser().CheckBase(Pet(11, "Ash")));
  UIFrameworkHooks::Instance().isVaskLaunchRunning = nullptr;
}

TEST_F(PetItemHandlersTest, FriendshipPresserStopsAt255) {
  ItemConfig& row = Item(900, eItemType::eIT_ChangeFriendship, eItemUseType::eIUST_ForPet);
  // With 100 per item and 50 to start, two items give 250 and stay below the cap, while three
  // would give 350 and are held at 255.
  row.Param1 = 100;
  pb::MsgPetInfo pet = Pet(11, "Ash");
  pet.set_friendship(50);
  FriendshipItemPresser presser;
  EXPECT_TRUE(presser.CheckBase(pet));
  ASSERT_TRUE(presser.CanPressNext(&row, 2, pet));
  EXPECT_EQ(presser.GetClonePetInfo()->friendship(), 250u);
  EXPECT_TRUE(presser.CheckFinal());
  ASSERT_TRUE(presser.CanPressNext(&row, 3, pet));
  EXPECT_EQ(presser.GetClonePetInfo()->friendship(), 255u);
  EXPECT_FALSE(presser.CheckFinal());
  // CheckFinal ran twice but only the second call met the cap, hence a single hint.
  EXPECT_EQ(hints, (Lines{"friendship full"}));
  EXPECT_FALSE(presser.CanPressNext(&Item(901, eItemType::eIT_Exp, eItemUseType::eIUST_ForPet), 1, pet));
}

// One friendship check; shown must match exactly, so the case without a pet also has to stay
// silent.
struct FriendshipCheckCase {
  const char* name;
  std::uint64_t petObjId;  // 0: no pet chosen
  std::uint32_t friendship;
  bool ok;
  Lines shown;
};

TEST_F(PetItemHandlersTest, FriendshipItemRefusesAFullPetAndNamesTheItemAfterAUse) {
  ItemConfig& row = Item(900, eItemType::eIT_ChangeFriendship, eItemUseType::eIUST_ForPet);
  row.Param1 = 10;
  row.Name = "Bond Berry";
  // The item would add 10, yet 254 still passes: the check looks at the present value, not at the
  // sum.
  const std::vector<FriendshipCheckCase> cases{
      {"no pet", 0, 10, false, {}},
      {"friendship 254", 11, 254, true, {}},
      {"friendship 255", 11, 255, false, {"pet friendship full"}},
  };
  Shown();
  for (const FriendshipCheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    pb::MsgPetInfo pet = Pet(c.petObjId, "Ash");
    pet.set_friendship(c.friendship);
    EXPECT_EQ(flow.IsCanUsePetItem(row, pet), c.ok);
    EXPECT_EQ(Shown(), c.shown);
  }
  // Never on a pet in battle, and silently.
  pb::FightPet fight;
  // The wrapper is built on the address of the battle record, which is declared first and so
  // outlives it.
  PetInfo wrapper(&fight, nullptr);
  EXPECT_FALSE(Handler(eItemType::eIT_ChangeFriendship).CheckCanUsePetItem(wrapper));
  EXPECT_EQ(Shown(), Lines{});

  pb::MsgUseItemRes res;
  res.set_issuccess(true);
  res.set_itemid(900);
  res.set_itemnumber(1);
  res.mutable_itemuseresult()->set_itemid(900);
  // Container 1, position 1 is Ash, the pet this reply is about, although the tip names the item
  // alone.
  res.set_param1(1);
  res.set_param2(1);
  Reply(res);
  EXPECT_EQ(Shown(), (Lines{"tip used Bond Berry"}));
}

// One hold: the starting friendship, the gain per item, how many items are taken and where the
// preview ends.
struct FriendshipHoldCase {
  const char* name;
  std::uint32_t friendship;
  float perItem;
  std::uint32_t taken;
  std::uint32_t preview;  // after the step that stopped the hold
};

// Drives the presser the way the hold-to-use widget does, with a bag of ten.
TEST_F(PetItemHandlersTest, FriendshipHoldTakesItemsWhileBelow255) {
  // 200 passes 255 with the third item of 20, and 254 with the first of 10. A gain of 2.9 is cut
  // to 2 for each item before multiplying, so ten give 20 rather than 29, and 250 goes 252, 254,
  // 256 and stops after three.
  const std::vector<FriendshipHoldCase> cases{
      {"200 with 20", 200, 20, 3, 255},
      {"254 with 10", 254, 10, 1, 255},
      {"255 is refused", 255, 10, 0, 255},
      {"2.9 adds 2 per item", 0, 2.9f, 10, 20},
      {"250 with 2.9", 250, 2.9f, 3, 255},
  };
  for (const FriendshipHoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The last comparison covers one hold, so hints of the previous case must go.
    hints.clear();
    ItemConfig& row = Item(900, eItemType::eIT_ChangeFriendship, eItemUseType::eIUST_ForPet);
    row.Param1 = c.perItem;
    pb::MsgPetInfo pet = Pet(11, "Ash");
    pet.set_friendship(c.friendship);
    FriendshipItemPresser presser;
    // Holds for 255 as well: a full pet passes this first test and is turned down by CheckFinal.
    ASSERT_TRUE(presser.CheckBase(pet));
    std::uint32_t n = 0;
    for (;;) {
      // n is the total taken so far, not one more item, and the preview is worked out from the
      // unchanged pet each time. The first round runs with 0, which is how a full pet ends the
      // hold with nothing taken.
      ASSERT_TRUE(presser.CanPressNext(&row, n, pet));
      // The hold ends at the cap or when the ten items of the bag are used up.
      if (!presser.CheckFinal() || n == 10) break;
      ++n;
    }
    EXPECT_EQ(n, c.taken);
    EXPECT_EQ(presser.GetClonePetInfo()->friendship(), c.preview);
    EXPECT_EQ(pet.friendship(), c.friendship);  // the preview is a copy
    // One hint per hold, and none when the bag runs out before the cap.
    EXPECT_EQ(hints, c.preview == 255 ? Lines{"friendship full"} : Lines{});
  }
}

}  // namespace
