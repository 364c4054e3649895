/*
 * Tests the screen template names and the check for leaving a scene. Both tools read process-wide
 * state, the edition port and the installed functions, so the tests set that state themselves and
 * the order of their steps matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/scene_config.h"
#include "config/tables/text_config.h"
#include "core/loop/loop_ports.h"
#include "ui/base_ui.h"
#include "ui/tools/game_check_tool.h"
#include "ui/tools/vask_ui_tool.h"

// A screen class at namespace scope, named as real screens are.
class ToolTestBagUI : public BaseUI {};

namespace {

// Stands in for the edition port; only the vask flag varies.
struct Edition : IEditionQuery {
  bool vask = false;
  bool IsVaskLaunchValid() override { return vask; }
  bool IsVestPack() override { return false; }
};

TEST(VaskUITool, ResourceNameFollowsTheEdition) {
  ToolTestBagUI bag;
  EXPECT_EQ(VaskUITool::GetResourceName(bag), "ToolTestBagUI");
  auto edition = std::make_shared<Edition>();
  edition->vask = true;
  LoopPorts::Get().edition = edition;
  EXPECT_EQ(VaskUITool::GetResourceName(bag), "VaskToolTestBagUI");
  // The port is shared by the whole process, so it is emptied again for whatever runs next.
  LoopPorts::Get().edition = nullptr;
}

TEST(GameCheckTool, ScenesThatKeepThePlayerShowTheHint) {
  // A one-row message table built in memory; {0} takes the scene's ShowName, which gives "cannot
  // leave Arena".
  ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\nInCantLeaveScene\tcannot leave {0}\n",
                                                         MessageConfigMgr::Instance().config, "Message");
  std::vector<std::string> hints;
  GameCheckTool::SetHint([&](const std::string& text) { hints.push_back(text); });
  // Has to run before SetSceneQuery below, because an installed query stays in place.
  EXPECT_FALSE(GameCheckTool::CheckInCantLeaveScene());  // no query installed: no scene
  auto scene = std::make_shared<SceneConfig>();
  // The query returns this same row on each call, so the loop changes the current scene by editing
  // it.
  GameCheckTool::SetSceneQuery([&] { return scene; });

  // 2199 and 2210 lie just outside the range 2200 to 2209, 271 is one of the single ids, and 100
  // keeps the player only through its Gym region.
  const struct {
    int32_t id;
    eRegionLogicType region;
    bool canLeave;
  } cases[] = {
      {2205, eRegionLogicType::eRLT_Normal, false}, {2210, eRegionLogicType::eRLT_Normal, true},
      {271, eRegionLogicType::eRLT_Normal, false},  {100, eRegionLogicType::eRLT_Gym, false},
      {2199, eRegionLogicType::eRLT_Normal, true},
  };
  for (const auto& c : cases) {
    // Emptied for each case, so the comparison also proves that exactly one hint, or none, came
    // from this call.
    hints.clear();
    scene->ID = c.id;
    scene->RegionType = c.region;
    scene->ShowName = "Arena";
    EXPECT_EQ(GameCheckTool::CheckInCantLeaveScene(), c.canLeave) << c.id;
    EXPECT_EQ(hints, c.canLeave ? std::vector<std::string>{} : std::vector<std::string>{"cannot leave Arena"}) << c.id;
  }
  // Here a query is installed but has no row to give: the answer is false as in a keeping scene,
  // yet without a hint.
  GameCheckTool::SetSceneQuery([] { return std::shared_ptr<const SceneConfig>(); });
  hints.clear();
  EXPECT_FALSE(GameCheckTool::CheckInCantLeaveScene());
  EXPECT_TRUE(hints.empty());
}

}  // namespace
