/*
 * Drives the pet information screen through its public calls against small tables built in memory.
 * The fixture fills species, skills, machine items and one evolution chain, then loads the screen;
 * each test shows a species, steps the fake clock and reads labels, object names and visibility
 * back. Show fills just the first tab, so tests of the skill lists either select a tab or call the
 * list's Refresh themselves. Requests for other screens are caught by a recording route object
 * that one test installs and takes out again.
 */
#include "pet/ui/info/pet_info_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/guide_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/skill_config.h"
#include "engine/render/renderer.h"
#include "pet/ui/info/pet_info_container.h"
#include "pet/ui/info/pet_info_skill_lists.h"
#include "pet/ui/pet_screen_ports.h"
#include "pet/ui/pet_screens.h"
#include "proto/rune.pb.h"
#include "pet/ui/widgets/pet_container.h"
#include "pet/view/ability_plane_preview.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/guide_pass_events.h"
#include "ui/widgets/ui_ability_effect.h"
#include "world/preview/model_preview_mgr.h"

namespace {

using Ids = std::vector<std::uint32_t>;

// The hot-loaded screens asked for, as "type.method species".
struct Routes : IPetScreenRoutes {
  void ShowRewards(const std::vector<RewardItem>&, const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>&) override {}
  void ShowScriptScreen(const std::string& type, const std::string& method, const pb::MsgPetInfo*, const PetConfig* cfg,
                        bool) override {
    // A call without a species is recorded with id 0.
    calls.push_back(type + "." + method + " " + std::to_string(cfg != nullptr ? cfg->ID : 0));
  }
  void ShowDexInfo(const PetConfig& cfg) override { calls.push_back("dex " + std::to_string(cfg.ID)); }
  void ShowPetInfo(const pb::MsgPetInfo&) override {}
  void ShowWearItem(ePetContainerType, std::uint32_t, std::uint32_t) override {}
  void ShowResetRule() override {}
  std::vector<std::string> calls;
};

// Species 1 (one type, bases 300 40 30 20 10 60, shiny 60 50 40 30 20 70) evolves into 3 (two
// types); species 2 stands outside any chain. Machine items teach skills 1057 and 3.
class PetInfoUITest : public DialogTest {
 protected:
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    DialogTest::SetUp();
    ModelPreviewMgr& previews = ModelPreviewMgr::Instance();
    previews.Init();
    // Registers the class behind the radar chart, which the base data test expects to find.
    previews.SetPreviewClass(ePMT_AbilityPlane, [](engine::GameObject* root) { return std::make_unique<AbilityPlanePreview>(root); });
    Messages("PetType_0\tNormal\nPetType_1\tShiny\nPetEggGroup_1\tMonster\nPetEggGroup_5\tField\n");
    Species(1, [](PetConfig& c) {
      c.Type = {ePetAttributeType::ePAT_Fire};
      c.HP = 300, c.Attack = 40, c.Defense = 30, c.SpecialAttack = 20, c.SpecialDefense = 10, c.Speed = 60;
      c.HPShiny = 60, c.AttackShiny = 50, c.DefenseShiny = 40, c.SpecialAttackShiny = 30, c.SpecialDefenseShiny = 20,
      c.SpeedShiny = 70;
      // Group 40 has no message above, so the test can see how a group without a name is shown.
      c.EggGroup = {static_cast<ePetEggGroupType>(1), static_cast<ePetEggGroupType>(5), static_cast<ePetEggGroupType>(40)};
      c.InitSkill = {1001};
      // Paired by position with the ids below: 1057 at 45, 1002 at 7, 1003 at 1000 and 1002 again
      // at 12. That covers a duplicate, an unsorted list and a level of four digits.
      c.LearnSkillLv = {45, 7, 1000, 12};
      c.LearnSkillId = {1057, 1002, 1003, 1002};
      // 1002 here and 1004 among the tutor skills have no machine item, so the machine list has to
      // drop them.
      c.TMSkill = {3, 1002};
      c.TutorSkill = {1057, 1004};
      c.HatchSkill = {1004, 1001};
    });
    Species(3, [](PetConfig& c) {
      c.Type = {ePetAttributeType::ePAT_Fire, ePetAttributeType::ePAT_Dragon};
      // 1001 is also a hatch skill of species 1 and must appear once; 9999 has no skill row and
      // must be skipped.
      c.HatchSkill = {1001, 3, 9999};
      c.HPShiny = 11;
    });
    Species(2, [](PetConfig&) {});
    for (std::int32_t id : {3, 1001, 1002, 1003, 1004, 1057}) {
      auto row = std::make_shared<SkillConfig>();
      row->ID = id;
      row->Name = "Move" + std::to_string(id);
      row->Describe = "About " + std::to_string(id);
      // Skill 3 has type 3 and the others type 10, so the icon of 1057 shows that the sprite name
      // comes from the type and not from the id.
      row->Type = static_cast<ePetAttributeType>(id == 3 ? 3 : 10);
      row->Power = id == 1004 ? -1 : 50;
      row->PP = 20;
      SkillConfigMgr::Instance().config.Set(id, row);
    }
    for (std::uint32_t item : {501u, 502u}) {
      auto row = std::make_shared<ItemConfig>();
      row->ID = item;
      row->ItemType = eItemType::eIT_TM;
      // The skill a machine teaches is stored in a float field: item 501 teaches 1057 and item 502
      // teaches 3.
      row->Param1 = item == 501 ? 1057.0f : 3.0f;
      ItemConfigMgr::Instance().config.Set(item, row);
    }
    // Species 1 starts the chain with no predecessor and species 3 names 1 as its own. Species 2
    // gets no row, so its egg tab has nothing to offer.
    Evolution(1, 0);
    Evolution(3, 1);
    ui = PetInfoUI::Instance();
    ASSERT_NE(ui, nullptr);
    // Loading here lets a test reach the containers even after calls to ShowUI that return early.
    ui->CheckLoadResource();
  }
  template <class F>
  static void Species(std::int32_t id, F fill) {
    auto row = std::make_shared<PetConfig>();
    row->ID = id;
    row->Name = "Species" + std::to_string(id);
    fill(*row);
    PetConfigMgr::Instance().config.Set(id, row);
  }
  static void Evolution(std::uint32_t id, std::uint32_t from) {
    auto row = std::make_shared<PetEvolutionConfig>();
    row->ID = id;
    row->FromSpecies = from;
    row->EvolutionChain = 7;
    PetEvolutionConfigMgr& mgr = PetEvolutionConfigMgr::Instance();
    mgr.config.Set(id, row);
    // The row goes into the table by id and into the chain's list as well; species are added in
    // the order of evolution.
    mgr.chainConfig[7].push_back(row);
  }
  void Show(std::uint32_t species, ePetType type = ePetType::ePT_Normal) {
    ui->ShowUI(species, type);
    clock.StepFrames(3);
  }
  PetInfoContainer* Info() const { return ui->GetContainer<PetInfoContainer>(ePITT_Info); }
  template <class T>
  T* List(ePetInfoTabType tab) const {
    // Null if the tab holds a container of another type, since the lookup ends in a dynamic_cast.
    return ui->GetContainer<T>(tab);
  }

