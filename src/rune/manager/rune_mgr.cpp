#include "rune/manager/rune_mgr.h"

#include "core/util/hotfix_hook.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "rune/manager/rune_local_save.h"

void RuneMgr::Init() {
  HOTFIX_VOID(RuneMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_RUNE_BAG_SYNC, this, &RuneMgr::OnRuneBagSync);
  net.RegMsgAction(MSG_RUNE_DELETE_SYNC, this, &RuneMgr::OnRuneDeleteSync);
  net.RegMsgAction(MSG_RUNE_EQUIP_RES, this, &RuneMgr::OnRuneEquipRes);
  net.RegMsgAction(MSG_RUNE_LOCK_RES, this, &RuneMgr::OnRuneLockRes);
}

void RuneMgr::Release() {
  HOTFIX_VOID(RuneMgr, Release);
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_RUNE_BAG_SYNC, this, &RuneMgr::OnRuneBagSync);
  net.UnRegMsgAction(MSG_RUNE_DELETE_SYNC, this, &RuneMgr::OnRuneDeleteSync);
  net.UnRegMsgAction(MSG_RUNE_EQUIP_RES, this, &RuneMgr::OnRuneEquipRes);
  net.UnRegMsgAction(MSG_RUNE_LOCK_RES, this, &RuneMgr::OnRuneLockRes);
}

const pb::MsgRuneDataInfo* RuneMgr::GetRuneByIndex(std::uint32_t _index) const {
  const auto it = runeBagDict.find(_index);
  return it == runeBagDict.end() ? nullptr : &it->second.runedata();
}

const pb::MsgRuneDataInfo* RuneMgr::GetRuneByRuneId(const std::string& _runeId) const {
  for (const auto& [index, entry] : runeBagDict) {
    if (entry.runedata().runeid() == _runeId) return &entry.runedata();
  }
  return nullptr;
}

bool RuneMgr::IsHaveNewRune(eRuneTypeDef _type) const {
  const RuneLocalSave& save = RuneLocalSave::Instance();
  for (const auto& [index, entry] : runeBagDict) {
    if (entry.runedata().runetype() == static_cast<std::uint32_t>(_type) && save.IsNewRune(entry.runedata().runeid())) {
      return true;
    }
  }
  return false;
}

void RuneMgr::EquipRune(std::uint32_t _bagIndex, std::uint64_t _petId) {
  HOTFIX_VOID(RuneMgr, EquipRune, _bagIndex, _petId);
  pb::MsgRuneEquipReq req;
  req.set_bagindex(_bagIndex);
  req.set_petid(_petId);
  NetMgr::Instance().SendMsg(MSG_RUNE_EQUIP_REQ, req);
}

void RuneMgr::OnRuneBagSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgRuneBagSync>(data, "runes", "rune bag push");
  if (!msg) return;
  // Every entry is stored before the first event, so a subscriber sees the whole push.
  for (const pb::MsgRuneBagData& entry : msg->bagrunedata()) runeBagDict[entry.index()] = entry;
  for (const pb::MsgRuneBagData& entry : msg->bagrunedata()) {
    RuneLocalSave::Instance().AddRune(entry.runedata().runeid());
    OnRuneUpdateAction.Invoke(entry.index());
  }
}

void RuneMgr::OnRuneDeleteSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgRuneDeleteSync>(data, "runes", "rune delete push");
  if (!msg || runeBagDict.erase(msg->index()) == 0) return;
  OnRuneRemoveAction.Invoke(msg->index());
}

void RuneMgr::OnRuneEquipRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgRuneEquipRes>(data, "runes", "rune equip answer");
  if (msg) OnRuneEquip.Invoke(*msg);
}

void RuneMgr::OnRuneLockRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgRuneLockRes>(data, "runes", "rune lock answer");
  if (msg) OnRuneLockResAction.Invoke(*msg);
}
