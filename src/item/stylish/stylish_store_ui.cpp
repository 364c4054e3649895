/*
 * Connects the shared screen core to the store's offers and to the wear, bag, currency and network
 * managers. A tab or cell click comes back through the lambdas given to the core, ends in
 * SelectStylishWidgetType or SelectStylishItem, and sets stylishStoreCfgId, which OnBuyClick
 * reads. Manager callbacks are held from OnPreOpen to OnPreClose and repeat the current tab or
 * selection, so the display follows the syncs.
 */
#include "item/stylish/stylish_store_ui.h"

#include "config/tables/store_config.h"
#include "item/stylish/stylish_mgr.h"
#include "item/use/item_use_show.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "proto/stylish.pb.h"
#include "store/currency/currency_mgr.h"
#include "store/manager/store_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/player/player_mgr.h"

namespace {

// The core calls this for each tab on opening and again whenever a tab is filled, so the offers
// reflect the role and the unlock state at that moment.
std::vector<std::uint32_t> OfferIds(eStylishTypeWidgetType _tab) {
  std::vector<std::uint32_t> ids;
  const auto role = static_cast<ePlayerRoleType>(PlayerMgr::Instance().GetRoleType());
  for (const StylishStoreConfig* offer : StylishUITool::GetStylishStoreCfgList(role, _tab)) ids.push_back(offer->ID);
  return ids;
}

// Null both for a missing offer and for an offer whose piece has no row, so callers need one check
// for the two.
const StylishConfig* PieceOf(const StylishStoreConfig* _offer) {
  return _offer != nullptr ? StylishConfigMgr::Instance().GetConfig(_offer->StylishId) : nullptr;
}

}  // namespace

StylishStoreUI::StylishStoreUI() = default;
StylishStoreUI::~StylishStoreUI() = default;

void StylishStoreUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  // The lambdas hold this; the screen owns the core that keeps them.
  core = std::make_unique<StylishScreenCore>(
      this, root, [this](eStylishTypeWidgetType tab) { SelectStylishWidgetType(tab, true); }, OfferIds,
      [this] { return std::make_unique<StylishStoreItemWidget>([this](std::uint32_t id) { SelectStylishItem(id); }); });
  UILogicToolMgr::Instance().SetButtonEvent(root, "BuyButton", [this] { OnBuyClick(); });
}

void StylishStoreUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  StylishWearMgr& wear = StylishWearMgr::Instance();
  StylishBagMgr& bag = StylishBagMgr::Instance();
  wear.OnWearChangeAction.Add(this, &StylishStoreUI::OnWearChangeAction);
  // The wear answer comes before the worn set it changed: the preview follows the set itself.
  wear.OnInfoUpdateAction.Add(this, &StylishStoreUI::OnWearChangeAction);
  bag.OnStylishItemUpdate.Add(this, &StylishStoreUI::OnStylishItemUpdate);
  bag.OnBuyStylishAction.Add(this, &StylishStoreUI::OnBuyStylishAction);
  if (!core) return;
  core->PreOpen();
  // Comes after the core's PreOpen, and clears the selection left from the last opening.
  SelectStylishWidgetType(eStylishTypeWidgetType::eSTWT_Hat, true);
}

void StylishStoreUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (core) core->AfterOpen();
}

void StylishStoreUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (core) core->PreClose();
  StylishWearMgr& wear = StylishWearMgr::Instance();
  StylishBagMgr& bag = StylishBagMgr::Instance();
  wear.OnWearChangeAction.Remove(this, &StylishStoreUI::OnWearChangeAction);
  wear.OnInfoUpdateAction.Remove(this, &StylishStoreUI::OnWearChangeAction);
  bag.OnStylishItemUpdate.Remove(this, &StylishStoreUI::OnStylishItemUpdate);
  bag.OnBuyStylishAction.Remove(this, &StylishStoreUI::OnBuyStylishAction);
}

void StylishStoreUI::SelectStylishWidgetType(eStylishTypeWidgetType _tab, bool _reposition) {
  if (!core) return;
  core->ShowTab(_tab, _reposition);
  // A tab change drops the selection; a refresh without reposition keeps it, along with the marks
  // on the cells that stay.
  if (_reposition) SelectStylishItem(0);
}

eStylishTypeWidgetType StylishStoreUI::GetCurStylishWidgetType() const {
  return core ? core->GetCurTab() : eStylishTypeWidgetType::eSTWT_Hat;
}

void StylishStoreUI::SelectStylishItem(std::uint32_t _stylishStoreCfgId) {
  stylishStoreCfgId = _stylishStoreCfgId;
  if (!core) return;
  core->MarkSelected(_stylishStoreCfgId);
  const StylishConfig* piece = nullptr;
  if (_stylishStoreCfgId != 0) {
    piece = PieceOf(StylishStoreConfigMgr::Instance().GetConfig(_stylishStoreCfgId));
    // The marks have already moved, but the figure stays as it was. Id 0 gets past this with a
    // null piece and shows the worn set alone.
    if (piece == nullptr) return;
  }
  core->RefreshPreview(piece);
}

// Selecting the same offer again rebuilds the figure from the new worn set.
void StylishStoreUI::OnWearChangeAction() { SelectStylishItem(stylishStoreCfgId); }

void StylishStoreUI::OnStylishItemUpdate() { SelectStylishWidgetType(GetCurStylishWidgetType(), false); }

void StylishStoreUI::OnBuyStylishAction(std::uint32_t _errorCode, std::uint32_t) {
  // Success needs nothing here: the owned-pieces update refreshes the cells.
  if (_errorCode != 0) ItemUseShow::Hint("StylishStoreUI_BuyError");
}

void StylishStoreUI::OnBuyClick() {
  if (stylishStoreCfgId == 0) {
    ItemUseShow::Hint("StylishStoreUI_SelectBuyItem");
    return;
  }
  const StylishStoreConfig* offer = StylishStoreConfigMgr::Instance().GetConfig(stylishStoreCfgId);
  const StylishConfig* piece = PieceOf(offer);
  // Also guards offer, since a missing offer gives no piece; below this line both can be used.
  if (piece == nullptr) return;
  const std::string name = piece->Name.value_or("");
  // Asked before the unlock rules, so an owned piece behind a lock is reported as owned.
  if (StylishBagMgr::Instance().IsHave(piece->ID)) {
    ItemUseShow::Hint("StylishStoreUI_HaveStylish", name);
    return;
  }
  const StylishUnlockPorts& unlock = StylishUnlockPorts::Instance();
  if (!StoreTool::IsStoreUnlock(offer->UnlockType, offer->Param1)) {
    ItemUseShow::Hint("StylishStoreUI_Unlock", name);
    return;
  }
  if (offer->IsUnlockTalkNpcId != 0 && !unlock.IsNpcTalked(offer->IsUnlockTalkNpcId)) return;
  // Holding exactly the price is enough: 100 for 100 passes, 99 does not. A shortage of any other
  // currency ends the click without a hint.
  if (CurrencyMgr::Instance().GetCurrencyNumber(offer->CostCurrencyType) < offer->CostNumber) {
    if (offer->CostCurrencyType == eCurrencyType::eCT_Gold) ItemUseShow::Hint("LackGold");
    if (offer->CostCurrencyType == eCurrencyType::eCT_Diamond) ItemUseShow::Hint("LackDiamond");
    return;
  }
  pb::MsgBagStylishBuyReq req;
  // Sends the offer's id, not the piece's. Nothing is changed locally.
  req.set_stylishstoreid(stylishStoreCfgId);
  NetMgr::Instance().SendMsg(MSG_BAGSTYLISH_BUY_REQ, req);
}
