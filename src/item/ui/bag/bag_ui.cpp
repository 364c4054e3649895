/*
 * Joins the bag's tabs, item page and ride page into one screen. A tab click sets the category and
 * refills the item page, while the ride button swaps in the ride page without touching the
 * category. Item clicks from both pages meet in SelectItemInfo, which sends them to the page that
 * fits the entry. Between OnPreOpen and OnPreClose the screen listens to the managers and
 * refreshes only the page that is visible.
 */
#include "item/ui/bag/bag_ui.h"

#include "config/tables/achievement_config.h"
#include "config/tables/world_map_config.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "item/manager/item_mgr.h"
#include "item/ui/sale/item_sale_ui.h"
#include "item/use/item_use_show.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "mainui/unlock/function_token_mgr.h"
#include "ui/dialog/redpoint_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_framework_hooks.h"
#include "ui/widgets/common_tab_container.h"
#include "world/actor/bike_mgr.h"

namespace {

constexpr std::int32_t kTabCount = 6;
// Tab indexes count from 0 and categories from 1, so index 2 is category 3.
constexpr std::int32_t kTMTab = 2;
constexpr std::int32_t kFragmentTab = 4;

}  // namespace

BagUI::BagUI() = default;
BagUI::~BagUI() = default;

void BagUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  nullSprite = EngineExtends::FindChildWithPath(root, "BackContainer/NullSprite");
  backWidget = std::make_unique<MainUIBackWidget>(EngineExtends::FindChildWithPath(root, "BackContainer"), this, eCurrencyUIType::eCUIT_Normal);
  tabContainer = std::make_unique<CommonTabContainer>(EngineExtends::FindChildWithPath(root, "TabContainer"),
                                                      [this](std::int32_t index) { switchTabContanier(index); });
  // Both pages share this handler; the entry's itemType tells them apart later.
  const auto onClick = [this](const BagUIItemInfo& info) { SelectItemInfo(&info); };
  itemContainer = std::make_unique<BagUIItemContainer>(EngineExtends::FindChildWithPath(root, "ItemContainer"), onClick, [this] { hideBag(); });
  rideContainer = std::make_unique<BagUIRideContainer>(EngineExtends::FindChildWithPath(root, "RideContainer"), onClick, [this] { hideBag(); });
  // The rides have no category tab: a button of their own leads to their page.
  UILogicToolMgr::Instance().SetButtonEvent(root, "BackContainer/RideButton", [this] { ShowRidePage(); });
}

void BagUI::hideBag() { SetVisible(false, false); }

void BagUI::ShowUIByTabType(std::int32_t _tab) {
  HOTFIX_VOID(BagUI, ShowUIByTabType, _tab);
  if (IsVisible()) return;
  CheckLoadResource();
  // The controls are made in OnInitUICtrl, so this is tested only after CheckLoadResource has run.
  if (!tabContainer) return;
  // The old details are cleared before the tab is selected, so that anything the selection fills
  // in is not wiped again. The bag is made visible last, once its content is set.
  itemContainer->ClearItemInfo();
  rideContainer->ClearItemInfo();
  // A _tab of 1 selects index 0, which switchTabContanier turns back into category 1.
  tabContainer->Select(_tab - 1, true);
  SetVisible(true, false);
}

void BagUI::SelectItemInfo(const BagUIItemInfo* _info) {
  if (_info == nullptr) return;
  if (_info->itemType == eBagUIItemType::eBUIIT_Item) {
    itemContainer->ShowItem(*_info);
  } else {
    rideContainer->ShowItem(*_info);
  }
}

void BagUI::switchTabContanier(std::int32_t _index) {
  const auto next = static_cast<eBagItemCategory>(_index + 1);
  // Compared before tabType is overwritten. Choosing the same category again passes false to
  // Update.
  const bool changed = next != tabType;
  tabType = next;
  itemContainer->SetVisible(false);
  // Hiding the ride page here is what lets a tab click lead back from it.
  rideContainer->SetVisible(false);
  itemContainer->SetVisible(true);
  itemContainer->Update(tabType, changed, nullSprite.Get());
}

void BagUI::ShowRidePage() {
  // OnInitUICtrl makes the item page just before the ride page, so this test covers both.
  if (!rideContainer) return;
  itemContainer->SetVisible(false);
  rideContainer->SetVisible(true);
  rideContainer->Refresh(true, nullSprite.Get());
}

