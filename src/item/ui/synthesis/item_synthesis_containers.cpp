/*
 * Looks up what a material makes, shows the counts and costs for it, and turns button presses into
 * requests or hints. Both side panels go through SynthesisRecipe::For, so they agree on the target
 * of the same row. The left panel's Refresh stores the recipe, the held count and the totals; the
 * make buttons check those stored values but read gold afresh, so a bag change reaches them only
 * through another Refresh.
 */
#include "item/ui/synthesis/item_synthesis_containers.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/tables/item_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/game_tool.h"
#include "core/util/engine_extends.h"
#include "item/manager/item_mgr.h"
#include "item/ui/item_press_ui.h"
#include "item/ui/synthesis/fragment_switch_ui.h"
#include "item/ui/synthesis/item_pieces_merge_ui.h"
#include "item/use/item_use_show.h"
#include "mainui/approach/gain_approach_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "pet/math/pet_math.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

std::uint64_t Gold() { return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold); }

using widget_tools::SetActive;
using widget_tools::SetText;

// Binds a reward widget to the child at path and turns on its approach click. Returns null when
// the child is missing, so callers test the pointer before showing anything in it.
std::unique_ptr<RewardItemWidget> ApproachWidget(engine::GameObject* root, std::string_view path) {
  engine::GameObject* go = EngineExtends::FindChildWithPath(root, path);
  if (go == nullptr) return nullptr;
  auto widget = std::make_unique<RewardItemWidget>(go, false);
  widget->SetBtnClickApproach();
  return widget;
}

}  // namespace

// ---- the rule ----

std::optional<SynthesisRecipe> SynthesisRecipe::For(const ItemConfig& _material) {
  SynthesisRecipe r;
  // Tested before the compose fields, so a piece row that also has a CompoundItemID still merges
  // by its params: Param1 5 and Param2 110101 mean five pieces for one item 110101.
  if (_material.ItemType == eItemType::eIT_PetPieces || _material.ItemType == eItemType::eIT_FossilPieces) {
    const bool pet = _material.ItemType == eItemType::eIT_PetPieces;
    r.kind = pet ? eSynthesisKind::PetPieces : eSynthesisKind::FossilPieces;
    r.needItem = PetMath::Trunc(_material.Param1);
    r.singleCostGold = _material.MergeCostGold;
    r.target = RewardItem(pet ? eRewardItemType::eRTT_Pet : eRewardItemType::eRTT_Item, PetMath::Trunc(_material.Param2), 1, 0);
    return r;
  }
  if (_material.CompoundItemID < 1) return std::nullopt;
  r.kind = eSynthesisKind::Compose;
  // Negative table values are raised to 0 before the unsigned casts; a plain cast of -1 would
  // become a huge need or price.
  r.needItem = static_cast<std::uint32_t>(std::max(_material.ComposeNumber, 0));
  r.singleCostGold = static_cast<std::uint64_t>(std::max(_material.ComposeCostGold, 0));
  r.target = RewardItem(eRewardItemType::eRTT_Item, static_cast<std::uint32_t>(_material.CompoundItemID), 1, 0);
  return r;
}

std::uint32_t SynthesisRecipe::TotalCount(std::uint32_t _curItem) const {
  // A need of 0 yields 0 instead of a division by zero. Otherwise whole sets are counted and
  // capped: 5000 held at 2 each is 2500, cut to 999, while 9 held at 5 each is 1.
  return needItem == 0 ? 0u : std::min(_curItem / needItem, kMaxAll);
}

void SynthesisRecipe::Send(std::uint32_t _materialId, bool _isAll) const {
  ItemMgr& items = ItemMgr::Instance();
  switch (kind) {
    case eSynthesisKind::PetPieces: items.PetPieceMergeReq(_materialId, _isAll); break;
    case eSynthesisKind::FossilPieces: items.ItemPieceMergeReq(_materialId, _isAll); break;
    case eSynthesisKind::Compose: items.ItemComposeReq(_materialId, _isAll); break;
  }
}

// ---- left panel ----

