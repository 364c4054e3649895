#pragma once
// The client's own answers to what the core's loop managers and the screen framework ask of the
// layers above them: the start-up screens (load and initialise by name, the background counts,
// the screen root), the screen framework's stage and hot-application slots, the walk manager's
// world port and current scene. Installed once before the launcher runs;
// a repeated call changes nothing.
#include <cstdint>
#include <optional>
#include <string>

#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/event.h"

// The player as the game server's self-info gave it, for as long as the client is in the world.
struct WorldSelfInfo {
  std::uint64_t dbid = 0;
  std::string name;
  std::uint32_t sceneId = 0;
  std::int32_t roleType = 0;
  std::uint32_t headImage = 0;
};

// Also relays the game process's and stage manager's events to the screen framework. The
// world's scene comes from the server's scene change (the walk manager); once the main stage is
// reached this closes the login road's screens there, keeps the self-info (it stands for the
// player object) and the level, hands both to the game data centre and raises the SDK side's
// level change when the level moves on.
class WorldEntry : public Singleton<WorldEntry> {
 public:
  WorldEntry();
  ~WorldEntry() override;
  void Install();
  const std::optional<WorldSelfInfo>& SelfInfo() const { return selfInfo; }
  // The level of the last base-info or level push; 0 before the first.
  std::uint32_t Level() const { return level; }
  // Raised once the self-info has arrived.
  Event<const WorldSelfInfo&> OnSelfInfoAction;

 private:
  void onSelfInfo(const WorldSelfInfo& info);
  void onLevel(std::uint32_t value);
  void onBackToLogin();
  void feedGameData();
  void onSwitchGameStageSuccess(eGameStage current, eGameStage last);
  void relayResourceLoadFinished();
  void relayStartSwitchGameStage(eGameStage target, eGameStage current);

  std::optional<WorldSelfInfo> selfInfo;
  std::uint32_t level = 0;
  std::uint64_t selfInfoToken = 0;
  std::uint64_t baseInfoToken = 0;
  std::uint64_t levelToken = 0;
  bool installed = false;
};

void InstallClientPorts();

// Everything the modules layer gives the launcher before it starts: the game module catalogues
// of both editions, the feature screens by name, the ports above and the hosts and hooks
// (client_hooks.h).
void PrepareClientModules();
