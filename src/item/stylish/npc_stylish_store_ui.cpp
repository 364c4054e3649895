/*
 * Turns rows of the NPC store table into grid cells, a preview on the figure and a buy request.
 * Ids passed between the grid, the selection and the request are NPC store row ids; the fashion
 * row is looked up from them whenever it is needed. The screen core calls back into the screen for
 * its id lists, its cells and tab clicks, while the screen keeps the current NPC and selection.
 * From pre-open to pre-close, wear events rebuild the preview and ownership events redraw the
 * current tab.
 */
#include "item/stylish/npc_stylish_store_ui.h"

#include <string>
#include <vector>

#include "config/tables/store_config.h"
#include "core/util/engine_extends.h"
#include "item/stylish/stylish_mgr.h"
#include "item/use/item_use_show.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "proto/npc.pb.h"
#include "store/currency/currency_mgr.h"
#include "store/manager/store_tool.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

using widget_tools::SetActive;
using widget_tools::SetText;

bool NpcCellShown(const engine::GameObject* go) { return go != nullptr && go->activeSelf(); }

const NpcStylishStoreConfig* NpcOfferOf(std::uint32_t _id) { return NpcStylishStoreConfigMgr::Instance().GetNpcStoreCfg(_id); }

// Null covers both an unknown offer and an offer whose piece has no fashion row. A non-null piece
// therefore proves the offer is non-null too, and callers rely on that when they test only the
// piece and then read the offer.
const StylishConfig* NpcPieceOf(const NpcStylishStoreConfig* _offer) {
  return _offer != nullptr ? StylishConfigMgr::Instance().GetConfig(_offer->StylishId) : nullptr;
}

}  // namespace

void NpcStylishStoreItemWidget::Init(engine::GameObject* _parentGO) {
  StylishItemWidget::Init(_parentGO);
  costTransform = EngineExtends::FindChildWithPath(_parentGO, "CostContainer");
  costLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "CostContainer/CostLabel");
  currencySprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "CostContainer/DiamondSprite");
  lockTransform = EngineExtends::FindChildWithPath(_parentGO, "LockContainer");
  lockLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LockContainer/NewLabel");
  hadBuyTransform = EngineExtends::FindChildWithPath(_parentGO, "HadBuyContainer");
}

void NpcStylishStoreItemWidget::Clear() {
  StylishItemWidget::Clear();
  SetActive(hadBuyTransform.Get(), false);
  SetActive(costTransform.Get(), false);
  SetActive(lockTransform.Get(), false);
}

void NpcStylishStoreItemWidget::Refresh(std::uint32_t _npcStylishStoreCfgId) {
  const NpcStylishStoreConfig* offer = NpcOfferOf(_npcStylishStoreCfgId);
  const StylishConfig* piece = NpcPieceOf(offer);
  // With a row missing nothing is touched, so the cell keeps its former id, texts and marks.
  if (piece == nullptr) return;
  Draw(*piece, _npcStylishStoreCfgId);
  // A pooled cell may still show the marks of its previous offer, so all three are hidden before
  // the ones that apply are switched on.
  SetActive(hadBuyTransform.Get(), false);
  SetActive(costTransform.Get(), false);
  SetActive(lockTransform.Get(), false);
  // Owned wins over everything else: the early return leaves price and lock hidden, even for an
  // offer whose unlock rule does not hold.
  if (StylishBagMgr::Instance().IsHave(piece->ID)) {
    SetActive(hadBuyTransform.Get(), true);
    return;
  }
  SetText(costLabel.Get(), std::to_string(offer->Price));
  CommonUITool::SetCurrencyType(currencySprite.Get(), offer->CurrencyType);
  SetActive(costTransform.Get(), true);
  // The lock is shown in addition to the price, not in place of it: a locked, unowned offer has
  // both containers active.
  if (!StoreTool::IsStoreUnlock(offer->UnlockType, offer->Param1)) {
    SetText(lockLabel.Get(), offer->UnlockTips.value_or(""));
    SetActive(lockTransform.Get(), true);
  }
}

