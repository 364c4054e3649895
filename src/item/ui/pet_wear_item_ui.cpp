/*
 * Lists the bag items that fit one slot of one pet and sends the player's choice. ShowUIWithPet
 * stores the pet's place, record and slot kind, then refresh filters the bag and reuses or clones
 * one entry per item. A click on an entry travels through its stored callback to onSelectItem,
 * which sets the selection that onConfirm reads. Confirming goes out through ItemMgr, while taking
 * off builds its own message. Both need the stored place, which OnPreClose resets, so they send
 * before they hide the screen.
 */
#include "item/ui/pet_wear_item_ui.h"

#include <algorithm>
#include <string>

#include "config/tables/pet_config.h"
#include "core/loop/game_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "item/manager/item_mgr.h"
#include "item/manager/item_tool.h"
#include "item/ui/item_press_ui.h"
#include "item/use/item_use_show.h"
#include "mainui/reward/reward_item_widget.h"
#include "net/manager/net_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/dialog/ui_tool.h"


PetWearItemWidget::PetWearItemWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // With no parent the widget has neither icon nor mark; the other methods test for both.
  if (_parentGO == nullptr) return;
  if (engine::GameObject* icon = EngineExtends::FindChildWithPath(_parentGO, "RwdItemWidget")) {
    rwdItemWidget = std::make_unique<RewardItemWidget>(icon, false);
    // The callbacks capture this, so the widget must keep its address. It cannot be copied, and
    // the screen holds it by unique_ptr.
    rwdItemWidget->SetBtnClick([this] { OnClick(); });
    rwdItemWidget->SetItemPressAction([this] {
      ItemPressUI* ui = itemCfg ? ItemPressUI::Instance() : nullptr;
      if (ui == nullptr) return;
      ui->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, itemCfg->ID, ItemMgr::Instance().GetItemNumber(itemCfg->ID), 0));
      engine::GameObject* go = parentGO.Get();
      const auto* sprite = go != nullptr ? EngineExtends::GetChildControl<engine::UISprite>(go, "RwdItemWidget") : nullptr;
      // Placed only once the pop-up is really showing. The icon's width goes along, or 0 if there
      // is no sprite.
      if (ui->IsVisible() && go != nullptr) ui->SetPoition(UITool::GetUIRootPos(go->transform()->position()), sprite != nullptr ? sprite->width() : 0);
    });
    rwdItemWidget->SetItemReleaseAction([] {
      if (ItemPressUI* ui = ItemPressUI::Instance(); ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
    });
  }
  checkSprite = EngineExtends::FindChildWithPath(_parentGO, "CheckSprite");
}

// Defined here because the header only forward-declares RewardItemWidget, and unique_ptr needs the
// full type to delete it.
PetWearItemWidget::~PetWearItemWidget() = default;

void PetWearItemWidget::Refresh(std::shared_ptr<const ItemConfig> _itemCfg, std::uint32_t _number,
                                std::function<void(PetWearItemWidget*)> _onSelect) {
  // A null row or a count of zero leaves the entry as it was. The count serves only as this guard;
  // the number displayed is read from ItemMgr.
  if (_itemCfg == nullptr || _number == 0) return;
  itemCfg = std::move(_itemCfg);
  if (rwdItemWidget) {
    rwdItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, itemCfg->ID, ItemMgr::Instance().GetItemNumber(itemCfg->ID), 0));
  }
  SetCheck(false);
  // The object's name doubles as the sort key that GetSortedWidgets compares.
  if (engine::GameObject* go = parentGO.Get()) go->SetName(ItemTool::GetItemSortName(*itemCfg));
  onSelectItemAction = std::move(_onSelect);
}

void PetWearItemWidget::SetCheck(bool _check) {
  if (engine::GameObject* mark = checkSprite.Get()) mark->SetActive(_check);
}

bool PetWearItemWidget::IsCheck() const {
  // The mark's active state is the only record of being checked, so an entry without a mark
  // reports false even when selected.
  const engine::GameObject* mark = checkSprite.Get();
  return mark != nullptr && mark->activeSelf();
}

void PetWearItemWidget::Clear() {
  if (rwdItemWidget) rwdItemWidget->Clear();
  // The select callback stays set, but without a row OnClick does nothing.
  itemCfg.reset();
  SetCheck(false);
}

void PetWearItemWidget::OnClick() {
  if (itemCfg && onSelectItemAction) onSelectItemAction(this);
}

