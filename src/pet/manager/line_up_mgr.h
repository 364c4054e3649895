#pragma once
// The waiting line's module: its screen listens to OnWaitAction (players waiting ahead). No server
// message raises it yet, so the module registers nothing and holds no state.
#include <cstdint>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"

class LineUpMgr : public Singleton<LineUpMgr>, public IGameModule {
 public:
  void Init() override {}
  void Release() override {}
  void Run() override {}

  Event<std::uint32_t> OnWaitAction;
};
