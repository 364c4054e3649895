/*
 * Keeps the player's rune bag by index, as the server's pushes describe it, and turns rune actions
 * into requests. Pushes change the bag and the new-rune marks in RuneLocalSave before their events
 * go out; answers are only parsed and passed on to subscribers. RuneLocalSave calls back into
 * UpdateRune when a mark changes, so one push can raise update events for other runes too. Init
 * has to run before any push can arrive, and Release takes off the same handlers.
 */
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
  net.RegMsgAction(MSG_RUNE_POWERUP_RES, this, &RuneMgr::OnPowerUpRes);
  net.RegMsgAction(MSG_RUNE_POWERUP_TEN_RES, this, &RuneMgr::OnPowerUpTenRes);
  net.RegMsgAction(MSG_RUNE_CONVERT_RES, this, &RuneMgr::OnRuneConvertRes);
  net.RegMsgAction(MSG_RUNE_LOCK_RES, this, &RuneMgr::OnRuneLockRes);
  net.RegMsgAction(MSG_RUNE_EQUIP_RES, this, &RuneMgr::OnRuneEquipRes);
}

void RuneMgr::Release() {
  HOTFIX_VOID(RuneMgr, Release);
  // Without a NetMgr there is nothing left to unregister from.
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_RUNE_BAG_SYNC, this, &RuneMgr::OnRuneBagSync);
  net.UnRegMsgAction(MSG_RUNE_DELETE_SYNC, this, &RuneMgr::OnRuneDeleteSync);
  net.UnRegMsgAction(MSG_RUNE_POWERUP_RES, this, &RuneMgr::OnPowerUpRes);
  net.UnRegMsgAction(MSG_RUNE_POWERUP_TEN_RES, this, &RuneMgr::OnPowerUpTenRes);
  net.UnRegMsgAction(MSG_RUNE_CONVERT_RES, this, &RuneMgr::OnRuneConvertRes);
  net.UnRegMsgAction(MSG_RUNE_LOCK_RES, this, &RuneMgr::OnRuneLockRes);
  net.UnRegMsgAction(MSG_RUNE_EQUIP_RES, this, &RuneMgr::OnRuneEquipRes);
}

// Only the bag is emptied. The list of new ids stays, so it can name runes the bag no longer holds
// until they are pushed again.
void RuneMgr::OnDisConnecAction() { runeBagDict.clear(); }

// The pointer leads into the stored entry, so it must not be kept past a delete push or a
// disconnect; a later push for the same index changes what it shows.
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

std::uint32_t RuneMgr::GetRuneTypeNumber(eRuneTypeDef _type) const {
  std::uint32_t count = 0;
  for (const auto& [index, entry] : runeBagDict) {
    if (entry.runedata().runetype() == static_cast<std::uint32_t>(_type)) ++count;
  }
  return count;
}

bool RuneMgr::IsHaveNewRune(eRuneTypeDef _type) const {
  for (const std::string& runeId : RuneLocalSave::Instance().GetNewRuneIdList()) {
    const pb::MsgRuneDataInfo* rune = GetRuneByRuneId(runeId);
    // A listed id may have no rune in the bag, for instance after a disconnect. Such ids are
    // passed over here, though GetNewRuneSize still counts them.
    if (rune != nullptr && rune->runetype() == static_cast<std::uint32_t>(_type)) return true;
  }
  return false;
}

std::size_t RuneMgr::GetNewRuneSize() const { return RuneLocalSave::Instance().GetNewRuneSize(); }

// Translates the rune id to its bag index, which is what subscribers get. An id not in the bag
// raises nothing.
void RuneMgr::UpdateRune(const std::string& _runeId) {
  for (const auto& [index, entry] : runeBagDict) {
    if (entry.runedata().runeid() == _runeId) {
      OnRuneUpdateAction.Invoke(index);
      return;
    }
  }
}

void RuneMgr::LockSwitch(const pb::MsgRunePosInfo& _posInfo) {
  SendLockReq(_posInfo, kLockAction);
}

void RuneMgr::DiscardSwitch(const pb::MsgRunePosInfo& _posInfo) {
  SendLockReq(_posInfo, kDiscardAction);
}

// Locking and discarding share one request and differ only in the action number.
void RuneMgr::SendLockReq(const pb::MsgRunePosInfo& _posInfo, std::uint32_t _action) {
  pb::MsgRuneLockReq req;
  *req.mutable_posinfo() = _posInfo;
  req.set_action(_action);
  NetMgr::Instance().SendMsg(MSG_RUNE_LOCK_REQ, req);
}

