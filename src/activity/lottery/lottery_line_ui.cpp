/*
 * Draws the line lottery's card from LotteryMgr's two dictionaries and turns clicks into requests.
 * Initialisation builds one widget per line and cell found in the prefab, keyed from 0; opening
 * subscribes to the manager and redraws, and closing unsubscribes. A click checks its conditions
 * against local data first, then sends a request or asks for confirmation, and changes nothing on
 * the card itself: the look changes when a manager event leads to a redraw. The detail panel at
 * the end is independent of the card and depends on the activity ports.
 */
#include "activity/lottery/lottery_line_ui.h"

#include <string>

#include "activity/lottery/lottery_activity_ports.h"
#include "activity/lottery/lottery_mgr.h"
#include "config/tables/lottery_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

std::array<std::uint32_t, 5> LotteryLineCells(std::uint32_t _line) {
  std::array<std::uint32_t, 5> cells{};
  for (std::uint32_t k = 0; k < 5; ++k) {
    if (_line < 5) cells[k] = _line * 5 + k;
    else if (_line == 5) cells[k] = 4 + 4 * k;
    else if (_line < 11) cells[k] = (_line - 6) + 5 * k;
    else cells[k] = 6 * k;
  }
  return cells;
}

namespace {

void LineHint(const std::string& text) { UIDialogHooks::Instance().ShowHint(text); }

// Returns false, without running yes, when there is no message box. Answering no has no callback,
// so nothing further happens here.
bool LineAsk(const std::string& text, std::function<void()> yes) {
  MessageBoxUI* box = MessageBoxUI::Instance();
  if (box == nullptr) return false;
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, text, std::move(yes), nullptr, true);
  return true;
}

std::uint64_t LineDiamonds() { return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond); }

}  // namespace

// ---- widgets ----

LotteryLineRewardWidget::LotteryLineRewardWidget(engine::GameObject* _parentGO, std::uint32_t _unIndex)
    : parentGO(_parentGO), unIndex(_unIndex) {
  rewardItemWidget = std::make_unique<RewardItemWidget>(_parentGO, false);
  // The lambda holds this, so the widget must stay at one address; the screen ensures that by
  // keeping it behind a unique_ptr.
  rewardItemWidget->SetBtnClick([this] { OnClick(); });
  bgSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "BgSprite");
  markSprite = EngineExtends::FindChildWithPath(_parentGO, "MarkSprite");
}

// Defined here because the header only forward-declares RewardItemWidget, and unique_ptr needs the
// complete type to delete it.
LotteryLineRewardWidget::~LotteryLineRewardWidget() = default;

// Shows a line either as collected, with the item cleared and the mark on, or as open, with the
// first item of its configured reward. An unknown config id returns before isGet is touched, so
// the widget keeps its previous state and look.
void LotteryLineRewardWidget::ShowRewardItem(const pb::MsgLotteryRewardInfo& _info) {
  const LotteryLineRewardConfig* row = LotteryLineRewardConfigMgr::Instance().GetConfig(_info.cfgid());
  if (row == nullptr) return;
  isGet = _info.isgetrwd();
  if (isGet) {
    rewardItemWidget->Clear();
  } else {
    const std::vector<RewardItem> items = row->rwdCfgMgr.GetRewardItemList();
    // Only the first item is shown even if the reward has several; an empty list leaves the item
    // display unchanged.
    if (!items.empty()) rewardItemWidget->ShowRewardItem(items.front());
  }
  if (engine::GameObject* mark = markSprite.Get()) mark->SetActive(isGet);
}

bool LotteryLineRewardWidget::isCanGetReward() const {
  const auto& cells = LotteryMgr::Instance().GetLotteryNumberInfoDict();
  for (const std::uint32_t c : LotteryLineCells(unIndex)) {
    const auto it = cells.find(c);
    if (it == cells.end() || !it->second.isget()) return false;
  }
  return true;
}

// A collected line ignores clicks, and an incomplete one gives a hint without troubling the
// server. isGet is not set here; it follows the reward info passed to ShowRewardItem.
void LotteryLineRewardWidget::OnClick() {
  if (isGet) return;
  if (!isCanGetReward()) {
    LineHint(MsgCfgTool::GetMsgByMsgId("LotteryLineUI_NoLineCantGetReward"));
    return;
  }
  pb::MsgLotteryGetRewardReq req;
  req.set_rwdindex(unIndex);
  NetMgr::Instance().SendMsg(MSG_LOTTERY_GET_REWARD_REQ, req);
}

