#pragma once
// Battle screen tests: the battle fixture with a UI root, the screen manager and the battle
// screens, the skill table of the content folder and helpers that open a screen on the clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/fight_test_support.h"
#include "battle/ui/fight_screens.h"
#include "config/framework/config_utility.h"
#include "config/tables/skill_config.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/storage/storage.h"
#include "engine/time/frame_driver.h"
#include "ui/ui_mgr.h"
#include "world/fx/fx_scene_components.h"

namespace fight_ui_test {

class FightUITest : public fight_test::FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    engine::storage::Storage::UseMemory();
    std::string mixing;
    for (int i = 0; i < 50; ++i) mixing += (i ? "," : "") + std::to_string(100 + i);
    engine::storage::Storage::Settings().SetString(LocalSave::PRIVATE_KEY_SETTING, "fight-ui-test-key");
    engine::storage::Storage::Settings().SetString(LocalSave::MIXING_KEYS_SETTING, mixing);
    engine::GameObject::Create("UI Root");
    RegisterFightScreens(UIMgr::Instance());
    RegisterFxTemplateComponents();  // as the assembled client does: the screens' art attaches them
    UIMgr& mgr = UIMgr::Instance();
    mgr.Init();
    mgr.SetInited();
    engine::FrameDriver::Instance().update.Add([] { UIMgr::Instance().Run(); });
    const auto skill = [](const char* id, const char* name, const char* type, const char* damage, const char* pp) {
      return std::vector<std::string>{id, name, name, "s", type, damage, "40", "100", pp, "eST_Single", "0", "0", "0", "0", "0",
                                      "-", "-", "0", "0"};
    };
    ConfigUtility::FilleConfig<std::int32_t, SkillConfig>(
        Tsv({"NewID", "Name", "Name_EN", "Resource", "Type", "DamageClass", "Power", "Accuracy", "PP", "Target", "Priority",
             "Param1", "Param2", "Param3", "Stockpile", "Describe", "Describe_EN", "FightPower", "RecallCostItem"},
            {skill("1001", "Pounce", "ePAT_Normal", "eSDC_Physical", "20"), skill("1002", "Hum", "ePAT_Bug", "eSDC_Status", "15"),
             skill("1057", "Last Flail", "ePAT_Normal", "eSDC_Physical", "1")}),
        SkillConfigMgr::Instance().config, "Skill");
  }
  // Loads the screen (its template bound) and sets it up, without showing it.
  template <class T>
  T* Loaded() {
    T* ui = T::Instance();
    ui->LoadResource();
    for (int i = 0; i < 100 && ui->GetParentGO() == nullptr; ++i) clock.Step();
    EXPECT_NE(ui->GetParentGO(), nullptr);
    // The client sets up the entered game's screens (its screen ports).
    ui->Init();
    return ui;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) clock.Step();
  }
};

}  // namespace fight_ui_test
