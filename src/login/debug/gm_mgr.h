#pragma once
// Developer commands: one text line sent to the game server, which interprets it. Only in
// developer builds.
#if defined(CLIENT_DEVELOPER) && CLIENT_DEVELOPER
#include <string>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"

class GMMgr : public Singleton<GMMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override;
  void SendMsg(const std::string& command);
};
#endif
