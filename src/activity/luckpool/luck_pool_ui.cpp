/*
 * Runs the luck wheel window: the draw buttons, the box strip, the winners' list and the light
 * that runs to a won cell. LuckWheelMgr holds the state the widgets read, and its events,
 * subscribed while the window is open, lead back into Refresh(). A draw button sends a request or
 * explains why it cannot; the answer comes to OnDrawResAction(), which plays the light as a
 * routine and afterwards refreshes the window and opens the reward screen. Box claims follow the
 * same way from request to event.
 */
#include "activity/luckpool/luck_pool_ui.h"

#include <random>
#include <string>

#include "activity/luckpool/luck_wheel_mgr.h"
#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/activity_tool.h"
#include "activity/ui/activity_desc_ui.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/loop/game_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/composite_format.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ratio_ui.h"
#include "mainui/reward/reward_tool.h"
#include "mainui/reward/reward_ui.h"
#include "net/values/value_mgr.h"
#include "proto/value.pb.h"
#include "store/vip/vip_buy_ui_tool.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/dialog/ui_tool.h"
#include "ui/ui_context_mgr.h"
#include "ui/widgets/ui_split_progress_bar.h"
#include "ui/widgets/widget_tools.h"

using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;
using widget_tools::SetText;

namespace {

constexpr std::uint32_t kLuckType = LuckWheelMgr::kActivityType;

const pb::MsgActivityInfo* LuckActivity() { return ActivityInfoMgr::Instance().GetMsgActivityInfo(kLuckType); }
// Without the activity the cap is 0, which every count reaches: LuckPoolRefusalFor() then says
// DailyCapBought, and the right half shows the no-chance label.
float LuckDailyCap() {
  const pb::MsgActivityInfo* info = LuckActivity();
  return info != nullptr ? info->param2() : 0.0f;
}

void LuckHint(const std::string& key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMessage(key)); }

// Shared by the pay button and the message box's yes answer. The wheel window closes before the
// charge screen is opened.
void LuckOpenCharge() {
  if (LuckPoolUI* ui = LuckPoolUI::Instance()) ui->SetVisible(false, false);
  VipBuyUITool::ShowCharge();
}

void LuckSetButton(engine::GameObject* root, const char* path, std::function<void()> action) {
  UILogicToolMgr::Instance().SetButtonEvent(root, path, std::move(action));
}

}  // namespace

// The order decides when both counts are at the cap: bought wins over today. With a cap of 5,
// counts of 5 and 3 give DailyCapBought, 2 and 5 give DailyCapToday, and 2 and 3 leave the charge
// offer. Reaching the cap exactly already refuses.
LuckPoolDrawRefusal LuckPoolRefusalFor(float _dailyCap, std::uint32_t _drawsBought, std::uint32_t _drawsToday) {
  if (_dailyCap <= static_cast<float>(_drawsBought)) return LuckPoolDrawRefusal::DailyCapBought;
  if (_dailyCap <= static_cast<float>(_drawsToday)) return LuckPoolDrawRefusal::DailyCapToday;
  return LuckPoolDrawRefusal::OfferCharge;
}

// Hundreds, tens and units; higher digits drop out. For 1234: 12 % 10 = 2, 123 % 10 = 3 and 1234 %
// 10 = 4.
std::array<std::uint32_t, 3> LuckPoolDigits(std::uint32_t _value) {
  return {_value / 100 % 10, _value / 10 % 10, _value % 10};
}

// ---- the draw buttons ----

LuckPoolButtonWidget::LuckPoolButtonWidget(engine::GameObject* _parentGO) : LuckPoolBaseWidget(_parentGO) {
  if (_parentGO == nullptr) return;
  // The template numbers its sprites from 1, and NumberSprite1 holds the hundreds, matching the
  // order of LuckPoolDigits().
  for (std::size_t k = 0; k < numberSprites.size(); ++k) {
    numberSprites[k] = Control<engine::UISprite>(_parentGO, "FreeDesc/NumberSprite" + std::to_string(k + 1));
  }
  limitLabel = Control<engine::UILabel>(_parentGO, "FreeDesc/LimitLabel/Label");
  leftLabel = Control<engine::UILabel>(_parentGO, "FreeDesc/NumberLabel/Label");
  oneRedpoint = Child(_parentGO, "Button1/Redpoint");
  tenRedpoint = Child(_parentGO, "Button5/Redpoint");
  LuckSetButton(_parentGO, "Button1", [this] { OnDraw(false); });
  // Despite its name, Button5 is the ten-draw button, and its red point follows the same rule.
  LuckSetButton(_parentGO, "Button5", [this] { OnDraw(true); });
}

