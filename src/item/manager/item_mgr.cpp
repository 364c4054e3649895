/*
 * Keeps the bag in step with the server and answers questions about it by joining each record with
 * its table row. Requests go out through NetMgr and leave the bag alone; replies are parsed and
 * passed on as events, and the counts move only when an item push arrives. Pushes, currency
 * updates and a disconnect all end in RefreshSynthesisRedpoints, which recomputes the red points
 * from the current bag and gold. Init attaches the handlers and Release has to detach the same
 * set.
 */
#include "item/manager/item_mgr.h"

#include "core/services/login_events.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "item/manager/item_tool.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/redpoint_mgr.h"
#include "ui/ui_framework_hooks.h"

namespace {

// Null when the table has no such id. The server can push ids without a row, so callers test the
// result before reading it.
const ItemConfig* Row(std::uint32_t itemId) { return ItemConfigMgr::Instance().GetConfig(itemId); }

std::uint64_t Gold() { return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold); }

bool Reskinned() { return UIFrameworkHooks::Instance().VaskLaunchRunning(); }

}  // namespace

// Whatever is attached here needs its counterpart in Release, with the same message type and the
// same method; a handler left behind would still be called after the release.
void ItemMgr::Init() {
  HOTFIX_VOID(ItemMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_ITEM_SYNC, this, &ItemMgr::OnItemSync);
  net.RegMsgAction(MSG_USE_ITEM_RES, this, &ItemMgr::OnUseItemRes);
  net.RegMsgAction(MSG_MERGE_ITEM_RES, this, &ItemMgr::OnMergeItemRes);
  net.RegMsgAction(MSG_CARRY_ITEM_RES, this, &ItemMgr::OnCarryItemRes);
  net.RegMsgAction(MSG_ITEM_COMPOSE_RES, this, &ItemMgr::OnItemComposeRes);
  net.RegMsgAction(MSG_MERGE_PETPIECES_ITEM_RES, this, &ItemMgr::OnMergePetPiecesItemRes);
  net.RegMsgAction(MSG_ITEM_CONVERSION_ITEM_RES, this, &ItemMgr::OnConvertItemRes);
  net.RegMsgAction(MSG_ITEM_SYNTHESIS_ITEM_RES, this, &ItemMgr::OnSynthesisItemRes);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &ItemMgr::OnDisConnec);
  CurrencyMgr::Instance().OnCurrencyNumbersStored.Add(this, &ItemMgr::OnCurrencyNumbersStored);
}

void ItemMgr::Release() {
  HOTFIX_VOID(ItemMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_ITEM_SYNC, this, &ItemMgr::OnItemSync);
  net.UnRegMsgAction(MSG_USE_ITEM_RES, this, &ItemMgr::OnUseItemRes);
  net.UnRegMsgAction(MSG_MERGE_ITEM_RES, this, &ItemMgr::OnMergeItemRes);
  net.UnRegMsgAction(MSG_CARRY_ITEM_RES, this, &ItemMgr::OnCarryItemRes);
  net.UnRegMsgAction(MSG_ITEM_COMPOSE_RES, this, &ItemMgr::OnItemComposeRes);
  net.UnRegMsgAction(MSG_MERGE_PETPIECES_ITEM_RES, this, &ItemMgr::OnMergePetPiecesItemRes);
  net.UnRegMsgAction(MSG_ITEM_CONVERSION_ITEM_RES, this, &ItemMgr::OnConvertItemRes);
  net.UnRegMsgAction(MSG_ITEM_SYNTHESIS_ITEM_RES, this, &ItemMgr::OnSynthesisItemRes);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &ItemMgr::OnDisConnec);
  // Detaches only while a currency manager exists, so this module can also be released after that
  // one is gone.
  if (CurrencyMgr::HasInstance()) CurrencyMgr::Instance().OnCurrencyNumbersStored.Remove(this, &ItemMgr::OnCurrencyNumbersStored);
}

// ---- queries ----

