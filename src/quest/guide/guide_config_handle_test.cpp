// The steps a guide process shows: the unfold steps in front of folded main-icon controls, and the
// rewrites of the rune-reinforce and pet-evolve guides, which leave the table's rows as they are.
#include "quest/guide/guide_config_handle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quest/guide/guide_ports.h"
#include "quest/guide/guide_test_fakes.h"

namespace {

using World = guide_test::FakeWorld;

// Sets just the fields that Describe prints; the others keep a new row's defaults.
std::shared_ptr<const GuideConfig> Step(std::uint32_t id, std::string ui, std::string path) {
  auto row = std::make_shared<GuideConfig>();
  row->ID = id;
  row->UIName = std::move(ui);
  row->UICtrlPath = std::move(path);
  return row;
}

// The rows are shared pointers, so a test can keep one and later check that the table's side did
// not change.
GuideProcessConfig Process(std::uint32_t type, std::vector<std::shared_ptr<const GuideConfig>> rows) {
  GuideProcessConfig process;
  process.GuideType = type;
  process.guideConfigList = std::move(rows);
  return process;
}

// Each step as "id:screen/path" (0 for a made step).
std::vector<std::string> Describe(const GuideStepList& list) {
  std::vector<std::string> out;
  // An unset screen or path prints as an empty part, so a step still gives one comparable line.
  for (const auto& s : list) out.push_back(std::to_string(s->ID) + ":" + s->UIName.value_or("") + "/" + s->UICtrlPath.value_or(""));
  return out;
}

// Rows 1 and 2 lie in the two foldable containers. Row 3 is on the same screen but outside both,
// and row 4 has a TopContainer on another screen, so neither of these may get an unfold step.
TEST(GuideConfigHandle, FoldedMainIconControlsGetAnUnfoldStepInFront) {
  struct Case {
    const char* name;
    bool topExpand;
    bool itemExpand;
    std::vector<std::string> steps;
  };
  const std::vector<Case> cases = {
      {"both folded", false, false,
       {"0:MainIconUI/TopContainer/HideShowButton", "1:MainIconUI/TopContainer/Icon", "0:MainIconUI/RightBottomContainer/HideShowButton",
        "2:MainIconUI/RightBottomContainer/Bag", "3:MainIconUI/Left/Map", "4:BagUI/TopContainer/Tab"}},
      {"top folded", false, true,
       {"0:MainIconUI/TopContainer/HideShowButton", "1:MainIconUI/TopContainer/Icon", "2:MainIconUI/RightBottomContainer/Bag",
        "3:MainIconUI/Left/Map", "4:BagUI/TopContainer/Tab"}},
      {"both unfolded", true, true,
       {"1:MainIconUI/TopContainer/Icon", "2:MainIconUI/RightBottomContainer/Bag", "3:MainIconUI/Left/Map", "4:BagUI/TopContainer/Tab"}},
  };
  // Type 7 belongs to no special handler, so the result shows the first pass alone.
  const GuideProcessConfig process = Process(7, {Step(1, "MainIconUI", "TopContainer/Icon"), Step(2, "MainIconUI", "RightBottomContainer/Bag"),
                                                 Step(3, "MainIconUI", "Left/Map"), Step(4, "BagUI", "TopContainer/Tab")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    world.topExpand = c.topExpand;
    world.itemExpand = c.itemExpand;
    // A leftover from an earlier guide, which must be gone from the result.
    GuideStepList list{Step(99, "Old", "Left")};
    GuideConfigHandle().HandleGuideConfig(list, &process, world);
    EXPECT_EQ(Describe(list), c.steps);
    EXPECT_EQ(list.front()->GuideTip, std::string());
  }
  // No process leaves the list alone.
  World world;
  GuideStepList list{Step(99, "Old", "Left")};
  GuideConfigHandle().HandleGuideConfig(list, nullptr, world);
  EXPECT_EQ(list.size(), 1u);
}

// Keeps its own pointers to the pet and rune rows, so that the table can be compared after the
// list was rewritten.
TEST(GuideConfigHandle, TheRuneGuidePointsAtTheFirstPetWearingARuneOnACopy) {
  const auto pet = Step(GuideRuneReinforceCfgHandle::kPetStepId, "PetNewUI", "PetContainer/Tab");
  const auto rune = Step(GuideRuneReinforceCfgHandle::kRuneStepId, "PetNewUI", "PetContainer/RuneContainer/Placeholder");
  const GuideProcessConfig process = Process(GuideRuneReinforceCfgHandle::kGuideType, {Step(63, "BagUI", "A"), pet, rune});
  struct Case {
    const char* name;
    std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> team;
    std::vector<std::string> steps;
  };
  // In the first case pet 1 has no rune and is passed over, pet 3 gives the first of its runes, 2,
  // and pet 4 is not reached. Row 63 shows that the new step goes directly before row 64 and not
  // to the front. In the last case just the front rune counts, so the 3 behind the 0 does not save
  // the guide.
  const std::vector<Case> cases = {
      {"the pet at 3 wears runes at 2 and 5",
       {{1, {}}, {3, {2, 5}}, {4, {1}}},
       {"63:BagUI/A", "0:PetNewUI/PetTeamContainer/ScrollView/Grid/PetButton3", "64:PetNewUI/PetContainer/Tab",
        "65:PetNewUI/PetContainer/RuneContainer/EquipContainer/RuneButton2"}},
      {"no pet wears a rune", {{1, {}}, {2, {}}}, {}},
      {"a rune at position 0", {{2, {0, 3}}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    world.team = c.team;
    GuideStepList list;
    GuideConfigHandle().HandleGuideConfig(list, &process, world);
    EXPECT_EQ(Describe(list), c.steps);
  }
  // The first check catches an edit of the row itself, the second a swapped pointer in the
  // process.
  EXPECT_EQ(rune->UICtrlPath, "PetContainer/RuneContainer/Placeholder");
  EXPECT_EQ(process.guideConfigList[2], rune);
}

// The row also lies in the folded top container, so the first pass yields two steps. An empty
// result shows that the handler clears the unfold step as well.
TEST(GuideConfigHandle, ThePetEvolveGuideShowsNothing) {
  World world;
  const GuideProcessConfig process = Process(GuidePetEvolveCfgHandle::kGuideType, {Step(70, "MainIconUI", "TopContainer/Pet")});
  GuideStepList list;
  world.topExpand = false;
  GuideConfigHandle().HandleGuideConfig(list, &process, world);
  EXPECT_TRUE(list.empty());
  // Clearing the step list must not reach the process's own rows.
  EXPECT_EQ(process.guideConfigList.size(), 1u);
}

}  // namespace