void LuckPoolButtonWidget::SetValue(std::uint32_t _luckPoint) {
  const std::array<std::uint32_t, 3> digits = LuckPoolDigits(_luckPoint);
  for (std::size_t k = 0; k < digits.size(); ++k) {
    engine::UISprite* sprite = numberSprites[k].Get();
    if (sprite == nullptr) continue;
    sprite->spriteName = StringFormat("Xydb_Text_0{0}", digits[k]);
    // Comes after the new sprite name, because the size is taken from the sprite set at that
    // moment.
    sprite->MakePixelPerfect();
  }
}

void LuckPoolButtonWidget::Refresh() {
  HOTFIX_VOID(LuckPoolButtonWidget, Refresh);
  const LuckWheelMgr& mgr = LuckWheelMgr::Instance();
  SetValue(mgr.GetLuckPoint());
  // Reads as draws bought over the daily cap, the same two values OnDraw() compares first when it
  // has to refuse.
  SetText(limitLabel, StringFormat("{0}/{1}", ValueMgr::Instance().GetValueNumber(pb::eVT_LuckWheelDrawNumber), LuckDailyCap()));
  // The thresholds match those in OnDraw(), so a red point lights exactly when its button would
  // send a request: one draw left for the single button, ten for the other.
  SetActive(oneRedpoint, mgr.GetLeftDraw() > 0);
  SetActive(tenRedpoint, mgr.GetLeftDraw() > 9);
  SetText(leftLabel, std::to_string(mgr.GetLeftDraw()));
}

void LuckPoolButtonWidget::OnDraw(bool _ten) {
  HOTFIX_VOID(LuckPoolButtonWidget, OnDraw, _ten);
  LuckWheelMgr& mgr = LuckWheelMgr::Instance();
  // A ten-draw needs all ten: with 9 left it goes on to the refusal, although a single draw would
  // still be sent.
  if (_ten ? mgr.GetLeftDraw() > 9 : mgr.GetLeftDraw() != 0) {
    mgr.DrawReq(_ten);
    return;
  }
  // Reached when too few draws are left. The cap decides the message: while it leaves room, the
  // player is offered the charge screen, otherwise a hint tells which count is used up.
  switch (LuckPoolRefusalFor(LuckDailyCap(), ValueMgr::Instance().GetValueNumber(pb::eVT_LuckWheelDrawNumber), mgr.GetTodayGetDrawTimes())) {
    case LuckPoolDrawRefusal::DailyCapBought: LuckHint("LuckPoolButtonWidget_2"); break;
    case LuckPoolDrawRefusal::DailyCapToday: LuckHint("LuckPoolButtonWidget_3"); break;
    case LuckPoolDrawRefusal::OfferCharge:
      if (MessageBoxUI* box = MessageBoxUI::Instance()) {
        box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMessage("LuckPoolButtonWidget_4"), LuckOpenCharge, nullptr, true);
      }
      break;
  }
}

// ---- the left half ----

LuckPoolLeftContainer::LuckPoolLeftContainer(engine::GameObject* _parentGO) {
  // Both widgets are made here unconditionally, so Refresh() can use them without a null check.
  luckPoolWheelWidget = std::make_unique<LuckPoolWheelWidget>(Child(_parentGO, "ItemContainer"));
  luckPoolButtonWidget = std::make_unique<LuckPoolButtonWidget>(Child(_parentGO, "ButtonContainer"));
}

LuckPoolLeftContainer::~LuckPoolLeftContainer() = default;

void LuckPoolLeftContainer::Refresh() {
  luckPoolWheelWidget->Refresh();
  luckPoolButtonWidget->Refresh();
}

// ---- the box strip ----

