/*
 * Drives the rune screens (reinforce, press card, convert and exchange preview) without a server.
 * A fixture fills the config tables with small rows, starts the managers and pushes the held items
 * and gold. The tests then hand server answers to Receive, step the clock by hand, and read back
 * the hints, the frames sent and the screen's own getters. The convert fixture builds on the
 * reinforce one, because a rune open on the reinforce screen may not be ticked for converting.
 * Time moves only through the clock steps, so a check on playback depends on the number and length
 * of the frames stepped before it.
 */
#include "rune/screens/rune_reinforce_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/rune_config.h"
#include "config/tables/text_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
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
#include "rune/screens/rune_convert_new_ui.h"
#include "rune/screens/rune_convert_ui.h"
#include "rune/screens/rune_press_ui.h"
#include "rune/screens/rune_reinforce_add_odds_item_container.h"
#include "rune/ui/rune_stats_groups.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/message_box_ui.h"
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
  // Sub stat types count up from 3, so none repeats the main stat's type 2, and up to four of them
  // stay below 7, where stats are plain values and not percentages.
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

// Base of both fixtures. It owns the table rows, the effect length and the pointer to the
// reinforce screen, and its helpers put the screen into a known state before a test acts.
class RuneReinforceUITest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<RuneReinforceUI>();
    UIMgr::Instance().RegisterUIType<RunePressUI>();
    UIMgr::Instance().RegisterUIType<RuneConvertUI>();
    UIMgr::Instance().RegisterUIType<RuneConvertNewUI>();
    UIMgr::Instance().RegisterUIType<MessageBoxUI>();
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    Messages(
        "RuneReinforceUI_Success\tok\nRuneReinforceUI_Failed\tno\nRuneReinforceUI_DuskNoEnought\tdust\nLackGold\tgold\n"
        "RuneReinforceUI_FullLevel\tfull {0} {1}\n");
    // Every level costs star * 100 gold and star dust; the rate falls by a tenth a level.
    std::string rows = "n\nLv\t1Gold\t2Gold\t3Gold\t4Gold\t5Gold\t6Gold\t1DustNumber\t2DustNumber\t3DustNumber\t4DustNumber\t"
                       "5DustNumber\t6DustNumber\tRate\n";
    // Rows run to level 15, the cap set below for six stars, so the next level of a level 14 rune
    // still has a row.
    for (int lv = 1; lv <= 15; ++lv) {
      rows += std::to_string(lv) + "\t100\t200\t300\t400\t500\t600\t1\t2\t3\t4\t5\t6\t0.5\n";
    }
    ConfigUtility::FilleConfig<std::uint32_t, RunePowerUpConfig>(rows, RunePowerUpConfigMgr::Instance().config, "RunePowerUp");
    // Only stat type 2 has a row, the main stat type that Rune gives. The six-star cell 1;1;99 is
    // where the test of levels 14 and 15 gets its growth of 1 a level.
    ConfigUtility::FilleConfig<eRuneStatsType, RunePrimaryStatsConfig>(
        "n\nStatsType\tStar1\tStar2\tStar3\tStar4\tStar5\tStar6\n2\t1;1;9\t1;1;9\t10;2.5;30\t1;1;9\t1;1;9\t1;1;99\n",
        RunePrimaryStatsConfigMgr::Instance().config, "RunePrimaryStats");
    // Caps are given for three and six stars only, the star counts the reinforce tests open. The
    // "full 3 9" hint takes its 9 from here.
    pet_test::FillConstants({{"ThreeStarRuneMaxPowerUp", "9"}, {"SixStarRuneMaxPowerUp", "15"}});
    // Param1 is the odds an item adds: the 10 of item 100125 is what the odds label later shows as
    // "+10%". The star dust has a row too, with no odds.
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
    // Gives every effect the same length, whatever the effect object holds, so the playback tests
    // can work out in frames when an outcome is due.
    UIDialogHooks::Instance().effectMaxDuration = [](engine::GameObject*) { return kEffectSeconds; };
    // Ten dust and 1000 gold pay for a three-star attempt (3 dust, 300 gold), so a test that does
    // not care about costs need not call Hold itself.
    Hold(10, 1000);
    ui = RuneReinforceUI::Instance();
    ASSERT_NE(ui, nullptr);
  }
  void TearDown() override {
    // The hook sits on a singleton that outlives the test, so it is cleared here. The managers
    // then go in the reverse order of their Init calls, and the base fixture goes last.
    UIDialogHooks::Instance().effectMaxDuration = nullptr;
    RuneMgr::Instance().Release();
    PetMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    ItemMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Sets what the player holds the way the server does, by an item push and a currency push (type
  // 1 is gold). The odds count is part of each push, so a call without the third argument states 0
  // of item 100125.
  void Hold(std::uint32_t dust, std::uint64_t gold, std::uint32_t odds = 0) {
    Receive(MSG_ITEM_SYNC, item_test::ItemSync({{100124, dust}, {100125, odds}}));
    pb::MsgCurrencyNumberSync sync;
    auto* c = sync.add_currencynumber();
    c->set_type(1);
    c->set_number(gold);
    Receive(MSG_CURRENCY_NUMBER_SYNC, sync);
    clock.Step(0.01f);
  }
  // Opens the screen and lets it settle for five frames, then drops the frames sent and the hints
  // shown so far. A test must therefore call it before the action it checks, not after.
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
  // A missing label reads as "?", which no test expects, so the check fails with a readable text
  // instead of going through a null reference.
  std::string Text(const engine::ObjectRef<engine::UILabel>& label) { return label ? label->text() : "?"; }
  // The arrow sprite stands for the whole display of the next level. A missing arrow counts as
  // hidden.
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
  // The cap comes before the costs: level 9 with nothing held gives only the "full" hint. The
  // costs are inclusive, so 299 gold is refused and 300 is enough. The paid case stands last,
  // because it leaves the stop button up with no answer to end it.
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
      // Group 0 marks a bag rune, the slot index is the bag index given to Open, and an odds item
      // of 0 means none was chosen.
      EXPECT_EQ(sent[0].posinfo().groupid(), 0u);
      EXPECT_EQ(sent[0].posinfo().slotindex(), 4u);
      EXPECT_EQ(sent[0].updateoddsitem(), 0u);
    }
  }
}