  PetInfoUI* ui = nullptr;
};

TEST_F(PetInfoUITest, TheBaseDataTabShowsTheStatsAgainstTheirMaximaAndTheRadarInItsOrder) {
  Show(1);
  ASSERT_TRUE(ui->IsVisible());
  PetInfoContainer* info = Info();
  const std::vector<std::pair<ePetValueType, float>> maxima = {
      {ePetValueType::ePVT_Hp, 255}, {ePetValueType::ePVT_Attack, 190}, {ePetValueType::ePVT_Defense, 230},
      {ePetValueType::ePVT_SpeficAttack, 194}, {ePetValueType::ePVT_SpeficDefense, 230}, {ePetValueType::ePVT_Speed, 160}};
  const std::vector<std::string> numbers = {"300", "40", "30", "20", "10", "60"};
  for (std::size_t i = 0; i < maxima.size(); ++i) {
    EXPECT_FLOAT_EQ(PetInfoContainer::GetBarMax(maxima[i].first), maxima[i].second);
    // The attribute rows are numbered from 1, the vectors here from 0.
    const PetCommonInfoAttr& attr = info->GetAttr(static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(attr.numerLabel->text(), numbers[i]);
  }
  // A value outside the six listed stats falls back to 255.
  EXPECT_FLOAT_EQ(PetInfoContainer::GetBarMax(static_cast<ePetValueType>(9)), 255.0f);
  // Above its maximum: the bar is full.
  EXPECT_FLOAT_EQ(info->GetAttr(1).progressBar->value(), 1.0f);
  EXPECT_FLOAT_EQ(info->GetAttr(6).progressBar->value(), 60.0f / 160.0f);
  // The plain sum of the six stats: 300 + 40 + 30 + 20 + 10 + 60 = 460.
  EXPECT_EQ(info->GetTotalLabel()->text(), "460");
  EXPECT_EQ(info->GetPetTypeLabel()->text(), "Normal");
  // Each group adds its name and a dot; the unnamed third group adds only the dot, hence two at
  // the end.
  EXPECT_EQ(info->GetEggGroupLabel()->text(), "Monster.Field..");
  AbilityPlanePreview* radar = info->GetAbilityPlanePreview();
  ASSERT_NE(radar, nullptr);
  ASSERT_NE(radar->GetAbilityEffect(), nullptr);
  // The radar's order differs from that of the rows: HP, special defense, special attack, speed,
  // defense, attack, each divided by 150. HP gives 300 / 150 = 2.
  const std::vector<float> expected = {300 / 150.0f, 10 / 150.0f, 20 / 150.0f, 60 / 150.0f, 30 / 150.0f, 40 / 150.0f};
  EXPECT_EQ(radar->GetAbilityEffect()->abilityList, expected);  // above 1 kept: not clamped
  EXPECT_EQ(radar->GetAbilityEffect()->GetComponent<engine::Renderer>()->material()->GetColor("_Color"),
            PetInfoContainer::kRadarColor);
  // One type: the second sprite hidden, the chart button beside the first.
  EXPECT_TRUE(info->GetAttrSprite(1)->gameObject()->activeSelf());
  EXPECT_FALSE(info->GetAttrSprite(2)->gameObject()->activeSelf());
  // Kept for comparison: with two types the button has to stand further right than here.
  const float besideFirst = info->GetAttrButtonSprite()->transform()->localPosition().x;

  // Shown over the open screen without closing it, so this also checks that the second sprite
  // comes back.
  Show(3, ePetType::ePT_Shiny);
  EXPECT_TRUE(info->GetAttrSprite(2)->gameObject()->activeSelf());
  EXPECT_GT(info->GetAttrButtonSprite()->transform()->localPosition().x, besideFirst);
  EXPECT_EQ(info->GetPetTypeLabel()->text(), "Shiny");
  EXPECT_EQ(ui->GetContainerData().petType, ePetType::ePT_Shiny);
  EXPECT_EQ(info->GetAttr(1).numerLabel->text(), "11");  // the shiny column
}

TEST_F(PetInfoUITest, EachTabRefreshesOncePerShowAndTheSpeciesPanelFollowsLater) {
  pb::MsgPetInfo absent;
  // Neither 77 nor 88 below has a species row.
  absent.set_petcfgid(77);
  ui->ShowUI(&absent);
  ui->ShowUI(static_cast<const pb::MsgPetInfo*>(nullptr));
  ui->ShowUI(88u, ePetType::ePT_Normal);
  clock.StepFrames(3);
  EXPECT_FALSE(ui->IsVisible());  // an absent species does nothing

  pb::MsgPetInfo pet;
  pet.set_petcfgid(1);
  pet.set_isshiny(true);
  ui->ShowUI(&pet);
  EXPECT_EQ(ui->GetContainerData().petType, ePetType::ePT_Shiny);
  // The name is still empty here because the species panel waits 0.25 s; the step of 0.3 s below
  // passes that delay.
  EXPECT_EQ(ui->GetPetContainer()->GetNameLabel()->text(), "");
  clock.StepSeconds(0.3f);
  EXPECT_EQ(ui->GetPetContainer()->GetNameLabel()->text(), "Species1");
  auto* levels = List<PetInfoSkillContainer>(ePITT_Skill);
  ui->GetTabContainer()->SelectTab(ePITT_Skill);
  // One first skill and four learned entries make five rows, but 1002 occurs twice and shares one
  // item.
  ASSERT_EQ(levels->GetGrid()->GetCount(), 4);
  // Refreshed once: a change of the table is not seen on coming back to the tab.
  levels->GetGrid()->RemoveAll();
  // This call stops in SelectTab because the tab is already current; the two after it leave and
  // return, which reaches the check for containers already filled.
  ui->GetTabContainer()->SelectTab(ePITT_Skill);
  ui->GetTabContainer()->SelectTab(ePITT_Info);
  ui->GetTabContainer()->SelectTab(ePITT_Skill);
  // The grid emptied by hand stays empty, which proves that no second Refresh ran.
  EXPECT_EQ(levels->GetGrid()->GetCount(), 0);
  // The next show refreshes it again.
  Show(1);
  ui->GetTabContainer()->SelectTab(ePITT_Skill);
  EXPECT_EQ(levels->GetGrid()->GetCount(), 4);
}

TEST_F(PetInfoUITest, TheSkillListsOrderByTheirNamesAndFilterTheirSkills) {
  Show(1);
  auto* levels = List<PetInfoSkillContainer>(ePITT_Skill);
  // Called directly because Show has filled only the base data tab.
  levels->Refresh(ui->GetContainerData());
  // 1002 stands twice: the later entry (level 12) wins; level 1000 names "1000", after "045".
  EXPECT_EQ(levels->GetShownSkillIds(), (Ids{1001, 1002, 1057, 1003}));
  PetSkillListItemWidget* item = levels->GetGrid()->GetValue(1057);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetGameObject()->name(), "045");
  EXPECT_EQ(item->GetView().levelLabel->text(), "45");
  // First skills are listed at level 1, which gives the name "001" and puts them at the top.
  EXPECT_EQ(levels->GetGrid()->GetValue(1001)->GetGameObject()->name(), "001");

  auto* machines = List<PetInfoTMContainer>(ePITT_TM);
  machines->Refresh(ui->GetContainerData());
  // Order by id: "00000003" comes before "00001057", though the table names 3 under machine skills
  // and 1057 under tutor skills.
  EXPECT_EQ(machines->GetShownSkillIds(), (Ids{3, 1057}));  // 1002 and the tutor's 1004 have no machine
  EXPECT_EQ(machines->GetGrid()->GetValue(1057)->GetGameObject()->name(), "00001057");
  EXPECT_EQ(machines->GetGrid()->GetValue(3)->GetView().iconSprite->spriteName, "TM03");
  EXPECT_EQ(machines->GetGrid()->GetValue(1057)->GetView().iconSprite->spriteName, "TM10");

  auto* eggs = List<PetInfoEggSkillContainer>(ePITT_EggSkill);
  eggs->Refresh(ui->GetContainerData());
  // Collected as 1004, 1001, 3 along the chain, then sorted by the eight-digit names.
  EXPECT_EQ(eggs->GetShownSkillIds(), (Ids{3, 1001, 1004}));  // 1001 on both species once; 9999 has no row
  EXPECT_EQ(eggs->GetGrid()->GetValue(1004)->GetView().powerLabel->text(), "-");
  // The button is shown although the egg tab was never selected; validity comes from the species
  // data alone.
  EXPECT_TRUE(ui->GetTabContainer()->GetTabButton(ePITT_EggSkill)->activeSelf());

  Show(2);  // outside any chain: no egg tab, the other lists still offered
  EXPECT_FALSE(ui->GetTabContainer()->GetTabButton(ePITT_EggSkill)->activeSelf());
  // The machine list accepts any species, so its tab stays even though species 2 has no machine
  // skills.
  EXPECT_TRUE(ui->GetTabContainer()->GetTabButton(ePITT_TM)->activeSelf());
}

