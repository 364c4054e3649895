#pragma once
// The main-loop driver: creates the game modules in their fixed order, initialises them once,
// steps them every frame and releases them at shutdown, always in registration order.
#include <span>
#include <string_view>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"

// One entry of the ordered module list. `instance` takes (creating if needed) the module's single
// object; it is null for a module whose subsystem is not built yet, and it may answer null for a
// module that lives on an engine object which does not exist.
struct GameModuleEntry {
  std::string_view name;
  IGameModule* (*instance)() = nullptr;
};

class GameMgr : public Singleton<GameMgr> {
 public:
  // Raised once per Run after the last module; model previews subscribe while they are shown.
  Event<> OnRunAction;

  // The ordered module list that Init registers from. The entries must outlive the manager
  // (the app passes a static table).
  void SetModuleCatalog(std::span<const GameModuleEntry> catalog) {
    HOTFIX_VOID(GameMgr, SetModuleCatalog, catalog);
    moduleCatalog = catalog;
  }

  void Init();
  void Run();
  void Release();

  void RegisterGameModule(IGameModule* _gameMdl);
  void UnRegisterGameModule(IGameModule* _gameMdl);

  // The registered modules in registration order (read-only, for tools and checks).
  const std::vector<IGameModule*>& GameModules() const { return gameMdlList; }

 private:
  void normalLogicInit();

  std::vector<IGameModule*> gameMdlList;
  std::span<const GameModuleEntry> moduleCatalog;
};