TEST_F(RuneReinforceUITest, TheNewSubStatNoticeShowsForTheNextThirdLevelWithASubStatMissing) {
  // One sub stat is due for every three levels: at 6 two are due, so a rune with one is missing
  // one and a rune with two is not. Level 7 is no multiple of 3, and 15 announces nothing although
  // it is one.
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
      // The notice takes the first free row under the sub stats, at 40 units a row: 165 with none,
      // 125 with one.
      EXPECT_FLOAT_EQ(notice->transform()->localPosition().y, 165.0f - 40.0f * static_cast<float>(c.subs));
    }
  }
}

TEST_F(RuneReinforceUITest, LevelsFourteenAndFifteenShowTheValueTimesOnePointTwoRoundedDown) {
  // Type 2 is a plain value, 20 x 1.2 = 24. Type 102 is a percentage, 7.5 x 1.2 = 9, and gets the
  // percent sign.
  EXPECT_EQ(RuneReinforceUI::LevelFifteenText(2, 20.0f), "+24");
  EXPECT_EQ(RuneReinforceUI::LevelFifteenText(102, 7.5f), "+9%");
  pb::MsgRuneDataInfo rune = Rune(14, 0, 6);
  Open(0, 1, rune);
  // Six stars grow by 1 a level: 21 x 1.2 = 25.2.
  EXPECT_EQ(Text(ui->GetMainStats()->nextLabel), "+25");
  EXPECT_TRUE(NextShown());
  rune.set_lv(15);
  Open(0, 1, rune);
  // At 15 the factor applies to the current value: the record still holds 20 and the label shows
  // 24. There is no level after it, so the arrow goes.
  EXPECT_EQ(Text(ui->GetMainStats()->curLabel), "+24");
  EXPECT_FALSE(NextShown());
}

// The server answers a refused power-up with no rune record and a refused ten with no attempt:
// neither plays an effect or tells of a failed attempt.
TEST_F(RuneReinforceUITest, RefusalAnswersShowNoAttempt) {
  Open(0, 2, Rune(5));
  pb::MsgRunePowerUpRes one;
  one.mutable_posinfo()->set_groupid(0);
  one.mutable_posinfo()->set_slotindex(0);
  one.set_success(false);
  Receive(MSG_RUNE_POWERUP_RES, one);
  pb::MsgRunePowerUpTenRes ten;
  *ten.mutable_posinfo() = one.posinfo();
  Receive(MSG_RUNE_POWERUP_TEN_RES, ten);
  // These frames cover 0.02 s, far less than an effect. Had the answers started a playback, the
  // stop button would be up now.
  clock.StepFrames(2, 0.01f);
  EXPECT_FALSE(ui->GetBtnContainer()->IsStopState());
  // A full second, twice the effect length, so the hint of a wrongly played attempt would have had
  // time to appear.
  clock.StepFrames(20, 0.05f);
  EXPECT_TRUE(hints.empty());
  EXPECT_EQ(ui->GetRuneDataInfo()->lv(), 5u);
}

