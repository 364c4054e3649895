/*
 * Keeps the worn slots and the owned piece ids in step with the server's messages and tells the
 * screens about changes. Each manager registers its handlers in Init and removes them in Release.
 * Sync handlers store the data first and raise their event afterwards, so listeners can read the
 * new state; result handlers only raise events. A message that fails to parse changes nothing and
 * raises nothing.
 */
#include "item/stylish/stylish_mgr.h"

#include <algorithm>

#include "login/login_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "proto/stylish.pb.h"

namespace {
constexpr const char* kFeature = "stylish";

// Maps the numeric value of an eStylishType to its field in the record. A slot added to the enum
// needs a case here, otherwise it reads as 0 after every sync.
std::uint32_t SlotOf(const pb::MsgPlayerAvatarInfo& a, int slot) {
  switch (slot) {
    case 1: return a.hair();
    case 2: return a.hat();
    case 3: return a.face();
    case 4: return a.body();
    case 5: return a.leg();
    case 6: return a.shoe();
    case 7: return a.bag();
    case 8: return a.watch();
    case 9: return a.accessory();
    case 10: return a.shorts();
    case 11: return a.socks();
    default: return 0;
  }
}
}  // namespace

pb::MsgPlayerAvatarInfo StylishWearMgr::EmptyAvatarInfo() {
  pb::MsgPlayerAvatarInfo a;
  const auto* d = a.GetDescriptor();
  // Writing each field explicitly marks it as set, which a default-constructed message would not
  // do for fields with presence. SetUInt32 demands that every field of the record is a singular
  // uint32.
  for (int i = 0; i < d->field_count(); ++i) a.GetReflection()->SetUInt32(&a, d->field(i), 0);
  return a;
}

void StylishWearMgr::Init() {
  stylishDict.clear();
  // Slots start at 1 and the loop includes eST_CNT itself; the sync handler walks the same range.
  for (int slot = 1; slot <= static_cast<int>(eStylishType::eST_CNT); ++slot) stylishDict[static_cast<eStylishType>(slot)] = 0;
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_WEARSTYLISH_INFO_SYNC, this, &StylishWearMgr::onWearStylishInfo);
  net.RegMsgAction(MSG_WEARSTYLISH_CHANGE_RES, this, &StylishWearMgr::onWearChange);
  net.RegMsgAction(MSG_WEARSTYLISH_CHANGE_HAIR_RES, this, &StylishWearMgr::onHairChange);
}

void StylishWearMgr::Release() {
  // At shutdown the net manager may already be gone, and then there is nothing left to unregister
  // from.
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_WEARSTYLISH_INFO_SYNC, this, &StylishWearMgr::onWearStylishInfo);
  net.UnRegMsgAction(MSG_WEARSTYLISH_CHANGE_RES, this, &StylishWearMgr::onWearChange);
  net.UnRegMsgAction(MSG_WEARSTYLISH_CHANGE_HAIR_RES, this, &StylishWearMgr::onHairChange);
}

std::uint32_t StylishWearMgr::GetWearStylish(eStylishType _type) const {
  // A lookup with find leaves the map unchanged for a value that is no slot, where operator[]
  // would insert it.
  const auto it = stylishDict.find(_type);
  return it == stylishDict.end() ? 0u : it->second;
}

void StylishWearMgr::onWearStylishInfo(NetMsgData _data) {
  const auto sync = ParseOrLog<pb::MsgWearStylishInfoSync>(_data, kFeature, "worn info");
  if (!sync) return;
  // The map and the whole record are two views of the same sync and must be updated together,
  // before the event.
  for (int slot = 1; slot <= static_cast<int>(eStylishType::eST_CNT); ++slot) {
    stylishDict[static_cast<eStylishType>(slot)] = SlotOf(sync->avatarinfo(), slot);
  }
  playerAvatarInfo = sync->avatarinfo();
  hasInfo = true;
  OnInfoUpdateAction.Invoke();
}

void StylishWearMgr::onWearChange(NetMsgData _data) {
  if (ParseOrLog<pb::MsgWearStylishChangeRes>(_data, kFeature, "wear result")) OnWearChangeAction.Invoke();
}

void StylishWearMgr::onHairChange(NetMsgData _data) {
  if (ParseOrLog<pb::MsgWearStylishChangeHairRes>(_data, kFeature, "hair result")) OnHairChangeAction.Invoke();
}

void StylishBagMgr::Init() {
  LoginMgr::Instance().OnDisConnecAction.Add(this, &StylishBagMgr::OnDisConnecAction);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_BAGSTYLISH_ITEM_SYNC, this, &StylishBagMgr::onStylishItemSync);
  net.RegMsgAction(MSG_BAGSTYLISH_BUY_RES, this, &StylishBagMgr::onBuyStylishRes);
}

void StylishBagMgr::Release() {
  // The login manager is checked separately, so that its absence does not skip the net handlers
  // below.
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &StylishBagMgr::OnDisConnecAction);
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_BAGSTYLISH_ITEM_SYNC, this, &StylishBagMgr::onStylishItemSync);
  net.UnRegMsgAction(MSG_BAGSTYLISH_BUY_RES, this, &StylishBagMgr::onBuyStylishRes);
}

bool StylishBagMgr::IsHave(std::uint32_t _stylishCfgId) const {
  return std::find(stylishCfgIdList.begin(), stylishCfgIdList.end(), _stylishCfgId) != stylishCfgIdList.end();
}

std::vector<std::shared_ptr<const StylishConfig>> StylishBagMgr::GetStylishConfigList(eStylishType _type) const {
  std::vector<std::shared_ptr<const StylishConfig>> out;
  for (std::uint32_t id : stylishCfgIdList) {
    auto row = StylishConfigMgr::Instance().GetSharedConfig(id);
    if (row && row->StylishType == _type) out.push_back(std::move(row));
  }
  return out;
}

void StylishBagMgr::onStylishItemSync(NetMsgData _data) {
  const auto sync = ParseOrLog<pb::MsgBagStylishItemSync>(_data, kFeature, "owned pieces");
  if (!sync) return;
  // A sync only adds. Checking each id against the growing list drops repeats within one message
  // as well as across messages. Despite the field's name, the values are used as fashion row ids,
  // the same ids IsHave is asked for.
  for (std::uint32_t id : sync->stylishstoreid()) {
    if (!IsHave(id)) stylishCfgIdList.push_back(id);
  }
  // Raised even when the sync brought no new id.
  OnStylishItemUpdate.Invoke();
}

void StylishBagMgr::onBuyStylishRes(NetMsgData _data) {
  if (const auto res = ParseOrLog<pb::MsgBagStylishBuyRes>(_data, kFeature, "buy result")) {
    OnBuyStylishAction.Invoke(res->errorcode(), res->stylishstoreid());
  }
}

// Since syncs never remove ids, this is where pieces owned in the old session leave the list. No
// update event is raised.
void StylishBagMgr::OnDisConnecAction() { stylishCfgIdList.clear(); }