ItemInfoPtr ItemMgr::GetItemInfo(std::uint32_t _itemId) const {
  // The caller shares ownership of the record. A later push puts a new object in the dictionary
  // instead of editing this one, so a kept pointer goes on showing the old count.
  const ItemInfoPtr* found = itemInfoDict.Find(_itemId);
  return found != nullptr ? *found : nullptr;
}

std::uint32_t ItemMgr::GetItemNumber(std::uint32_t _itemId) const {
  const ItemInfoPtr* found = itemInfoDict.Find(_itemId);
  return found != nullptr ? (*found)->overlap() : 0u;
}

// Relies on 0 being the "none found" answer of GetFirstItemIdByItemType, so 0 can't serve as a
// real item id.
bool ItemMgr::IsContainItemType(eItemType _type) const { return GetFirstItemIdByItemType(_type) != 0; }

// The list is a snapshot in bag order, but its pointers are the bag's own records, not copies.
std::vector<ItemInfoPtr> ItemMgr::GetItemInfoListByType(eItemType _type) const {
  std::vector<ItemInfoPtr> list;
  for (const auto& [id, info] : itemInfoDict) {
    const ItemConfig* row = Row(id);
    if (row != nullptr && row->ItemType == _type) list.push_back(info);
  }
  return list;
}

std::uint32_t ItemMgr::GetItemNumberByItemType(eItemType _type) const {
  std::uint32_t sum = 0;
  for (const auto& [id, info] : itemInfoDict) {
    const ItemConfig* row = Row(id);
    if (row != nullptr && row->ItemType == _type) sum += info->overlap();
  }
  return sum;
}

// First means first in bag order, not the lowest id: with 12 stored ahead of 10 and both of the
// type, the answer is 12.
std::uint32_t ItemMgr::GetFirstItemIdByItemType(eItemType _type) const {
  for (const auto& [id, info] : itemInfoDict) {
    const ItemConfig* row = Row(id);
    if (row != nullptr && row->ItemType == _type) return id;
  }
  return 0;
}

// Needs a compose target, enough items and enough gold. With ComposeNumber 5 and ComposeCostGold
// 50, holding 5 items and 50 gold passes, while 4 items or 49 gold fails.
bool ItemMgr::IsItemSynthesizable(std::uint32_t _itemId) const {
  if (Reskinned()) return false;
  const ItemConfig* row = Row(_itemId);
  if (row == nullptr || row->CompoundItemID <= 0) return false;
  if (static_cast<std::int64_t>(GetItemNumber(_itemId)) < row->ComposeNumber) return false;
  // Testing for a cost of zero or less first keeps a negative cost away from the unsigned cast,
  // which would turn it into a huge price.
  return row->ComposeCostGold <= 0 || Gold() >= static_cast<std::uint64_t>(row->ComposeCostGold);
}

// Param1 is the number of pieces one merge takes: at 30, a count of 29 fails and 30 goes on to the
// gold test. The reskinned edition isn't considered here; IsHasFragmentSynthesizable does that for
// the red point.
bool ItemMgr::IsFragmentSynthesizable(std::uint32_t _itemId) const {
  const ItemConfig* row = Row(_itemId);
  if (row == nullptr || !ItemTool::IsPiecesItem(row->ItemType)) return false;
  if (row->Param1 > static_cast<float>(GetItemNumber(_itemId))) return false;
  return Gold() >= row->MergeCostGold;
}

// Walks the bag and stops at the first item that can be composed, so a full scan happens only when
// none can.
bool ItemMgr::IsHasItemSynthesizable() const {
  if (Reskinned()) return false;
  for (const auto& [id, info] : itemInfoDict) {
    if (info->overlap() != 0 && IsItemSynthesizable(id)) return true;
  }
  return false;
}

bool ItemMgr::IsHasFragmentSynthesizable() const {
  if (Reskinned()) return false;
  for (const auto& [id, info] : itemInfoDict) {
    if (info->overlap() != 0 && IsFragmentSynthesizable(id)) return true;
  }
  return false;
}