ItemSynthesisLeftContainer::ItemSynthesisLeftContainer(engine::GameObject* _parentGO, std::function<void()> _closeOwner)
    : parentGO(_parentGO), closeOwner(std::move(_closeOwner)) {
  if (_parentGO == nullptr) return;
  currentNumber = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SynthesisBody/CurrentNumber");
  needNumber = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SynthesisBody/NeedNumber");
  singleCost = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SynthesisBody/SynthesisButton/CostLabel");
  singleCoin = EngineExtends::FindChildWithPath(_parentGO, "SynthesisBody/SynthesisButton/CostSprite");
  allCost = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SynthesisBody/SynthesisAllButton/CostLabel");
  allCoin = EngineExtends::FindChildWithPath(_parentGO, "SynthesisBody/SynthesisAllButton/CostSprite");
  targetWidget = ApproachWidget(_parentGO, "SynthesisBody/ItemTarget");
  materialWidget = ApproachWidget(_parentGO, "SynthesisBody/ItemFragment");
  // The handler captures this, so the panel must live as long as the button can be pressed. The
  // two make buttons are bound later, in Refresh, once a row with a target is there.
  switchButton = UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "SynthesisBody/CommonButton", [this] { OnSwitchClick(); });
}

// Defined here, where RewardItemWidget is complete: the header only forward-declares it, and the
// unique_ptr members need the full type to delete it.
ItemSynthesisLeftContainer::~ItemSynthesisLeftContainer() = default;

void ItemSynthesisLeftContainer::Refresh(const ItemConfig& _itemConfig) {
  const auto found = SynthesisRecipe::For(_itemConfig);
  // A row without target leaves the panel and its buttons as they were.
  if (!found) return;
  itemConfig = ItemConfigMgr::Instance().GetSharedConfig(_itemConfig.ID);
  // Without a shared row for the ID the caller's row is copied, so itemConfig is never null once
  // recipe is set and outlives the caller's reference.
  if (itemConfig == nullptr) itemConfig = std::make_shared<const ItemConfig>(_itemConfig);
  recipe = found;
  needItem = found->needItem;
  singleCostGold = found->singleCostGold;
  // Shown only when some synthesis row yields this material; OnSwitchClick repeats the lookup when
  // pressed.
  if (engine::UIButton* b = switchButton.Get()) b->gameObject()->SetActive(!ItemSynthesisConfigMgr::GetByNewItemId(_itemConfig.ID).empty());
  curItem = ItemMgr::Instance().GetItemNumber(_itemConfig.ID);
  SetText(needNumber.Get(), fmt::format("/{}", needItem));
  // The bracket codes colour the number red while less than one set is held and black otherwise; 1
  // held of 2 gives [FF0000]1[-].
  SetText(currentNumber.Get(), (curItem < needItem ? "[FF0000]" : "[000000]") + std::to_string(curItem) + "[-]");
  if (materialWidget) materialWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, _itemConfig.ID, needItem, 0));
  if (targetWidget) targetWidget->ShowRewardItem(found->target);
  totalCount = found->TotalCount(curItem);
  // Covers every make the all button would ask for, so 999 makes at 3 gold show 2997. The product
  // is 64-bit because 999 times a high price can exceed 32 bits.
  nTotalCost = static_cast<std::uint64_t>(totalCount) * singleCostGold;
  // A free recipe hides both cost labels and both coins; the label texts are still set below.
  const bool costs = singleCostGold > 0;
  for (engine::UILabel* l : {singleCost.Get(), allCost.Get()}) {
    if (l != nullptr) l->gameObject()->SetActive(costs);
  }
  SetActive(singleCoin.Get(), costs);
  SetActive(allCoin.Get(), costs);
  SetText(singleCost.Get(), MsgCfgTool::GetMsgCfgFormat("ItemSynthesisLeftContainer_0", singleCostGold));
  SetText(allCost.Get(), MsgCfgTool::GetMsgCfgFormat("ItemSynthesisLeftContainer_0", nTotalCost));
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(parentGO.Get(), "SynthesisBody/SynthesisButton", [this] { OnSingleClick(); });
  tools.SetButtonEvent(parentGO.Get(), "SynthesisBody/SynthesisAllButton", [this] { OnAllClick(); });
}

std::optional<RewardItem> ItemSynthesisLeftContainer::GetTargetReward() const {
  return recipe ? std::optional<RewardItem>(recipe->target) : std::nullopt;
}

