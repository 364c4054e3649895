/*
 * Fills one reusable row of a quest list from the state its managers hold, and turns clicks on the
 * row into requests or navigation. Init binds the controls; after that a Refresh method first
 * calls Clear, then looks up its table row and the state from its manager, picks a button and
 * writes texts, progress and reward slots. The kind, powerId, fatigueId and dailyCfg it leaves
 * behind are what the two click handlers act on later. A claim changes nothing on the row by
 * itself: the new state shows once a Refresh method runs again.
 */
#include "activity/daily/daily_info_widget.h"

#include <exception>
#include <string>

#include "activity/daily/daily_info_goto_tool.h"
#include "activity/daily/daily_mgr.h"
#include "activity/stamina/fatigue_mgr.h"
#include "activity/stamina/power_mgr.h"
#include "activity/ui/activity_ui.h"
#include "config/tables/activity_reward_config.h"
#include "config/tables/charge_config.h"
#include "config/tables/power_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "store/card/month_card_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/widgets/i_activity_ui_module.h"
#include "ui/widgets/widget_tools.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;

// A missing row reads as 0, so a reward built from it still takes its slot, with the number 0.
std::uint32_t DailyConstUInt(const char* key) {
  const ConstValueConfig* row = ConstValueConfigMgr::Instance().GetConfig(key, false);
  return row != nullptr ? row->GetUIntValue() : 0u;
}

// A table text with its placeholders filled; the text as it stands when it does not fit them.
template <class... Args>
std::string DailyFormatted(const std::string& text, Args&&... args) {
  // The text comes from a table, so a placeholder the arguments cannot fill must not abort the
  // refresh halfway through. "Draw {0} times" with 2 gives "Draw 2 times".
  try {
    return StringFormat(text, std::forward<Args>(args)...);
  } catch (const std::exception&) {
    return text;
  }
}

void DailySetShown(engine::UIButton* button, bool shown) {
  if (button != nullptr) widget_tools::SetActive(button->gameObject(), shown);
}

}  // namespace

DailyInfoWidget::DailyInfoWidget() = default;
// Defined here, where RewardItemWidget is a complete type: the header only declares it, and
// destroying the unique_ptr slots needs the full definition.
DailyInfoWidget::~DailyInfoWidget() = default;

// Binds the controls by their path below _parentGO, so renaming a node in the template means
// changing it here too. Without a parent nothing is bound.
void DailyInfoWidget::Init(engine::GameObject* _parentGO) {
  HOTFIX_VOID(DailyInfoWidget, Init, _parentGO);
  IGridItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  for (std::size_t k = 0; k < iconSpriteList.size(); ++k) {
    iconSpriteList[k] = Control<engine::UISprite>(_parentGO, "PrefixContainer/BgSprite" + std::to_string(k + 1));
  }
  titleLabel = Control<engine::UILabel>(_parentGO, "MainContainer/TitleLabel");
  descLabel = Control<engine::UILabel>(_parentGO, "MainContainer/DescLabel");
  questTargetCntBar = Control<engine::UIProgressBar>(_parentGO, "TitleContainer/TargetProgressBar");
  questTargetCntLabel = Control<engine::UILabel>(_parentGO, "TitleContainer/TargetProgressBar/NumberLabel");
  // Emptied first so that a second Init does not append another ten slots behind the old ones.
  rewardGrid.clear();
  for (std::size_t i = 0; i < kRewardSlots; ++i) {
    engine::GameObject* slot = Child(_parentGO, "RwdItemContainer/ScrollView/ItemWidget" + std::to_string(i + 1));
    // A slot the template lacks is kept as a null entry, so index i still means ItemWidget(i+1);
    // refreshGrid steps over it.
    rewardGrid.push_back(slot != nullptr ? std::make_unique<RewardItemWidget>(slot, false) : nullptr);
  }
  goButton = Control<engine::UIButton>(_parentGO, "ButtonContainer/GoButton");
  getButton = Control<engine::UIButton>(_parentGO, "ButtonContainer/GetButton");
  doneButton = Control<engine::UIButton>(_parentGO, "ButtonContainer/DoneButton");
  if (engine::UIButton* go = goButton.Get()) {
    // Cleared before adding, or a second Init would make one click run the handler twice. The
    // lambda holds this, so the row object must stay alive and in place while its button can be
    // clicked.
    go->onClick.Clear();
    go->onClick.Add([this] { OnGoButtonClick(); });
  }
  if (engine::UIButton* get = getButton.Get()) {
    get->onClick.Clear();
    get->onClick.Add([this] { OnGetButtonClick(); });
  }
}

