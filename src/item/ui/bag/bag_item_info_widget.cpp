/*
 * Fills the bag's detail panel from one entry and runs its buttons. ShowItem keeps its own copy of
 * the entry, draws the item's row and shows the buttons that ButtonsFor allows. Each click handler
 * looks the row up again through row(), so it acts on the entry shown last. A use may open the
 * merge screen, give a hint, start a walk or go straight to ItemUseMgr.
 */
#include "item/ui/bag/bag_item_info_widget.h"

#include <cmath>

#include "config/tables/achievement_config.h"
#include "config/tables/item_config.h"
#include "core/util/engine_extends.h"
#include "item/manager/item_mgr.h"
#include "item/ui/sale/item_sale_ui.h"
#include "item/ui/synthesis/item_convert_ui.h"
#include "item/ui/synthesis/item_pieces_merge_ui.h"
#include "item/use/item_carry_mgr.h"
#include "item/use/item_use_mgr.h"
#include "item/use/item_use_ports.h"
#include "item/use/item_use_show.h"
#include "mainui/approach/gain_approach_ui.h"
#include "mainui/unlock/function_token_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_framework_hooks.h"
#include "ui/widgets/widget_tools.h"
#include "world/walk/auto_walk_mgr.h"

namespace {

// A scene item is used without walking within this distance of its point.
constexpr float kBagUseReach = 2.0f;

using widget_tools::SetActive;
using widget_tools::SetText;

// A button that was not found counts as hidden.
bool Shown(const engine::UIButton* b) { return b != nullptr && b->gameObject()->activeSelf(); }

}  // namespace

BagItemInfoWidget::BagItemInfoWidget(engine::GameObject* _parentGO, std::function<void()> _hideBag)
    : parentGO(_parentGO), hideBag(std::move(_hideBag)) {
  // Without a parent the references stay unset and no button is wired.
  if (_parentGO == nullptr) return;
  bgSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ItemContainer/BgSprite");
  itemSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ItemContainer/ItemSprite");
  piecesSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ItemContainer/PiecesSprite");
  littleSignSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ItemContainer/LittleSignSprite");
  itemNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ItemContainer/ItemNameLabel");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  numberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NumberLabel");
  descLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DescLabel");
  saleContainer = EngineExtends::FindChildWithPath(_parentGO, "SaleContainer");
  priceLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SaleContainer/PriceLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  useButton = tools.SetButtonEvent(_parentGO, "UseButton", [this] { OnUseClick(); });
  carryButton = tools.SetButtonEvent(_parentGO, "CarryButton", [this] { OnCarryClick(); });
  saleButton = tools.SetButtonEvent(_parentGO, "SaleButton", [this] { OnSaleClick(); });
  convertButton = tools.SetButtonEvent(_parentGO, "ConvertButton", [this] { OnConvertClick(); });
  obtainmentButton = tools.SetButtonEvent(_parentGO, "ObtainmentButton", [this] { OnObtainmentClick(); });
  useRedpoint = EngineExtends::FindChildWithPath(_parentGO, "UseButton/RedpointSprite");
}

// Gives null for an empty panel, for a ride entry, for an entry without item data and for an item
// id without a config row. The click handlers rely on this one test to ignore such entries.
const ItemConfig* BagItemInfoWidget::row() const {
  if (!bagUIItemInfo || bagUIItemInfo->itemType != eBagUIItemType::eBUIIT_Item || !bagUIItemInfo->itemInfo) return nullptr;
  return ItemConfigMgr::Instance().GetConfig(bagUIItemInfo->itemInfo->itemid());
}

// Works out the buttons from the row plus the current function unlocks and launch state, so the
// result for one row can change over time.
BagItemInfoWidget::Buttons BagItemInfoWidget::ButtonsFor(const ItemConfig& _row) {
  Buttons b;
  const auto use = _row.UseType;
  const auto type = _row.ItemType;
  const bool pieces = type == eItemType::eIT_FossilPieces || type == eItemType::eIT_PetPieces;
  b.carry = _row.IsCarry && FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_WearItem);
  // While this state runs, only gift bags and pieces can be used; the rules for the other three
  // buttons stay the same.
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) {
    b.use = use == eItemUseType::eIUST_GiftBag || pieces;
  } else {
    // Rows marked as unusable can still get the button, because it also leads to merging and
    // travelling. A eIUST_CantUse row with CompoundItemID 0 shows it if it is a piece or a traffic
    // permit, or if a synthesis row starts from its ID.
    b.use = (use != eItemUseType::eIUST_CantUse && use != eItemUseType::eIUST_FightUse) || pieces ||
            type == eItemType::eIT_TrafficPermit || _row.CompoundItemID > 0 || !ItemSynthesisConfigMgr::GetByOldItemId(_row.ID).empty();
  }
  b.convert = !ItemConvertConfigMgr::GetByOldItemId(static_cast<std::int32_t>(_row.ID)).empty();
  // A story item with a SalePrice of 50 gets no sale button, although ShowItem still shows its
  // price.
  b.sale = _row.SalePrice > 0 && type != eItemType::eIT_TM && type != eItemType::eIT_StoryItem;
  return b;
}

BagItemInfoWidget::Buttons BagItemInfoWidget::ShownButtons() const {
  return {Shown(useButton.Get()), Shown(carryButton.Get()), Shown(saleButton.Get()), Shown(convertButton.Get())};
}