bool ItemSynthesisLeftContainer::IsSwitchShown() const {
  const engine::UIButton* b = switchButton.Get();
  return b != nullptr && b->gameObject()->activeSelf();
}

// Answers a shortage: a row with an access entry closes the owner and opens the approach screen,
// any other gives a hint. Callers have checked itemConfig. It is read again after closeOwner, so
// that callback may hide the screen but must not destroy this panel.
void ItemSynthesisLeftContainer::tooFew() const {
  if (!itemConfig->MainAccess.empty()) {
    if (closeOwner) closeOwner();
    if (GainApproachUI* approach = GainApproachUI::Instance()) approach->Show(itemConfig.get());
    return;
  }
  ItemUseShow::Hint("PetLogicTool_2");
}

void ItemSynthesisLeftContainer::OnSingleClick() {
  if (!recipe || !itemConfig) return;
  // Gold is checked before materials, so a player short of both sees the gold hint. Having exactly
  // the cost is enough.
  if (Gold() < singleCostGold) {
    ItemUseShow::Hint("ItemSynthesisLeftContainer_2");
  } else if (curItem >= needItem) {
    recipe->Send(itemConfig->ID, false);
  } else {
    tooFew();
  }
}

void ItemSynthesisLeftContainer::OnAllClick() {
  if (!recipe || !itemConfig) return;
  // With less than one set held, totalCount and nTotalCost are both 0, so this check passes and
  // the last branch answers: 1 held of 2 gives that hint and does not open the approach screen.
  if (Gold() < nTotalCost) {
    ItemUseShow::Hint("ItemSynthesisLeftContainer_2");
  } else if (static_cast<std::uint64_t>(curItem) < static_cast<std::uint64_t>(needItem) * totalCount) {
    tooFew();
  } else if (totalCount > 0) {
    recipe->Send(itemConfig->ID, true);
  } else {
    ItemUseShow::Hint("ItemSynthesisLeftContainer_6");
  }
}

void ItemSynthesisLeftContainer::OnSwitchClick() {
  if (!recipe || !itemConfig) return;
  const auto rows = ItemSynthesisConfigMgr::GetByNewItemId(itemConfig->ID);
  if (rows.empty()) return;
  if (FragmentSwitchUI* ui = FragmentSwitchUI::Instance()) ui->Show(*rows.front(), needItem);
}

// ---- detail ----

ItemSynthesisDetailContainer::ItemSynthesisDetailContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  itemWidget = ApproachWidget(_parentGO, "ItemInfoContainer/ItemContainer");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ItemInfoContainer/NameTitleLabel/NameLabel");
  numberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ItemInfoContainer/NumberTitleLabel/NumberLabel");
  descLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ItemInfoContainer/DescContainer/DescLabel");
}

ItemSynthesisDetailContainer::~ItemSynthesisDetailContainer() = default;

// Shows what the material makes, not the material itself. A row without a target leaves the
// previous contents and visibility as they were.
void ItemSynthesisDetailContainer::RefreshCompound(const ItemConfig& _material) {
  const auto recipe = SynthesisRecipe::For(_material);
  if (!recipe) return;
  // A copy is kept so that GetTargetReward can work the recipe out again after the caller's row is
  // gone.
  material = std::make_shared<const ItemConfig>(_material);
  const RewardItem& target = recipe->target;
  if (itemWidget) itemWidget->ShowRewardItem(target);
  SetText(nameLabel.Get(), ItemPressUI::GetRewardName(target));
  // A pet target gets a blank number, since the count looked up here is one of items.
  SetText(numberLabel.Get(), target.rwdType == eRewardItemType::eRTT_Item ? std::to_string(ItemMgr::Instance().GetItemNumber(target.id)) : "");
  SetText(descLabel.Get(), ItemPressUI::GetRewardDesc(target));
  SetVisible(true);
}