TEST_F(RuneReinforceUITest, TenAttemptsPlayOneEffectLengthApartAndStopShowsTheRestAtOnce) {
  Open(0, 2, Rune(5));
  pb::MsgRunePowerUpTenRes res;
  res.mutable_posinfo()->set_groupid(0);
  res.mutable_posinfo()->set_slotindex(2);
  std::uint32_t lv = 5;
  // Builds levels 6, 7, 7, 8. A record is added for the failed attempt as well, with the level
  // unchanged, so the two lists stay the same length and match by position.
  for (const bool success : {true, true, false, true}) {
    res.add_success(success);
    if (success) ++lv;
    *res.add_runedata() = Rune(lv);
  }
  Receive(MSG_RUNE_POWERUP_TEN_RES, res);
  clock.StepFrames(2, 0.01f);
  EXPECT_TRUE(ui->GetBtnContainer()->IsStopState());
  std::vector<std::size_t> counts;
  // Ten frames of 0.05 s make one effect length, so each round must bring exactly one more
  // outcome. The two short frames before the loop put each reading just past the end of an effect
  // instead of right on it.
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
  // Opening again puts the rune back to level 5, so the same answer can be played a second time.
  Open(0, 2, Rune(5));
  Receive(MSG_RUNE_POWERUP_TEN_RES, res);
  // 0.6 s lies past the first effect's end at 0.5 s and before the second's at 1.0 s, so the stop
  // lands in the middle of the second attempt.
  clock.StepFrames(12, 0.05f);
  ASSERT_EQ(hints.size(), 1u);
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/RuneReinforceUI/RContainer/ButtonContainer/StopButton"));
  clock.StepFrames(2, 0.01f);
  // The remaining outcomes appear within 0.02 s, in their order and with the failure among them:
  // stopping skips the waiting, not the results.
  EXPECT_EQ(hints, (std::vector<std::string>{"ok", "ok", "no", "ok"}));
  EXPECT_FALSE(ui->GetBtnContainer()->IsStopState());
}

TEST_F(RuneReinforceUITest, ATeamPushKeepsTheScreenOnlyWhileThePetStillWearsTheRune) {
  pb::MsgPetInfo pet = pet_test::Pet(7, 1);
  pb::MsgRuneDataInfo worn = Rune(5);
  worn.set_groupid(7);
  // A rune's pos counts from 1 and the screen's slot index from 0, so pos 3 is opened below as
  // index 2.
  worn.set_pos(3);
  *pet.add_runedata() = worn;
  // The pet has to wear the rune before the screen opens, since later team pushes are checked
  // against the pet's slot.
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
  // With none held, the pick is refused: the picker stays open and no odds item is set.
  picker->Pick(100125);
  EXPECT_TRUE(picker->IsVisible());
  EXPECT_EQ(material->GetAddOddsItemId(), 0u);
  // Two come in while it is hidden: hiding refreshed the counts already.
  picker->SetVisible(false);
  // The counts are refreshed on hiding, not on the item push, so the second SetVisible(false) is
  // what brings the 2 into the widget.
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
  // The failure has to come first, because the success clears the item and would leave nothing to
  // keep.
  for (const bool success : {false, true}) {
    pb::MsgRunePowerUpRes res;
    res.mutable_posinfo()->set_groupid(0);
    res.mutable_posinfo()->set_slotindex(1);
    res.set_success(success);
    *res.mutable_runedata() = Rune(success ? 6 : 5);
    Receive(MSG_RUNE_POWERUP_RES, res);
    // One second lets the 0.5 s effect finish, so the item is read after the outcome has been
    // shown.
    clock.StepFrames(20, 0.05f);
    EXPECT_EQ(material->GetAddOddsItemId(), success ? 0u : 100125u) << success;
  }
}

