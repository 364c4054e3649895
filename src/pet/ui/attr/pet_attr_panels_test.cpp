// The attribute panels over their shipped template parts, filled from pet records, species rows and
// battle pets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_star_config.h"
#include "engine/ui/ui_button.h"
#include "pet/i_pet_fight_status_source.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/pet_test_support.h"
#include "pet/ui/attr/characterstic_info_container.h"
#include "pet/ui/attr/pet_ability_more_info_container.h"
#include "pet/ui/attr/pet_attr_more_info_container.h"
#include "pet/ui/attr/pet_attr_state_container.h"
#include "pet/ui/attr/pet_attr_ui.h"
#include "pet/ui/attr/pet_base_properties_container.h"
#include "pet/ui/attr/pet_detail_info_container.h"
#include "pet/ui/attr/pet_info_module_attr_label.h"
#include "proto/msg_types.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/guide_pass_events.h"

namespace {

// Runs the panels over real template parts with small tables. Results depend on which rows exist:
// the star table gets star 1 with sub-star 0 and the ability table gets 97, while star 9 and
// ability 5 are used as values without a row.
class PetAttrPanelsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    pet_test::FillAll();
    ConfigUtility::FilleConfig<uint32_t, PetStarConfig>("n\nID\tStar\tSubStar\tTotalWeight\n1\t1\t0\t0\n",
                                                        PetStarConfigMgr::Instance().config, "PetStar");
    ConfigUtility::FilleConfig<ePetAbilityType, PetAbilityConfig>(
        "n\nID\tName\tDescribe\tFightPower\n97\tSnare\tNo fleeing\t30\n", PetAbilityConfigMgr::Instance().config,
        "PetAbility");
    Messages("AttributeNameType_11\tWater\nSingleAttributeNameType_11\tWAT\nPetCharacteristics_1\tSteady\n"
             "PetDetailInfoContainer_0\tLv\n");
    // Init comes after the tables are filled, and TearDown releases the manager before the base
    // fixture goes, the reverse of the set-up order.
    PetMgr::Instance().Init();
  }
  void TearDown() override {
    PetMgr::Instance().Release();
    DialogTest::TearDown();
  }

  // A part as the screens that host it build it.
  engine::GameObject* Part(const std::string& name) {
    engine::GameObject* go = PetAttrPanel::InstantiatePart(name, uiRoot);
    EXPECT_NE(go, nullptr) << name;
    EXPECT_EQ(go != nullptr ? go->name() : "", name);
    return go;
  }
  static pb::MsgPetInfo Pet(std::uint64_t id) {
    // Star 1 and sub-star 0 match the star row above, so the record passes the star check of the
    // more-info panel.
    pb::MsgPetInfo pet = pet_test::Pet(id);
    pet.set_star(1);
    pet.set_substar(0);
    return pet;
  }
  // The pet arrives as a team sync message at position 1, so the panels compare against a team
  // received the way the server sends it.
  static void Team(const pb::MsgPetInfo& pet) {
    pb::MsgTeamPetSync sync;
    auto* e = sync.add_teampetinfos();
    e->set_posindex(1);
    *e->mutable_petinfo() = pet;
    Receive(MSG_PET_TEAM_INFO_SYNC, sync);
  }
  // A failed ASSERT leaves only this helper, not the calling test.
  static void Click(engine::GameObject* root, const std::string& path) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(root, path);
    ASSERT_NE(go, nullptr) << path;
    go->GetComponent<engine::UIButton>()->onClick.Invoke();
  }
  static std::string Text(const engine::UILabel* label) { return label != nullptr ? label->text() : "<none>"; }
};

// Hearts follow the previewed friendship, one for each full 51 points of 255: 130 gives 2 and 50
// gives none. The label moves 30 to the right per heart from -195, so two hearts put it at -135
// and five at -45.
TEST_F(PetAttrPanelsTest, ItemPreviewShowsGainsHeartsAndTheFriendshipLabelPlace) {
  PetBasePropertiesContainer panel(Part("PetBasePropertiesContainer"));
  pb::MsgPetInfo kept = Pet(7);
  const struct {
    std::uint32_t keptFriendship;
    std::uint32_t previewFriendship;
    int hearts;
    float labelX;
    std::string label;
  } cases[] = {
      {0, 0, 0, -195.0f, "0/255"},
      {255, 255, 5, -45.0f, "255/255"},
      {100, 130, 2, -135.0f, "100[00ff00]+30[-]/255"},
      {60, 50, 0, -195.0f, "60[ff0000]-10[-]/255"},
  };
  for (const auto& c : cases) {
    kept.set_friendship(c.keptFriendship);
    // The kept pet goes to the team first, since the panel takes its base numbers from the team's
    // pet with the same id.
    Team(kept);
    pb::MsgPetInfo preview = kept;
    preview.set_friendship(c.previewFriendship);
    panel.Refresh(preview);
    int shown = 0;
    for (int i = 0; i < PetBasePropertiesContainer::kHeartCount; ++i) shown += panel.GetHeart(i)->gameObject()->activeSelf();
    EXPECT_EQ(shown, c.hearts) << c.previewFriendship;
    EXPECT_EQ(panel.GetFriendshipLabel()->text(), c.label);
    EXPECT_FLOAT_EQ(panel.GetFriendshipLabel()->transform()->localPosition().x, c.labelX) << c.previewFriendship;
  }
}

