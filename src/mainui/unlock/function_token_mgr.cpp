/*
 * Keeps one open flag per function id and answers from it whether a function may be used. Init
 * hooks the server's token push, the outgoing-message event and the disconnect event, and Release
 * unhooks the same three. A push updates the flags and raises events, while a disconnect closes
 * the flags again without one. The static check at the end adds the config row and the reminder
 * hint to the plain lookup.
 */
#include "mainui/unlock/function_token_mgr.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "login/login_mgr.h"
#include "mainui/hud/hints_ui.h"
#include "mainui/unlock/function_requests.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/function_token.pb.h"
#include "proto/msg_types.h"
#include "ui/ui_framework_hooks.h"

void FunctionTokenMgr::Init() {
  HOTFIX_VOID(FunctionTokenMgr, Init);
  // A repeated Init would otherwise register the handlers twice and also wipe flags the server has
  // already pushed.
  if (subscribed) return;
  NetMgr::Instance().RegMsgAction(MSG_FUNCTION_TOKEN_SYNC, this, &FunctionTokenMgr::OnFunctionTokenSync);
  NetMgr::Instance().OnSendMsgAction.Add(this, &FunctionTokenMgr::OnSendMsgAction);
  LoginMgr::Instance().OnDisConnecAction.Add(this, &FunctionTokenMgr::OnDisConnecAction);
  subscribed = true;
  ResetAllClosed();
}

void FunctionTokenMgr::Release() {
  HOTFIX_VOID(FunctionTokenMgr, Release);
  if (!subscribed) return;
  NetMgr::Instance().UnRegMsgAction(MSG_FUNCTION_TOKEN_SYNC, this, &FunctionTokenMgr::OnFunctionTokenSync);
  NetMgr::Instance().OnSendMsgAction.Remove(this, &FunctionTokenMgr::OnSendMsgAction);
  LoginMgr::Instance().OnDisConnecAction.Remove(this, &FunctionTokenMgr::OnDisConnecAction);
  subscribed = false;
}

void FunctionTokenMgr::ResetAllClosed() {
  // A push can add any id, so clearing comes first; the loop then writes false from 0 up to, but
  // not including, eFTT_Cnt.
  sysFuncDict.clear();
  for (std::int32_t id = 0; id < static_cast<std::int32_t>(eFunctionTokenType::eFTT_Cnt); ++id) sysFuncDict[id] = false;
}

void FunctionTokenMgr::OnFunctionTokenSync(NetMsgData data) {
  HOTFIX_VOID(FunctionTokenMgr, OnFunctionTokenSync, data);
  auto sync = ParseOrLog<pb::FunctionTokenSync>(data, "function tokens", "push");
  if (!sync) return;
  // The whole list says how many functions are open; a change names the ones it opens.
  std::string opened;
  std::int32_t open = 0;
  for (const pb::FunctionTokenInfo& info : sync->functiontokens()) {
    if (info.isopen() == 0) continue;
    ++open;
    const FunctionUnlockConfig* row = FunctionUnlockConfigMgr::Instance().GetConfig(info.functype());
    opened += (opened.empty() ? "" : ", ") +
              (row != nullptr && row->SystemName ? *row->SystemName : "function " + std::to_string(info.functype()));
  }
  if (sync->ischange()) {
    ELOG_INFO("functions: newly open: {}", opened.empty() ? "none" : opened);
  } else {
    ELOG_INFO("functions: {} of {} open", open, sync->functiontokens_size());
  }
  // Each flag is stored before its event, so a listener sees this record and the earlier ones but
  // not the later. If an id appears twice, the last record wins.
  for (const pb::FunctionTokenInfo& info : sync->functiontokens()) {
    const auto id = static_cast<std::int32_t>(info.functype());
    const bool open = info.isopen() != 0;
    sysFuncDict[id] = open;
    if (sync->ischange() && open) OnSystemFuncOpenAction.Invoke(static_cast<eFunctionTokenType>(id));
  }
  OnSystemFunctionUpdateAction.Invoke();
}

void FunctionTokenMgr::OnDisConnecAction() {
  HOTFIX_VOID(FunctionTokenMgr, OnDisConnecAction);
  ResetAllClosed();
  warnedClosedSends.clear();
}

void FunctionTokenMgr::OnSendMsgAction(MsgTypes type) {
  const std::optional<eFunctionTokenType> function = FunctionOfRequest(type);
  // The insert stands last, so a type is marked as warned only when its function is known and
  // closed. The message itself is not held back here.
  if (!function || IsOpenSysFunc(*function) || !warnedClosedSends.insert(static_cast<std::uint32_t>(type)).second) return;
  ELOG_WARN("functions: message {} went out while function {} is closed; the server refuses it", static_cast<std::uint32_t>(type),
            static_cast<std::int32_t>(*function));
}

bool FunctionTokenMgr::IsOpenSysFunc(eFunctionTokenType _eFTT) const {
  HOTFIX_RET(FunctionTokenMgr, IsOpenSysFunc, _eFTT);
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) return true;
  const auto it = sysFuncDict.find(static_cast<std::int32_t>(_eFTT));
  // An id that was never stored counts as closed.
  return it != sysFuncDict.end() && it->second;
}

bool FunctionTokenTool::CheckFuncIsOpen(eFunctionTokenType _eFTT) {
  HOTFIX_STATIC_RET(FunctionTokenTool, CheckFuncIsOpen, _eFTT);
  const FunctionUnlockConfig* row = FunctionUnlockConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(_eFTT));
  // The row is tested before the flag, so a function without a row is refused even when the server
  // has opened it.
  if (row == nullptr) return false;
  if (FunctionTokenMgr::Instance().IsOpenSysFunc(_eFTT)) return true;
  if (HintsUI* hints = HintsUI::Instance()) hints->ShowString(row->UnlockReminder.value_or(std::string()));
  return false;
}
