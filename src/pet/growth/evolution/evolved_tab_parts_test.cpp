/*
 * Checks the evolution tab's parts one at a time, without the tab that hosts them. The tests build
 * a small object tree, give its root to the part, refresh it with hand-made evolution rows and
 * read texts, colours, positions and active flags back. The fixture fills the species, item, skill
 * and text tables first, because the rows hold ids and the expected texts come from those tables.
 * Several tests refresh one part many times, so a state that a refresh fails to reset shows up in
 * the next case, and the order of the cases matters.
 */
#include "pet/growth/evolution/evolved_tab_parts.h"

#include <gtest/gtest.h>

#include "config/framework/config_utility.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_config_test_support.h"
#include "config/tables/skill_config.h"
#include "config/tables/text_config.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "proto/pet.pb.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

using engine::GameObject;
using T = ePetEvolvedConditionTitleType;

// Returns the label rather than its object, so that a caller can go on to set it up, as the chain
// entries do with SetWidth(120).
engine::UILabel* AddLabel(GameObject* parent, const std::string& name) {
  return GameObject::Create(name, parent)->AddComponent<engine::UILabel>();
}

// The material panel's objects as the tab template lays them out.
GameObject* MaterialPanel() {
  // The panel receives nothing but this root, so it has to find its parts by name. A child renamed
  // here no longer stands for the one in the template.
  GameObject* root = GameObject::Create("MaterialContainer");
  for (const char* title : {"LvTitleLabel", "MaterialLabel", "FriendShipLabel", "DayTimeLabel", "LearnSkillLabel", "CarryItemLabel"}) {
    AddLabel(root, title);
  }
  // Each value label is a child of its title, not of the root, so the path to it runs through the
  // title.
  AddLabel(root->transform()->Find("LvTitleLabel")->gameObject(), "LvLabel");
  AddLabel(root->transform()->Find("FriendShipLabel")->gameObject(), "ValueLabel");
  AddLabel(root->transform()->Find("DayTimeLabel")->gameObject(), "TimeLabel");
  AddLabel(root->transform()->Find("LearnSkillLabel")->gameObject(), "SkillNameLabel");
  // The tip and the button belong to no title. They follow the evolution type instead, and the
  // tests check them separately from the titles.
  AddLabel(root, "LevelUpEvolutionTip");
  GameObject::Create("EvolutionButton", root);
  GameObject* grid = GameObject::Create("Grid", GameObject::Create("ItemContainer", root));
  // The object names count from 1 while Slot() counts from 0, so ItemButton1 is Slot(0). The
  // number of slots has to match kSlots.
  for (int i = 1; i <= 4; ++i) {
    GameObject* slot = GameObject::Create("ItemButton" + std::to_string(i), grid);
    slot->AddComponent<engine::UIButton>();
    GameObject::Create("ItemSprite", slot)->AddComponent<engine::UISprite>();
    AddLabel(slot, "NumberLabel");
  }
  return root;
}

// A row from species 1 to species 2 without a condition; the ID is the species the evolution leads
// to. An unset day time is the text "-1", and the "none" case relies on it showing no title. Each
// test then sets just the fields it is about.
PetEvolutionConfig Row(ePetEvolveType type, std::vector<std::uint32_t> items = {}, std::vector<std::uint32_t> numbers = {}) {
  PetEvolutionConfig row;
  row.ID = 2;
  row.FromSpecies = 1;
  row.EvolvedType = type;
  row.DayTime = "-1";
  row.ItemId = std::move(items);
  row.ItemNumber = std::move(numbers);
  return row;
}