PetWearItemUI::PetWearItemUI() = default;
PetWearItemUI::~PetWearItemUI() = default;

void PetWearItemUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  scrollViewPanel = EngineExtends::FindChildWithPath(root, "TopContainer/Scroll View");
  gridGO = EngineExtends::FindChildWithPath(root, "TopContainer/Scroll View/Grid");
  itemTemplate = EngineExtends::FindChildWithPath(root, "TopContainer/ItemWidget");
  // The template stays hidden, and refresh activates each clone by itself.
  if (engine::GameObject* t = itemTemplate.Get()) t->SetActive(false);
  noThingWidget = EngineExtends::FindChildWithPath(root, "TopContainer/NoThingContainer");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The button stays blocked until the carry reply arrives. Each early return in onConfirm must
  // therefore report a refusal, or the button would wait for a reply to a request never sent.
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "ConfirmButton", [this] { onConfirm(); }, MSG_CARRY_ITEM_RES, nullptr);
  tools.SetButtonEvent(root, "TalkOffButton", [this] { onTakeOff(); });
  tools.SetButtonEvent(root, "CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void PetWearItemUI::OnPreClose() {
  BaseUI::OnPreClose();
  // The entries and the selection are left alone here; refresh resets the selection at the next
  // showing.
  ePCT = ePCT_NoneContainer;
  petIndex = 0;
  msgPetInfo.reset();
}

void PetWearItemUI::ShowUIWithPet(ePetContainerType _ePCT, std::uint32_t _index, std::uint32_t _wearItemType) {
  HOTFIX_VOID(PetWearItemUI, ShowUIWithPet, _ePCT, _index, _wearItemType);
  PetInfoPtr pet = PetMgr::Instance().GetPetInfo(_ePCT, _index);
  // Returning before any field is set keeps an open screen on its former pet.
  if (pet == nullptr) return;
  CheckLoadResource();
  ePCT = _ePCT;
  petIndex = _index;
  msgPetInfo = std::move(pet);
  // Must be set before refresh, which filters by it.
  wearItemType = _wearItemType;
  refresh();
  SetVisible(true, false);
}

void PetWearItemUI::refresh() {
  std::vector<std::pair<std::shared_ptr<const ItemConfig>, std::uint32_t>> candidates;
  for (const auto& [id, info] : ItemMgr::Instance().GetAllItemInfo()) {
    auto row = ItemConfigMgr::Instance().GetSharedConfig(id);
    if (row == nullptr || !row->IsCarry || info == nullptr) continue;
    // Keeps berries for the berry slot and the rest for the other one. A berry with the carry slot
    // gives true != false and is skipped.
    if (row->IsBerry() != (wearItemType == kBerrySlot)) continue;
    candidates.emplace_back(std::move(row), info->overlap());
  }
  const bool none = candidates.empty();
  if (engine::GameObject* notice = noThingWidget.Get()) notice->SetActive(none);
  if (engine::GameObject* grid = gridGO.Get()) grid->SetActive(!none);
  // Dropped before entries are destroyed below, since this raw pointer could otherwise outlive its
  // widget.
  curSelectWidget = nullptr;
  // With no candidates the old entries stay in the list, hidden with the grid, and are pruned by
  // the next listing that has some.
  if (!none) {
    // Entries whose item is no longer a candidate go; one entry per candidate.
    std::erase_if(petWearItemWidgetDict, [&](const std::unique_ptr<PetWearItemWidget>& w) {
      const ItemConfig* row = w->GetItemConfig();
      const bool keep = row != nullptr && std::any_of(candidates.begin(), candidates.end(), [&](const auto& c) { return c.first->ID == row->ID; });
      // The widget's destructor is defaulted, so the cloned scene object is destroyed here
      // explicitly.
      if (!keep && w->GetParentGO() != nullptr) engine::DestroyImmediate(w->GetParentGO());
      return !keep;
    });
    for (const auto& [row, number] : candidates) {
      PetWearItemWidget* widget = nullptr;
      for (const auto& w : petWearItemWidgetDict) {
        // Entries are matched by item id, so an item still in the bag keeps its object and only
        // gets its contents refreshed.
        if (w->GetItemConfig() != nullptr && w->GetItemConfig()->ID == row->ID) widget = w.get();
      }
      if (widget == nullptr && gridGO && itemTemplate) {
        engine::GameObject* clone = GameTool::AddChild(gridGO.Get(), itemTemplate.Get());
        clone->SetActive(true);
        petWearItemWidgetDict.push_back(std::make_unique<PetWearItemWidget>(clone));
        widget = petWearItemWidgetDict.back().get();
      }
      if (widget != nullptr) widget->Refresh(row, number, [this](PetWearItemWidget* w) { onSelectItem(w); });
    }
    if (engine::GameObject* grid = gridGO.Get()) {
      // Entries may have come or gone, so the grid is asked to lay itself out again.
      if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->repositionNow = true;
    }
  }
  // Also reaches entries kept through an empty listing, so that no mark contradicts the null
  // selection.
  for (const auto& w : petWearItemWidgetDict) w->SetCheck(false);
  // Puts the list back to its starting scroll position, whatever the last visit left.
  if (engine::GameObject* panel = scrollViewPanel.Get()) panel->transform()->SetLocalPosition(engine::Vector3(0.0f, -140.0f, 0.0f));
}

