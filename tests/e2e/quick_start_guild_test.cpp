// The quick start's guild: two guilds' PvP teams meet in a battle.
#include "tests/e2e/quick_start_fixture.h"

namespace {

using namespace quick_start_e2e;

TEST_F(PlayerBattleE2E, TwoClientProcessesFightAGuildPvpBattleToItsEnd) {
  // The guild function (20), which the roads' new roles are below the level of.
  tweakOptions = [](LocalServerOptions& o) { o.openFunctions.push_back(20); };
  StartServer(true);
  // Each founds a guild of its own name and makes its PvP team; the captains' searches meet.
  const auto guild = [](const std::string& name) {
    return "open MainIconUI\nwait screen MainIconUI\nframes 10\n"
           "click MainIconUI/RightBottomContainer/BottomPanel/Container/ConsortiaButton\nwait screen ConsortiaUI\nframes 10\n"
           "type ConsortiaUI/CreatePanel/NameInput \"" + name + "\" replace if shown\nclick ConsortiaUI/CreatePanel/ConfirmButton if shown\n"
           "frames 30\nwait state guild chairman\nclick ConsortiaUI/GuildPanel/Tabs/PvpTeamTab\nframes 10\n"
           "click ConsortiaUI/GuildPanel/PvpTeamPanel/CreateButton\n"
           "wait text ConsortiaUI/GuildPanel/PvpTeamPanel/TeamLabel captain 1200\n"
           "click ConsortiaUI/GuildPanel/PvpTeamPanel/SearchButton\n";
  };
  const auto outs = Fight({std::pair{std::string("Banneret"), guild("Banneret")}, std::pair{std::string("Herald"), guild("Herald")}}, "guildpvp");
  ExpectBothOut(outs, "guildpvp", 150);
  ExpectNoBattleOpen();
  ServerDb& db = server->Db();
  auto lock = db.Lock();
  ServerDb::Stmt fought(db, "SELECT SUM(wins), SUM(battles) FROM guild_pvp_season_roles");
  ASSERT_TRUE(fought.Step());
  EXPECT_EQ(fought.Int(0), 1) << "one winner";
  EXPECT_EQ(fought.Int(1), 2);
}
}  // namespace
