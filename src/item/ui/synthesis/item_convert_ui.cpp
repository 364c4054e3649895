/*
 * Runs a conversion from a stored row and a list of possible targets. The screen looks up the row,
 * builds the targets and picks the first one; choosing another in the right part comes back
 * through OnSelect to the indexed Refresh, which updates both parts. The left part owns the count,
 * its limit and its own copy of the chosen target, and sends the request. When the result arrives,
 * onConvert recounts the left part and closes the screen once none of the source item remains.
 */
#include "item/ui/synthesis/item_convert_ui.h"

#include <algorithm>
#include <string>

#include "config/tables/item_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/game_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "engine/ui/ui_grid.h"
#include "item/manager/item_mgr.h"
#include "item/ui/item_press_ui.h"
#include "item/ui/synthesis/item_synthesis_containers.h"
#include "item/use/item_use_show.h"
#include "mainui/reward/reward_item_widget.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Gives null for a path that is not found, so the left part checks its widgets before drawing.
std::unique_ptr<RewardItemWidget> Widget(engine::GameObject* root, std::string_view path) {
  engine::GameObject* go = EngineExtends::FindChildWithPath(root, path);
  return go != nullptr ? std::make_unique<RewardItemWidget>(go, false) : nullptr;
}

// Caps at the largest 32-bit value, since the products passed in are computed in 64 bits and a
// plain cast would wrap.
std::uint32_t Clamp32(std::uint64_t v) { return static_cast<std::uint32_t>(std::min<std::uint64_t>(v, UINT32_MAX)); }

}  // namespace

// ---- left part ----

ItemConvertLeftContainer::ItemConvertLeftContainer(engine::GameObject* _parentGO) {
  // With no parent the controls stay empty. Refresh still works out the numbers and skips the
  // drawing.
  if (_parentGO == nullptr) return;
  givenWidget = Widget(_parentGO, "TopContainer/RwdItemWidget1");
  receivedWidget = Widget(_parentGO, "TopContainer/RwdItemWidget2");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TopContainer/ItemNameLabel");
  numLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DownContainer/NumLabel");
  costLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DownContainer/ExpendLabel");
  coinSprite = EngineExtends::FindChildWithPath(_parentGO, "DownContainer/CurrencyType");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The buttons capture this object, which is one reason the class cannot be copied. The step is
  // done in signed 64 bits, so going below 0 gives -1, which Request refuses.
  tools.SetButtonEvent(_parentGO, "DownContainer/MinusButton", [this] { Request(static_cast<std::int64_t>(currentConvertNumber) - 1); });
  tools.SetButtonEvent(_parentGO, "DownContainer/AddButton", [this] { Request(static_cast<std::int64_t>(currentConvertNumber) + 1); });
  tools.SetButtonEvent(_parentGO, "DownContainer/MaxButton", [this] { Request(maxCanConvertNumber); });
  tools.SetButtonEvent(_parentGO, "DownContainer/ConverButton", [this] { OnConvert(); });
}

// The destructor lives here because RewardItemWidget is only declared in the header and unique_ptr
// needs its full type to delete it.
ItemConvertLeftContainer::~ItemConvertLeftContainer() = default;

void ItemConvertLeftContainer::Refresh(const ItemConvertConfig& _row, const RewardItem& _selected) {
  // Holds the row by shared ownership, or copies it when the table has none for this ID, so the
  // refresh without arguments and the button handlers can use it later.
  convertConfig = ItemConvertConfigMgr::Instance().GetSharedConfig(_row.ID);
  if (convertConfig == nullptr) convertConfig = std::make_shared<const ItemConvertConfig>(_row);
  selectedReward = _selected;
  Refresh();
}