TEST_F(PetAttrPanelsTest, ItemPreviewGainsOnlyForRaisesAndFullHpOnALevelUp) {
  PetBasePropertiesContainer panel(Part("PetBasePropertiesContainer"));
  pb::MsgPetInfo kept = Pet(7);
  // Effort indexes count from 0 by value type: 5 is speed and 1 attack. Starting speed at 200
  // leaves room for the preview to lower it.
  kept.set_effortvalue(5, 200);
  Team(kept);
  pb::MsgPetInfo preview = kept;
  preview.set_effortvalue(1, 200);  // attack up
  preview.set_effortvalue(5, 0);   // speed down
  preview.set_hp(1);
  panel.Refresh(preview);
  const auto value = [&](ePetValueType t, const pb::MsgPetInfo& p) { return PetMath::GetAttrValue(t, p); };
  const std::uint32_t attack = value(ePetValueType::ePVT_Attack, kept);
  // These two guard the test data: unless attack really rises and speed really falls, the label
  // checks below would prove nothing.
  ASSERT_GT(value(ePetValueType::ePVT_Attack, preview), attack);
  ASSERT_LT(value(ePetValueType::ePVT_Speed, preview), value(ePetValueType::ePVT_Speed, kept));
  // The main number stays the kept pet's, and the gain stands in its own label.
  EXPECT_EQ(Text(panel.GetAttr(ePetValueType::ePVT_Attack)->numerLabel.Get()), std::to_string(attack));
  EXPECT_EQ(Text(panel.GetAttr(ePetValueType::ePVT_Attack)->addNumberLabel.Get()),
            "+" + std::to_string(value(ePetValueType::ePVT_Attack, preview) - attack));
  EXPECT_EQ(Text(panel.GetAttr(ePetValueType::ePVT_Speed)->addNumberLabel.Get()), "");  // a loss shows nothing
  EXPECT_EQ(Text(panel.GetAttr(ePetValueType::ePVT_Hp)->addNumberLabel.Get()), "");    // no change either
  // Maximum HP is computed from the preview, while the current HP is its hp field, giving 1 over
  // the maximum.
  const std::string maxHp = std::to_string(value(ePetValueType::ePVT_Hp, preview));
  EXPECT_EQ(Text(panel.GetHpInfoAttr().numerLabel.Get()), "1/" + maxHp);
  EXPECT_EQ(Text(panel.GetLevelLabel()), "Lv.10");

  // A preview that levels up shows full HP whatever the kept HP is.
  preview.set_level(12);
  // The hp field is still 1 here; the rise from level 10 to 12 is what replaces it with the
  // maximum.
  panel.Refresh(preview);
  const std::string levelledHp = std::to_string(value(ePetValueType::ePVT_Hp, preview));
  EXPECT_EQ(Text(panel.GetHpInfoAttr().numerLabel.Get()), levelledHp + "/" + levelledHp);
  EXPECT_FLOAT_EQ(panel.GetHpInfoAttr().progressBar->value(), 1.0f);
  EXPECT_EQ(Text(panel.GetLevelLabel()), "Lv.12");
}