class EvolvedTabPartsTest : public DialogTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first, since Messages() and the clock used further down are
    // inherited from it.
    DialogTest::SetUp();
    using C = pet_config_test::Cells;
    // Going from species 1 to 2 covers the three outcomes of a comparison: HP rises from 40 to 60,
    // Attack stays at 30 and Speed falls from 50 to 40. Species 3 has no base values because only
    // its name is needed, as the last stage of the chain.
    ConfigUtility::FilleConfig<int32_t, PetConfig>(
        pet_config_test::PetText({C{{"ID", "1"}, {"Name", "Mossling"}, {"HP", "40"}, {"Attack", "30"}, {"Defense", "30"},
                                    {"SpecialAttack", "20"}, {"SpecialDefense", "20"}, {"Speed", "50"}},
                                  C{{"ID", "2"}, {"Name", "Mossback"}, {"HP", "60"}, {"Attack", "30"}, {"Defense", "45"},
                                    {"SpecialAttack", "15"}, {"SpecialDefense", "20"}, {"Speed", "40"}},
                                  C{{"ID", "3"}, {"Name", "Mossking"}}}),
        PetConfigMgr::Instance().config, "pet");
    // Id 0 has no item here; the material test uses it as the gap in a list.
    for (const auto& [id, name] : std::vector<std::pair<std::uint32_t, const char*>>{{5, "Leafstone"}, {7, "Dewstone"}, {9, "Charm"}}) {
      auto item = std::make_shared<ItemConfig>();
      item->ID = id;
      item->Name = name;
      ItemConfigMgr::Instance().config.Set(id, item);
    }
    auto skill = std::make_shared<SkillConfig>();
    skill->ID = 1006;
    skill->Name = "Vine Lash";
    SkillConfigMgr::Instance().config.Set(1006, skill);
    // A tab parts key and text, and a line break ends each pair. The {0} is filled with a level,
    // so 5 gives "stage before at 5".
    Messages("PetEvolution_DayTime1\tDaytime\nPetEvolution_DayTime2\tNight\nEvolvedMaterialContainer_0\tstage before at {0}\n");
  }
};

// One panel serves all cases, so a title left on by the case before fails the next one. The
// closing "none" case proves that the held item's title goes off again.
TEST_F(EvolvedTabPartsTest, TheConditionPanelShowsEachConditionKind) {
  EvolvedMaterialContainer panel(MaterialPanel());
  struct Case {
    const char* what;
    std::function<void(PetEvolutionConfig&)> set;
    std::vector<T> shown;
  };
  const std::vector<Case> cases{
      {"level", [](PetEvolutionConfig& r) { r.NeedLv = 16; }, {T::ePECTT_Level}},
      {"friendship", [](PetEvolutionConfig& r) { r.MinimumHappiness = 80; }, {T::ePECTT_FriendShip}},
      {"day", [](PetEvolutionConfig& r) { r.DayTime = "6-18"; }, {T::ePECTT_DayTime}},
      {"skill", [](PetEvolutionConfig& r) { r.LearnSkill = 1006; }, {T::ePECTT_LeanSkill}},
      {"held item", [](PetEvolutionConfig& r) { r.CarryItem = 9; }, {T::ePECTT_CarryItem}},
      {"none", [](PetEvolutionConfig&) {}, {}},
  };
  for (const Case& c : cases) {
    // A trade evolution keeps the evolve button hidden in every case, whatever condition is added
    // to it.
    PetEvolutionConfig row = Row(ePetEvolveType::ePT_Trade);
    c.set(row);
    panel.Refresh(&row);
    // All six titles are checked each time, not just the expected one. A held item, for example,
    // must show its own title and leave the material title off, although it uses a material slot.
    for (const T type : {T::ePECTT_Level, T::ePECTT_Material, T::ePECTT_FriendShip, T::ePECTT_DayTime, T::ePECTT_LeanSkill,
                         T::ePECTT_CarryItem}) {
      const bool expected = std::find(c.shown.begin(), c.shown.end(), type) != c.shown.end();
      EXPECT_EQ(panel.IsTitleShown(type), expected) << c.what << " title " << static_cast<int>(type);
    }
    EXPECT_FALSE(panel.EvolutionButton()->activeSelf()) << c.what;
  }
  // The skill case ran two cases earlier. Its text is still there because hiding a title does not
  // clear the label below it.
  EXPECT_EQ(panel.LearnSkillLabel()->text(), "Vine Lash");
  // The held item alone fills slot 1 in the middle.
  PetEvolutionConfig held = Row(ePetEvolveType::ePT_Trade);
  held.CarryItem = 9;
  panel.Refresh(&held);
  EXPECT_TRUE(panel.Slot(0)->IsVisible());
  EXPECT_EQ(panel.Slot(0)->GetItemCfg()->ID, 9u);
  EXPECT_EQ(panel.Slot(0)->GetLocalPosition(), engine::Vector3(0, 0, 0));
}