// Reads the bag and gold afresh on each call, so callers must change their state before calling.
// Without a red point manager it does nothing; in the reskinned edition both values come out
// false.
void ItemMgr::RefreshSynthesisRedpoints() const {
  if (!RedpointMgr::HasInstance()) return;
  RedpointMgr& red = RedpointMgr::Instance();
  red.SetValue(eRedpointType::ItemSynthesizable, IsHasItemSynthesizable(), true);
  red.SetValue(eRedpointType::FragmentSynthesizable, IsHasFragmentSynthesizable(), true);
}

// ---- requests ----

void ItemMgr::UseItem(std::uint32_t _itemId, std::uint32_t _useNumber, std::uint32_t _param1, std::uint32_t _param2,
                      std::uint32_t _param3) {
  HOTFIX_VOID(ItemMgr, UseItem, _itemId, _useNumber, _param1, _param2, _param3);
  const ItemInfoPtr info = GetItemInfo(_itemId);
  // The exact holding is allowed: with 2 held, a request for 2 is sent and one for 3 is dropped
  // silently. The count isn't reduced here; it changes with the next push for this id.
  if (!info || info->overlap() < _useNumber) return;
  pb::MsgUseItemReq req;
  req.set_itemid(_itemId);
  req.set_itemnumber(_useNumber);
  req.set_param1(_param1);
  req.set_param2(_param2);
  req.set_param3(_param3);
  NetMgr::Instance().SendMsg(MSG_USE_ITEM_REQ, req);
}

void ItemMgr::SaleItem(std::uint32_t _itemId, std::uint32_t _number) {
  HOTFIX_VOID(ItemMgr, SaleItem, _itemId, _number);
  const ItemInfoPtr info = GetItemInfo(_itemId);
  if (!info || info->overlap() < _number) return;
  pb::MsgSaleItemReq req;
  req.set_itemid(_itemId);
  req.set_number(_number);
  NetMgr::Instance().SendMsg(MSG_SALE_ITEM_REQ, req);
}

void ItemMgr::CarryItem(std::uint32_t _itemId, std::uint32_t _param1, std::uint32_t _param2) {
  HOTFIX_VOID(ItemMgr, CarryItem, _itemId, _param1, _param2);
  const ItemConfig* row = Row(_itemId);
  // Being held isn't enough: the slot kind below comes from the table row, so an item without one
  // is never sent.
  if (!IsContain(_itemId) || row == nullptr) return;
  pb::MsgCarryItemReq req;
  req.set_itemid(_itemId);
  req.set_param1(_param1);
  req.set_param2(_param2);
  req.set_wearitemtype(row->IsBerry() ? 2u : 1u);
  NetMgr::Instance().SendMsg(MSG_CARRY_ITEM_REQ, req);
}

// Sends without looking at the bag or the gold, as do the four requests after it. A caller that
// wants a local check has to make it first.
void ItemMgr::ItemPieceMergeReq(std::uint32_t _itemId, bool _isAll) {
  pb::MsgMergeItemReq req;
  req.set_itemid(_itemId);
  req.set_isallmerge(_isAll);
  NetMgr::Instance().SendMsg(MSG_MERGE_ITEM_REQ, req);
}

void ItemMgr::ItemComposeReq(std::uint32_t _itemId, bool _isAll) {
  pb::MsgItemComposeReq req;
  req.set_itemid(_itemId);
  req.set_isallmerge(_isAll);
  NetMgr::Instance().SendMsg(MSG_ITEM_COMPOSE_REQ, req);
}

void ItemMgr::PetPieceMergeReq(std::uint32_t _itemId, bool _isAll) {
  pb::MsgMergePetPiecesItemReq req;
  req.set_itemid(_itemId);
  req.set_isallmerge(_isAll);
  NetMgr::Instance().SendMsg(MSG_MERGE_PETPIECES_ITEM_REQ, req);
}

