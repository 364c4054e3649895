/*
 * Ties the lock and discard buttons of a panel to requests for one rune. The constructor finds the
 * objects and hooks the clicks, Refresh stores the rune with its place and sets both marks, and a
 * click turns the stored place into a position message for RuneMgr. The rune is kept as a copy, so
 * a new lock state counts here only after the next Refresh.
 */
#include "rune/ui/rune_operator_button_group.h"

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "proto/msg_types.h"
#include "rune/manager/rune_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

RuneOperatorButtonGroup::RuneOperatorButtonGroup(engine::GameObject* _parentGO) {
  if (_parentGO == nullptr) return;
  lockButton = EngineExtends::FindChildWithPath(_parentGO, "LockButton");
  lockEnabledSprite = EngineExtends::FindChildWithPath(_parentGO, "LockButton/NewSprite");
  discardButton = EngineExtends::FindChildWithPath(_parentGO, "DiscardButton");
  discardEnabledSprite = EngineExtends::FindChildWithPath(_parentGO, "DiscardButton/NewSprite");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // Lock and discard both wait for MSG_RUNE_LOCK_RES; there is no separate answer for a discard.
  if (lockButton) tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "LockButton", [this] { OnLockClick(); }, MSG_RUNE_LOCK_RES, nullptr);
  if (discardButton) {
    tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "DiscardButton", [this] { OnDiscardClick(); }, MSG_RUNE_LOCK_RES, nullptr);
  }
}

void RuneOperatorButtonGroup::Refresh(std::uint64_t _groupId, std::uint32_t _runeIndex, const pb::MsgRuneDataInfo& _rune) {
  groupId = _groupId;
  runIndex = _runeIndex;
  runeData = _rune;
  if (engine::GameObject* mark = lockEnabledSprite.Get()) mark->SetActive(_rune.islock());
  if (engine::GameObject* mark = discardEnabledSprite.Get()) mark->SetActive(_rune.isdiscard());
}

namespace {

pb::MsgRunePosInfo PosInfo(std::uint64_t _groupId, std::uint32_t _index) {
  pb::MsgRunePosInfo pos;
  pos.set_groupid(_groupId);
  pos.set_slotindex(_index);
  return pos;
}

}  // namespace

void RuneOperatorButtonGroup::OnLockClick() {
  // Before the first Refresh groupId and runIndex are both 0, which would read as a real place,
  // index 0 of the bag, so the missing rune has to stop the click.
  if (!runeData) {
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  RuneMgr::Instance().LockSwitch(PosInfo(groupId, runIndex));
}

void RuneOperatorButtonGroup::OnDiscardClick() {
  if (!runeData) {
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  // Nothing is sent, so nothing would bring the button back: the refusal keeps it usable.
  if (runeData->islock()) {
    UILogicToolMgr::Instance().RefuseRequest("RuneOperatorButtonGroup_0");
    return;
  }
  RuneMgr::Instance().DiscardSwitch(PosInfo(groupId, runIndex));
}