// Shows the item itself, with no recipe involved. It leaves material alone, so GetTargetReward
// keeps answering for the last RefreshCompound. An unknown ID changes nothing.
void ItemSynthesisDetailContainer::Refresh(std::uint32_t _itemId) {
  const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(_itemId);
  if (row == nullptr) return;
  if (itemWidget) itemWidget->ShowItemConfig(*row);
  SetText(nameLabel.Get(), row->Name.value_or(""));
  SetText(numberLabel.Get(), std::to_string(ItemMgr::Instance().GetItemNumber(_itemId)));
  SetText(descLabel.Get(), row->Description.value_or(""));
  SetVisible(true);
}

void ItemSynthesisDetailContainer::SetVisible(bool _visible) { SetActive(parentGO.Get(), _visible); }

std::optional<RewardItem> ItemSynthesisDetailContainer::GetTargetReward() const {
  if (!material) return std::nullopt;
  const auto recipe = SynthesisRecipe::For(*material);
  return recipe ? std::optional<RewardItem>(recipe->target) : std::nullopt;
}

// ---- select rows ----

ItemSynthesisSelectItemWidget::ItemSynthesisSelectItemWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  rwdItemWidget = ApproachWidget(_parentGO, "RwdItemWidget");
  itemName = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ItemName");
  itemDesc = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ItemDesc");
  selectBody = EngineExtends::FindChildWithPath(_parentGO, "SelectBody");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { OnPress(); });
}

ItemSynthesisSelectItemWidget::~ItemSynthesisSelectItemWidget() = default;

// The reward is stored by value because OnPress hands it to the callback later. The highlight's
// active state is the only record of the selection, so it is set on each refresh and a reused row
// keeps no old mark.
void ItemSynthesisSelectItemWidget::Refresh(const RewardItem& _reward, std::int32_t _index, bool _selected,
                                            std::function<void(const RewardItem&)> _onSelect) {
  reward = _reward;
  index = _index;
  OnSelectAction = std::move(_onSelect);
  if (rwdItemWidget) rwdItemWidget->ShowRewardItem(_reward);
  SetText(itemName.Get(), ItemPressUI::GetRewardName(_reward));
  SetText(itemDesc.Get(), ItemPressUI::GetRewardDesc(_reward));
  SetActive(selectBody.Get(), _selected);
  SetVisible(true);
}

void ItemSynthesisSelectItemWidget::Refresh(const ItemSynthesisConfig& _row, std::int32_t _index, bool _selected,
                                            std::function<void(const RewardItem&)> _onSelect) {
  Refresh(RewardItem(eRewardItemType::eRTT_Item, _row.NewItemId, 1, 0), _index, _selected, std::move(_onSelect));
}

void ItemSynthesisSelectItemWidget::SetVisible(bool _visible) { SetActive(parentGO.Get(), _visible); }

bool ItemSynthesisSelectItemWidget::IsSelected() const {
  const engine::GameObject* go = selectBody.Get();
  return go != nullptr && go->activeSelf();
}

void ItemSynthesisSelectItemWidget::OnPress() {
  // Before the first Refresh there is no reward, and calling an empty std::function would throw,
  // so both are tested.
  if (reward && OnSelectAction) OnSelectAction(*reward);
}

// ---- select list and right panel ----

ItemSynthesisSelectContainer::ItemSynthesisSelectContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  grid = EngineExtends::FindChildWithPath(_parentGO, "ScrollView/Grid");
  itemTemplate = EngineExtends::FindChildWithPath(_parentGO, "ScrollView/ItemWidget");
  SetActive(itemTemplate.Get(), false);
}

void ItemSynthesisSelectContainer::SetVisible(bool _visible) { SetActive(parentGO.Get(), _visible); }

bool ItemSynthesisSelectContainer::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

ItemSynthesisRightContainer::ItemSynthesisRightContainer(engine::GameObject* _parentGO) {
  // Both parts are created even when their child object is missing, as their constructors accept
  // null. Refresh relies on this and uses them without a check.
  select = std::make_unique<ItemSynthesisSelectContainer>(EngineExtends::FindChildWithPath(_parentGO, "ItemSelectBody"));
  detail = std::make_unique<ItemSynthesisDetailContainer>(EngineExtends::FindChildWithPath(_parentGO, "ItemDetailBody"));
}

void ItemSynthesisRightContainer::Refresh(const ItemConfig& _itemConfig) {
  select->SetVisible(false);
  detail->RefreshCompound(_itemConfig);
}
