/*
 * Checks how the base item class turns a use reply into calls of its two hooks. Rows and pets
 * enter through the shared fixture, a reply built by hand goes straight into
 * OnUseItemReturnHandle, and a probe handler records which hook ran and with which item, pet and
 * skill. A second test covers the defaults of a handler with no overrides: it accepts what it is
 * asked about and shows no hint.
 */
#include "item/use/i_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/object/pet_info.h"
#include "config/tables/skill_config.h"
#include "item/use/item_use_test_fixture.h"

namespace {

using item_use_test::ItemUseFixture;
using Calls = std::vector<std::string>;

// A handler that overrides only the two hooks, to see what the base dispatch hands them.
class ProbeItem final : public IItem {
 public:
  void onUseItemReturnForPet(const ItemConfig& _itemCfg, const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) override {
    calls.push_back(fmt::format("pet {} {} {}", _itemCfg.ID, _petInfo.petobjid(), _petCfg.ID));
  }
  void onUseItemReturnForPetSkill(const ItemConfig& _itemCfg, const PetConfig& _petCfg, const pb::MsgPetSkillInfo& _skill,
                                  const SkillConfig* _skillCfg) override {
    // The skill row may be null, so its ID is read only after the check; a null row is recorded as
    // "no row" and the hook still counts as called.
    calls.push_back(fmt::format("skill {} {} {} {}", _itemCfg.ID, _petCfg.ID, _skill.skillid(),
                                _skillCfg != nullptr ? std::to_string(_skillCfg->ID) : "no row"));
  }
  Calls calls;
};

class IItemTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    // The base fixture comes first: it starts the item and pet managers that must receive the Team
    // and Stored syncs below.
    ItemUseFixture::SetUp();
    Item(1, eItemType::eIT_Unknow, eItemUseType::eIUST_ForPet);
    Item(2, eItemType::eIT_Unknow, eItemUseType::eIUST_ForPetSkill);
    Item(3, eItemType::eIT_Unknow, eItemUseType::eIUST_FightUse);
    // Pets built by Pet() know skills 101 and 102. Giving a row to 102 alone leaves 101 for the
    // case of a skill without one.
    for (std::int32_t id : {102}) {
      auto row = std::make_shared<SkillConfig>();
      row->ID = id;
      SkillConfigMgr::Instance().config.Set(id, row);
    }
    Team(1, Pet(11, "Ash"));
    // Team place 1 and bag place 4 hold different pets of different species, so a lookup in the
    // wrong container shows up in the recorded ids.
    Stored(4, Pet(21, "Bran", 2));
  }
  static pb::MsgUseItemRes Res(std::uint32_t item, std::uint32_t container, std::uint32_t pos, std::uint32_t skill) {
    pb::MsgUseItemRes res;
    res.set_issuccess(true);
    res.set_itemid(item);
    res.set_itemnumber(1);
    res.set_param1(container);
    res.set_param2(pos);
    res.set_param3(skill);
    return res;
  }
};

TEST_F(IItemTest, BaseDispatchByUseType) {
  struct Case {
    const char* name;
    pb::MsgUseItemRes res;
    Calls calls;
  };
  // The fourth Res argument is a skill index counted from 0: index 1 is skill 102, and index 2
  // equals the pet's skill count, so no hook runs.
  const std::vector<Case> cases{
      {"pet item on the team pet", Res(1, 1, 1, 0), {"pet 1 11 1"}},
      {"container 0 reads the team", Res(1, 0, 1, 0), {"pet 1 11 1"}},
      {"pet item on a stored pet", Res(1, 2, 4, 0), {"pet 1 21 2"}},
      {"skill item, last skill", Res(2, 1, 1, 1), {"skill 2 1 102 102"}},
      {"skill without a row", Res(2, 1, 1, 0), {"skill 2 1 101 no row"}},
      {"skill index equal to the skill count", Res(2, 1, 1, 2), {}},
      {"use type 3 calls neither hook", Res(3, 1, 1, 0), {}},
      {"no team pet at position 5", Res(1, 1, 5, 0), {}},
      {"no row for the item", Res(77, 1, 1, 0), {}},
  };
  for (const Case& c : cases) {
    // A fresh probe for each case keeps calls from adding up across cases.
    ProbeItem probe;
    probe.OnUseItemReturnHandle(c.res);
    EXPECT_EQ(probe.calls, c.calls) << c.name;
  }
}

TEST_F(IItemTest, AHandlerThatOverridesNothingAcceptsEveryPetAndSkillAndShowsNothing) {
  IItem bare;
  EXPECT_EQ(bare.GetItemType(), eItemType::eIT_Unknow);
  const pb::MsgPetInfo pet = Pet(11, "Ash");
  EXPECT_TRUE(bare.CheckCanUsePetItem(*ItemConfigMgr::Instance().GetConfig(1), pet));
  EXPECT_TRUE(bare.CheckCanUseSkillItem(pet.skillinfo(0)));
  EXPECT_TRUE(bare.CheckCanUseSkillItem(pb::FightPetSkill{}));
  pb::FightPet fight;
  const PetInfo inBattle(&fight, nullptr);
  EXPECT_TRUE(bare.CheckCanUsePetItem(inBattle));
  for (std::uint32_t item : {1u, 2u}) bare.OnUseItemReturnHandle(Res(item, 1, 1, 0));
  EXPECT_TRUE(hints.empty());
}

}  // namespace
