/*
 * Steps every show module on each Run, then offers the free turn to them in the order they were
 * added, until one accepts. Factories are kept apart from the modules, so Init after a Release
 * reuses the existing modules.
 */
#include "core/loop/game_show_mgr.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>

#include "core/loop/loop_ports.h"
#include "core/loop/stage_mgr.h"
#include "engine/log/log.h"

void GameShowMgr::AddShowModuleFactory(std::type_index type, Factory factory) {
  const bool known = std::any_of(moduleTypes.begin(), moduleTypes.end(), [&](const auto& e) { return e.first == type; });
  if (known) {
    ELOG_ERROR("show queue: module class {} added twice, refused", type.name());
    return;
  }
  moduleTypes.emplace_back(type, std::move(factory));
}

void GameShowMgr::Init() {
  HOTFIX_VOID(GameShowMgr, Init);
  // Once modules exist, a class added later gets none from another Init.
  if (showMdlDict.empty()) {
    for (const auto& [type, factory] : moduleTypes) showMdlDict.emplace_back(type, factory());
  }
  for (const auto& entry : showMdlDict) entry.second->Init();
}

void GameShowMgr::Release() {
  HOTFIX_VOID(GameShowMgr, Release);
  for (const auto& entry : showMdlDict) entry.second->Release();
}

void GameShowMgr::Run() {
  HOTFIX_VOID(GameShowMgr, Run);
  // Stepping comes first, so a show that ends here frees the turn for the next one within the same
  // Run.
  for (const auto& entry : showMdlDict) entry.second->Run();
  if (!isCanShow() || IsHaveShowModuleHandling()) return;
  for (const auto& entry : showMdlDict) {
    if (entry.second->CheckHandle()) return;
  }
}

bool GameShowMgr::IsHaveShowModuleHandling() const {
  HOTFIX_RET(GameShowMgr, IsHaveShowModuleHandling);
  bool handling = false;
  // IsHandling stands left of the ||, so every module is asked even after one said yes.
  for (const auto& entry : showMdlDict) handling = entry.second->IsHandling() || handling;
  return handling;
}

bool GameShowMgr::isCanShow() const {
  if (!StageMgr::Instance().IsMainSceneAndNoInSwitching()) return false;
  const auto& ui = LoopPorts::Get().ui;
  return !(ui != nullptr && ui->IsItemAddPetExpAnimating());
}