bool NpcStylishStoreItemWidget::IsOwnedShown() const { return NpcCellShown(hadBuyTransform.Get()); }
bool NpcStylishStoreItemWidget::IsCostShown() const { return NpcCellShown(costTransform.Get()); }
bool NpcStylishStoreItemWidget::IsLockShown() const { return NpcCellShown(lockTransform.Get()); }

NpcStylishStoreUI::NpcStylishStoreUI() = default;
NpcStylishStoreUI::~NpcStylishStoreUI() = default;

void NpcStylishStoreUI::ShowUI(std::uint32_t _npcId) {
  // Stored before the screen is loaded or shown, because the id lists and the choice of the first
  // tab in OnPreOpen are built from npcId.
  npcId = _npcId;
  CheckLoadResource();
  SetVisible(true, false);
}

void NpcStylishStoreUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  // Captures the screen and not the NPC id, so each call reads the npcId of that moment and the
  // same core can serve another NPC on a later opening.
  const auto listOf = [this](eStylishTypeWidgetType tab) {
    std::vector<std::uint32_t> ids;
    for (const auto& offer : StylishUITool::GetNpcStylishStoreCfgList(npcId, tab)) ids.push_back(offer->ID);
    return ids;
  };
  // Tab clicks pass true for the reposition flag and so drop the selection; cell clicks go
  // straight to SelectStylishItem with the cell's offer id.
  core = std::make_unique<StylishScreenCore>(
      this, root, [this](eStylishTypeWidgetType tab) { SelectStylishWidgetType(tab, true); }, listOf,
      [this] { return std::make_unique<NpcStylishStoreItemWidget>([this](std::uint32_t id) { SelectStylishItem(id); }); });
  UILogicToolMgr::Instance().SetButtonEvent(root, "BuyButton", [this] { OnBuyClick(); });
}

void NpcStylishStoreUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  StylishWearMgr& wear = StylishWearMgr::Instance();
  // These three subscriptions are made even without a core, which the handlers tolerate.
  // OnPreClose has to remove the same three pairs of event and method.
  wear.OnWearChangeAction.Add(this, &NpcStylishStoreUI::OnWearChangeAction);
  // The wear answer comes before the worn set it changed: the preview follows the set itself.
  wear.OnInfoUpdateAction.Add(this, &NpcStylishStoreUI::OnWearChangeAction);
  StylishBagMgr::Instance().OnStylishItemUpdate.Add(this, &NpcStylishStoreUI::OnStylishItemUpdate);
  if (!core) return;
  core->PreOpen();
  // The first tab with offers is opened. If tab 1 is empty and tab 2 is not, the loop stops at 2;
  // for an NPC with no offers at all the value stays eSTWT_None.
  eStylishTypeWidgetType first = eStylishTypeWidgetType::eSTWT_None;
  for (int tab = 1; tab <= static_cast<int>(eStylishTypeWidgetType::eSTWT_Accessory); ++tab) {
    const auto type = static_cast<eStylishTypeWidgetType>(tab);
    if (!StylishUITool::GetNpcStylishStoreCfgList(npcId, type).empty()) {
      first = type;
      break;
    }
  }
  SelectStylishWidgetType(first, true);
}

void NpcStylishStoreUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (core) core->AfterOpen();
}

void NpcStylishStoreUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (core) core->PreClose();
  StylishWearMgr& wear = StylishWearMgr::Instance();
  wear.OnWearChangeAction.Remove(this, &NpcStylishStoreUI::OnWearChangeAction);
  wear.OnInfoUpdateAction.Remove(this, &NpcStylishStoreUI::OnWearChangeAction);
  StylishBagMgr::Instance().OnStylishItemUpdate.Remove(this, &NpcStylishStoreUI::OnStylishItemUpdate);
  // The selected id is not reset here; the next OnPreOpen does that through
  // SelectStylishWidgetType with its reposition flag set.
  npcId = 0;
}

