#include "rune/screens/rune_reinforce_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/rune_config.h"
#include "config/tables/text_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "item/manager/item_test_support.h"
#include "login/net_screen_fixture.h"
#include "mainui/reward/reward_item_widget.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_test_support.h"
#include "proto/currency.pb.h"
#include "proto/pet.pb.h"
#include "rune/manager/rune_mgr.h"
#include "rune/screens/rune_reinforce_add_odds_item_container.h"
#include "rune/ui/rune_stats_groups.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/ui_mgr.h"

namespace {

// A three-star attack rune (highest level 9) at level 5 with one sub stat.
pb::MsgRuneDataInfo Rune(std::uint32_t lv, int subs = 1, std::uint32_t star = 3) {
  pb::MsgRuneDataInfo rune;
  rune.set_runeid("r1");
  rune.set_runetype(2);
  rune.set_pos(1);
  rune.set_groupid(0);
  rune.set_star(star);
  rune.set_rarity(2);
  rune.set_lv(lv);
  rune.mutable_mainstats()->set_statstype(2);
  rune.mutable_mainstats()->set_statsvalue(20.0f);
  for (int i = 0; i < subs; ++i) {
    pb::MsgRuneStatsInfo* sub = rune.add_substats();
    sub->set_statstype(static_cast<std::uint32_t>(3 + i));
    sub->set_statsvalue(4.0f);
  }
  rune.set_islock(false);
  rune.set_isdiscard(false);
  rune.set_originrarity(0);
  return rune;
}

class RuneReinforceUITest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<RuneReinforceUI>();
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    Messages(
        "RuneReinforceUI_Success\tok\nRuneReinforceUI_Failed\tno\nRuneReinforceUI_DuskNoEnought\tdust\nLackGold\tgold\n"
        "RuneReinforceUI_FullLevel\tfull {0} {1}\n");
    // Every level costs star * 100 gold and star dust; the rate falls by a tenth a level.
    std::string rows = "n\nLv\t1Gold\t2Gold\t3Gold\t4Gold\t5Gold\t6Gold\t1DustNumber\t2DustNumber\t3DustNumber\t4DustNumber\t"
                       "5DustNumber\t6DustNumber\tRate\n";
    for (int lv = 1; lv <= 15; ++lv) {
      rows += std::to_string(lv) + "\t100\t200\t300\t400\t500\t600\t1\t2\t3\t4\t5\t6\t0.5\n";
    }
    ConfigUtility::FilleConfig<std::uint32_t, RunePowerUpConfig>(rows, RunePowerUpConfigMgr::Instance().config, "RunePowerUp");
    ConfigUtility::FilleConfig<eRuneStatsType, RunePrimaryStatsConfig>(
        "n\nStatsType\tStar1\tStar2\tStar3\tStar4\tStar5\tStar6\n2\t1;1;9\t1;1;9\t10;2.5;30\t1;1;9\t1;1;9\t1;1;99\n",
        RunePrimaryStatsConfigMgr::Instance().config, "RunePrimaryStats");
    pet_test::FillConstants({{"ThreeStarRuneMaxPowerUp", "9"}, {"SixStarRuneMaxPowerUp", "15"}});
    for (const auto& [id, odds] : std::vector<std::pair<std::uint32_t, float>>{{100124, 0}, {100125, 10}, {100133, 20}}) {
      auto row = std::make_shared<ItemConfig>();
      row->ID = id;
      row->Param1 = odds;
      ItemConfigMgr::Instance().config.Set(id, row);
    }
    ItemMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    PetMgr::Instance().Init();
    RuneMgr::Instance().Init();
    UIDialogHooks::Instance().effectMaxDuration = [](engine::GameObject*) { return kEffectSeconds; };
    Hold(10, 1000);
    ui = RuneReinforceUI::Instance();
    ASSERT_NE(ui, nullptr);
  }
  void TearDown() override {
    UIDialogHooks::Instance().effectMaxDuration = nullptr;
    RuneMgr::Instance().Release();
    PetMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    ItemMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  void Hold(std::uint32_t dust, std::uint64_t gold, std::uint32_t odds = 0) {
    Receive(MSG_ITEM_SYNC, item_test::ItemSync({{100124, dust}, {100125, odds}}));
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(1);
    c->set_number(gold);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
    clock.Step(0.01f);
  }
  void Open(std::uint64_t group, std::uint32_t index, const pb::MsgRuneDataInfo& rune) {
    ui->ShowUI(group, index, rune);
    clock.StepFrames(5);
    TakeSent();
    hints.clear();
  }
  std::vector<pb::MsgRunePowerUpReq> PowerUpsSent() {
    std::vector<pb::MsgRunePowerUpReq> out;
    for (const SentFrame& f : TakeSent()) {
      if (f.type == MSG_RUNE_POWERUP_REQ) out.push_back(Parse<pb::MsgRunePowerUpReq>(f));
    }
    return out;
  }
  std::string Text(const engine::ObjectRef<engine::UILabel>& label) { return label ? label->text() : "?"; }
  bool NextShown() const {
    const RuneMainStats* main = ui->GetMainStats();
    return main->arrowSprite && main->arrowSprite->activeSelf();
  }

  static constexpr float kEffectSeconds = 0.5f;
  RuneReinforceUI* ui = nullptr;
};

