// The quest ports the assembled client installs: the tables' first-pet query reads the first pet
// the server pushed, so a quest row's partner reward shows on the quest screen before hand-in.
#include "modules/client_quest_ports.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/npc_fight_config.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/values/misc_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "proto/misc.pb.h"
#include "quest/quest_test_support.h"
#include "quest/ui/daily_quest_info_ui_module.h"
#include "quest/ui/main_quest_info_ui_module.h"
#include "quest/ui/main_quest_info_widget.h"
#include "quest/ui/quest_info_ui.h"
#include "rune/manager/rune_mgr.h"
#include "store/card/month_card_mgr.h"
#include "ui/ui_mgr.h"

namespace {

using R = eRewardItemType;

class NoDailyTasks final : public IQuestDailySource {
 public:
  bool IsHaveTaskRedPoint() override { return false; }
};

class QuestPartnerRewardTest : public quest_test::QuestTest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<QuestInfoUI>();
    QuestTest::SetUp();
    PetMgr::Instance().Init();
    RuneMgr::Instance().Init();
    FunctionTokenMgr::Instance().Init();
    MonthCardMgr::Instance().Init();
    MiscMgr::Instance().Init();
    QuestDailyPorts::Instance().SetDailySource(&daily);
    InstallQuestPorts();
    ui = QuestInfoUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->CheckLoadResource();
    ui->Init();
    for (std::uint32_t id : {301u, 302u, 303u}) {
      auto item = std::make_shared<ItemConfig>();
      item->ID = id;
      ItemConfigMgr::Instance().config.Set(id, item);
    }
  }
  void TearDown() override {
    if (ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
    clock.StepFrames(3);
    FirstPetCfgIdQuery::Instance().Set(nullptr);
    MiscMgr::Instance().Release();
    MonthCardMgr::Instance().Release();
    FunctionTokenMgr::Instance().Release();
    RuneMgr::Instance().Release();
    PetMgr::Instance().Release();
    QuestTest::TearDown();
  }
  // The rewards the quest's row shows, with the first pet the server pushed.
  std::vector<RewardItem> Shown(std::uint32_t firstPet) {
    pb::MsgMiscInfoSync misc;
    misc.set_firstpetcfgid(firstPet);
    Push(MSG_MISC_INFO_SYNC, misc);
    // A new reward row each time: the screen fills its cells when the row changes.
    auto reward = std::make_shared<QuestRewardConfig>();
    reward->ID = 7;
    reward->Gold = 500;
    reward->mirasoItemCfg.mirasoItemInfoList = {{301, 1}, {302, 2}, {303, 3}};
    reward->mirasoPetCfg.petIdList = {1, 4, 7};
    auto target = Target(31, eQuestTargetType::eQTT_CatchPet, 0, 0, 2);
    Quest(5, eQuestType::eQT_MainLine, {target});
    std::const_pointer_cast<QuestConfig>(QuestConfigMgr::Instance().GetSharedConfig(5))->QuestReward = reward;
    Full({Info(Base(5, eQuestStatus::eQS_InComplete), {{31, 1, false}})});
    if (ui->IsVisible()) ui->SetVisible(false, false);
    clock.StepFrames(2);
    ui->ShowUIByTabType(1);
    clock.StepFrames(2);
    std::vector<RewardItem> shown;
    MainQuestInfoWidget* row = ui->GetMainModule()->GetQuestGrid()->GetValue(5);
    EXPECT_NE(row, nullptr);
    if (row == nullptr) return shown;
    for (std::size_t i = 0; i < MainQuestInfoWidget::kRewardCells; ++i) {
      if (const auto& item = row->GetRewardCell(i)->GetRewardItem()) shown.push_back(*item);
    }
    return shown;
  }

  QuestInfoUI* ui = nullptr;
  NoDailyTasks daily;
};

// The partner item and pet are the slot of the chosen starter among the three; before a starter
// is chosen the row shows its own reward alone.
TEST_F(QuestPartnerRewardTest, TheQuestScreensPartnerRewardFollowsTheChosenStarter) {
  const RewardItem gold(R::eRTT_Gold, 0u, 500u, 0u);
  const struct {
    std::uint32_t starter;
    std::vector<RewardItem> shown;
  } cases[] = {
      {0, {gold}},
      {101, {gold, RewardItem(R::eRTT_Item, 301u, 1u, 0u), RewardItem(R::eRTT_Pet, 1u, 1u, 0u)}},
      {104, {gold, RewardItem(R::eRTT_Item, 302u, 2u, 0u), RewardItem(R::eRTT_Pet, 4u, 1u, 0u)}},
      {107, {gold, RewardItem(R::eRTT_Item, 303u, 3u, 0u), RewardItem(R::eRTT_Pet, 7u, 1u, 0u)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.starter);
    EXPECT_EQ(Shown(c.starter), c.shown);
  }
}

// The same query places the NPC battles' relative pet ids in the starter's line.
TEST_F(QuestPartnerRewardTest, NpcRelativePetIdsFollowTheStarterThePushNamed) {
  pb::MsgMiscInfoSync misc;
  misc.set_firstpetcfgid(104);
  Push(MSG_MISC_INFO_SYNC, misc);
  NpcPetFightInfoConfig info;
  info.petId = 10000;
  EXPECT_EQ(info.GetPetId(), 1u);
  info.petId = 10002;
  EXPECT_EQ(info.GetPetId(), 3u);
}

}  // namespace