LotteryLineNumberWidget::LotteryLineNumberWidget(engine::GameObject* _parentGO, std::uint32_t _unIndex)
    : parentGO(_parentGO), unIndex(_unIndex) {
  haveSprite = EngineExtends::FindChildWithPath(_parentGO, "HaveSprite");
  numberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NumberLabel");
}

// The values are stored before the objects are looked up, so IsHave and GetNumber answer correctly
// even when the sprite or label is missing.
void LotteryLineNumberWidget::SetNumber(bool _isHave, std::uint32_t _number) {
  isHave = _isHave;
  unNumber = _number;
  if (engine::GameObject* have = haveSprite.Get()) have->SetActive(_isHave);
  if (engine::UILabel* label = numberLabel.Get()) label->SetText(std::to_string(_number));
}

// ---- the card screen ----

LotteryLineUI::LotteryLineUI() = default;
LotteryLineUI::~LotteryLineUI() = default;

void LotteryLineUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  for (std::uint32_t k = 0; k < kLines; ++k) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(root, "RightContainer/RwdContainer/RwdItemWidget" + std::to_string(k + 1));
    if (go != nullptr) lineRwdWidgetDict[k] = std::make_unique<LotteryLineRewardWidget>(go, k);
  }
  for (std::uint32_t k = 0; k < kCells; ++k) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(root, "RightContainer/NumberContainer/NumberWidget" + std::to_string(k + 1));
    if (go != nullptr) lineNumberWidgetDict[k] = std::make_unique<LotteryLineNumberWidget>(go, k);
  }
  resetCostLabel = GetChildControl<engine::UILabel>("ResetButton/CostDiamonWidget/NumberLabel");
  movingCostLabel = GetChildControl<engine::UILabel>("MovingButton/CostDiamonWidget/NumberLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "ResetButton", [this] { ResetFlow(); });
  tools.SetButtonEvent(root, "MovingButton", [this] { MovingFlow(); });
}

// Subscribes for as long as the screen is open and reads both prices afresh on each opening. The
// pair of redraws is needed because events raised while the screen was closed did not reach it.
void LotteryLineUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  LotteryMgr& mgr = LotteryMgr::Instance();
  mgr.OnInfoUpdateAction.Add(this, &LotteryLineUI::OnInfoUpdateAction);
  mgr.OnResetRewardAction.Add(this, &LotteryLineUI::OnResetRewardAction);
  mgr.OnMoveingNumberAction.Add(this, &LotteryLineUI::OnMoveingNumberAction);
  if (engine::UILabel* l = resetCostLabel.Get()) l->SetText(std::to_string(ConstValueTool::GetUInValue("Lottery_Reset_LineReward")));
  if (engine::UILabel* l = movingCostLabel.Get()) {
    l->SetText(std::to_string(ConstValueTool::GetUInValue("Lottery_MoveNumber_LineReward")));
  }
  OnResetRewardAction();
  OnMoveingNumberAction();
  if (engine::GameObject* go = parentGO.Get()) go->transform()->SetLocalPosition(engine::Vector3(0, -50, 0));
}

void LotteryLineUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  // Repeats the offset set in OnPreOpen, so the panel ends up at y = -50 even if opening moved it.
  if (engine::GameObject* go = parentGO.Get()) go->transform()->SetLocalPosition(engine::Vector3(0, -50, 0));
}

// Mirrors the three Add calls in OnPreOpen. A subscription left out here would keep a closed
// screen redrawing and be added again at the next opening.
void LotteryLineUI::OnPreClose() {
  BaseUI::OnPreClose();
  LotteryMgr& mgr = LotteryMgr::Instance();
  mgr.OnInfoUpdateAction.Remove(this, &LotteryLineUI::OnInfoUpdateAction);
  mgr.OnResetRewardAction.Remove(this, &LotteryLineUI::OnResetRewardAction);
  mgr.OnMoveingNumberAction.Remove(this, &LotteryLineUI::OnMoveingNumberAction);
}

void LotteryLineUI::OnInfoUpdateAction() {
  OnResetRewardAction();
  OnMoveingNumberAction();
}

// Walks the manager's lines, not the widgets, so a line missing from the dictionary keeps its last
// look. It serves the reset event, a full sync and the first draw on opening alike.
void LotteryLineUI::OnResetRewardAction() {
  for (const auto& [index, info] : LotteryMgr::Instance().GetLotteryRewardInfoDict()) {
    LotteryLineRewardWidget* widget = GetRewardWidget(index);
    if (widget == nullptr) {
      ELOG_WARN("lottery: line reward of index {} has no widget; skipped", index);
      continue;
    }
    widget->ShowRewardItem(info);
  }
}