TEST_F(PetAttrPanelsTest, ItemPreviewRowsOfListsTheServerSentShortShowADash) {
  PetBasePropertiesContainer panel(Part("PetBasePropertiesContainer"));
  pb::MsgPetInfo kept = Pet(7);
  kept.mutable_intimacyattrvalue()->Truncate(5);  // no speed entry
  kept.mutable_pettraininfo()->DeleteSubrange(4, 2);  // nor special defence
  Team(kept);
  pb::MsgPetInfo preview = kept;
  // The preview's speed effort is raised, so a gain could appear if the missing entries were not
  // caught.
  preview.set_effortvalue(5, 250);
  panel.Refresh(preview);
  EXPECT_EQ(Text(panel.GetAttr(ePetValueType::ePVT_Speed)->numerLabel.Get()), "-");
  EXPECT_EQ(Text(panel.GetAttr(ePetValueType::ePVT_Speed)->addNumberLabel.Get()), "");
  EXPECT_EQ(Text(panel.GetAttr(ePetValueType::ePVT_SpeficDefense)->numerLabel.Get()), "-");
  EXPECT_EQ(Text(panel.GetAttr(ePetValueType::ePVT_Defense)->numerLabel.Get()),
            std::to_string(PetMath::GetAttrValue(ePetValueType::ePVT_Defense, kept)));
}

TEST_F(PetAttrPanelsTest, ItemPreviewOfAPetOutsideTheTeamShowsNothing) {
  PetBasePropertiesContainer panel(Part("PetBasePropertiesContainer"));
  Team(Pet(7));
  // The team holds pet 7 and not pet 8, so there is nothing to compare with and the labels stay
  // empty.
  panel.Refresh(Pet(8));
  EXPECT_EQ(Text(panel.GetLevelLabel()), "");
  EXPECT_EQ(Text(panel.GetAttr(ePetValueType::ePVT_Hp)->numerLabel.Get()), "");
}

TEST_F(PetAttrPanelsTest, MoreInfoRowsShowSpeciesIndividualAndEffortValuesByValueType) {
  PetAttrMoreInfoContainer panel(Part("PetAttrMoreInfoContainer"));
  using Row = std::vector<std::string>;
  const auto rows = [&] {
    std::vector<Row> out;
    for (int n = 1; n <= 6; ++n) {
      PetMoreAttrInfo* r = panel.GetRow(n);
      out.push_back({Text(r->GetSpecialLabel()), Text(r->GetIndividualLabel()), Text(r->GetEffortLabel())});
    }
    return out;
  };
  pb::MsgPetInfo pet = Pet(7);
  // The values 10 to 15 differ per row, so a swapped or shifted row would show.
  for (int i = 0; i < 6; ++i) pet.set_individualvalue(i, 10 + i);
  pet.set_isshiny(true);
  panel.ShowPetMoreInfo(&pet);
  // Species 1's shiny columns: 60 50 40 30 20 70.
  EXPECT_EQ(rows(), (std::vector<Row>{{"60", "10", "8"}, {"50", "11", "8"}, {"40", "12", "8"},
                                      {"30", "13", "8"}, {"20", "14", "8"}, {"70", "15", "8"}}));

  // Lists the server sent short leave their missing rows at "-".
  pb::MsgPetInfo shortLists = Pet(7);
  // Keeping four entries leaves indexes 0 to 3: row 4 still prints its value and row 5 is the
  // first to read "-".
  shortLists.mutable_individualvalue()->Truncate(4);
  shortLists.mutable_effortvalue()->Clear();
  panel.ShowPetMoreInfo(&shortLists);
  EXPECT_EQ(rows()[3], (Row{"20", "20", "-"}));
  EXPECT_EQ(rows()[4], (Row{"10", "-", "-"}));

  panel.ShowPetMoreInfo(PetConfigMgr::Instance().GetConfig(2));
  EXPECT_EQ(rows()[0], (Row{"45", "-", "-"}));
  EXPECT_EQ(rows()[5], (Row{"50", "-", "-"}));

  // Missing species or star row: the panel keeps what it showed.
  const std::vector<Row> before = rows();
  // Star 9 has no row although the species does; the next record has it the other way round.
  pb::MsgPetInfo noStar = Pet(7);
  noStar.set_star(9);
  panel.ShowPetMoreInfo(&noStar);
  pb::MsgPetInfo noSpecies = Pet(7);
  noSpecies.set_petcfgid(99);
  panel.ShowPetMoreInfo(&noSpecies);
  // The cast picks an overload, since a bare nullptr fits both pointer types.
  panel.ShowPetMoreInfo(static_cast<const pb::MsgPetInfo*>(nullptr));
  EXPECT_EQ(rows(), before);

  panel.SetVisible(true);
  Click(panel.GetGameObject(), "BlurButton");
  EXPECT_FALSE(panel.IsVisible());
}

// Returns a fixed id and a fixed list of type and stage pairs, so the stage panel can be tested
// without a running battle.
class FakeBattlePet : public IPetFightStatusSource {
 public:
  FakeBattlePet(std::uint64_t id, std::vector<PetFightStatusValue> statuses) : id_(id), statuses_(std::move(statuses)) {}
  std::uint64_t GetPetObjId() const override { return id_; }
  std::vector<PetFightStatusValue> GetFightStatuses() const override { return statuses_; }