// Recomputes everything from the stored row, the stored target and the bag, so it can be called
// again after a count change or a result. It does nothing until a row and a target have been set.
void ItemConvertLeftContainer::Refresh() {
  if (!convertConfig || !selectedReward) return;
  const ItemConvertConfig& row = *convertConfig;
  const auto oldId = static_cast<std::uint32_t>(std::max(row.OldItemId, 0));
  const std::uint32_t held = ItemMgr::Instance().GetItemNumber(oldId);
  const auto key = static_cast<std::uint64_t>(std::max(row.ConvertRatio.first, 0));
  const auto value = static_cast<std::uint64_t>(std::max(row.ConvertRatio.second, 0));
  // Rounds down to whole conversions: 25 held at 10 each gives 2. A key of 0, which also stands
  // for a negative one, gives 0 in place of a division by zero.
  maxCanConvertNumber = key == 0 ? 0u : static_cast<std::uint32_t>(held / key);
  // The result lies from 1 to the maximum, or is 0 when the maximum is 0. A count of 2 falls to 0
  // if only 5 of the 25 items are left, and returns to 1 when one conversion is possible again.
  currentConvertNumber = std::min(std::max(1u, currentConvertNumber), maxCanConvertNumber);
  const std::uint64_t n = currentConvertNumber;
  // Diamonds are paid by ConvertDiamond and not by the ratio, and show 0 while nothing can be
  // converted. For other targets a product of 0 falls back to one step's amount: at a ratio of 10
  // to 3 the widget shows 3 at counts 0 and 1, and 6 at count 2.
  if (selectedReward->rwdType == eRewardItemType::eRTT_Diamond) {
    selectedReward->number = Clamp32(n * static_cast<std::uint64_t>(std::max(row.ConvertDiamond, 0)));
  } else {
    const std::uint64_t product = n * value;
    selectedReward->number = Clamp32(product == 0 ? value : product);
  }
  const std::uint64_t given = n * key;
  if (givenWidget) givenWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, oldId, Clamp32(given == 0 ? key : given), 0));
  if (receivedWidget) receivedWidget->ShowRewardItem(*selectedReward);
  if (engine::UILabel* l = nameLabel.Get()) l->SetText(ItemPressUI::GetRewardName(*selectedReward));
  if (engine::UILabel* l = numLabel.Get()) l->SetText(std::to_string(currentConvertNumber) + "/" + std::to_string(maxCanConvertNumber));
  const bool costs = row.CostGold > 0;
  if (engine::UILabel* l = costLabel.Get()) {
    // The label and the coin are switched together by the row's price, not by the total, so they
    // stay visible with a total of 0 when the count is 0.
    l->gameObject()->SetActive(costs);
    l->SetText(MsgCfgTool::GetMsgCfgFormat("ItemConvertLeftContainer_3", n * static_cast<std::uint64_t>(std::max(row.CostGold, 0))));
  }
  if (engine::GameObject* coin = coinSprite.Get()) coin->SetActive(costs);
}

void ItemConvertLeftContainer::Request(std::int64_t _number) {
  if (_number <= 0 || _number > static_cast<std::int64_t>(maxCanConvertNumber)) return;
  currentConvertNumber = static_cast<std::uint32_t>(_number);
  Refresh();
}

void ItemConvertLeftContainer::OnConvert() {
  if (!convertConfig || !selectedReward) return;
  const ItemConvertConfig& row = *convertConfig;
  const bool diamond = selectedReward->rwdType == eRewardItemType::eRTT_Diamond;
  const std::uint64_t cost = static_cast<std::uint64_t>(currentConvertNumber) * static_cast<std::uint64_t>(std::max(row.CostGold, 0));
  // The item amount is covered by the count, which the last Refresh capped. Gold is compared with
  // the whole cost at the time of the click, and a diamond target is refused when the row pays no
  // diamonds.
  if (currentConvertNumber < 1) {
    ItemUseShow::Hint("FragmentSwitchUI_0");
  } else if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold) < cost) {
    ItemUseShow::Hint("ItemConvertLeftContainer_1");
  } else if (diamond && row.ConvertDiamond <= 0) {
    ItemUseShow::Hint("ItemConvertLeftContainer_2");
  } else {
    // The last argument tells the request whether the chosen target is diamonds; the row and the
    // count alone do not say which target was picked.
    ItemMgr::Instance().ConvertItemReq(row.ID, currentConvertNumber, diamond);
  }
}

// ---- right part ----

ItemConvertRightContainer::ItemConvertRightContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  grid = EngineExtends::FindChildWithPath(_parentGO, "ScrollView/Grid");
  rowTemplate = EngineExtends::FindChildWithPath(_parentGO, "ScrollView/Grid/ItemWidget");
  // The template is hidden so that it does not appear as a row itself; the clones are switched on
  // one by one.
  if (engine::GameObject* t = rowTemplate.Get()) t->SetActive(false);
}

ItemConvertRightContainer::~ItemConvertRightContainer() = default;

// Reuses rows between calls. After a list of 3, a list of 2 refreshes the first two and hides the
// third, and clones are made only when the list grows past the rows at hand.
void ItemConvertRightContainer::Refresh(const std::vector<RewardItem>& _targets, const RewardItem& _selected,
                                        std::function<void(const RewardItem&)> _onSelect) {
  for (std::size_t i = 0; i < _targets.size(); ++i) {
    if (i >= rows.size()) {
      // Without a grid or a template no row can be made, so the loop stops with the rows it has.
      if (!grid || !rowTemplate) break;
      engine::GameObject* clone = GameTool::AddChild(grid.Get(), rowTemplate.Get());
      clone->SetName("ItemWidget" + std::to_string(i));
      clone->SetActive(true);
      rows.push_back(std::make_unique<ItemSynthesisSelectItemWidget>(clone));
    }
    // Compared by type and id but not by number, because the left part changes the number only on
    // its own copy.
    const bool selected = _targets[i].rwdType == _selected.rwdType && _targets[i].id == _selected.id;
    rows[i]->Refresh(_targets[i], static_cast<std::int32_t>(i), selected, _onSelect);
  }
  for (std::size_t i = _targets.size(); i < rows.size(); ++i) rows[i]->SetVisible(false);
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(true);
  if (engine::GameObject* g = grid.Get()) {
    // The layout runs last, after rows have been added and hidden.
    if (auto* layout = g->GetComponent<engine::UIGrid>()) layout->Reposition();
  }
}