TEST_F(RuneReinforceUITest, ThePressCardShowsTheStatsAndAnEmptyAreaForARuneWithoutAMainStat) {
  RunePressUI* card = RunePressUI::Instance();
  ASSERT_NE(card, nullptr);
  card->Show(Rune(5, 2));
  EXPECT_TRUE(card->IsVisible());
  EXPECT_FALSE(card->GetMainStatsLabel()->text().empty());
  // Labels count from 0: two sub stats fill labels 0 and 1, and label 2 is hidden.
  EXPECT_TRUE(card->GetSubStatsLabel(1)->gameObject()->activeSelf());
  EXPECT_FALSE(card->GetSubStatsLabel(2)->gameObject()->activeSelf());
  pb::MsgRuneDataInfo bare = Rune(5, 2);
  // Type 0 means no stat. The record still has its two sub stats, yet their labels must go as
  // well, including the texts left from the first Show on the same card.
  bare.mutable_mainstats()->set_statstype(0);
  card->Show(bare);
  EXPECT_EQ(card->GetMainStatsLabel()->text(), "");
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(card->GetSubStatsLabel(i)->gameObject()->activeSelf()) << i;
}


// The convert screens over a bag the test pushes; rows: three stars rarity 2 give two of 9001;
// four stars rarity 2 give one of 9001 and one of 9002; five stars rarity 3 give 9003, 9004, 9001.
class RuneConvertUITest : public RuneReinforceUITest {
 protected:
  void SetUp() override {
    RuneReinforceUITest::SetUp();
    // An item id of 0 with number 0 is an unused place in a row and never turns up in the preview.
    ConfigUtility::FilleConfig<std::uint32_t, RuneConvertConfig>(
        "n\nID\tRuneStar\tRare\tPower\tConvertItemID1\tNumber1\tConvertItemID2\tNumber2\tConvertItemID3\tNumber3\n"
        "1\t3\t2\t0;15\t9001\t2\t0\t0\t0\t0\n2\t4\t2\t0;15\t9001\t1\t9002\t1\t0\t0\n3\t5\t3\t0;15\t9003\t1\t9004\t1\t9001\t5\n",
        RuneConvertConfigMgr::Instance().config, "RuneConvert");
    Messages("RuneConvertUI_NoSelectRune\tnone\nRuneConvertUI_ConfirmConvert\tconvert {0}?\nRuneConvertUI_SortType1\tby rarity\n"
             "RuneConvertUI_SortType3\tby star\nRuneConvertUI_RuneInReinforceUI\tin use\n");
    convert = RuneConvertUI::Instance();
    ASSERT_NE(convert, nullptr);
  }
  // Gives the rune its own id, which Rune leaves the same for all. The bag test needs this, since
  // a tick follows the rune's id and not its index.
  static pb::MsgRuneDataInfo Of(const std::string& id, std::uint32_t star, std::uint32_t rarity, std::uint32_t type = 2) {
    pb::MsgRuneDataInfo rune = Rune(5, 1, star);
    rune.set_runeid(id);
    rune.set_rarity(rarity);
    rune.set_runetype(type);
    return rune;
  }
  // Pushes runes by bag index. Indexes left out keep the rune they had: after a push of 2 and 5
  // the rune at index 1 can still be clicked.
  void BagOf(const std::vector<std::pair<std::uint32_t, pb::MsgRuneDataInfo>>& entries) {
    pb::MsgRuneBagSync sync;
    for (const auto& [index, rune] : entries) {
      pb::MsgRuneBagData* entry = sync.add_bagrunedata();
      entry->set_index(index);
      *entry->mutable_runedata() = rune;
    }
    Receive(MSG_RUNE_BAG_SYNC, sync);
    clock.StepFrames(2);
  }
  void OpenConvert() {
    convert->CheckLoadResource();
    convert->SetVisible(true, false);
    clock.StepFrames(5);
    hints.clear();
  }
  // Clicks the grid item keyed by bag index. It is a toggle, so a second call on the same index
  // takes the tick away.
  void Tick(std::uint32_t index) { convert->GetGrid()->GetValue(index)->OnRuneClick(); }

  RuneConvertUI* convert = nullptr;
};