 private:
  std::uint64_t id_;
  std::vector<PetFightStatusValue> statuses_;
};

TEST_F(PetAttrPanelsTest, StatStagePanelShowsSignedStagesAndHidesWithoutOne) {
  PetAttrStateContainer panel(Part("PetAttrStateContainer"));
  // A row counts as shown when the label's parent is active. Types are walked in ascending order
  // here, so the result says nothing about the layout, which is checked by position further down.
  const auto shownRows = [&] {
    std::vector<std::string> out;
    for (std::uint32_t type : {10u, 11u, 12u, 13u, 14u, 20u, 21u}) {
      engine::UILabel* l = panel.GetStateLabel(type);
      if (l != nullptr && l->gameObject()->parent()->activeSelf()) out.push_back(std::to_string(type) + ":" + l->text());
    }
    return out;
  };
  EXPECT_TRUE(shownRows().empty());  // built hidden

  // Status 101 has no stage row and drops out. The stage -2 keeps its sign, while positive stages
  // are written without a plus.
  FakeBattlePet lowered(41, {{10, -2}, {101, 1}, {14, 1}, {21, 3}});
  panel.Refresh(&lowered);
  EXPECT_EQ(shownRows(), (std::vector<std::string>{"10:-2", "14:1", "21:3"}));
  EXPECT_TRUE(panel.IsVisible());
  EXPECT_EQ(panel.GetPetObjId(), 41u);
  // The grid laid the shown rows out at once: attack first, speed next.
  engine::GameObject* attack = panel.GetStateLabel(10)->gameObject()->parent();
  engine::GameObject* speed = panel.GetStateLabel(14)->gameObject()->parent();
  // The larger y is the higher row.
  EXPECT_GT(attack->transform()->localPosition().y, speed->transform()->localPosition().y);

  // With no stage to show, the panel hides itself but still takes over the new pet's id.
  FakeBattlePet onlyEffects(42, {{100, 1}, {135, 2}});
  panel.Refresh(&onlyEffects);
  EXPECT_TRUE(shownRows().empty());
  EXPECT_FALSE(panel.IsVisible());
  EXPECT_EQ(panel.GetPetObjId(), 42u);

  // Shown again first, so that the null refresh has visible rows to clear and a visible panel to
  // leave alone.
  panel.Refresh(&lowered);
  panel.Refresh(nullptr);  // rows hidden, the panel as it was
  EXPECT_TRUE(shownRows().empty());
  EXPECT_TRUE(panel.IsVisible());
  EXPECT_EQ(panel.GetPetObjId(), 41u);

  EXPECT_EQ(PetAttrPanel::InstantiatePart("NoSuchPart", uiRoot), nullptr);
  PetAttrStateContainer rootless(nullptr);
  rootless.Refresh(&lowered);
  EXPECT_EQ(rootless.GetStateLabel(10), nullptr);
}

TEST_F(PetAttrPanelsTest, DetailCardShowsLevelTypesAbilityAndNature) {
  PetDetailInfoContainer card(Part("PetDetailInfoContainer"));
  pb::MsgPetInfo pet = Pet(7);
  pet.set_petcfgid(2);  // one type: water
  pet.set_abilitytype(97);
  card.Refresh(pet);
  // The level text is the number followed by the PetDetailInfoContainer_0 message, here "Lv".
  EXPECT_EQ(Text(card.GetPetLevel()), "10Lv");
  EXPECT_EQ(card.GetAttr1Sprite()->spriteName, "PetAttr11");
  EXPECT_TRUE(card.GetAttr1Sprite()->isValid());  // found in the shipped atlas
  EXPECT_EQ(Text(card.GetAttr1Label()), "Water");
  EXPECT_FALSE(card.GetAttr2Sprite()->gameObject()->activeSelf());
  EXPECT_EQ(Text(card.GetCharacteristicLabel()), "Snare");
  EXPECT_EQ(Text(card.GetCharacterLabel()), "Steady");

  // Neither the species nor the ability has a row: both keep what they showed.
  pet.set_petcfgid(99);
  pet.set_abilitytype(5);
  // The level needs no table row, so it changes to 30 while the type and ability texts stay as
  // they were.
  pet.set_level(30);
  card.Refresh(pet);
  EXPECT_EQ(Text(card.GetPetLevel()), "30Lv");
  EXPECT_EQ(Text(card.GetAttr1Label()), "Water");
  EXPECT_EQ(Text(card.GetCharacteristicLabel()), "Snare");
}