TEST_F(PetInfoUITest, ThePopupSitsAtOnePlaceWhateverTheScrollAndHidesOnGuideStepTen) {
  Show(1);
  auto* levels = List<PetInfoSkillContainer>(ePITT_Skill);
  ui->GetTabContainer()->SelectTab(ePITT_Skill);
  PetSkillMoreInfoContainer* popup = levels->GetMoreInfo();
  // The pop-up's parent is the scroll view, the object whose y the list reads when it places the
  // pop-up.
  engine::GameObject* scroll = popup->GetParentGO()->parent();
  scroll->transform()->SetLocalPosition({0.0f, 40.0f, 0.0f});
  levels->onGridItemClicked(1057);
  EXPECT_TRUE(popup->IsVisible());
  // -100 - 40 = -140: the pop-up moves against the scroll by the same amount.
  EXPECT_EQ(popup->GetParentGO()->transform()->localPosition(), engine::Vector3(160.0f, -140.0f, 0.0f));
  EXPECT_EQ(popup->GetNameLabel()->text(), "Move1057");
  levels->onGridItemClicked(1003);  // a second tap replaces the text
  EXPECT_EQ(popup->GetInfoLabel()->text(), "About 1003");
  GuideConfig other;
  // A neighbouring step first, to show that only step 10 closes the pop-up.
  other.ID = 9;
  GuidePassEvents::Instance().OnPassedGuideConfig.Invoke(other);
  EXPECT_TRUE(popup->IsVisible());
  GuideConfig ten;
  ten.ID = 10;
  GuidePassEvents::Instance().OnPassedGuideConfig.Invoke(ten);
  EXPECT_FALSE(popup->IsVisible());
  // The pop-up was hidden by the guide step just before, so it would be visible now if an unknown
  // id opened it.
  levels->onGridItemClicked(4242);  // no row: nothing
  EXPECT_FALSE(popup->IsVisible());
}