LuckPoolBottomItem::LuckPoolBottomItem(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  preOpen = Child(_parentGO, "PreOpen");
  unOpen = Child(_parentGO, "UnOpen");
  opened = Child(_parentGO, "Opened");
  label = Control<engine::UILabel>(_parentGO, "Label");
  completeSprite = Child(_parentGO, "CompleteSprite");
  // The claim goes out just for a claimable box, and the id comes from the copy stored by the last
  // Refresh(). The handlers in this constructor capture this, so the item has to stay at its
  // address.
  LuckSetButton(_parentGO, "PreOpen", [this] {
    if (state == State::Claimable && atyRewardItem) LuckWheelMgr::Instance().GetBoxRwdReq(atyRewardItem->atyrwdid());
  });
  // A locked box cannot be claimed; holding it down shows what it contains.
  if (engine::GameObject* locked = unOpen.Get()) {
    engine::UIEventListener* listener = engine::UIEventListener::Get(locked);
    listener->onPress.Add([this](engine::GameObject*, bool pressed) { OnPress(pressed); });
  }
}

void LuckPoolBottomItem::Refresh(const pb::MsgActivityRewardItem& _item) {
  // Kept as a copy, because the click and press handlers need it long after the caller's reference
  // has gone.
  atyRewardItem = _item;
  const LuckWheelMgr& mgr = LuckWheelMgr::Instance();
  // Claimed is tested first, since a claimed box also meets its draw count and would otherwise
  // look claimable again. For a box at 10 draws, 9 give Locked and 10 give Claimable.
  if (mgr.IsGetBoxRwdId(_item.atyrwdid())) {
    state = State::Claimed;
  } else if (static_cast<double>(_item.condition1()) <= static_cast<double>(mgr.GetDrawTimes())) {
    state = State::Claimable;
  } else {
    state = State::Locked;
  }
  // Exactly one of the three looks is on for each state; the complete mark goes along with the
  // claimable look.
  SetActive(preOpen, state == State::Claimable);
  SetActive(unOpen, state == State::Locked);
  SetActive(opened, state == State::Claimed);
  SetActive(completeSprite, state == State::Claimable);
  SetText(label, StringFormat("{0}", _item.condition1()));
  // The open and ready looks are drawn mirrored.
  for (engine::GameObject* go : {preOpen.Get(), opened.Get()}) {
    if (go == nullptr) continue;
    engine::Vector3 angles = go->transform()->localEulerAngles();
    // The angle is set, not added, so repeated refreshes do not turn the box back and forth.
    angles.y = 180.0f;
    go->transform()->SetLocalEulerAngles(angles);
  }
}

void LuckPoolBottomItem::OnPress(bool _pressed) {
  RewardPressUI* tip = RewardPressUI::Instance();
  engine::GameObject* at = unOpen.Get();
  if (tip == nullptr || at == nullptr) return;
  // The release is handled before the reward is looked at, so an open tip is hidden in any case.
  if (!_pressed) {
    if (tip->IsVisible()) tip->SetVisible(false, false);
    return;
  }
  if (!atyRewardItem) return;
  // The box's width goes along with its position to place the tip; without a sprite it is 0.
  const engine::UISprite* sprite = at->GetComponent<engine::UISprite>();
  tip->ShowRewardItem(ActivityTool::GetAtyRwdThingList(&*atyRewardItem));
  tip->SetPoition(UITool::GetUIRootPos(at->transform()->position()), sprite != nullptr ? static_cast<float>(sprite->width()) : 0.0f);
}

LuckPoolBottomWidget::LuckPoolBottomWidget(engine::GameObject* _parentGO) : LuckPoolBaseWidget(_parentGO) {
  for (std::size_t k = 1; k <= kBoxes; ++k) {
    // Held by unique_ptr so that an item keeps its address while the vector grows, as its handlers
    // captured this. The template counts the boxes from 1.
    itemList.push_back(std::make_unique<LuckPoolBottomItem>(Child(_parentGO, "CenterPoint/UIGrid/RewardBox" + std::to_string(k))));
  }
  drawLabel = Control<engine::UILabel>(_parentGO, "CenterPoint/Current/Label");
  progressBar = std::make_unique<UISplitProgressBar>(Control<engine::UIProgressBar>(_parentGO, "CenterPoint/Slider"));
}

LuckPoolBottomWidget::~LuckPoolBottomWidget() = default;

