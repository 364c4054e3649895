/*
 * Builds a small game world for the leaderboard tests and gives them short helpers to change and
 * read it. SetUp fills the texts and the unlock table, starts the managers and then pushes the
 * player's data as the server would; TearDown releases it all again, because the managers and
 * tables are singletons shared by the tests of a process. Tests shape the server's side with Open,
 * Item and List, let the window draw with Steps or OpenRankUI, and read controls with Text and
 * Shown.
 */
#pragma once
// The fixture of the leaderboard screen tests: the screens' own templates, a connected net
// manager, the rank manager with its modules, the ranking function open and a named player.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/achievement_config.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "mainui/unlock/function_token_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "proto/arena.pb.h"
#include "proto/function_token.pb.h"
#include "proto/msg_types.h"
#include "proto/player.pb.h"
#include "proto/rank.pb.h"
#include "pvp/rank/rank_mgr.h"
#include "pvp/rank/ui/rank_general_ui.h"
#include "pvp/rank/ui/rank_ui.h"
#include "world/player/player_mgr.h"

class RankViewTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<RankUI>();
    UIMgr::Instance().RegisterUIType<RankGeneralUI>();
    NetScreenFixture::SetUp();
    clock.Step(8200.0f);
    // Each line is a key, a tab and a text. Tests compare several of these texts word for word, so
    // changing one here means changing the expectation as well.
    Messages("RankUI_0\tCross-server from level 30\nRankUI_1\tLeague from level 10\nRankUI_2\tArena from level 20\n"
             "RankBottomContainer_Consortia_0\tNot in a guild\nRankContainer_15\tPoints\nCommonPvpRankUI_0\tLeague grade\n"
             "RankContainer_0\tPlace\nPetFilterWidget_2\tName\nAchievement_Tab_35\tFight power\nRankContainer_5\tPets seen\n"
             "RankContainer_9\tPlace\nRankContainer_10\tGuild\nRankContainer_11\tChairman\nRankContainer_12\tHonour\n"
             "RankContainer_18\tGrade\n");
    ConfigUtility::FilleConfig<uint32_t, FunctionUnlockConfig>(
        "n\nFunction\tSystemName\tUnlockCondition\tConditionNum\tUnlockReminder\n"
        "17\tArena\t1\t20\tArena at level 20\n18\tLeague\t1\t10\tLeague at level 10\n19\tRank\t1\t10\tRankings at level 10\n"
        "43\tCross\t1\t30\tCross at level 30\n",
        FunctionUnlockConfigMgr::Instance().config, "FunctionUnlock");
    PlayerMgr::Instance().Init();
    PetMgr::Instance().Init();
    FunctionTokenMgr::Instance().Init();
    RankMgr::Instance().Init();
    // Must follow the token manager's Init, which starts with every function closed; without it
    // the window would not open.
    Open({eFunctionTokenType::eFTT_RankList});
    pb::PlayerSelfInfoSync self;
    self.set_id(1);
    self.set_dbid(kSelf);
    self.set_name("Wren");
    self.set_roletype(1);
    self.mutable_avatarinfo();
    self.set_headimage(1);
    self.set_sceneid(101);
    self.set_x(0);
    self.set_y(0);
    self.set_z(0);
    self.set_speed(5);
    Receive(MSG_PLAYER_SELFINFO_SYNC, self);
    pb::PlayerBaseInfoSync base;
    // Level 23 meets the table's levels 10 and 20, yet league and arena stay closed until Open
    // pushes their tokens: the token decides, not the level.
    base.set_level(23);
    base.set_exp(0);
    Receive(MSG_PLAYER_BASE_INFO_SYNC, base);
    clock.Step();
  }
  // Releases the managers in the reverse order of their Init, then empties the unlock table, which
  // would otherwise keep its rows for the next test.
  void TearDown() override {
    RankMgr::Instance().Release();
    FunctionTokenMgr::Instance().Release();
    PetMgr::Instance().Release();
    PlayerMgr::Instance().Release();
    FunctionUnlockConfigMgr::Instance().config.Clear();
    MainUIBackWidget::ResetShared();
    NetScreenFixture::TearDown();
  }

  // Far from the ids Item gives (101, 102 and so on), so the own player is not mistaken for a
  // listed one.
  static constexpr std::uint64_t kSelf = 9001;

  // Pushes tokens for the given functions alone. Those opened earlier stay open: the arena test
  // opens just the arena here and can still open the window.
  static void Open(std::initializer_list<eFunctionTokenType> types) {
    pb::FunctionTokenSync sync;
    sync.set_ischange(true);
    for (eFunctionTokenType type : types) {
      auto* token = sync.add_functiontokens();
      token->set_functype(static_cast<std::uint32_t>(type));
      token->set_isopen(1);
    }
    Receive(MSG_FUNCTION_TOKEN_SYNC, sync);
  }
  // Id and level follow from the place: place 2 gives player 102 at level 22. Appearance and pet
  // are left out, so a test that expects a model must add them.
  static pb::MsgRankItem Item(std::uint32_t place, const std::string& name, std::uint32_t value) {
    pb::MsgRankItem item;
    item.set_rankindex(place);
    item.set_playerid(100 + place);
    item.set_playername(name);
    item.set_valuenumber(value);
    item.set_playerhead(1);
    item.set_playerlv(20 + place);
    item.set_roletype(2);
    return item;
  }
  // The default own place 0 means not ranked. If the window is already open, step the clock before
  // reading it.
  static void List(pb::eRankType type, const std::vector<pb::MsgRankItem>& items, std::uint32_t ownPlace = 0,
                   std::uint32_t ownValue = 0) {
    pb::MsgRankRankListRes res;
    res.set_ranktype(type);
    for (const auto& i : items) *res.add_rankitemlist() = i;
    res.set_playerrankindex(ownPlace);
    res.set_playerrankvalue(ownValue);
    Receive(MSG_RANK_RANKLIST_RES, res);
  }
  void Steps(int n = 5) {
    for (int i = 0; i < n; ++i) clock.Step();
  }
  RankUI* OpenRankUI(std::int32_t type) {
    RankUI::ShowUIByTab(type);
    Steps();
    RankUI* ui = RankUI::Instance();
    // Not an ASSERT, because those need a function returning void. Callers must therefore check
    // the pointer themselves before using it.
    EXPECT_NE(ui, nullptr);
    if (ui != nullptr) {
      EXPECT_TRUE(ui->IsVisible());
    }
    return ui;
  }
  // The marker keeps a missing label apart from an empty one, so the comparison fails with a
  // readable text instead of a crash.
  static std::string Text(const engine::UILabel* label) { return label != nullptr ? label->text() : std::string("<none>"); }
  // False for a null object, and also for an active object below an inactive parent.
  static bool Shown(const engine::GameObject* go) { return go != nullptr && go->activeInHierarchy(); }
  static bool Shown(const engine::Component* c) { return c != nullptr && Shown(c->gameObject()); }
};
