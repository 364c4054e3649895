#pragma once
// The re-skinned edition's module registry: eight modules, run like GameMgr's list but without
// a per-frame callback after the last one.
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "core/loop/game_mgr.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"

class VaskMgr : public Singleton<VaskMgr>, public IGameModule {
 public:
  // The edition's list in order; the binder's catalog gives each its instance.
  static constexpr std::array<std::string_view, 8> kModuleNames{
      "ScreenMgr", "TimeMgr", "ServerTimeMgr", "NetMgr", "LoginMgr", "LoginVersionMgr", "LineUpMgr", "ModelPreviewMgr"};

  // Entries named in kModuleNames are registered in that order; others are ignored. The entries
  // must outlive the manager.
  void SetModuleCatalog(std::span<const GameModuleEntry> catalog) {
    HOTFIX_VOID(VaskMgr, SetModuleCatalog, catalog);
    moduleCatalog = catalog;
  }

  void Init() override;
  void Run() override;
  void Release() override;
  void RegisterGameModule(IGameModule* _gameMdl);
  void UnRegisterGameModule(IGameModule* _gameMdl);
  const std::vector<IGameModule*>& GameModules() const { return gameMdlList; }

 private:
  std::vector<IGameModule*> gameMdlList;
  std::span<const GameModuleEntry> moduleCatalog;
};