void BagItemInfoWidget::ShowItem(const BagUIItemInfo& _info) {
  // The copy must be made before Empty(), since _info may refer to the entry this widget holds, as
  // handed out by GetBagUIItemInfo, and Empty() destroys that one.
  auto next = std::make_unique<BagUIItemInfo>(_info);
  Empty();
  bagUIItemInfo = std::move(next);
  const ItemConfig* r = row();
  if (r == nullptr) return;
  BagItemLook{bgSprite.Get(), itemSprite.Get(), piecesSprite.Get(), littleSignSprite.Get(), itemNameLabel.Get()}.Draw(r, "UI3Atlas");
  SetText(nameLabel.Get(), r->Name.value_or(""));
  SetText(numberLabel.Get(), std::to_string(ItemMgr::Instance().GetItemNumber(r->ID)));
  SetText(descLabel.Get(), r->Description.value_or(""));
  // This depends on the price alone, not on whether the item may be sold.
  SetActive(saleContainer.Get(), r->SalePrice > 0);
  SetText(priceLabel.Get(), std::to_string(r->SalePrice));
  const Buttons b = ButtonsFor(*r);
  SetActive(useButton.Get(), b.use);
  SetActive(carryButton.Get(), b.carry);
  SetActive(saleButton.Get(), b.sale);
  SetActive(convertButton.Get(), b.convert);
  UpdateRedpoint();
}

// Drops the entry and clears the look and the texts. The buttons, the sale container and the red
// point keep their state until ShowItem or UpdateRedpoint sets them.
void BagItemInfoWidget::Empty() {
  bagUIItemInfo.reset();
  BagItemLook{bgSprite.Get(), itemSprite.Get(), piecesSprite.Get(), littleSignSprite.Get(), itemNameLabel.Get()}.Draw(nullptr, "UI3Atlas");
  for (engine::UILabel* l : {nameLabel.Get(), numberLabel.Get(), descLabel.Get(), priceLabel.Get()}) SetText(l, "");
}

void BagItemInfoWidget::SetVisable(bool _visible) { SetActive(parentGO.Get(), _visible); }

bool BagItemInfoWidget::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void BagItemInfoWidget::UpdateRedpoint() {
  const ItemConfig* r = row();
  SetActive(useRedpoint.Get(), r != nullptr && BagItemRedpoint(r->ID));
}

// The order of the tests decides the result: a compound item opens the merge screen whatever its
// UseType, then the two unusable kinds are dealt with, and only the rest may walk to a place or be
// used.
void BagItemInfoWidget::OnUseClick() {
  const ItemConfig* r = row();
  if (r == nullptr) return;
  // Copied by value so that the walk callback below does not depend on the row or the widget.
  const std::uint32_t id = r->ID;
  if (r->CompoundItemID > 0) {
    if (ItemPiecesMergeUI* merge = ItemPiecesMergeUI::Instance()) merge->Show(id);
    return;
  }
  switch (r->UseType) {
    case eItemUseType::eIUST_FightUse:
      ItemUseShow::Hint("ItemUseFailed_OnlyFightUse", r->Name.value_or(""));
      return;
    case eItemUseType::eIUST_CantUse:
      if (r->ItemType == eItemType::eIT_FossilPieces || r->ItemType == eItemType::eIT_PetPieces) {
        if (ItemPiecesMergeUI* merge = ItemPiecesMergeUI::Instance()) merge->Show(id);
      } else if (r->ItemType == eItemType::eIT_TrafficPermit) {
        // Param1 is a float holding the target id. It is cut to a whole number and held at 0 or
        // above before the cast, because casting a negative float to unsigned is undefined: 12.7
        // gives 12 and -3 gives 0.
        AutoWalkMgr::Instance().WalkToScenePosCfg(static_cast<std::uint32_t>(std::max(0.0f, std::trunc(r->Param1))), nullptr);
        if (hideBag) hideBag();
      } else {
        ItemUseShow::Hint("ItemUseFailed_CantUse", r->Name.value_or(""));
      }
      return;
    default:
      break;
  }
  if (r->SceneID != 0) {
    const auto& walk = ItemUsePorts::Instance().walk;
    // Without a walk port or a known player position there is no distance to test, and the item is
    // used at once.
    const auto at = walk ? walk->GetPlayerPosition() : std::nullopt;
    // At exactly 2.0 the item is used on the spot; at 3.5 the player walks first.
    if (at && engine::Vector3::Distance(*at, r->Position) > kBagUseReach) {
      // The callback holds only the id, so it stays valid after the bag is hidden. A walk that
      // ends short of the point uses nothing.
      walk->WalkToScenePos(r->SceneID, r->Position, [id](bool reached) {
        if (reached) ItemUseMgr::Instance().UseItem(id);
      });
      if (hideBag) hideBag();
      return;
    }
  }
  ItemUseMgr::Instance().UseItem(id);
}

void BagItemInfoWidget::OnCarryClick() {
  const ItemConfig* r = row();
  // The method is public, so it tests IsCarry itself and does not count on the button being
  // hidden.
  if (r != nullptr && r->IsCarry) ItemCarryMgr::Instance().CarryItem(r->ID);
}

void BagItemInfoWidget::OnSaleClick() {
  const ItemConfig* r = row();
  if (r == nullptr) return;
  // The screen's instance can be null, in which case the click does nothing.
  if (ItemSaleUI* sale = ItemSaleUI::Instance()) sale->ShowWithItemId(r->ID);
}

void BagItemInfoWidget::OnConvertClick() {
  const ItemConfig* r = row();
  if (r == nullptr) return;
  if (ItemConvertUI* convert = ItemConvertUI::Instance()) convert->Show(*r);
}

void BagItemInfoWidget::OnObtainmentClick() {
  const ItemConfig* r = row();
  if (r == nullptr) return;
  if (GainApproachUI* approach = GainApproachUI::Instance()) approach->Show(r);
}
