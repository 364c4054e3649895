#pragma once
// Developer commands: one text line sent to the game server, which interprets it. Only in
// developer builds.
#if defined(CLIENT_DEVELOPER) && CLIENT_DEVELOPER
#include <string>
#include <utility>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"

class GMMgr : public Singleton<GMMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override;
  // Sends the line; with a developer token set, a line presenting it goes first, so that a server
  // that takes developer commands only from the client it was handed the token with accepts it.
  void SendMsg(const std::string& command);
  void SetDeveloperToken(std::string token) { developerToken = std::move(token); }

 private:
  std::string developerToken;
};
#endif
