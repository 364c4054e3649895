/*
 * Runs the exchange panel from one synthesis row: Show stores the row and the needed amount,
 * Refresh derives the limits from the bag and redraws, and OnConvert sends the request. The minus,
 * add and max buttons go through Judgement, which accepts a count inside the current limits and
 * redraws. While the screen is open, item pushes and synthesis results lead back to Refresh, so
 * the count, the maximum and the labels are worked out together from what the bag holds.
 */
#include "item/ui/synthesis/fragment_switch_ui.h"

#include <algorithm>
#include <string>

#include "config/framework/reward_item.h"
#include "config/tables/item_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "item/manager/item_mgr.h"
#include "item/use/item_use_show.h"
#include "mainui/reward/reward_item_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Gives null when the path is not found, which is why Refresh tests each widget before using it.
std::unique_ptr<RewardItemWidget> Widget(engine::GameObject* root, std::string_view path) {
  engine::GameObject* go = EngineExtends::FindChildWithPath(root, path);
  return go != nullptr ? std::make_unique<RewardItemWidget>(go, false) : nullptr;
}

// count x each, or each itself when the product is 0 (one step's amount while none can be made).
std::uint32_t Shown(std::uint32_t count, std::int32_t each) {
  // A negative ratio side counts as 0. The product is taken in 64 bits and capped, so it cannot
  // wrap: count 3 with each 5 gives 15, and count 0 with each 5 gives 5.
  const std::uint64_t e = static_cast<std::uint64_t>(std::max(each, 0));
  const std::uint64_t product = std::min<std::uint64_t>(count * e, UINT32_MAX);
  return static_cast<std::uint32_t>(product == 0 ? e : product);
}

}  // namespace

// Defined here and not in the header because the members hold unique_ptr to RewardItemWidget,
// which the header only declares; destroying them needs the full type.
FragmentSwitchUI::FragmentSwitchUI() = default;
FragmentSwitchUI::~FragmentSwitchUI() = default;

void FragmentSwitchUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  givenWidget = Widget(root, "LeftContainer/TopContainer/RwdItemWidget1");
  receivedWidget = Widget(root, "LeftContainer/TopContainer/RwdItemWidget2");
  needWidget = Widget(root, "LeftContainer/DownContainer/NeedBody/RwdItemWidget");
  givenName = EngineExtends::GetChildControl<engine::UILabel>(root, "LeftContainer/TopContainer/ItemNameLabel1");
  receivedName = EngineExtends::GetChildControl<engine::UILabel>(root, "LeftContainer/TopContainer/ItemNameLabel2");
  numLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "LeftContainer/DownContainer/NumLabel");
  needLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "LeftContainer/DownContainer/NeedBody/ExpendLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "LeftContainer/DownContainer/MinusButton", [this] { OnMinus(); });
  tools.SetButtonEvent(root, "LeftContainer/DownContainer/AddButton", [this] { OnAdd(); });
  tools.SetButtonEvent(root, "LeftContainer/DownContainer/MaxButton", [this] { OnMax(); });
  tools.SetButtonEvent(root, "LeftContainer/DownContainer/ConverButton", [this] { OnConvert(); });
  tools.SetButtonEvent(root, "BgContainer/BackBgSperite/CloseButton", [this] { SetVisible(false, false); });
}

void FragmentSwitchUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // Paired with the removals in OnPreClose. A handler added here must be removed there, or it
  // would stay registered after closing.
  ItemMgr::Instance().OnItemSyncAction.Add(this, &FragmentSwitchUI::onItemSync);
  ItemMgr::Instance().OnSynthesisItemAction.Add(this, &FragmentSwitchUI::onSynthesis);
}

void FragmentSwitchUI::OnPreClose() {
  BaseUI::OnPreClose();
  ItemMgr::Instance().OnItemSyncAction.Remove(this, &FragmentSwitchUI::onItemSync);
  ItemMgr::Instance().OnSynthesisItemAction.Remove(this, &FragmentSwitchUI::onSynthesis);
}

void FragmentSwitchUI::Show(const ItemSynthesisConfig& _row, std::uint32_t _needToSwitchCount) {
  HOTFIX_VOID(FragmentSwitchUI, Show, _row, _needToSwitchCount);
  // Refresh skips controls that are not bound, so loading has to come before it.
  CheckLoadResource();
  // Keeps shared ownership of the table row, or a private copy when the table has none for this
  // ID, so later button clicks do not depend on the caller's reference.
  synthesisConfig = ItemSynthesisConfigMgr::Instance().GetSharedConfig(_row.ID);
  if (synthesisConfig == nullptr) synthesisConfig = std::make_shared<const ItemSynthesisConfig>(_row);
  needToSwitchCount = _needToSwitchCount;
  Refresh();
  SetVisible(true, false);
}