void LuckPoolBottomWidget::Refresh() {
  HOTFIX_VOID(LuckPoolBottomWidget, Refresh);
  static constexpr std::array<float, kBoxes> kMarks = {0.161f, 0.365f, 0.59f, 0.8f, 1.0f};
  const std::vector<const pb::MsgActivityRewardItem*> boxes =
      ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(kLuckType, LuckWheelMgr::kBoxRewardType);
  if (boxes.size() > kBoxes) ELOG_WARN("luck pool: {} boxes defined, the strip shows the first {}", boxes.size(), kBoxes);
  std::vector<std::pair<std::uint32_t, float>> points;
  // The position in the activity's list decides both the box object and its mark; entries beyond
  // the fifth are left out after the warning.
  for (std::size_t k = 0; k < boxes.size() && k < kBoxes; ++k) {
    itemList[k]->Refresh(*boxes[k]);
    points.emplace_back(static_cast<std::uint32_t>(boxes[k]->condition1()), kMarks[k]);
  }
  const std::uint32_t draws = LuckWheelMgr::Instance().GetDrawTimes();
  SetText(drawLabel, std::to_string(draws));
  // The periods go in before the value that is measured against them.
  progressBar->SetPeriodRatio(points);
  progressBar->SetValue(draws);
}

// Computed from the manager's current draw count rather than read back from the control.
float LuckPoolBottomWidget::GetBarValue() const { return progressBar->RatioOf(LuckWheelMgr::Instance().GetDrawTimes()); }

// ---- the right half ----

LuckPoolRightContainer::LuckPoolRightContainer(engine::GameObject* _parentGO) {
  if (_parentGO == nullptr) return;
  rowTemplate = Child(_parentGO, "InformationContainer/Information/ScrollView/Label");
  // The row in the scene is a template alone: it stays hidden, and Refresh() switches on the
  // copies made from it.
  SetActive(rowTemplate, false);
  grid = Control<engine::UIGrid>(_parentGO, "InformationContainer/Information/ScrollView/Grid");
  scrollPanel = Control<engine::UIPanel>(_parentGO, "InformationContainer/Information/ScrollView");
  dragBar = Control<engine::UIProgressBar>(_parentGO, "InformationContainer/Information/DragBar");
  noRecordLabel = Child(_parentGO, "InformationContainer/Information/NoRecordLabel");
  purchaseNum = Control<engine::UILabel>(_parentGO, "InformationContainer/PromptContainer/PurchaseInfo/PurchaseNum");
  noChanceLabel = Child(_parentGO, "InformationContainer/PromptContainer/NoChanceLabel");
  LuckSetButton(_parentGO, "InformationContainer/PayButton", LuckOpenCharge);
  bottomWidget = std::make_unique<LuckPoolBottomWidget>(Child(_parentGO, "ButtomContainer"));
}

LuckPoolRightContainer::~LuckPoolRightContainer() = default;

