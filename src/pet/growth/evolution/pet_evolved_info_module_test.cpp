/*
 * Tests the evolution tab against a small chain held in memory and the real tab layout. SetUp
 * loads the species and evolution rows, creates the tab's objects and builds the module on them;
 * the tests then feed pet records through Refresh and read back the chain entries, the chosen
 * evolution, the visible boxes and the frames sent. Showing the module and refreshing it may come
 * in either order, and both orders are used.
 */
#include "pet/growth/evolution/pet_evolved_info_module.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/framework/config_test_support.h"
#include "config/tables/pet_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "pet/ui/attr/pet_attr_panel.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"

namespace {

// Row() writes its values in exactly this column order, separated by tabs, so the two must change
// together.
const char* const kHeader =
    "n\nID\tFromSpecies\tEvolutionChain\tEvolvedType\tNeedLv\tMinimumHappiness\tDayTime\tLearnSkill\tCarryItem\t"
    "ItemId\tItemNumber\n";

// The fixed 5 is EvolutionChain, which puts all rows in one chain. The item columns are 0 even for
// ePT_UseItem, so in these tests the level is the condition that varies.
std::string Row(std::uint32_t id, std::uint32_t from, const char* type, std::uint32_t lv) {
  return std::to_string(id) + "\t" + std::to_string(from) + "\t5\t" + type + "\t" + std::to_string(lv) + "\t0\t-1\t0\t0\t0\t0\n";
}

// A three-stage line without branches: 11 -> 12 (level 16) -> 13 (by item use at level 30).
class PetEvolvedInfoModuleTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    Species({11, 12, 13});
    source->Put("petevolution", kHeader + Row(11, 0, "ePT_LevelUp", 1) + Row(12, 11, "ePT_LevelUp", 16) +
                                    Row(13, 12, "ePT_UseItem", 30));
    // The table text has to be in the source before this call loads it.
    PetEvolutionConfigMgr::Instance().Init();
    root = PetAttrPanel::InstantiatePart("PetEvolvedContainer", uiRoot);
    ASSERT_NE(root, nullptr);
    module = std::make_unique<PetEvolvedInfoModule>(root);
  }
  void TearDown() override {
    // The module goes first, while the objects it was built on still belong to a live fixture.
    module.reset();
    NetScreenFixture::TearDown();
  }
  // Replaces the whole species table, so a test can call it again to take a species away while the
  // evolution rows still name it.
  static void Species(const std::vector<std::int32_t>& ids) {
    auto& pets = PetConfigMgr::Instance().config;
    pets.Clear();
    for (const std::int32_t id : ids) {
      auto row = std::make_shared<PetConfig>();
      row->ID = id;
      row->Name = "Species" + std::to_string(id);
      row->SumValue = static_cast<std::uint32_t>(id) * 10;  // the chain's order
      pets.Set(id, row);
    }
  }
  // Sex, shiny and egg are left at their defaults; with isegg false, refreshInfo goes on to the
  // chain instead of clearing the tab.
  static std::shared_ptr<const pb::MsgPetInfo> Pet(std::uint32_t species, std::uint32_t level) {
    auto pet = std::make_shared<pb::MsgPetInfo>();
    pet->set_petobjid(77);
    pet->set_petcfgid(species);
    pet->set_level(level);
    return pet;
  }
  // Each entry by key: its object's name and what it shows.
  std::map<std::uint32_t, std::pair<std::string, std::string>> Entries() const {
    std::map<std::uint32_t, std::pair<std::string, std::string>> out;
    for (const auto& [key, widget] : module->GetEvolvedWidgetDict()->GetAllGridItem()) {
      // An arrow is told from a stage by having no evolution row; the object's name gives the
      // position in the row.
      std::string kind = widget->GetPetEvoCfg() == nullptr ? "arrow"
                         : widget->GetWidgetType() == eEvolvedWidgetType::eEVT_CurPet     ? "white"
                         : widget->GetWidgetType() == eEvolvedWidgetType::eEVT_CanEvolved ? "green"
                                                                                          : "grey";
      out[key] = {widget->GetGameObject()->name(), kind};
    }
    return out;
  }
  std::vector<pb::MsgPetTeamEvolutionReq> Sent() {
    std::vector<pb::MsgPetTeamEvolutionReq> sent;
    // Other messages the screen may send are skipped, so the counts concern evolution requests
    // alone.
    for (const SentFrame& f : TakeSent()) {
      if (f.type == MSG_PET_TEAM_EVOLUTION_REQ) sent.push_back(Parse<pb::MsgPetTeamEvolutionReq>(f));
    }
    return sent;
  }

  // Initialised with the fixture object, hence in place before SetUp puts the table into it.
  std::shared_ptr<MemoryConfigTextSource> source = InstallMemorySource();
  engine::GameObject* root = nullptr;
  std::unique_ptr<PetEvolvedInfoModule> module;
};