// The title is on for all three spans, but the text depends on more than that: 6-18 gives the day
// text and 18-6 the night text.
TEST_F(EvolvedTabPartsTest, DayTimeTextsFollowTheSpansStart) {
  EvolvedMaterialContainer panel(MaterialPanel());
  // The order counts. 9-12 expects "Night" only because 18-6 was shown just before it on the same
  // panel; run first, it would find whatever text the label started with.
  const std::vector<std::pair<std::string, std::string>> cases{{"6-18", "Daytime"}, {"18-6", "Night"}, {"9-12", "Night"}};
  for (const auto& [span, text] : cases) {
    PetEvolutionConfig row = Row(ePetEvolveType::ePT_LevelUp);
    row.DayTime = span;
    panel.Refresh(&row);
    EXPECT_TRUE(panel.IsTitleShown(T::ePECTT_DayTime)) << span;
    // Another span leaves the text as it was.
    EXPECT_EQ(panel.DayTimeLabel()->text(), text) << span;
  }
}

// With n entries, slot j sits at (j - (n - 1) / 2) * 160. Four entries therefore start at -1.5 *
// 160 = -240 and end at 240.
TEST_F(EvolvedTabPartsTest, MaterialsAreCentredAHundredAndSixtyApartAndStopAtTheFirstGap) {
  EvolvedMaterialContainer panel(MaterialPanel());
  struct Case {
    std::vector<std::uint32_t> items;
    std::vector<float> xs;
    std::size_t shown;
  };
  // In the last case the gap ends the showing but not the layout. The list {5, 0, 7} still counts
  // as three, so slot 0 stays at -160 instead of moving to the middle, and item 7 behind the gap
  // is not shown.
  const std::vector<Case> cases{{{5}, {0}, 1},
                                {{5, 7}, {-80, 80}, 2},
                                {{5, 7, 9}, {-160, 0, 160}, 3},
                                {{5, 7, 9, 5}, {-240, -80, 80, 240}, 4},
                                {{5, 0, 7}, {-160, 0, 160}, 1}};
  for (const Case& c : cases) {
    PetEvolutionConfig row = Row(ePetEvolveType::ePT_UseItem, c.items, std::vector<std::uint32_t>(c.items.size(), 2));
    panel.Refresh(&row);
    EXPECT_TRUE(panel.IsTitleShown(T::ePECTT_Material));
    EXPECT_TRUE(panel.EvolutionButton()->activeSelf());
    std::size_t shown = 0;
    for (std::size_t j = 0; j < EvolvedMaterialContainer::kSlots; ++j) shown += panel.Slot(j)->IsVisible() ? 1 : 0;
    EXPECT_EQ(shown, c.shown) << c.items.size();
    // Positions are compared for hidden slots too, which is why the gap case lists three of them
    // with one slot visible.
    for (std::size_t j = 0; j < c.xs.size(); ++j) EXPECT_EQ(panel.Slot(j)->GetLocalPosition().x, c.xs[j]) << c.items.size() << " slot " << j;
  }
  EXPECT_EQ(panel.Slot(0)->NumberLabel()->text(), "2");
}