TEST_F(PetAttrPanelsTest, AbilityAndNaturePopUpsCloseByTheirButtonAndTheirGuideStep) {
  PetAbilityMoreInfoContainer ability(Part("PetAbilityMoreInfoContainer"));
  CharactersticInfoContainer nature(Part("CharactersticInfoContainer"));
  pb::MsgPetInfo pet = Pet(7);
  pet.set_abilitytype(97);
  ability.ShowPetAbility(&pet);
  EXPECT_EQ(Text(ability.GetAbilityNameLabel()), "Snare");
  EXPECT_EQ(Text(ability.GetAbilityInfoLabel()), "No fleeing");
  EXPECT_FALSE(ability.IsVisible());  // its owner shows it
  ability.ShowPetAbility(static_cast<ePetAbilityType>(5));  // no row
  EXPECT_EQ(Text(ability.GetAbilityNameLabel()), "Snare");

  nature.ShowUI("Attack up, speed down");
  EXPECT_TRUE(nature.IsVisible());
  EXPECT_EQ(Text(nature.GetInfoLabel()), "Attack up, speed down");
  // Shown by hand, so that the guide step has something to close.
  ability.SetVisible(true);

  // Fires the event directly. The pop-ups compare only the ID, so the rest of the guide row can
  // stay at its defaults.
  const auto pass = [](std::uint32_t step) {
    GuideConfig guide;
    guide.ID = step;
    GuidePassEvents::Instance().OnPassedGuideConfig.Invoke(guide);
  };
  // Step 11 belongs to neither pop-up; 10 closes the ability one and 14 the nature one.
  pass(11);
  EXPECT_TRUE(ability.IsVisible());
  EXPECT_TRUE(nature.IsVisible());
  pass(10);
  EXPECT_FALSE(ability.IsVisible());
  EXPECT_TRUE(nature.IsVisible());
  pass(14);
  EXPECT_FALSE(nature.IsVisible());

  // A pop-up closed by the guide can be opened again, which the button check needs.
  nature.ShowUI("again");
  Click(nature.GetGameObject(), "BlurButton");
  EXPECT_FALSE(nature.IsVisible());
}

TEST_F(PetAttrPanelsTest, BadgesAndFromToRows) {
  PetAttrUI badge(Part("PetAttrUI"));
  // Hidden beforehand to prove that setting a type shows the badge.
  badge.SetVisible(false);
  badge.SetAttrType(ePetAttributeType::ePAT_Water);
  EXPECT_TRUE(badge.IsVisible());
  EXPECT_EQ(badge.GetBgSprite()->spriteName, "PetAttr11");
  EXPECT_TRUE(badge.GetBgSprite()->isValid());
  EXPECT_EQ(Text(badge.GetNameLabel()), "Water");
  // The single form differs in both parts: the sprite prefix is "Pet" instead of "PetAttr", and
  // the name comes from the SingleAttributeNameType_ message.
  badge.SetSigleAttrType(ePetAttributeType::ePAT_Water);
  EXPECT_EQ(badge.GetBgSprite()->spriteName, "Pet11");
  EXPECT_EQ(Text(badge.GetNameLabel()), "WAT");
  badge.Clear();
  EXPECT_FALSE(badge.IsVisible());
  EXPECT_EQ(badge.GetBgSprite()->spriteName, "");
  EXPECT_EQ(badge.GetBgSprite()->atlasName, "");
  EXPECT_EQ(Text(badge.GetNameLabel()), "");

  engine::GameObject* root = Part("PetInfoModuleAttrLabel");
  // Text placed before the row object is built shows that its constructor empties the label.
  EngineExtends::GetChildControl<engine::UILabel>(root, "FromLabel")->SetText("authored");
  PetInfoModuleAttrLabel row(root);
  EXPECT_EQ(Text(row.GetFromLabel()), "");
  // Refresh leaves the add label alone, so its owner may fill it before or after; Clear empties it
  // together with the to label.
  row.GetAddLabel()->SetText("+3");
  row.Refresh(12, 15);
  EXPECT_EQ(Text(row.GetFromLabel()), "12");
  EXPECT_EQ(Text(row.GetToLabel()), "15");
  EXPECT_EQ(Text(row.GetAddLabel()), "+3");  // the owner's
  row.Clear();
  EXPECT_EQ(Text(row.GetToLabel()), "");
  EXPECT_EQ(Text(row.GetAddLabel()), "");
}

}  // namespace
