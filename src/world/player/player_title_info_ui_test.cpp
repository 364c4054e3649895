// The title screen on the shipped template: a tab for each list whose maker is set, the other
// hidden, and the list of the selected tab shown and refreshed.
#include "world/player/player_title_info_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "login/net_screen_fixture.h"

namespace title_screen_test {

class NotingList : public IPlayerTitleList {
 public:
  NotingList(std::string name_, std::vector<std::string>& log_) : name(std::move(name_)), log(log_) {}
  void Refresh() override { log.push_back(name); }
  std::string name;
  std::vector<std::string>& log;
};

class PlayerTitleInfoUITest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<PlayerTitleInfoUI>();
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
  }
  void TearDown() override {
    PlayerTitleListFactories::Instance().leagueTitleList = nullptr;
    PlayerTitleListFactories::Instance().arenaTitleList = nullptr;
    NetScreenFixture::TearDown();
  }
  PlayerTitleListFactories::Factory Maker(const std::string& name) {
    return [this, name](engine::GameObject* container) -> std::unique_ptr<IPlayerTitleList> {
      EXPECT_NE(container, nullptr) << name;
      return std::make_unique<NotingList>(name, log);
    };
  }
  static bool Shown(PlayerTitleInfoUI* ui, const std::string& path) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(ui->GetParentGO(), path);
    return go != nullptr && go->activeSelf();
  }
  std::vector<std::string> log;
};

struct TabCase {
  const char* what;
  bool league;
  bool arena;
  std::int32_t selected;
};

class PlayerTitleInfoTabsTest : public PlayerTitleInfoUITest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(PlayerTitleInfoTabsTest, TabsFollowTheListMakersThatAreSet) {
  const TabCase& c = GetParam();
  PlayerTitleListFactories::Instance().leagueTitleList = c.league ? Maker("league") : nullptr;
  PlayerTitleListFactories::Instance().arenaTitleList = c.arena ? Maker("arena") : nullptr;
  PlayerTitleInfoUI* ui = PlayerTitleInfoUI::Instance();
  ASSERT_NE(ui, nullptr);
  ui->ShowUI();
  for (int i = 0; i < 5; ++i) clock.Step();
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_EQ(Shown(ui, "TabContainer/TabButton1"), c.league);
  EXPECT_EQ(Shown(ui, "TabContainer/TabButton2"), c.arena);
  EXPECT_EQ(ui->GetSelectedTab(), c.selected);
  EXPECT_EQ(Shown(ui, "LeagueContainer"), c.selected == PlayerTitleInfoUI::kLeagueTab);
  EXPECT_EQ(Shown(ui, "ArenaContainer"), c.selected == PlayerTitleInfoUI::kArenaTab);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), c.selected == PlayerTitleInfoUI::kLeagueTab ? "league" : "arena");
  // A tab without a list cannot be chosen; one with a list can.
  const std::int32_t other = c.selected == PlayerTitleInfoUI::kLeagueTab ? PlayerTitleInfoUI::kArenaTab : PlayerTitleInfoUI::kLeagueTab;
  ui->OnSelectTab(other);
  EXPECT_EQ(ui->GetSelectedTab(), ui->HasTab(other) ? other : c.selected);
  EXPECT_EQ(Shown(ui, other == PlayerTitleInfoUI::kLeagueTab ? "LeagueContainer" : "ArenaContainer"), ui->HasTab(other));
}

INSTANTIATE_TEST_SUITE_P(Lists, PlayerTitleInfoTabsTest,
                         ::testing::Values(TabCase{"LeagueAlone", true, false, PlayerTitleInfoUI::kLeagueTab},
                                           TabCase{"Both", true, true, PlayerTitleInfoUI::kLeagueTab},
                                           TabCase{"ArenaAlone", false, true, PlayerTitleInfoUI::kArenaTab}),
                         [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.what); });

}  // namespace title_screen_test