TEST_F(RuneConvertUITest, TheSortKeyPutsTheHigherValueFirstThenTheLowerRarityLessStar) {
  using S = eRuneConvertSortType;
  // The smaller key sorts first. Keys are compared as text, which agrees with their order as
  // numbers only while they have the same number of digits; the key length checked below is eight.
  const auto key = [](const pb::MsgRuneDataInfo& r, S s) { return std::to_string(RuneConvertGridItem::SortKey(r, s)); };
  // Six stars before five; among equal stars rarity 1 before rarity 3.
  EXPECT_LT(key(Of("a", 6, 5), S::eRCST_Star), key(Of("b", 5, 1), S::eRCST_Star));
  EXPECT_LT(key(Of("a", 4, 1), S::eRCST_Star), key(Of("b", 4, 3), S::eRCST_Star));
  // Rarity first, then a higher type.
  EXPECT_LT(key(Of("a", 1, 5), S::eRCST_Rarity), key(Of("b", 6, 4), S::eRCST_Rarity));
  EXPECT_LT(key(Of("a", 3, 2, 5), S::eRCST_Rarity), key(Of("b", 3, 2, 1), S::eRCST_Rarity));
  EXPECT_EQ(key(Of("a", 3, 2, 2), S::eRCST_Star), "70900008");
  EXPECT_EQ(key(Of("a", 3, 2, 2), S::eRCST_Rarity).size(), 8u);

  // Choosing the active sort only hides the container; another one refills with its label.
  BagOf({{1, Of("a", 3, 2)}});
  OpenConvert();
  EXPECT_EQ(convert->GetSortLabel()->text(), "by rarity");
  convert->GetSortContainer()->SetVisible(true);
  convert->GetSortContainer()->Choose(S::eRCST_Rarity);
  EXPECT_EQ(convert->GetSortLabel()->text(), "by rarity");
  convert->GetSortContainer()->Choose(S::eRCST_Star);
  EXPECT_EQ(convert->GetSortLabel()->text(), "by star");
}

TEST_F(RuneConvertUITest, ThePreviewSumsTheFirstTwoItemsAndTheConvertAsksBeforeSending) {
  BagOf({{1, Of("a", 3, 2)}, {2, Of("b", 4, 2)}, {3, Of("c", 5, 3)}});
  OpenConvert();
  // With nothing ticked, the click ends in a hint.
  convert->OnConvertClick();
  EXPECT_EQ(hints, std::vector<std::string>{"none"});
  Tick(1);
  Tick(2);
  // Two of 9001 and one, then 9002.
  EXPECT_EQ(convert->PreviewItems(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{9001, 3}, {9002, 1}}));
  EXPECT_TRUE(convert->GetPreviewWidget(0)->IsVisible());
  EXPECT_TRUE(convert->GetPreviewWidget(1)->IsVisible());
  // The second click unticks rune 2. The sum is then 2 + 5 = 7 of 9001, and 9002 drops out of the
  // list.
  Tick(2);
  Tick(3);
  // 9001 first seen on the first rune; 9003 second; the third id is not shown.
  EXPECT_EQ(convert->PreviewItems(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{9001, 7}, {9003, 1}, {9004, 1}}));
  TakeSent();
  // The click only opens the confirm box. The request goes out when its yes button is invoked, so
  // the frames are collected after that.
  convert->OnConvertClick();
  clock.StepFrames(3);
  MessageBoxUI* box = MessageBoxUI::Instance();
  ASSERT_TRUE(box != nullptr && box->IsVisible());
  EngineExtends::GetChildControl<engine::UIButton>(box->GetParentGO(), "YesButton")->onClick.Invoke();
  clock.StepFrames(3);
  std::vector<std::uint32_t> sent;
  for (const SentFrame& f : TakeSent()) {
    if (f.type != MSG_RUNE_CONVERT_REQ) continue;
    const auto req = Parse<pb::MsgRuneConvertReq>(f);
    sent.assign(req.runeindex().begin(), req.runeindex().end());
  }
  // The request names bag indexes, not rune ids, and leaves out the unticked 2.
  EXPECT_EQ(sent, (std::vector<std::uint32_t>{1, 3}));
}

TEST_F(RuneConvertUITest, ABagPushDuringTheSelectionKeepsTheTickOnTheSameRune) {
  BagOf({{1, Of("a", 3, 2)}, {2, Of("b", 4, 2)}});
  OpenConvert();
  Tick(2);
  EXPECT_EQ(convert->TickedIndexes(), std::vector<std::uint32_t>{2});
  // "b" moves to index 5 and "c" takes index 2: the tick stays with "b".
  BagOf({{2, Of("c", 5, 3)}, {5, Of("b", 4, 2)}});
  EXPECT_EQ(convert->TickedIndexes(), std::vector<std::uint32_t>{5});
  // The items of "b", four stars and rarity 2. Had the tick stayed on index 2, the list would hold
  // the 9003, 9004 and 9001 of "c".
  EXPECT_EQ(convert->PreviewItems(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{9001, 1}, {9002, 1}}));
  // The rune on the reinforce screen and a locked rune are never ticked.
  Open(0, 1, Of("a", 3, 2));
  Tick(1);
  EXPECT_EQ(hints.back(), "in use");
  // The reinforce screen is hidden first, so that the refusal checked next comes from the lock and
  // not from the rune being in use.
  ui->SetVisible(false, false);
  clock.StepFrames(3);
  pb::MsgRuneDataInfo locked = Of("a", 3, 2);
  locked.set_islock(true);
  BagOf({{1, locked}});
  Tick(1);
  // SetUp gives no text for this key, so the hint shows the key itself.
  EXPECT_EQ(hints.back(), "RuneConvertGridItem_0");
  EXPECT_EQ(convert->TickedIndexes(), std::vector<std::uint32_t>{5});
}