// Nothing changes in the bag here; the answer comes back through OnRuneEquipRes.
void RuneMgr::EquipRune(std::uint32_t _bagIndex, std::uint64_t _petId) {
  HOTFIX_VOID(RuneMgr, EquipRune, _bagIndex, _petId);
  pb::MsgRuneEquipReq req;
  req.set_bagindex(_bagIndex);
  req.set_petid(_petId);
  NetMgr::Instance().SendMsg(MSG_RUNE_EQUIP_REQ, req);
}

void RuneMgr::TakeOffRune(const pb::MsgRunePosInfo& _posInfo) {
  HOTFIX_VOID(RuneMgr, TakeOffRune, _posInfo);
  pb::MsgRuneTakeOffReq req;
  *req.mutable_posinfo() = _posInfo;
  NetMgr::Instance().SendMsg(MSG_RUNE_TAKEOFF_REQ, req);
}

void RuneMgr::PowerUpRune(const pb::MsgRunePosInfo& _posInfo, std::uint32_t _oddsItemId) {
  HOTFIX_VOID(RuneMgr, PowerUpRune, _posInfo, _oddsItemId);
  pb::MsgRunePowerUpReq req;
  *req.mutable_posinfo() = _posInfo;
  req.set_updateoddsitem(_oddsItemId);
  NetMgr::Instance().SendMsg(MSG_RUNE_POWERUP_REQ, req);
}

void RuneMgr::PowerUpRuneTen(const pb::MsgRunePosInfo& _posInfo, std::uint32_t _oddsItemId) {
  HOTFIX_VOID(RuneMgr, PowerUpRuneTen, _posInfo, _oddsItemId);
  pb::MsgRunePowerUpTenReq req;
  *req.mutable_posinfo() = _posInfo;
  req.set_updateoddsitem(_oddsItemId);
  NetMgr::Instance().SendMsg(MSG_RUNE_POWERUP_TEN_REQ, req);
}

void RuneMgr::ConvertRunes(const std::vector<std::uint32_t>& _bagIndexes) {
  pb::MsgRuneConvertReq req;
  // The indexes go out in the given order, duplicates included, and an empty list still sends a
  // request.
  for (std::uint32_t index : _bagIndexes) req.add_runeindex(index);
  NetMgr::Instance().SendMsg(MSG_RUNE_CONVERT_REQ, req);
}

void RuneMgr::OnRuneBagSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgRuneBagSync>(data, "runes", "rune bag push");
  if (!msg) return;
  // Every entry is stored before the first event, so a subscriber sees the whole push.
  for (const pb::MsgRuneBagData& entry : msg->bagrunedata()) runeBagDict[entry.index()] = entry;
  for (const pb::MsgRuneBagData& entry : msg->bagrunedata()) {
    // Marked before the event, so a subscriber asking whether the rune is new gets the current
    // answer. This call can raise updates of its own, as when an eleventh new rune makes the
    // oldest one read.
    RuneLocalSave::Instance().AddRune(entry.runedata().runeid());
    OnRuneUpdateAction.Invoke(entry.index());
  }
}

void RuneMgr::OnRuneDeleteSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgRuneDeleteSync>(data, "runes", "rune delete push");
  if (!msg) return;
  const auto it = runeBagDict.find(msg->index());
  // An index the bag does not hold is ignored, and no remove event follows.
  if (it == runeBagDict.end()) return;
  // Copied because erasing the entry destroys the string, and the id is still needed afterwards.
  // With the entry already gone, ReadRune's call to UpdateRune finds no rune, so subscribers get
  // the remove event alone.
  const std::string runeId = it->second.runedata().runeid();
  runeBagDict.erase(it);
  // A rune gone from the bag must not keep the rune tab's red point lit.
  RuneLocalSave::Instance().ReadRune(runeId);
  // Subscribers get only the index; looking it up in the bag now gives null.
  OnRuneRemoveAction.Invoke(msg->index());
}

// Subscribers receive the whole parsed answer. One that fails to parse raises no event, and the
// bag is untouched either way; the other answer handlers below work alike.
void RuneMgr::OnPowerUpRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgRunePowerUpRes>(data, "runes", "rune reinforce answer");
  if (msg) OnPowerUpResAction.Invoke(*msg);
}

void RuneMgr::OnPowerUpTenRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgRunePowerUpTenRes>(data, "runes", "rune ten-times reinforce answer");
  if (msg) OnPowerUpResTenAction.Invoke(*msg);
}

void RuneMgr::OnRuneConvertRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgRuneConvertRes>(data, "runes", "rune convert answer");
  if (msg) OnRuneConvertResAction.Invoke(*msg);
}

void RuneMgr::OnRuneEquipRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgRuneEquipRes>(data, "runes", "rune equip answer");
  if (msg) OnRuneEquip.Invoke(*msg);
}

void RuneMgr::OnRuneLockRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgRuneLockRes>(data, "runes", "rune lock answer");
  if (msg) OnRuneLockResAction.Invoke(*msg);
}