// Rebuilds the winners' rows from the manager's records. Row objects are kept in labelGridList and
// reused; the list grows when there are more records than rows, and surplus rows are hidden rather
// than destroyed. OnPreOpen() passes true for _reposition, while the updates pass false and leave
// the scroll panel's position alone.
void LuckPoolRightContainer::Refresh(bool _reposition) {
  HOTFIX_VOID(LuckPoolRightContainer, Refresh, _reposition);
  const std::vector<pb::MsgLuckyWheelServerPlayerRwdInfo>& records = LuckWheelMgr::Instance().GetPlayerRwdInfo();
  engine::UIGrid* rows = grid.Get();
  std::size_t shown = 0;
  for (const pb::MsgLuckyWheelServerPlayerRwdInfo& record : records) {
    const pb::MsgActivityRewardItem* cell =
        ActivityInfoMgr::Instance().GetAtyMsgRwdItem(kLuckType, LuckWheelMgr::kCellRewardType, record.atyrwdid());
    std::optional<RewardItem> reward;
    if (cell != nullptr) {
      // A cell can hold several things; the first that converts to a reward names the row.
      for (const auto& r : ActivityTool::GetRewardItemByThingList(cell->atythingrwditem())) {
        if (r) {
          reward = r;
          break;
        }
      }
    }
    // A record whose reward the activity no longer names is skipped, not the rest of the list.
    if (!reward) {
      ELOG_WARN("luck pool: a winner's reward {} is not on the wheel; the row is skipped", record.atyrwdid());
      continue;
    }
    // shown counts filled rows, not records, so skipped records leave no gap. A new copy is needed
    // just when every kept row is in use; if it cannot be made, the list ends with the rows filled
    // so far.
    if (shown == labelGridList.size()) {
      engine::GameObject* row = rows != nullptr && rowTemplate.Get() != nullptr ? GameTool::AddChild(rows->gameObject(), rowTemplate.Get()) : nullptr;
      if (row == nullptr) break;
      labelGridList.emplace_back(row->GetComponent<engine::UILabel>());
    }
    engine::UILabel* label = labelGridList[shown].Get();
    if (label != nullptr) {
      // A reused row may have been hidden by an earlier, shorter list, and a new copy comes from
      // the hidden template.
      SetActive(label, true);
      const std::string name = CommonUITool::StringWithQualityColorBlack(RewardTool::GetRewardName(*reward), reward->GetRank());
      // A reward without a number of its own reads as one piece.
      label->SetText(MsgCfgTool::GetMsgCfgFormat("LuckPoolRightContainer_0", record.playername(), name,
                                                 reward->number == 0 ? 1u : reward->number));
    }
    ++shown;
  }
  // Rows left over from a longer list: with 5 kept and 3 filled, the rows at 3 and 4 are hidden.
  for (std::size_t k = shown; k < labelGridList.size(); ++k) SetActive(labelGridList[k].Get(), false);
  if (rows != nullptr) {
    // Lays the rows out at once and asks for another pass, which catches rows just added or
    // switched on.
    rows->Reposition();
    rows->repositionNow = true;
  }
  if (engine::UIPanel* panel = scrollPanel.Get(); panel != nullptr && _reposition) {
    // Scrolling moves the panel and its clip offset against each other, so both are put back
    // together; resetting one alone would shift the visible part.
    panel->transform()->SetLocalPosition(engine::Vector3(87, 96, 0));
    panel->clipOffset = engine::Vector2(0, 0);
  }
  if (engine::UIProgressBar* bar = dragBar.Get()) bar->SetValue(1.0f);
  // The list and the no-record label exclude each other. The choice uses the rows filled, so
  // records that were all skipped also give the label.
  SetActive(scrollPanel.Get(), shown > 0);
  SetActive(noRecordLabel, shown == 0);
  const pb::MsgActivityInfo* info = LuckActivity();
  SetText(purchaseNum, StringFormat("{0}", info != nullptr ? info->param1() : 0.0f));
  // The same comparison that makes LuckPoolRefusalFor() answer DailyCapToday, so label and button
  // agree. A cap of 10 with 10 draws today counts as capped.
  const bool capped = LuckDailyCap() <= static_cast<float>(LuckWheelMgr::Instance().GetTodayGetDrawTimes());
  // The label's parent carries the whole purchase line, so hiding it removes the text around the
  // number as well.
  if (engine::UILabel* l = purchaseNum.Get(); l != nullptr && l->transform()->parent() != nullptr) {
    SetActive(l->transform()->parent()->gameObject(), !capped);
  }
  SetActive(noChanceLabel, capped);
  bottomWidget->Refresh();
}

// ---- the reward strip ----

LuckPoolRewardWidget::LuckPoolRewardWidget(engine::GameObject* _parentGO) : LuckPoolBaseWidget(_parentGO) {
  grid = Control<engine::UIGrid>(_parentGO, "ItemGrid");
  for (std::size_t k = 1; k <= 5; ++k) {
    engine::GameObject* go = Child(_parentGO, "ItemGrid/RewardItem" + std::to_string(k));
    // A missing object still takes its place as null, so a slot's position keeps matching the
    // index given to OnMoveFinish().
    slots.push_back(go != nullptr ? std::make_unique<RewardItemWidget>(go, false) : nullptr);
  }
}

LuckPoolRewardWidget::~LuckPoolRewardWidget() = default;

void LuckPoolRewardWidget::Refresh() {
  for (const auto& slot : slots) {
    if (slot) slot->SetVisible(false);
  }
  if (engine::UIGrid* g = grid.Get()) g->Reposition();
}

