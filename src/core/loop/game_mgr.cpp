#include "core/loop/game_mgr.h"

#include <algorithm>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"

void GameMgr::Init() {
  HOTFIX_VOID(GameMgr, Init);
  normalLogicInit();
  // The count is read before every step: a module registered from an Init joins this pass.
  for (std::size_t i = 0; i < gameMdlList.size(); ++i) {
    gameMdlList[i]->Init();
  }
}

void GameMgr::Run() {
  HOTFIX_VOID(GameMgr, Run);
  for (std::size_t i = 0; i < gameMdlList.size(); ++i) {
    gameMdlList[i]->Run();
  }
  if (OnRunAction.HasSubscribers()) {
    OnRunAction.Invoke();
  }
}

void GameMgr::Release() {
  HOTFIX_VOID(GameMgr, Release);
  for (std::size_t i = 0; i < gameMdlList.size(); ++i) {
    gameMdlList[i]->Release();
  }
  gameMdlList.clear();
}

void GameMgr::RegisterGameModule(IGameModule* _gameMdl) {
  HOTFIX_VOID(GameMgr, RegisterGameModule, _gameMdl);
  if (_gameMdl == nullptr) {
    ELOG_ERROR("GameMgr: refused to register a null game module");
    return;
  }
  if (std::find(gameMdlList.begin(), gameMdlList.end(), _gameMdl) != gameMdlList.end()) {
    return;
  }
  gameMdlList.push_back(_gameMdl);
}

void GameMgr::UnRegisterGameModule(IGameModule* _gameMdl) {
  HOTFIX_VOID(GameMgr, UnRegisterGameModule, _gameMdl);
  auto it = std::find(gameMdlList.begin(), gameMdlList.end(), _gameMdl);
  if (it != gameMdlList.end()) {
    gameMdlList.erase(it);
  }
}

void GameMgr::normalLogicInit() {
  // Taking each instance here creates the modules one at a time in list order, so every module
  // exists before the first Init runs.
  for (const GameModuleEntry& entry : moduleCatalog) {
    if (entry.instance == nullptr) {
      continue;  // not built yet
    }
    IGameModule* module = entry.instance();
    if (module == nullptr) {
      ELOG_ERROR("GameMgr: game module {} has no object; it is not registered", entry.name);
      continue;
    }
    RegisterGameModule(module);
  }
}