using Layout = std::map<std::uint32_t, std::pair<std::string, std::string>>;

TEST_F(PetEvolvedInfoModuleTest, TheChainStandsAtEvenPositionsWithArrowsBetweenAndTheNextStageIsChosen) {
  // Hidden, a refresh only keeps the record; showing the module lays the chain out.
  module->Refresh(Pet(12, 30));
  EXPECT_TRUE(module->GetEvolvedWidgetDict()->GetAllGridItem().Count() == 0);
  module->SetVisible(true);
  // Keys and positions differ: stages are keyed by species id, arrows by the complement of their
  // position, so ~1u (4294967294) is the arrow at 1 and ~3u the one at 3.
  EXPECT_EQ(Entries(), (Layout{{11, {"0", "grey"}}, {~1u, {"1", "arrow"}}, {12, {"2", "white"}}, {~3u, {"3", "arrow"}},
                               {13, {"4", "green"}}}));
  ASSERT_NE(module->GetSelectedEvolution(), nullptr);
  EXPECT_EQ(module->GetSelectedEvolution()->ID, 13u);
  EXPECT_TRUE(module->GetMaterialContainer()->activeSelf());
  EXPECT_FALSE(module->GetNoEvolvedContainer()->activeSelf());
  // A tap on the grey first stage shows it and hides the material box.
  module->GetEvolvedWidgetDict()->GetValue(11)->OnClick();
  // The choice moves to 11 although a pet of species 12 cannot evolve into it.
  EXPECT_EQ(module->GetSelectedEvolution()->ID, 11u);
  EXPECT_FALSE(module->GetMaterialContainer()->activeSelf());
  EXPECT_TRUE(module->GetNoEvolvedContainer()->activeSelf());
}

TEST_F(PetEvolvedInfoModuleTest, AStageWithoutASpeciesRowEndsItsGroupWithoutMovingThePosition) {
  Species({11, 12});
  module->SetVisible(true);
  module->Refresh(Pet(11, 5));
  // The arrow at 3 was placed when the group holding 12 was done, before 13 was found to have no
  // species row, so it stays as the last entry.
  EXPECT_EQ(Entries(), (Layout{{11, {"0", "white"}}, {~1u, {"1", "arrow"}}, {12, {"2", "green"}}, {~3u, {"3", "arrow"}}}));
}

TEST_F(PetEvolvedInfoModuleTest, TheLastStageShowsItsOwnSpeciesAndNoMaterials) {
  module->SetVisible(true);
  module->Refresh(Pet(13, 40));
  // Position 4 shows that the stages before the current one are laid out too.
  EXPECT_EQ(Entries().at(13), (std::pair<std::string, std::string>{"4", "white"}));
  EXPECT_FALSE(module->GetMaterialContainer()->activeSelf());
  EXPECT_TRUE(module->GetNoEvolvedContainer()->activeSelf());
  EXPECT_TRUE(module->GetEvolvedBaseContainer()->IsVisible());
}

TEST_F(PetEvolvedInfoModuleTest, TheEvolveButtonSendsThePetAndTheChosenSpeciesOnlyWhenTheChecksPass) {
  module->SetVisible(true);
  module->Refresh(Pet(12, 29));  // one level short
  // Calls the action directly rather than pressing the button, so the button's wait for the reply
  // plays no part.
  module->OnEvolutionClick();
  EXPECT_TRUE(Sent().empty());
  // Level 30 equals NeedLv of row 13, so the bound itself is enough.
  module->Refresh(Pet(12, 30));
  module->OnEvolutionClick();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // 77 is the object id set in Pet(), not the species; the species asked for is 13, chosen by the
  // refresh without a tap.
  EXPECT_EQ(sent[0].petid(), 77u);
  EXPECT_EQ(sent[0].evolvedpetcfgid(), 13u);
}

}  // namespace