// The tip takes its level from the evolution row of the stage before, found by FromSpecies. Here
// that is row 1 with NeedLv 5, not the refreshed row, which has no level of its own.
TEST_F(EvolvedTabPartsTest, ALevelEvolutionShowsTheTipWithTheStageBeforesLevel) {
  auto before = std::make_shared<PetEvolutionConfig>(Row(ePetEvolveType::ePT_LevelUp));
  before->ID = 1;
  before->NeedLv = 5;
  PetEvolutionConfigMgr::Instance().config.Set(1, before);
  EvolvedMaterialContainer panel(MaterialPanel());
  PetEvolutionConfig row = Row(ePetEvolveType::ePT_LevelUp);
  panel.Refresh(&row);
  EXPECT_TRUE(panel.LevelUpEvolutionLabel()->gameObject()->activeSelf());
  EXPECT_EQ(panel.LevelUpEvolutionLabel()->text(), "stage before at 5");
  // No evolution row has the ID 77. The tip must then be emptied, or it would go on showing level
  // 5 from the refresh before.
  row.FromSpecies = 77;
  panel.Refresh(&row);
  EXPECT_EQ(panel.LevelUpEvolutionLabel()->text(), "");
  // An item evolution hides the tip's object altogether, where a missing stage before only empties
  // its text.
  PetEvolutionConfig byItem = Row(ePetEvolveType::ePT_UseItem, {5}, {1});
  panel.Refresh(&byItem);
  EXPECT_FALSE(panel.LevelUpEvolutionLabel()->gameObject()->activeSelf());
}

// The rows are keyed from 1 to 6; the numbers show that 1 is HP and 6 is Speed.
TEST_F(EvolvedTabPartsTest, TheComparisonShowsEqualLowerAndHigherValues) {
  GameObject* root = GameObject::Create("ChangeInfoContainer");
  AddLabel(root, "FromPetLabel");
  AddLabel(root, "ToPetLabel");
  GameObject* attrs = GameObject::Create("AttrContainer", root);
  for (int i = 1; i <= 6; ++i) {
    GameObject* row = GameObject::Create("AttrTitleLabel" + std::to_string(i), attrs);
    for (const char* n : {"FromLabel", "ToLabel", "AddLabel"}) AddLabel(row, n);
  }
  EvolvedChangeInfoContainer info(root);
  pb::MsgPetInfo pet;
  pet.set_petcfgid(1);
  PetEvolutionConfig row = Row(ePetEvolveType::ePT_LevelUp);
  info.Refresh(&pet, &row);
  EXPECT_EQ(info.FromPetLabel()->text(), "Mossling");
  EXPECT_EQ(info.ToPetLabel()->text(), "Mossback");
  EXPECT_EQ(info.Attr(1)->FromLabel()->text(), "40");
  EXPECT_EQ(info.Attr(1)->ToLabel()->text(), "60");
  // The sign is part of the text: 60 - 40 gives "+20" in green. An equal pair gives an empty text
  // rather than "0".
  EXPECT_EQ(info.Attr(1)->AddLabel()->text(), "+20");
  EXPECT_EQ(info.Attr(1)->AddLabel()->color, engine::Color::green());
  EXPECT_EQ(info.Attr(2)->AddLabel()->text(), "");
  // 40 - 50 has to come out as "-10". The values are passed as unsigned numbers, where a plain
  // subtraction would wrap round to 4294967286.
  EXPECT_EQ(info.Attr(6)->AddLabel()->text(), "-10");
  EXPECT_EQ(info.Attr(6)->AddLabel()->color, engine::Color::red());
  // A target without a species row leaves the comparison as it was.
  row.ID = 88;
  info.Refresh(&pet, &row);
  EXPECT_EQ(info.ToPetLabel()->text(), "Mossback");
}

