/*
 * Checks that the screen's guild boss round limit comes from the hot-loaded script, and that it is
 * none before loading or for a boss without a row.
 */
#include <gtest/gtest.h>

#include <optional>

#include "battle/ui/fight_ui.h"
#include "hotfix/app/il_app.h"
#include "hotfix/hotfix_test_support.h"

namespace {

// The guild code's boss table: boss 9 fights over 12 rounds, other bosses have no row.
const char* kBossTable = R"lua(
local M = hot.class("Hot.ConsortiaBossConfigMgr", { static = { Instance = hot.null } })
local Row = hot.class("Hot.ConsortiaBossConfig", { fields = { CombatRound = 0 } })
function M.Make() M.Instance = hot.new("Hot.ConsortiaBossConfigMgr") end
function M:GetConfig(id)
  if id ~= 9 then return hot.null end
  local r = hot.new("Hot.ConsortiaBossConfig")
  r.CombatRound = 12
  return r
end
)lua";

class BossRoundTest : public HotfixTest {};

TEST_F(BossRoundTest, TheRoundsOfAGuildBossComeFromTheHotLoadedBossRowAndAMissingRowGivesNone) {
  EXPECT_EQ(FightUI::GetConsortiaBossCombatRound(9), std::nullopt);  // no script loaded yet
  LoadSigned({{"hot_app", BuiltInApp("boss")}, {"boss", kBossTable}});
  // The script starts with Instance set to null, so Make has to create the table before any row
  // can be found.
  ILApp::Instance().InvokeStatic("ConsortiaBossConfigMgr", "Make", std::span<const es::Value>{});
  EXPECT_EQ(FightUI::GetConsortiaBossCombatRound(9), std::optional<std::int32_t>(12));
  // Boss 4 takes the script's null branch, which must arrive as no value and not as 0 rounds.
  EXPECT_EQ(FightUI::GetConsortiaBossCombatRound(4), std::nullopt);
}

}  // namespace