// Puts the reward of the cell where a light run ended into the slot of the same index. An index
// outside the five slots gives a hint instead; a cell of another type, one without a reward or a
// missing slot is passed over.
void LuckPoolRewardWidget::OnMoveFinish(std::int32_t _index, ISwitchObject* _cell) {
  if (_index < 0 || _index >= static_cast<std::int32_t>(slots.size())) {
    LuckHint("LuckPoolRewardWidget_0");
    return;
  }
  const auto* cell = dynamic_cast<LuckPoolWheelItem*>(_cell);
  RewardItemWidget* slot = slots[static_cast<std::size_t>(_index)].get();
  if (cell == nullptr || slot == nullptr || !cell->GetRewardItem()) return;
  slot->SetVisible(true);
  slot->ShowRewardItem(*cell->GetRewardItem());
  if (engine::UIGrid* g = grid.Get()) g->repositionNow = true;
}

// ---- the window ----

LuckPoolUI::LuckPoolUI() = default;
// The routine's callbacks capture this window, so it must not outlive it.
LuckPoolUI::~LuckPoolUI() { engine::StopRoutine(drawRoutine); }

void LuckPoolUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  LuckSetButton(root, "BgContainer/ExitButton", [this] { SetVisible(false, false); });
  LuckSetButton(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  closeButton = Child(root, "BgContainer/CloseButton");
  leftContainer = std::make_unique<LuckPoolLeftContainer>(Child(root, "CenterContainer"));
  rightContainer = std::make_unique<LuckPoolRightContainer>(Child(root, "RightContainer"));
  timeLabel = GetChildControl<engine::UILabel>("AtyTimeContainer/AtyTimeLabel");
  // The text is requested on each click and shown when it arrives. The callback captures nothing
  // of this window, so it also works after the window has closed.
  LuckSetButton(root, "RightContainer/InformationContainer/InformationButton", [] {
    ActivityInfoMgr::Instance().ActivityDetailInfoReq(static_cast<std::int32_t>(kLuckType), [](const std::string& desc) {
      if (ActivityDescUI* ui = ActivityDescUI::Instance()) ui->Show(desc);
    });
  });
}

void LuckPoolUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  LuckWheelMgr& mgr = LuckWheelMgr::Instance();
  // The handlers are added before the request below, so the winners' reply finds its listener.
  // Refresh(true) already shows what the manager holds, and the reply then updates the right half.
  mgr.OnInfoUpdateAction.Add(this, &LuckPoolUI::OnInfoUpdate);
  mgr.OnDrawResAction.Add(this, &LuckPoolUI::OnDrawResAction);
  mgr.OnGetBoxRwdAction.Add(this, &LuckPoolUI::OnGetBoxRwdAction);
  mgr.OnPlayerRwdInfoAction.Add(this, &LuckPoolUI::OnPlayerRwdInfoAction);
  Refresh(true);
  mgr.GetPlayerDrawListReq();
  UIContextMgr::Instance().Push(this, [this] { SetVisible(true, false); });
}

void LuckPoolUI::OnPreClose() {
  BaseUI::OnPreClose();
  LuckWheelMgr& mgr = LuckWheelMgr::Instance();
  // Each Add of OnPreOpen() needs its Remove here; one left over would be registered twice at the
  // next opening.
  mgr.OnInfoUpdateAction.Remove(this, &LuckPoolUI::OnInfoUpdate);
  mgr.OnDrawResAction.Remove(this, &LuckPoolUI::OnDrawResAction);
  mgr.OnGetBoxRwdAction.Remove(this, &LuckPoolUI::OnGetBoxRwdAction);
  mgr.OnPlayerRwdInfoAction.Remove(this, &LuckPoolUI::OnPlayerRwdInfoAction);
  // A draw cut short by a close leaves no mark behind; the server granted it already.
  if (drawRoutine.IsRunning()) {
    // A stopped routine does not reach its onFinish, which would have lifted the mark, so it is
    // lifted here by hand.
    engine::StopRoutine(drawRoutine);
    SetMark(false);
  }
}

