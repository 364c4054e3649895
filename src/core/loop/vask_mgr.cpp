/*
 * Builds the list of game modules from the catalog and drives their Init, Run and Release in
 * registration order. SetModuleCatalog has to come before Init, because a name without a catalog
 * entry is skipped silently. Once the modules are up, Init also starts the login flow of
 * VaskProcessMgr; Release ends that flow first and then empties the list.
 */
#include "core/loop/vask_mgr.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>

#include "core/loop/vask_process_mgr.h"
#include "engine/log/log.h"

void VaskMgr::Init() {
  HOTFIX_VOID(VaskMgr, Init);
  for (const std::string_view name : kModuleNames) {
    const auto entry = std::find_if(moduleCatalog.begin(), moduleCatalog.end(), [name](const GameModuleEntry& e) { return e.name == name; });
    if (entry == moduleCatalog.end() || entry->instance == nullptr) continue;  // not built yet
    IGameModule* module = entry->instance();
    if (module == nullptr) {
      ELOG_ERROR("VaskMgr: game module {} has no object; it is not registered", name);
      continue;
    }
    RegisterGameModule(module);
  }
  // Walked by index with the size read again each turn: a module that registers another from its
  // Init may reallocate the vector, and the newcomer is still initialised in this pass.
  for (std::size_t i = 0; i < gameMdlList.size(); ++i) gameMdlList[i]->Init();
  // The edition's own flow needs the network and stage managers, which exist from here on.
  VaskProcessMgr& process = VaskProcessMgr::Instance();
  process.Init();
  process.Start();
}

void VaskMgr::Run() {
  HOTFIX_VOID(VaskMgr, Run);
  for (std::size_t i = 0; i < gameMdlList.size(); ++i) gameMdlList[i]->Run();
}

void VaskMgr::Release() {
  HOTFIX_VOID(VaskMgr, Release);
  // The check keeps a shutdown from creating the process manager just to release it.
  if (VaskProcessMgr::HasInstance()) VaskProcessMgr::Instance().Release();
  for (std::size_t i = 0; i < gameMdlList.size(); ++i) gameMdlList[i]->Release();
  gameMdlList.clear();
}

void VaskMgr::RegisterGameModule(IGameModule* _gameMdl) {
  HOTFIX_VOID(VaskMgr, RegisterGameModule, _gameMdl);
  if (_gameMdl == nullptr) {
    ELOG_ERROR("VaskMgr: refused to register a null game module");
    return;
  }
  if (std::find(gameMdlList.begin(), gameMdlList.end(), _gameMdl) == gameMdlList.end()) gameMdlList.push_back(_gameMdl);
}

void VaskMgr::UnRegisterGameModule(IGameModule* _gameMdl) {
  HOTFIX_VOID(VaskMgr, UnRegisterGameModule, _gameMdl);
  const auto it = std::find(gameMdlList.begin(), gameMdlList.end(), _gameMdl);
  if (it != gameMdlList.end()) gameMdlList.erase(it);
}