TEST_F(RuneConvertUITest, TheExchangePreviewNamesItsItemsWithFourDigitsAndShowsTheButtonOnlyThen) {
  // Padding to four digits makes the order of the names as text the same as their order as
  // numbers.
  EXPECT_EQ(RuneConvertNewUI::ItemName(0), "0000");
  EXPECT_EQ(RuneConvertNewUI::ItemName(12), "0012");
  RuneConvertNewUI* exchange = RuneConvertNewUI::Instance();
  ASSERT_NE(exchange, nullptr);
  pb::MsgRunePosInfo pos;
  pos.set_groupid(0);
  pos.set_slotindex(4);
  TakeSent();
  exchange->Show(Of("a", 3, 2), pos);
  clock.StepFrames(5);
  // The button stays hidden until the server's preview has arrived.
  EXPECT_FALSE(exchange->IsConvertButtonShown());
  bool asked = false;
  for (const SentFrame& f : TakeSent()) {
    if (f.type == MSG_RUNE_EXCHANGE_PREVIEW_REQ) asked = Parse<pb::MsgRuneExchangePreviewReq>(f).posinfo().slotindex() == 4;
  }
  EXPECT_TRUE(asked);
  // The answer carries the position that was asked for, a gold of 0, a changed rune and two items;
  // the grid ends up with three entries.
  pb::MsgRuneExchangePreviewRes res;
  *res.mutable_posinfo() = pos;
  pb::MsgRuneExchangedInfo* info = res.mutable_exchangedinfo();
  info->set_getgold(0);
  *info->mutable_changedrunedata() = Of("a", 3, 2);
  for (const std::uint32_t id : {9001u, 9002u}) {
    pb::MsgItemNumberInfo* item = info->add_getiteminfo();
    item->set_itemid(id);
    item->set_itemnumber(1);
  }
  Receive(MSG_RUNE_EXCHANGE_PREVIEW_RES, res);
  clock.StepFrames(3);
  std::vector<std::string> names;
  for (RuneConvertNewItemWidget* item : exchange->GetGrid()->GetValues()) names.push_back(item->GetGameObject()->name());
  // Sorted here so the check does not depend on the order in which the grid returns its items.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"0000", "0001", "0002"}));
  EXPECT_TRUE(exchange->IsConvertButtonShown());
}
}  // namespace

namespace {

// Positions count from the middle of the screen, so the edges lie at half its size, 960 and 540.
// From the item's centre the card goes to x - 355 on the left or x + 285 on the right, and to y +
// 105 above or y - 235 below. The axes are decided apart: at (-700, 400), 700 + 475 passes 960 and
// 400 + 310 passes 540, which gives -700 + 285 = -415 and 400 - 235 = 165.
TEST(RunePressUIPlacement, TheCardGoesLeftAndAboveUnlessAnEdgeSendsItRightOrBelow) {
  // A 420 by 255 card on a 1920 by 1080 screen beside a 100-wide item: half = 55.
  const struct {
    float x, y;
    float expectX, expectY;
  } cases[] = {
      {0, 0, -355, 105},       // room on the left and above
      {-600, 0, -315, 105},    // 600 + 55 + 420 passes the left edge at -960: to the right
      {0, 300, -355, 65},      // 300 + 55 + 255 passes the top at 540: below
      {-700, 400, -415, 165},  // both edges
  };
  for (const auto& c : cases) {
    const engine::Vector3 at = RunePressUI::CardPosition(engine::Vector3(c.x, c.y, 0), 100.0f, 420.0f, 255.0f, 1920.0f, 1080.0f);
    EXPECT_FLOAT_EQ(at.x, c.expectX) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(at.y, c.expectY) << c.x << "," << c.y;
  }
}

}  // namespace