TEST_F(RuneReinforceUITest, TheChecksRunInOrderAndOnlyAPaidAttemptIsSent) {
  struct Case {
    std::uint32_t lv;
    std::uint32_t dust;
    std::uint64_t gold;
    std::vector<std::string> hints;
  };
  // Level 6 costs 300 gold and 3 dust at three stars.
  const std::vector<Case> cases{
      {9, 0, 0, {"full 3 9"}},
      {5, 2, 0, {"dust"}},  // dust first, though gold is short too
      {5, 3, 299, {"gold"}},
      {5, 3, 300, {}},
  };
  for (const Case& c : cases) {
    Hold(c.dust, c.gold);
    Open(0, 4, Rune(c.lv));
    ui->OnPowerUpClick(false);
    clock.StepFrames(2);
    EXPECT_EQ(hints, c.hints) << c.lv << " " << c.dust << " " << c.gold;
    const auto sent = PowerUpsSent();
    EXPECT_EQ(sent.size(), c.hints.empty() ? 1u : 0u);
    // A refusal gives the buttons back; a request keeps the stop button up.
    EXPECT_EQ(ui->GetBtnContainer()->IsStopState(), c.hints.empty());
    if (!sent.empty()) {
      EXPECT_EQ(sent[0].posinfo().groupid(), 0u);
      EXPECT_EQ(sent[0].posinfo().slotindex(), 4u);
      EXPECT_EQ(sent[0].updateoddsitem(), 0u);
    }
  }
}

TEST_F(RuneReinforceUITest, TheNewSubStatNoticeShowsForTheNextThirdLevelWithASubStatMissing) {
  EXPECT_TRUE(RuneReinforceUI::AnnouncesSubStat(6, 1));
  EXPECT_FALSE(RuneReinforceUI::AnnouncesSubStat(6, 2));
  EXPECT_FALSE(RuneReinforceUI::AnnouncesSubStat(7, 0));
  EXPECT_FALSE(RuneReinforceUI::AnnouncesSubStat(15, 0));
  const struct {
    std::uint32_t lv;
    int subs;
    std::uint32_t star;
    bool shown;
  } cases[] = {{5, 1, 3, true}, {5, 2, 3, false}, {14, 0, 6, false}, {2, 0, 3, true}};
  for (const auto& c : cases) {
    Open(0, 1, Rune(c.lv, c.subs, c.star));
    EXPECT_EQ(ui->IsAddAttrShown(), c.shown) << c.lv << " " << c.subs;
    if (c.shown) {
      const engine::GameObject* notice =
          engine::UIDriver::Find("UI Root/RuneReinforceUI/RContainer/TopContainer/AttrContainer/AttrContainer/AddAttrLabel");
      ASSERT_NE(notice, nullptr);
      EXPECT_FLOAT_EQ(notice->transform()->localPosition().y, 165.0f - 40.0f * static_cast<float>(c.subs));
    }
  }
}

TEST_F(RuneReinforceUITest, LevelsFourteenAndFifteenShowTheValueTimesOnePointTwoRoundedDown) {
  EXPECT_EQ(RuneReinforceUI::LevelFifteenText(2, 20.0f), "+24");
  EXPECT_EQ(RuneReinforceUI::LevelFifteenText(102, 7.5f), "+9%");
  pb::MsgRuneDataInfo rune = Rune(14, 0, 6);
  Open(0, 1, rune);
  // Six stars grow by 1 a level: 21 x 1.2 = 25.2.
  EXPECT_EQ(Text(ui->GetMainStats()->nextLabel), "+25");
  EXPECT_TRUE(NextShown());
  rune.set_lv(15);
  Open(0, 1, rune);
  EXPECT_EQ(Text(ui->GetMainStats()->curLabel), "+24");
  EXPECT_FALSE(NextShown());
}