TEST_F(PetInfoUITest, TheChartAndAbilityButtonsAskForTheHotLoadedScreensOfTheSpecies) {
  auto routes = std::make_shared<Routes>();
  // The ports object is a singleton, so the recorder stays installed until the reset at the end of
  // this test.
  PetScreenPorts::Instance().routes = routes;
  Show(3);
  Info()->OnClickAttrButton();
  Info()->OnClickInfo1Button();
  // Reports the species and closes the screen as well, which the visibility check below relies on.
  ui->onClickPetDexButton();
  EXPECT_EQ(routes->calls, (std::vector<std::string>{"AttributeRestraintUI.ShowByCfg 3", "PetAbilityDetailUI.Show 3", "dex 3"}));
  clock.StepFrames(3);
  EXPECT_FALSE(ui->IsVisible());
  // Takes the recorder out so that later tests do not send their calls to it.
  PetScreenPorts::Instance().routes = nullptr;
}

}  // namespace

namespace {

TEST_F(PetInfoUITest, EggSkillItemsAreEggItemsNamedByTheIdInEightDigitsWithPowerDashForMinusOne) {
  Show(1);
  auto* eggs = List<PetInfoEggSkillContainer>(ePITT_EggSkill);
  eggs->Refresh(ui->GetContainerData());
  // The cast checks the widget's own type; a plain list item of kind Egg would carry the same name
  // and pass the next line.
  ASSERT_NE(dynamic_cast<PetEggSkillItemWidget*>(eggs->GetGrid()->GetValue(3)), nullptr);
  EXPECT_EQ(eggs->GetGrid()->GetValue(3)->GetGameObject()->name(), "00000003");

  // The panel alone, on a fresh item root.
  engine::GameObject* root = eggs->GetGrid()->GetValue(3)->GetGameObject();
  PetEggSkillContainer panel(root, 0);
  struct Case {
    std::int32_t id, power;
    const char* name;
    const char* shown;
  };
  // The cases cover the dash for -1, a power of 0 that must stay "0", and ids of two to four
  // digits padded to eight.
  for (const Case& c : {Case{123, -1, "00000123", "-"}, Case{45, 0, "00000045", "0"}, Case{1001, 80, "00001001", "80"}}) {
    SkillConfig row;
    row.ID = c.id;
    row.Name = "Move";
    row.Type = ePetAttributeType::ePAT_Fire;
    row.Power = c.power;
    row.PP = 15;
    panel.FillSkillInfo(&row);
    EXPECT_EQ(root->name(), c.name);
    EXPECT_EQ(panel.powerLabel->text(), c.shown);
    EXPECT_EQ(panel.ppLabel->text(), "15");
  }
  // Clearing keeps the power, empties the type's name and shows the plain type's sprite.
  panel.Clear();
  EXPECT_EQ(panel.attributeLabel->text(), "");
  // The plain type has the value 1, hence "Petxy1" after a row of the fire type.
  EXPECT_EQ(panel.attrBgSprite->spriteName, "Petxy1");
  // 80 comes from the last case above, since Clear does not write the power label.
  EXPECT_EQ(panel.powerLabel->text(), "80");
  panel.FillSkillInfo(nullptr);
  // The name of the last filled row remains, because a null row returns before the object is
  // renamed.
  EXPECT_EQ(root->name(), "00001001");
}

}  // namespace