void ItemMgr::SynthesisItemReq(std::uint32_t _cfgId, std::uint32_t _number) {
  pb::MsgItemSynthesisItemReq req;
  req.set_cfgid(_cfgId);
  req.set_number(_number);
  NetMgr::Instance().SendMsg(MSG_ITEM_SYNTHESIS_ITEM_REQ, req);
}

void ItemMgr::ConvertItemReq(std::uint32_t _cfgId, std::uint32_t _number, bool _isGetDiamond) {
  pb::MsgItemConversionItemReq req;
  req.set_cfgid(_cfgId);
  req.set_number(_number);
  req.set_isgetdiamond(_isGetDiamond);
  NetMgr::Instance().SendMsg(MSG_ITEM_CONVERSION_ITEM_REQ, req);
}

// ---- handlers ----

void ItemMgr::OnItemSync(NetMsgData data) {
  auto sync = ParseOrLog<pb::MsgItemSync>(data, "items", "item push");
  // An unreadable push ends here, with the bag, the red points and the subscribers untouched.
  if (!sync) return;
  for (const pb::MsgItemInfo& info : sync->iteminfo()) {
    // A count in the push is the new total, not a difference, and ids it doesn't name keep their
    // records. From {1:3, 2:4, 3:5}, a push of {2:0, 3:7} leaves {1:3, 3:7}. If an id comes twice,
    // the later entry wins.
    if (info.overlap() != 0) {
      itemInfoDict.Set(info.itemid(), std::make_shared<pb::MsgItemInfo>(info));
    } else {
      itemInfoDict.Remove(info.itemid());
    }
  }
  // Runs after the whole push is applied and before the event, so subscribers find both the bag
  // and the red points up to date. A push without items raises the event too.
  RefreshSynthesisRedpoints();
  if (OnItemSyncAction.HasSubscribers()) OnItemSyncAction.Invoke();
}

// Raised for refusals as well as successes, so subscribers must read the result themselves. The
// message is a local of this handler: a subscriber that needs it after the call has to copy it.
void ItemMgr::OnUseItemRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgUseItemRes>(data, "items", "use reply");
  if (res && OnUseItemResAction.HasSubscribers()) OnUseItemResAction.Invoke(*res);
}

void ItemMgr::OnMergeItemRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgMergeItemRes>(data, "items", "merge reply");
  if (res && OnMergeItemResAction.HasSubscribers()) OnMergeItemResAction.Invoke(*res);
}

void ItemMgr::OnCarryItemRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgCarryItemRes>(data, "items", "hold reply");
  if (res && OnCarryItemResAction.HasSubscribers()) OnCarryItemResAction.Invoke(*res);
}

void ItemMgr::OnItemComposeRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgItemComposeRes>(data, "items", "compose reply");
  if (res && OnComposeItemResAction.HasSubscribers()) OnComposeItemResAction.Invoke(*res);
}

void ItemMgr::OnMergePetPiecesItemRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgMergePetPiecesItemRes>(data, "items", "pet piece merge reply");
  if (res && OnPetPiecesItemAction.HasSubscribers()) OnPetPiecesItemAction.Invoke(*res);
}

void ItemMgr::OnConvertItemRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgItemConversionItemRes>(data, "items", "conversion reply");
  // Only the two numbers are passed on, config id first. Both have the same type, so a swapped
  // pair in a subscriber would still compile.
  if (res && OnConvertItemAction.HasSubscribers()) OnConvertItemAction.Invoke(res->cfgid(), res->number());
}

void ItemMgr::OnSynthesisItemRes(NetMsgData data) {
  auto res = ParseOrLog<pb::MsgItemSynthesisItemRes>(data, "items", "synthesis reply");
  if (res && OnSynthesisItemAction.HasSubscribers()) OnSynthesisItemAction.Invoke(res->cfgid(), res->number());
}

void ItemMgr::OnDisConnec() {
  // Must come before the refresh, which reads the bag. OnItemSyncAction isn't raised, so its
  // subscribers don't learn of the emptied bag from here.
  itemInfoDict.Clear();
  // The red points would otherwise stay lit for a bag that is gone.
  RefreshSynthesisRedpoints();
}