// Species and arrow entries share one widget class, so each kind must switch off what belongs to
// the other.
TEST_F(EvolvedTabPartsTest, ChainEntriesColourTheirNamesAndArrowsTakeTheComplementKeys) {
  // Builds a new widget for each case, so nothing carries over between entries. The label's 120
  // and the arrow's 40 differ so that the width check tells which of them the entry was fitted to.
  const auto entry = [] {
    GameObject* go = GameObject::Create("EvolvedWidget");
    go->AddComponent<engine::UISprite>();
    go->AddComponent<engine::UIButton>();
    go->AddComponent<engine::UICollider>();
    AddLabel(go, "PetLabel")->SetWidth(120);
    GameObject::Create("ArrowSprite", go)->AddComponent<engine::UISprite>()->SetWidth(40);
    auto widget = std::make_unique<EvolvedWidget>();
    widget->Init(go);
    return widget;
  };
  // A three-stage chain seen from its middle stage: 1 (the pet's), arrow, 2, arrow, 3.
  PetEvolutionConfig first = Row(ePetEvolveType::ePT_LevelUp);
  first.ID = 1;
  PetEvolutionConfig second = Row(ePetEvolveType::ePT_LevelUp);
  PetEvolutionConfig third = Row(ePetEvolveType::ePT_UseItem);
  third.ID = 3;
  struct Case {
    const PetEvolutionConfig* row;  // none: an arrow
    eEvolvedWidgetType type;
    std::uint32_t number;
    engine::Color colour;
  };
  // Species entries have the even numbers 0, 2 and 4, and each arrow has the complement of an odd
  // one. ~1u is 4294967294, so an arrow's key cannot meet a small species key.
  const std::vector<Case> cases{{&first, eEvolvedWidgetType::eEVT_NoEvolved, 0, engine::Color::gray()},
                                {nullptr, eEvolvedWidgetType::eEVT_CurPet, ~1u, {}},
                                {&second, eEvolvedWidgetType::eEVT_CurPet, 2, engine::Color::white()},
                                {nullptr, eEvolvedWidgetType::eEVT_CurPet, ~3u, {}},
                                {&third, eEvolvedWidgetType::eEVT_CanEvolved, 4, engine::Color::green()}};
  std::vector<const PetEvolutionConfig*> selected;
  for (const Case& c : cases) {
    auto widget = entry();
    // Arrows get the callback as well. That they report nothing is then due to their having no
    // row, not to a missing listener.
    widget->onSelect = [&selected](const PetEvolutionConfig* r) { selected.push_back(r); };
    GameObject* go = widget->GetGameObject();
    if (c.row == nullptr) {
      widget->Arrow(c.number);
      EXPECT_TRUE(go->transform()->Find("ArrowSprite")->gameObject()->activeSelf());
      EXPECT_FALSE(go->GetComponent<engine::UIButton>()->isEnabled());
      EXPECT_EQ(go->GetComponent<engine::UISprite>()->width(), 40);
    } else {
      widget->Refresh(c.row, c.type, c.number);
      EXPECT_FALSE(go->transform()->Find("ArrowSprite")->gameObject()->activeSelf());
      EXPECT_EQ(go->transform()->Find("PetLabel")->gameObject()->GetComponent<engine::UILabel>()->color, c.colour);
      EXPECT_EQ(go->GetComponent<engine::UISprite>()->width(), 120);
      EXPECT_EQ(go->GetComponent<engine::UICollider>()->size, engine::Vector2(120, 45));
    }
    // The object's name is the key as an unsigned decimal, for arrows too.
    EXPECT_EQ(go->name(), std::to_string(c.number));
    // Called directly, past the button, so the arrow's disabled button is not what keeps it silent
    // here.
    widget->OnClick();
  }
  // Only the species entries answer a tap.
  EXPECT_EQ(selected, (std::vector<const PetEvolutionConfig*>{&first, &second, &third}));
}

// The preview is delayed by a frame and needs the pet screen on show. Only the part itself is made
// visible here, which must not be enough.
TEST_F(EvolvedTabPartsTest, TheModelPreviewWaitsForThePetScreen) {
  GameObject* root = GameObject::Create("EvolvedContainer");
  GameObject::Create("PetTexture", root)->AddComponent<engine::UITexture>();
  EvolvedBaseContainer base(root);
  base.SetVisible(true);
  EXPECT_TRUE(base.IsVisible());
  pb::MsgPetInfo pet;
  pet.set_petcfgid(1);
  pet.set_sex(1);
  PetEvolutionConfig row = Row(ePetEvolveType::ePT_LevelUp);
  base.Refresh(&pet, &row);
  // A frame later: without the pet screen on show nothing is previewed.
  clock.StepFrames(3);
  // Three frames are more than the one the refresh waits, so a null preview means the check
  // refused it, not that it was still pending.
  EXPECT_EQ(base.PreviewWidget()->GetModleBasePreview(), nullptr);
  base.SetVisible(false);
  EXPECT_FALSE(base.IsVisible());
}

}  // namespace