bool BagUI::IsNullSpriteShown() const {
  const engine::GameObject* go = nullSprite.Get();
  return go != nullptr && go->activeSelf();
}

void BagUI::OnSystemFunctionUpdateAction() {
  if (!tabContainer) return;
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) {
    // Only the tabs at indexes 0, 1 and 4 show in this state. The early return leaves positions
    // and red points as they are.
    for (std::int32_t i = 0; i < kTabCount; ++i) {
      if (CommonTabButton* b = tabContainer->GetTabButton(i)) b->SetVisible(i == 0 || i == 1 || i == 4);
    }
    return;
  }
  // Hidden tabs keep their slot: each button stays at its own index's place.
  for (std::int32_t i = 0; i < kTabCount; ++i) {
    CommonTabButton* b = tabContainer->GetTabButton(i);
    if (b == nullptr) continue;
    if (i == kTMTab) b->SetVisible(FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_SkillMachine));
    if (i == kFragmentTab && RedpointMgr::HasInstance()) b->SetRedpoint(RedpointMgr::Instance().GetValue(eRedpointType::FragmentSynthesizable));
    // The place depends on the index alone: index 3 sits at -450 even when the tab at index 2 is
    // hidden.
    if (engine::GameObject* go = b->GetRootObject()) go->transform()->SetLocalPosition(engine::Vector3(0.0f, -150.0f * i, 0.0f));
  }
}

void BagUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // Each handler added here is removed in OnPreClose with the same object and method, so the two
  // lists must be changed together.
  ItemMgr::Instance().OnItemSyncAction.Add(this, &BagUI::onItemSync);
  BikeMgr::Instance().OnInfoUpdateAction.Add(this, &BagUI::onBikeInfoUpdate);
  BikeMgr::Instance().OnSaleBikeAction.Add(this, &BagUI::onBikeSold);
  FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Add(this, &BagUI::OnSystemFunctionUpdateAction);
  if (RedpointMgr::HasInstance()) RedpointMgr::Instance().OnChangeStateAction.Add(this, &BagUI::onRedpointChange);
  if (backWidget) backWidget->PreOpen();
  // Called once by hand to pick up unlocks that changed while the bag was closed and not
  // listening.
  OnSystemFunctionUpdateAction();
}

void BagUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
}

void BagUI::OnPreClose() {
  BaseUI::OnPreClose();
  ItemMgr::Instance().OnItemSyncAction.Remove(this, &BagUI::onItemSync);
  BikeMgr::Instance().OnInfoUpdateAction.Remove(this, &BagUI::onBikeInfoUpdate);
  BikeMgr::Instance().OnSaleBikeAction.Remove(this, &BagUI::onBikeSold);
  FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Remove(this, &BagUI::OnSystemFunctionUpdateAction);
  if (RedpointMgr::HasInstance()) RedpointMgr::Instance().OnChangeStateAction.Remove(this, &BagUI::onRedpointChange);
  if (backWidget) backWidget->PreClose();
  // The sale dialog is a screen of its own, so closing the bag has to close it too.
  if (ItemSaleUI* sale = ItemSaleUI::Instance(); sale != nullptr && sale->IsVisible()) sale->SetVisible(false, false);
}

void BagUI::onItemSync() {
  // A sync that arrives while the ride page shows is skipped here; the next tab click refills the
  // item page anyway.
  if (itemContainer && itemContainer->IsVisible()) itemContainer->Update(tabType, false, nullSprite.Get());
}

void BagUI::onBikeInfoUpdate() {
  if (rideContainer && rideContainer->IsVisible()) rideContainer->Refresh(false, nullSprite.Get());
}

void BagUI::onBikeSold(std::uint32_t _bikeId) {
  // A bike id without a config row gives no hint.
  if (const BikeConfig* bike = BikeConfigMgr::Instance().GetConfig(_bikeId)) ItemUseShow::Hint("BagUI_SaleBikeSuceess", bike->Name.value_or(""));
}

void BagUI::onRedpointChange(eRedpointType _type, bool _value) {
  if (itemContainer) itemContainer->OnChangeStateAction(_type, _value);
  if (CommonTabButton* b = tabContainer ? tabContainer->GetTabButton(kFragmentTab) : nullptr) {
    // The value is read from the manager because _value belongs to _type, which may be a different
    // red point.
    b->SetRedpoint(RedpointMgr::Instance().GetValue(eRedpointType::FragmentSynthesizable));
  }
}