std::vector<PetWearItemWidget*> PetWearItemUI::GetSortedWidgets() const {
  std::vector<PetWearItemWidget*> out;
  for (const auto& w : petWearItemWidgetDict) out.push_back(w.get());
  std::sort(out.begin(), out.end(), [](const PetWearItemWidget* a, const PetWearItemWidget* b) {
    // Names compare as text: "0160120102" comes before "0180120101", which puts the higher rank
    // first. Each widget's object must still exist.
    return a->GetParentGO()->name() < b->GetParentGO()->name();
  });
  return out;
}

bool PetWearItemUI::IsNothingShown() const {
  const engine::GameObject* notice = noThingWidget.Get();
  return notice != nullptr && notice->activeSelf();
}

void PetWearItemUI::onSelectItem(PetWearItemWidget* _widget) {
  // At most one entry ends up checked; passing null clears them all.
  for (const auto& w : petWearItemWidgetDict) w->SetCheck(w.get() == _widget);
  curSelectWidget = _widget;
}

std::uint32_t PetWearItemUI::slotItem() const {
  // Zero stands for both no pet and an empty slot.
  if (msgPetInfo == nullptr) return 0;
  return wearItemType == kBerrySlot ? msgPetInfo->berryitemid() : msgPetInfo->carryitemid();
}

void PetWearItemUI::onConfirm() {
  HOTFIX_VOID(PetWearItemUI, onConfirm);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The species row supplies the name for the hint, and its absence also covers a closed screen
  // without a pet.
  const PetConfig* species = msgPetInfo != nullptr ? PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(msgPetInfo->petcfgid())) : nullptr;
  if (species == nullptr) {
    tools.MarkRequestRefused();
    return;
  }
  const ItemConfig* item = curSelectWidget != nullptr ? curSelectWidget->GetItemConfig() : nullptr;
  if (item == nullptr) {
    // Takes the message key itself, so this one call both shows the hint and frees the button.
    tools.RefuseRequest("PetWearItemUI_NoSelectWearItem");
    return;
  }
  // Choosing what the slot already holds sends nothing: a pet with 120101 in the slot that picks
  // 120101 only gets the hint.
  if (item->ID == slotItem()) {
    tools.MarkRequestRefused();
    ItemUseShow::Hint("PetWearItemUI_HadCarryThisItem", species->Name.value_or(""), item->Name.value_or(""));
    return;
  }
  // Sent before closing, because OnPreClose resets ePCT and petIndex.
  ItemMgr::Instance().CarryItem(item->ID, ePCT, petIndex);
  SetVisible(false, false);
}

void PetWearItemUI::onTakeOff() {
  HOTFIX_VOID(PetWearItemUI, onTakeOff);
  const PetConfig* species = msgPetInfo != nullptr ? PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(msgPetInfo->petcfgid())) : nullptr;
  // This button waits for no reply, so the early returns need no refusal mark.
  if (species == nullptr) return;
  if (slotItem() == 0) {
    ItemUseShow::Hint("PetWearItemUI_NoWearCantTakeoff", species->Name.value_or(""));
    return;
  }
  pb::MsgPetTakeOffItemReq req;
  req.mutable_petposinfo()->set_container(static_cast<std::uint32_t>(ePCT));
  req.mutable_petposinfo()->set_posindex(petIndex);
  // The request names the slot rather than the item: 2 with container 1 and place 2 empties the
  // berry slot of the second team pet.
  req.set_wearitemtype(wearItemType);
  NetMgr::Instance().SendMsg(MSG_PET_TAKEOFF_ITEM_REQ, req);
  SetVisible(false, false);
}