// Takes the row back to no button and empty frames, and drops the ids the click handlers test. It
// runs first in each Refresh method, so one that returns early leaves a row without a button
// instead of the previous occupant's.
void DailyInfoWidget::Clear() {
  HOTFIX_VOID(DailyInfoWidget, Clear);
  IGridItemValue::Clear();
  // OnGoButtonClick takes a nonzero powerId as the mark of a power row, so a value left over would
  // send a task's go click to the power hint.
  powerId = 0;
  fatigueId = 0;
  dailyCfg = nullptr;
  DailySetShown(goButton.Get(), false);
  DailySetShown(getButton.Get(), false);
  DailySetShown(doneButton.Get(), false);
  refreshGrid(nullptr);
}

// The background number is 1-based while the list is 0-based, hence k + 1. RefreshDaily does not
// call this, so a task row keeps the background set before.
void DailyInfoWidget::SetIndex(std::int32_t n) {
  HOTFIX_VOID(DailyInfoWidget, SetIndex, n);
  if (n < 1 || n > 3) n = 1;
  for (std::size_t k = 0; k < iconSpriteList.size(); ++k) {
    if (engine::UISprite* sprite = iconSpriteList[k].Get()) widget_tools::SetActive(sprite->gameObject(), static_cast<std::int32_t>(k + 1) == n);
  }
}

// Slots are filled from the front. With three rewards, slots 0 to 2 show them, 3 and 4 stay as
// empty frames and 5 to 9 hide; rewards beyond the last slot are dropped. A null list counts as an
// empty one.
void DailyInfoWidget::refreshGrid(const std::vector<RewardItem>* list) {
  for (std::size_t i = 0; i < rewardGrid.size(); ++i) {
    RewardItemWidget* slot = rewardGrid[i].get();
    if (slot == nullptr) continue;
    if (list != nullptr && i < list->size()) {
      slot->SetVisible(true);
      slot->ShowRewardItem((*list)[i]);
    } else if (i < kFramedSlots) {
      // Rows are reused, so the item of an earlier refresh has to go before the slot is shown as a
      // bare frame.
      slot->Clear();
      slot->SetVisible(true);
    } else {
      slot->SetVisible(false);
    }
  }
}

// The name is the sort key. Table ids are added to bases of six digits, so ordering the names as
// text agrees with ordering them as numbers. Button::None takes otherName, which puts such a row
// among those in progress.
void DailyInfoWidget::ShowButton(Button button, std::uint32_t getName, std::uint32_t doneName, std::uint32_t otherName) {
  DailySetShown(goButton.Get(), button == Button::Go);
  DailySetShown(getButton.Get(), button == Button::Get);
  DailySetShown(doneButton.Get(), button == Button::Done);
  SetName(std::to_string(button == Button::Get ? getName : button == Button::Done ? doneName : otherName));
}

void DailyInfoWidget::SetProgress(std::uint32_t cur, std::uint32_t target) {
  if (engine::UILabel* label = questTargetCntLabel.Get()) label->SetText(StringFormat("{0}/{1}", cur, target));
  // A task without a target reads empty rather than dividing by zero.
  if (engine::UIProgressBar* bar = questTargetCntBar.Get()) bar->SetValue(target == 0 ? 0.0f : static_cast<float>(cur) / static_cast<float>(target));
}

void DailyInfoWidget::SetTexts(const std::string& title, const std::string& desc) {
  if (engine::UILabel* label = titleLabel.Get()) label->SetText(title);
  if (engine::UILabel* label = descLabel.Get()) label->SetText(desc);
}

// Without a config or a record from the manager the row stays cleared, and dailyCfg stays null so
// that a get click sends nothing.
void DailyInfoWidget::RefreshDaily(const DailyConfig* cfg) {
  HOTFIX_VOID(DailyInfoWidget, RefreshDaily, cfg);
  Clear();
  if (cfg == nullptr) return;
  const pb::DailyMsgInfo* info = DailyMgr::Instance().GetDailyMsgInfo(cfg->Id);
  if (info == nullptr) return;
  eDailyWidgetType = eDailyIntoWidgetType::eDIWT_Daily;
  dailyCfg = cfg;
  // Progress is judged before the reward flag. With a target of 2, progress 1 gives Go; progress 2
  // gives Get, or Done once the reward is taken. A target of 0 is met at once, since 0 < 0 is
  // false.
  const Button button = info->curparam1() < cfg->Param1 ? Button::Go : info->isgetreward() != 0 ? Button::Done : Button::Get;
  // Task 3 is named 200003, 810003 or 910003, behind the cards and gifts of the same state. Ids
  // below 90000 keep a task in progress ahead of the 900000 names.
  ShowButton(button, cfg->Id + 200000, cfg->Id + 910000, cfg->Id + 810000);
  SetTexts(cfg->TaskName.value_or(""), DailyFormatted(cfg->Describe.value_or(""), cfg->Param1));
  SetProgress(info->curparam1(), cfg->Param1);
  const std::vector<RewardItem> rewards = DailyMgr::GetDailyRwdList(cfg->Id);
  refreshGrid(&rewards);
}