// ---- screen ----

ItemConvertUI::ItemConvertUI() = default;
ItemConvertUI::~ItemConvertUI() = default;

void ItemConvertUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  leftContainer = std::make_unique<ItemConvertLeftContainer>(EngineExtends::FindChildWithPath(root, "LeftContainer"));
  rightContainer = std::make_unique<ItemConvertRightContainer>(EngineExtends::FindChildWithPath(root, "RightContainer"));
  UILogicToolMgr::Instance().SetButtonEvent(root, "BgContainer/BackBgSperite/CloseButton", [this] { SetVisible(false, false); });
}

void ItemConvertUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // Removed again in OnPreClose, so results are handled only between opening and closing.
  ItemMgr::Instance().OnConvertItemAction.Add(this, &ItemConvertUI::onConvert);
}

void ItemConvertUI::OnPreClose() {
  BaseUI::OnPreClose();
  ItemMgr::Instance().OnConvertItemAction.Remove(this, &ItemConvertUI::onConvert);
}

void ItemConvertUI::Show(const ItemConfig& _itemConfig) {
  // An item can have several conversion rows; only the first is used, and an item with none leaves
  // the screen unopened.
  const auto rows = ItemConvertConfigMgr::GetByOldItemId(static_cast<std::int32_t>(_itemConfig.ID));
  if (rows.empty()) return;
  Show(*rows.front());
}

void ItemConvertUI::Show(const ItemConvertConfig& _row) {
  HOTFIX_VOID(ItemConvertUI, Show, _row);
  CheckLoadResource();
  Refresh(_row);
  SetVisible(true, false);
}

void ItemConvertUI::Refresh(const ItemConvertConfig& _row) {
  curItemConvertConfig = ItemConvertConfigMgr::Instance().GetSharedConfig(_row.ID);
  if (curItemConvertConfig == nullptr) curItemConvertConfig = std::make_shared<const ItemConvertConfig>(_row);
  // The targets belong to the stored row, so they are rebuilt with it, and the selection starts
  // over at the first one.
  rewardItems = curItemConvertConfig->GetConvertRewardItem();
  Refresh(0);
}

bool ItemConvertUI::Refresh(std::int32_t _index) {
  // Testing the left part is enough for both, since OnInitUICtrl creates them together. An empty
  // target list fails here even for index 0.
  if (!curItemConvertConfig || !leftContainer || _index < 0 || static_cast<std::size_t>(_index) >= rewardItems.size()) {
    ELOG_ERROR("{}", MsgCfgTool::GetMsgByMsgId("ItemConvertUI_1"));
    return false;
  }
  const RewardItem selected = rewardItems[static_cast<std::size_t>(_index)];
  leftContainer->Refresh(*curItemConvertConfig, selected);
  rightContainer->Refresh(rewardItems, selected, [this](const RewardItem& target) { OnSelect(target); });
  return true;
}

void ItemConvertUI::OnSelect(const RewardItem& _target) {
  // Turns the clicked target back into its index by type and id; the first match wins, and a
  // target that is not in the list changes nothing.
  for (std::size_t i = 0; i < rewardItems.size(); ++i) {
    if (rewardItems[i].rwdType == _target.rwdType && rewardItems[i].id == _target.id) {
      Refresh(static_cast<std::int32_t>(i));
      return;
    }
  }
}

void ItemConvertUI::onConvert(std::uint32_t _cfgId, std::uint32_t) {
  // The left part is recounted before the row lookup, so the numbers are updated even for an
  // unknown row id.
  if (leftContainer) leftContainer->Refresh();
  const ItemConvertConfig* row = ItemConvertConfigMgr::Instance().GetConfig(_cfgId);
  if (row == nullptr) return;
  ItemUseShow::Hint("ItemConvertUI_2");
  // Closes only when none is left. With 5 items remaining at 10 per conversion the screen stays
  // open and shows 0/0.
  if (ItemMgr::Instance().GetItemNumber(static_cast<std::uint32_t>(std::max(row->OldItemId, 0))) == 0) SetVisible(false, false);
}
