#pragma once
// The re-skinned edition's short flow: its own login scene, then its own main scene once the
// server confirms the role or the entry into the world.
#include <cstdint>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"

class VaskProcessMgr : public Singleton<VaskProcessMgr>, public IGameModule {
 public:
  static constexpr std::int32_t kMsgPlayerEnterWorld = 100000;
  static constexpr std::int32_t kMsgSelectRoleAnswer = 100001;

  Event<> OnCreateRoleAction;
  Event<> OnEnterMainGameAction;

  void Init() override;
  void Release() override;
  void Run() override {
    HOTFIX_VOID(VaskProcessMgr, Run);
  }
  void Start();

 private:
  void OnEnterWorld();

  std::uint64_t roleToken = 0;
  std::uint64_t enterWorldToken = 0;
};