void DailyInfoWidget::RefreshMonthCard(std::uint32_t cardType) {
  HOTFIX_VOID(DailyInfoWidget, RefreshMonthCard, cardType);
  Clear();
  monthCardCfg = MonthCardConfigMgr::Instance().GetConfig(cardType, false);
  if (monthCardCfg == nullptr) return;
  eDailyWidgetType = monthCardCfg->CardType == 1 ? eDailyIntoWidgetType::eDIWT_MonthCard : eDailyIntoWidgetType::eDIWT_GoodMonthCard;
  const pb::MsgMonthDiamondInfo card = MonthCardMgr::Instance().GetMonthCardInfo(cardType);
  const bool taken = card.istodaygetmonthdiamond();
  // Taken is tested first, so a card claimed on its last day reads Done even with no days left. Go
  // stands for a card without days, whose click leads to the card tab.
  ShowButton(taken ? Button::Done : card.leftday() != 0 ? Button::Get : Button::Go, cardType + 100000, cardType + 900000, cardType + 800000);
  SetTexts(MsgCfgTool::GetMsgByMsgId("Daily_Title_MonthCard_" + std::to_string(cardType)),
           MsgCfgTool::GetMsgCfgFormat("Daily_Desc_MonthCard_" + std::to_string(cardType), monthCardCfg->rwdCfgMgr.GetDiamond));
  SetProgress(taken ? 1 : 0, 1);
  std::vector<RewardItem> rewards = monthCardCfg->rwdCfgMgr.GetRewardItemList();
  // The activeness is no part of the card's own reward list; it comes from the constants and is
  // appended as the last slot.
  rewards.emplace_back(eRewardItemType::eRTT_Activeness, 0u,
                       DailyConstUInt(cardType == 1 ? "MonthCard_GetDailyActiviness" : "GoodMonthCard_GetDailyActiviness"), 0u);
  refreshGrid(&rewards);
  SetIndex(1);
}

void DailyInfoWidget::RefreshForeverCard() {
  HOTFIX_VOID(DailyInfoWidget, RefreshForeverCard);
  Clear();
  eDailyWidgetType = eDailyIntoWidgetType::eDIWT_ForeverCard;
  const pb::MsgMonthCardInfoSync* cards = MonthCardMgr::Instance().GetMonthCardInfoSync();
  // Before the first sync there is no card info, which reads as neither taken nor held and so ends
  // in Go.
  const bool taken = cards != nullptr && cards->istodaygetforeverdiamond();
  const bool held = cards != nullptr && cards->havebuyforevercard();
  ShowButton(taken ? Button::Done : held ? Button::Get : Button::Go, 100101, 900101, 800101);
  const std::uint32_t diamonds = DailyConstUInt("ForeverCard_GetDiamond");
  SetTexts(MsgCfgTool::GetMsgByMsgId("Daily_Title_ForeverCard"), MsgCfgTool::GetMsgCfgFormat("Daily_Desc_ForeverCard", diamonds));
  SetProgress(taken ? 1 : 0, 1);
  const std::vector<RewardItem> rewards{RewardItem(eRewardItemType::eRTT_Diamond, 0u, diamonds, 0u),
                                        RewardItem(eRewardItemType::eRTT_Activeness, 0u, DailyConstUInt("ForeverCard_GetDailyActiviness"), 0u)};
  refreshGrid(&rewards);
  SetIndex(1);
}

void DailyInfoWidget::RefreshPower() {
  HOTFIX_VOID(DailyInfoWidget, RefreshPower);
  Clear();
  eDailyWidgetType = eDailyIntoWidgetType::eDIWT_Power;
  const PowerMgr& power = PowerMgr::Instance();
  powerId = power.GetNearstTimePowerId();
  const PowerConfig* row = PowerConfigMgr::Instance().GetConfig(powerId, false);
  if (row == nullptr) return;
  const bool taken = power.IsTimeFreshPowerGet(powerId);
  // Outside the window the row still offers Go, because that click answers with the start and end
  // time.
  ShowButton(taken ? Button::Done : power.IsInGetPowerTime(powerId) ? Button::Get : Button::Go, 100102, 900102, 800102);
  SetTexts(MsgCfgTool::GetMsgByMsgId("Daily_Title_Power" + std::to_string(powerId)),
           MsgCfgTool::GetMsgCfgFormat("Daily_Desc_Power" + std::to_string(powerId), row->StartTime, row->EndTime));
  SetProgress(taken ? 1 : 0, 1);
  const std::vector<RewardItem> rewards{RewardItem(eRewardItemType::eRTT_Power, 0u, row->PowerNumber, 0u)};
  refreshGrid(&rewards);
  SetIndex(2);
}