void LuckPoolUI::Refresh(bool _reposition) {
  HOTFIX_VOID(LuckPoolUI, Refresh, _reposition);
  if (leftContainer) leftContainer->Refresh();
  if (rightContainer) rightContainer->Refresh(_reposition);
  // Without the activity there are no times to format, and the label keeps its text.
  if (const pb::MsgActivityInfo* info = LuckActivity()) {
    const std::string pattern = MsgCfgTool::GetMsgByMsgId("TimeTool_1");
    SetText(timeLabel, MsgCfgTool::GetMsgCfgFormat("IActivityUIModule_0", TimeTool::FormatLocal(info->starttimestamp(), pattern),
                                                   TimeTool::FormatLocal(info->endtimestamp(), pattern)));
  }
}

void LuckPoolUI::OnInfoUpdate() { Refresh(false); }

void LuckPoolUI::OnPlayerRwdInfoAction() {
  // New winners change just the right half; the wheel is left alone, so its light is not
  // disturbed.
  if (rightContainer) rightContainer->Refresh(false);
}

void LuckPoolUI::OnGetBoxRwdAction(std::uint32_t _boxRwdId) {
  // The box's content is looked up by its id under the box reward type, and the refresh then shows
  // the box in its new state.
  if (RewardUI* ui = RewardUI::Instance()) ui->ShowAtyRewardUI(kLuckType, LuckWheelMgr::kBoxRewardType, _boxRwdId, true, nullptr);
  Refresh(false);
}

// Starts the light for a draw answer: the mark goes up, the wheel turns the ids into motions, and
// onFinish does the rest once they have run. The server has already decided the wins; this just
// presents them.
void LuckPoolUI::OnDrawResAction(const std::vector<std::uint32_t>& _ids) {
  HOTFIX_VOID(LuckPoolUI, OnDrawResAction, _ids);
  // A draw still being played is dropped together with its onFinish, so two routines never move
  // the light at once.
  engine::StopRoutine(drawRoutine);
  SetMark(true);
  SwitchAroundTool::Groups motions;
  std::function<void()> onEachStart;
  LuckPoolWheelWidget* wheel = leftContainer ? leftContainer->GetWheelWidget() : nullptr;
  if (wheel != nullptr) {
    // Each motion reports its end with the draw's index and the cell reached. Without a wheel the
    // motions stay empty and onFinish is still handed on.
    motions = wheel->CaclMotionList(_ids, [this](std::int32_t index, ISwitchObject* cell) { OnMoveFinish(index, cell); });
    onEachStart = [wheel] { wheel->HideBlinkObject(); };
  }
  // After the last motion: the draws join the winners, the window shows the new counts, the mark
  // lifts and every drawn cell's reward shows together. The refresh puts the lights out; the cell
  // the light stopped on stays lit beside the reward screen until the next draw.
  std::function<void()> onFinish = [this, _ids, wheel] {
    // The ids were captured by value, because the caller's vector need not exist any more when the
    // motions are over. The records go in before the refresh, so the new rows are part of it.
    LuckWheelMgr::Instance().HandMadeNotice(_ids);
    // Has to be found before Refresh(false), after which no cell is lit; the shared pointer keeps
    // hold of it until it is lit again below.
    std::shared_ptr<LuckPoolWheelItem> stopped;
    if (wheel != nullptr) {
      for (const auto& cell : wheel->GetItems()) {
        if (cell->IsLit()) stopped = cell;
      }
    }
    Refresh(false);
    if (stopped) stopped->OnSwitchIn();
    SetMark(false);
    if (RewardUI* ui = RewardUI::Instance()) ui->ShowAtyRewardUI(kLuckType, LuckWheelMgr::kCellRewardType, _ids, true, nullptr);
  };
  drawRoutine = SwitchAroundTool::DoSwitchAround(std::move(motions), std::move(onEachStart), std::move(onFinish));
}

#if defined(CLIENT_DEVELOPER) && CLIENT_DEVELOPER
// Plays five random wins without sending a request. Ids run from 1 to 14 and may repeat; they take
// the normal path, so they also join the winners' list and open the reward screen.
void LuckPoolUI::DoTest() {
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<std::uint32_t> pick(1, 14);
  std::vector<std::uint32_t> ids;
  for (int k = 0; k < 5; ++k) ids.push_back(pick(random));
  OnDrawResAction(ids);
}
#endif