// The counterpart for the numbers: valid indices run from 0 to 24, and an index of 25 would be
// logged and skipped.
void LotteryLineUI::OnMoveingNumberAction() {
  for (const auto& [index, info] : LotteryMgr::Instance().GetLotteryNumberInfoDict()) {
    LotteryLineNumberWidget* widget = GetNumberWidget(index);
    if (widget == nullptr) {
      ELOG_WARN("lottery: card cell of index {} has no widget; skipped", index);
      continue;
    }
    widget->SetNumber(info.isget(), info.number());
  }
}

// A balance equal to the price is enough. The diamonds are checked before the question, so a
// player who cannot pay sees the hint and no dialog.
void LotteryLineUI::ResetFlow() {
  const std::uint32_t price = ConstValueTool::GetUInValue("Lottery_Reset_LineReward");
  if (LineDiamonds() < price) {
    LineHint(MsgCfgTool::GetMsgByMsgId("LackDiamond"));
    return;
  }
  LineAsk(MsgCfgTool::GetMsgCfgFormat("LotteryLineUI_ConfirmReset", price),
      [] { NetMgr::Instance().SendMsg(MSG_LOTTERY_RESET_REWARD_REQ, pb::MsgLotteryResetRewardReq()); });
}

void LotteryLineUI::MovingFlow() {
  std::uint32_t got = 0;
  for (const auto& [index, info] : LotteryMgr::Instance().GetLotteryNumberInfoDict()) got += info.isget() ? 1 : 0;
  // Exactly 10 got cells still pass and 11 are refused. This comes before the price check, so a
  // card over the limit gives the limit hint whatever the balance.
  if (got > kMoveLimit) {
    LineHint(MsgCfgTool::GetMsgCfgFormat("LotteryLineUI_MoveOverNumber", kMoveLimit));
    return;
  }
  const std::uint32_t price = ConstValueTool::GetUInValue("Lottery_MoveNumber_LineReward");
  if (LineDiamonds() < price) {
    LineHint(MsgCfgTool::GetMsgByMsgId("LackDiamond"));
    return;
  }
  LineAsk(MsgCfgTool::GetMsgCfgFormat("LotteryLineUI_ConfirmMoveNumber", price),
      [] { NetMgr::Instance().SendMsg(MSG_LOTTERY_MOVING_NUMBER_REQ, pb::MsgLotteryMovingNumberReq()); });
}

// Uses find because operator[] would insert an empty entry; callers must handle null.
LotteryLineRewardWidget* LotteryLineUI::GetRewardWidget(std::uint32_t _line) const {
  const auto it = lineRwdWidgetDict.find(_line);
  return it != lineRwdWidgetDict.end() ? it->second.get() : nullptr;
}

LotteryLineNumberWidget* LotteryLineUI::GetNumberWidget(std::uint32_t _cell) const {
  const auto it = lineNumberWidgetDict.find(_cell);
  return it != lineNumberWidgetDict.end() ? it->second.get() : nullptr;
}

// ---- detail ----

void LotteryDetailUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(parentGO.Get(), "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(parentGO.Get(), "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

// With a null parent the references stay empty, and the other methods then skip the objects they
// cannot find.
LotteryDetailInfoContainer::LotteryDetailInfoContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  activityDetailInfoGO = EngineExtends::FindChildWithPath(_parentGO, "ActivityContainer");
  normalDetailInfoGO = EngineExtends::FindChildWithPath(_parentGO, "NormalContainer");
  activityTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ActivityContainer/TimeLabel");
}

void LotteryDetailInfoContainer::SetVisable(bool _value) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_value);
}

// The two parts are switched as opposites, so they are not shown together. The time label is
// written only while the activity is open.
void LotteryDetailInfoContainer::Refresh() {
  const bool active = isActivityTime();
  if (engine::GameObject* go = activityDetailInfoGO.Get()) go->SetActive(active);
  if (engine::GameObject* go = normalDetailInfoGO.Get()) go->SetActive(!active);
  if (active) {
    if (engine::UILabel* label = activityTimeLabel.Get()) label->SetText(getActivityTime());
  }
}

bool LotteryDetailInfoContainer::isActivityTime() { return LotteryActivityPorts::Instance().IsOpen(lottery_activity::eATT_Lottery); }

// Gives the start and end in local time, both in the same configured format and joined by "~", or
// an empty string when there is no activity information.
std::string LotteryDetailInfoContainer::getActivityTime() {
  const auto info = LotteryActivityPorts::Instance().Info(lottery_activity::eATT_Lottery);
  if (!info) return {};
  const std::string format = MsgCfgTool::GetMsgByMsgId("TimeTool_2");
  return TimeTool::FormatLocal(info->startTimestamp, format) + "~" + TimeTool::FormatLocal(info->endTimestamp, format);
}