void FragmentSwitchUI::Refresh() {
  if (!synthesisConfig) return;
  const ItemSynthesisConfig& row = *synthesisConfig;
  const ItemMgr& items = ItemMgr::Instance();
  const std::uint32_t oldCount = items.GetItemNumber(row.OldItemId);
  const std::uint32_t newCount = items.GetItemNumber(row.NewItemId);
  const auto [key, value] = row.ConvertRatio;
  // Whole steps only: 35 held at 10 per step gives 3. A ratio of 0 or less gives 0 and avoids a
  // division by zero.
  maxCanConvertNumber = key > 0 ? oldCount / static_cast<std::uint32_t>(key) : 0u;
  // Keeps the count from 1 to the maximum, or at 0 when nothing can be made. The outer min must
  // come last: with a maximum of 0, the 1 from the inner max is brought down to 0. Once fragments
  // arrive, the next Refresh lifts the 0 back to 1.
  currentConvertNumber = std::min(std::max(1u, currentConvertNumber), maxCanConvertNumber);
  if (givenWidget) givenWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, row.OldItemId, Shown(currentConvertNumber, key), 0));
  if (receivedWidget) {
    receivedWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, row.NewItemId, Shown(currentConvertNumber, value), 0));
  }
  if (engine::UILabel* l = givenName.Get()) l->SetText(ItemConfigMgr::GetItemName(row.OldItemId));
  if (engine::UILabel* l = receivedName.Get()) l->SetText(ItemConfigMgr::GetItemName(row.NewItemId));
  if (needWidget) needWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, row.NewItemId, needToSwitchCount, 0));
  if (engine::UILabel* l = needLabel.Get()) {
    // The message changes when the held target count reaches the needed amount; equal counts as
    // enough.
    l->SetText(MsgCfgTool::GetMsgCfgFormat(newCount < needToSwitchCount ? "FragmentSwitchUI_4" : "FragmentSwitchUI_3", newCount, needToSwitchCount));
  }
  if (engine::UILabel* l = numLabel.Get()) l->SetText(std::to_string(currentConvertNumber) + "/" + std::to_string(maxCanConvertNumber));
}

void FragmentSwitchUI::Judgement(std::int64_t _number) {
  // Signed 64 bits let the minus button pass 0 - 1 as -1 and be refused here, where an unsigned
  // count would wrap to a huge number. Out of range requests leave the count as it is.
  if (_number <= 0 || _number > static_cast<std::int64_t>(maxCanConvertNumber)) return;
  currentConvertNumber = static_cast<std::uint32_t>(_number);
  Refresh();
}

void FragmentSwitchUI::OnConvert() {
  if (!synthesisConfig) return;
  const ItemSynthesisConfig& row = *synthesisConfig;
  const ItemMgr& items = ItemMgr::Instance();
  // The bag is read again at the click, and the total needed is computed in 64 bits so that a
  // large count times the ratio is not cut off.
  const std::uint64_t give = static_cast<std::uint64_t>(currentConvertNumber) * static_cast<std::uint64_t>(std::max(row.ConvertRatio.first, 0));
  // The checks run in order and the first failure gives its hint: nothing to make, too few source
  // fragments, then a target kind the player does not hold. The request goes out when none
  // applies.
  if (currentConvertNumber < 1) {
    ItemUseShow::Hint("FragmentSwitchUI_0");
  } else if (items.GetItemNumber(row.OldItemId) < give) {
    ItemUseShow::Hint("PetLogicTool_5");
  } else if (items.GetItemNumber(row.NewItemId) == 0) {
    ItemUseShow::HintText(MsgCfgTool::GetMsgByMsgId("FragmentSwitchUI_2") + ItemConfigMgr::GetItemName(row.NewItemId));
  } else {
    ItemMgr::Instance().SynthesisItemReq(row.ID, currentConvertNumber);
  }
}

void FragmentSwitchUI::onSynthesis(std::uint32_t _cfgId, std::uint32_t _number) {
  if (const ItemSynthesisConfig* row = ItemSynthesisConfigMgr::Instance().GetConfig(_cfgId)) {
    ItemUseShow::HintText(MsgCfgTool::GetMsgByMsgId("FragmentSwitchUI_5") + row->NewItemName.value_or("") + " * " + std::to_string(_number) +
                          MsgCfgTool::GetMsgByMsgId("FragmentSwitchUI_6"));
  }
  // The count returns to 1 even when the row is unknown and no hint was shown; Refresh then fits
  // it to what is left.
  currentConvertNumber = 1;
  Refresh();
}