void DailyInfoWidget::RefreshFatigue() {
  HOTFIX_VOID(DailyInfoWidget, RefreshFatigue);
  Clear();
  eDailyWidgetType = eDailyIntoWidgetType::eDIWT_Fatigue;
  const FatigueMgr& fatigue = FatigueMgr::Instance();
  fatigueId = fatigue.GetNearstTimeFatigueId();
  const FatigueConfig* row = FatigueConfigMgr::Instance().GetConfig(fatigueId, false);
  if (row == nullptr) return;
  const bool taken = fatigue.IsTimeFreshFatigueGet(fatigueId);
  // Outside the window no button shows, unlike the power row: the go handler has no hint for
  // fatigue. The row is still named 800103.
  ShowButton(taken ? Button::Done : fatigue.IsInGetFatigueTime(fatigueId) ? Button::Get : Button::None, 100103, 900103, 800103);
  SetTexts(MsgCfgTool::GetMsgByMsgId("Daily_Title_Fatigue" + std::to_string(fatigueId)),
           MsgCfgTool::GetMsgCfgFormat("Daily_Desc_Fatigue" + std::to_string(fatigueId), row->StartTime, row->EndTime));
  SetProgress(taken ? 1 : 0, 1);
  const std::vector<RewardItem> rewards{RewardItem(eRewardItemType::eRTT_Fatigue, 0u, row->FatigueNumber, 0u)};
  refreshGrid(&rewards);
  SetIndex(2);
}

void DailyInfoWidget::OnGoButtonClick() {
  HOTFIX_VOID(DailyInfoWidget, OnGoButtonClick);
  using K = eDailyIntoWidgetType;
  if (eDailyWidgetType == K::eDIWT_MonthCard || eDailyWidgetType == K::eDIWT_GoodMonthCard || eDailyWidgetType == K::eDIWT_ForeverCard) {
    if (ActivityUI* ui = ActivityUI::Instance()) ui->ShowUIByTabType(eActivityType::eATYT_MonthCard);
  }
  // Only RefreshPower sets powerId, so past this test the row is the power gift and the click
  // explains its window.
  if (powerId == 0) {
    DailyInfoGotoTool::GotoBtnClicked(dailyCfg);
    return;
  }
  const PowerConfig* row = PowerConfigMgr::Instance().GetConfig(powerId, false);
  if (row == nullptr) return;
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat("DailyInfoWidget_0", row->StartTime, row->EndTime));
}

void DailyInfoWidget::OnGetButtonClick() {
  HOTFIX_VOID(DailyInfoWidget, OnGetButtonClick);
  using K = eDailyIntoWidgetType;
  MonthCardMgr& cards = MonthCardMgr::Instance();
  // Clear keeps the kind, so it can outlive the data it belonged to; the power, fatigue and task
  // cases therefore check their id or config before sending.
  switch (eDailyWidgetType) {
    case K::eDIWT_MonthCard:
    case K::eDIWT_GoodMonthCard: {
      const std::uint32_t type = eDailyWidgetType == K::eDIWT_MonthCard ? 1 : 2;
      // Asks the manager again instead of relying on the button drawn earlier, so a row not yet
      // refreshed after a claim sends no second request.
      if (!cards.GetMonthCardInfo(type).istodaygetmonthdiamond()) cards.GetMonthDiamondReq(type);
      break;
    }
    case K::eDIWT_ForeverCard: {
      const pb::MsgMonthCardInfoSync* info = cards.GetMonthCardInfoSync();
      // Missing card info does not block the request; only a recorded claim for today does.
      if (info == nullptr || !info->istodaygetforeverdiamond()) cards.GetForeverDiamondReq();
      break;
    }
    case K::eDIWT_Power:
      if (powerId != 0 && PowerTool::CheckPlayerPowerLimit()) PowerMgr::Instance().GetPowerReq(powerId);
      break;
    case K::eDIWT_Fatigue:
      if (fatigueId != 0) FatigueMgr::Instance().GetFatigueReq(fatigueId, false);
      break;
    case K::eDIWT_Daily:
      if (dailyCfg != nullptr) DailyMgr::Instance().GetRewardReq(dailyCfg->Id);
      break;
  }
}