// The flag separates two uses. True means another tab was chosen: the selection falls back to 0
// and the figure to the worn set. False redraws the tab in place and keeps the selected offer.
void NpcStylishStoreUI::SelectStylishWidgetType(eStylishTypeWidgetType _tab, bool _reposition) {
  if (!core) return;
  core->ShowTab(_tab, _reposition);
  if (_reposition) SelectStylishItem(0);
}

eStylishTypeWidgetType NpcStylishStoreUI::GetCurStylishWidgetType() const {
  return core ? core->GetCurTab() : eStylishTypeWidgetType::eSTWT_Hat;
}

// The id is stored before the core is checked, since OnBuyClick reads it on its own. Id 0 passes a
// null piece to the preview; a non-zero id whose rows are missing leaves the preview as it was.
void NpcStylishStoreUI::SelectStylishItem(std::uint32_t _npcStylishStoreCfgId) {
  npcStylishStoreCfgId = _npcStylishStoreCfgId;
  if (!core) return;
  core->MarkSelected(_npcStylishStoreCfgId);
  const StylishConfig* piece = nullptr;
  if (_npcStylishStoreCfgId != 0) {
    piece = NpcPieceOf(NpcOfferOf(_npcStylishStoreCfgId));
    if (piece == nullptr) return;
  }
  core->RefreshPreview(piece);
}

// Selecting the same id again is enough to rebuild the preview over the newly worn set.
void NpcStylishStoreUI::OnWearChangeAction() { SelectStylishItem(npcStylishStoreCfgId); }

// Passing false keeps the player's selection when a sync arrives, so a piece just bought stays
// selected while the tab is redrawn.
void NpcStylishStoreUI::OnStylishItemUpdate() { SelectStylishWidgetType(GetCurStylishWidgetType(), false); }

void NpcStylishStoreUI::OnNpcStylishBuyResAction() {
  if (IsVisible()) ItemUseShow::Hint("StylishStoreUI_BuyError");
}

void NpcStylishStoreUI::OnBuyClick() {
  if (npcStylishStoreCfgId == 0) {
    ItemUseShow::Hint("StylishStoreUI_SelectBuyItem");
    return;
  }
  const NpcStylishStoreConfig* offer = NpcOfferOf(npcStylishStoreCfgId);
  const StylishConfig* piece = NpcPieceOf(offer);
  // Rows missing from the tables end the click without a hint, as there is no name to show.
  if (piece == nullptr) return;
  const std::string name = piece->Name.value_or("");
  if (StylishBagMgr::Instance().IsHave(piece->ID)) {
    ItemUseShow::Hint("StylishStoreUI_HaveStylish", name);
    return;
  }
  if (!StoreTool::IsStoreUnlock(offer->UnlockType, offer->Param1)) {
    ItemUseShow::Hint("StylishStoreUI_Unlock", name);
    return;
  }
  // Having exactly the price is enough: 100 held against a price of 100 goes on to the request, 99
  // stops here.
  if (CurrencyMgr::Instance().GetCurrencyNumber(offer->CurrencyType) < offer->Price) {
    if (offer->CurrencyType == eCurrencyType::eCT_Gold) ItemUseShow::Hint("LackGold");
    if (offer->CurrencyType == eCurrencyType::eCT_Diamond) ItemUseShow::Hint("LackDiamond");
    return;
  }
  // Nothing is deducted or marked as owned locally. The request names only the NPC and the offer,
  // not the price.
  pb::MsgNpcStylishStoreBuyReq req;
  req.set_npcid(npcId);
  req.set_id(npcStylishStoreCfgId);
  NetMgr::Instance().SendMsg(MSG_NPC_STYLISH_STORE_BUY_REQ, req);
}
