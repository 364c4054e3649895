#pragma once
// The fixture of the shared pet widget tests: the widget templates from content, four species
// (1 fire rank 2; 2 water and flying, rank 5 myth; 3 fire rank 5; 4 grass rank 4, hatch 3725 s),
// fire's degree 2 at quality 3, and records built on them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_config_test_support.h"
#include "config/tables/pet_star_config.h"
#include "pet/pet_ports.h"
#include "pet/ui/attr/pet_attr_panel.h"
#include "proto/pet.pb.h"

namespace pet_widget_test {

inline void FillTables() {
  using C = pet_config_test::Cells;
  ConfigUtility::FilleConfig<int32_t, PetConfig>(
      pet_config_test::PetText({C{{"ID", "1"}, {"Name", "Emberkit"}, {"Type", "ePAT_Fire"}, {"Rank", "ePR_Green"},
                                  {"AtlasName", "PetAtlas1"}, {"ResourceName", "emberkit"}},
                                C{{"ID", "2"}, {"Name", "Skyfin"}, {"Type", "ePAT_Water;ePAT_Flying"}, {"Rank", "ePR_Orange"}},
                                C{{"ID", "3"}, {"Name", "Blazeroc"}, {"Type", "ePAT_Fire"}, {"Rank", "ePR_Orange"}},
                                C{{"ID", "4"}, {"Name", "Mossling"}, {"Type", "ePAT_Grass"}, {"Rank", "ePR_Purple"},
                                  {"HatchStep", "3725"}}}),
      PetConfigMgr::Instance().config, "pet");
  ConfigUtility::FilleConfig<uint32_t, PetMythConfig>("n\nID\n2\n", PetMythConfigMgr::Instance().config, "PetMyth");
  ConfigUtility::FilleConfig<uint32_t, PetAdvancedConfig>(
      "n\nID\tPetType\tAdvancedLevel\tLevelLimit\tStarLimit\tQuality\tSubLevel\tCostGold\t"
      "Item1\tItem2\tItem3\tItem4\tItem5\tItem6\n"
      "1\tePAT_Fire\t2\t20\t1\t3\t0\t5000\t0\t0\t0\t0\t0\t0\n",
      PetAdvancedConfigMgr::Instance().config, "PetAdvanced");
}

inline std::shared_ptr<pb::MsgPetInfo> Pet(std::uint64_t id, std::uint32_t species, std::uint32_t level = 10,
                                           std::uint32_t star = 1) {
  auto pet = std::make_shared<pb::MsgPetInfo>();
  pet->set_petobjid(id);
  pet->set_petcfgid(species);
  pet->set_level(level);
  pet->set_star(star);
  pet->set_hp(10);
  return pet;
}

inline std::shared_ptr<pb::MsgPetInfo> Egg(std::uint64_t id, std::uint32_t species, std::uint32_t seconds) {
  auto egg = Pet(id, species, 1, 0);
  egg->set_isegg(true);
  egg->set_hatchpeteggseconds(seconds);
  return egg;
}

// The team (107000) and bag (107200) syncs of the records, positions 1 upward.
inline pb::MsgTeamPetSync TeamSync(const std::vector<std::shared_ptr<pb::MsgPetInfo>>& pets) {
  pb::MsgTeamPetSync sync;
  std::uint32_t pos = 0;
  for (const auto& pet : pets) {
    auto* e = sync.add_teampetinfos();
    e->set_posindex(++pos);
    *e->mutable_petinfo() = *pet;
  }
  return sync;
}

inline pb::MsgBagPetSync BagSync(const std::vector<std::shared_ptr<pb::MsgPetInfo>>& pets) {
  pb::MsgBagPetSync sync;
  std::uint32_t pos = 0;
  for (const auto& pet : pets) {
    auto* e = sync.add_bagpetinfos();
    e->set_posindex(++pos);
    *e->mutable_petinfo() = *pet;
  }
  return sync;
}

// The pet hints into a test's list.
class HintsToList final : public IPetHintPort {
 public:
  explicit HintsToList(std::vector<std::string>& _out) : out(_out) {}
  void ShowHint(const std::string& _text, const engine::Vector3*) override { out.push_back(_text); }

 private:
  std::vector<std::string>& out;
};

// A copy of a widget template from the prefab folder under the anchor.
inline engine::GameObject* Part(const std::string& name, engine::GameObject* anchor) {
  return PetAttrPanel::InstantiatePart(name, anchor);
}

}  // namespace pet_widget_test