TEST_F(RuneReinforceUITest, TenAttemptsPlayOneEffectLengthApartAndStopShowsTheRestAtOnce) {
  Open(0, 2, Rune(5));
  pb::MsgRunePowerUpTenRes res;
  res.mutable_posinfo()->set_groupid(0);
  res.mutable_posinfo()->set_slotindex(2);
  std::uint32_t lv = 5;
  for (const bool success : {true, true, false, true}) {
    res.add_success(success);
    if (success) ++lv;
    *res.add_runedata() = Rune(lv);
  }
  Receive(MSG_RUNE_POWERUP_TEN_RES, res);
  clock.StepFrames(2, 0.01f);
  EXPECT_TRUE(ui->GetBtnContainer()->IsStopState());
  std::vector<std::size_t> counts;
  for (int step = 0; step < 4; ++step) {
    clock.StepFrames(10, 0.05f);
    counts.push_back(hints.size());
  }
  EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2, 3, 4}));
  EXPECT_EQ(hints, (std::vector<std::string>{"ok", "ok", "no", "ok"}));
  EXPECT_EQ(ui->GetRuneDataInfo()->lv(), 8u);
  EXPECT_FALSE(ui->GetBtnContainer()->IsStopState());

  // Stopped after the first outcome: the other three come at once.
  hints.clear();
  Open(0, 2, Rune(5));
  Receive(MSG_RUNE_POWERUP_TEN_RES, res);
  clock.StepFrames(12, 0.05f);
  ASSERT_EQ(hints.size(), 1u);
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/RuneReinforceUI/RContainer/ButtonContainer/StopButton"));
  clock.StepFrames(2, 0.01f);
  EXPECT_EQ(hints, (std::vector<std::string>{"ok", "ok", "no", "ok"}));
  EXPECT_FALSE(ui->GetBtnContainer()->IsStopState());
}

TEST_F(RuneReinforceUITest, ATeamPushKeepsTheScreenOnlyWhileThePetStillWearsTheRune) {
  pb::MsgPetInfo pet = pet_test::Pet(7, 1);
  pb::MsgRuneDataInfo worn = Rune(5);
  worn.set_groupid(7);
  worn.set_pos(3);
  *pet.add_runedata() = worn;
  Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, pet}}));
  clock.Step(0.01f);
  Open(7, 2, worn);
  // A fresher record on the same slot is shown.
  pet.mutable_runedata(0)->set_lv(6);
  Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, pet}}));
  clock.StepFrames(2);
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->GetRuneDataInfo()->lv(), 6u);
  // The slot emptied: the screen closes.
  pet.clear_runedata();
  Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, pet}}));
  clock.StepFrames(5);
  EXPECT_FALSE(ui->IsVisible());
  // A bag rune's screen closes on any team push.
  Open(0, 1, Rune(5));
  EXPECT_TRUE(ui->IsVisible());
  Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, pet}}));
  clock.StepFrames(5);
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(RuneReinforceUITest, TheOddsPickerTakesOnlyAHeldItemAndRefreshesItsCountsWhenHidden) {
  Hold(10, 1000, 0);
  Open(0, 1, Rune(5));
  RuneReinforceMaterialContainer* material = ui->GetMaterialContainer();
  RuneReinforceAddOddsItemContainer* picker = material->GetAddOddsItemContainer();
  picker->SetVisible(true);
  EXPECT_EQ(picker->GetWidget(0)->GetNumberLabel()->text(), "0");
  EXPECT_EQ(picker->GetWidget(1)->GetNumberLabel()->text(), "0");
  picker->Pick(100125);
  EXPECT_TRUE(picker->IsVisible());
  EXPECT_EQ(material->GetAddOddsItemId(), 0u);
  // Two come in while it is hidden: hiding refreshed the counts already.
  picker->SetVisible(false);
  Hold(10, 1000, 2);
  picker->SetVisible(false);
  EXPECT_EQ(picker->GetWidget(0)->GetNumberLabel()->text(), "2");
  picker->SetVisible(true);
  picker->Pick(100125);
  EXPECT_FALSE(picker->IsVisible());
  EXPECT_EQ(material->GetAddOddsItemId(), 100125u);
  EXPECT_EQ(material->GetAddOddsLabel()->text(), "+10%");

  // The request names it; a failure keeps it, a success clears it.
  ui->OnPowerUpClick(false);
  clock.StepFrames(2);
  const auto sent = PowerUpsSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].updateoddsitem(), 100125u);
  for (const bool success : {false, true}) {
    pb::MsgRunePowerUpRes res;
    res.mutable_posinfo()->set_groupid(0);
    res.mutable_posinfo()->set_slotindex(1);
    res.set_success(success);
    *res.mutable_runedata() = Rune(success ? 6 : 5);
    Receive(MSG_RUNE_POWERUP_RES, res);
    clock.StepFrames(20, 0.05f);
    EXPECT_EQ(material->GetAddOddsItemId(), success ? 0u : 100125u) << success;
  }
}

}  // namespace
