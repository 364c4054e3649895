/*
 * Keeps the notices of functions not yet open and announces the first one whenever it changes.
 * Each token update runs refresh, which rebuilds the list if the table's load version has moved,
 * drops opened functions and raises the events.
 */
#include "mainui/unlock/function_notice_mgr.h"

#include <algorithm>

#include "core/util/hotfix_hook.h"
#include "mainui/unlock/function_token_mgr.h"

void FunctionNoticeMgr::Init() {
  HOTFIX_VOID(FunctionNoticeMgr, Init);
  // Repeated calls must not add a second handler, or each update would refresh twice.
  if (subscribed) return;
  subscribed = true;
  FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Add(this, &FunctionNoticeMgr::refresh);
}

void FunctionNoticeMgr::Release() {
  HOTFIX_VOID(FunctionNoticeMgr, Release);
  if (!subscribed) return;
  subscribed = false;
  FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Remove(this, &FunctionNoticeMgr::refresh);
}

void FunctionNoticeMgr::initFunctionNoticeList() {
  isInit = true;
  const FunctionNoticeConfigMgr& table = FunctionNoticeConfigMgr::Instance();
  builtVersion = table.GetLoadVersion();
  functionNoticeList.clear();
  std::vector<std::uint32_t> keys;
  for (const auto& [key, row] : table.config) {
    // Null rows are left out, so refresh can dereference every entry.
    if (row) keys.push_back(key);
  }
  std::sort(keys.begin(), keys.end());
  for (const std::uint32_t key : keys) functionNoticeList.push_back(table.GetSharedConfig(key));
}

void FunctionNoticeMgr::refresh() {
  HOTFIX_VOID(FunctionNoticeMgr, refresh);
  // A token push can come before the table has loaded: the list is built again once it has.
  if (!isInit || builtVersion != FunctionNoticeConfigMgr::Instance().GetLoadVersion()) initFunctionNoticeList();
  const FunctionTokenMgr& tokens = FunctionTokenMgr::Instance();
  // Runs from the back, so erasing an entry does not shift those still to be checked.
  for (std::size_t i = functionNoticeList.size(); i-- > 0;) {
    if (tokens.IsOpenSysFunc(static_cast<eFunctionTokenType>(functionNoticeList[i]->FunctionID))) {
      functionNoticeList.erase(functionNoticeList.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (functionNoticeList.empty()) {
    if (nextOpenFunction) {
      nextOpenFunction.reset();
      OnNextOpenFunctionAction.Invoke(nullptr);
    }
  } else if (!nextOpenFunction || nextOpenFunction->FunctionID != functionNoticeList.front()->FunctionID) {
    nextOpenFunction = functionNoticeList.front();
    OnNextOpenFunctionAction.Invoke(nextOpenFunction.get());
  }
  onFunctionNoticeChangeAction.Invoke();
}
