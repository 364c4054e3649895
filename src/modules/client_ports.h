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

namespace pb {
class MsgPlayerChangeLvSync;
}

// Relays the game process's and stage manager's events to the screen framework, and the player
// profile's to the game data centre (the role's id, name, level and type) and to the SDK side
// (the level-change push). The world's scene comes from the server's scene change (the walk
// manager); once the main stage is reached this closes the login road's screens there.
class WorldEntry : public Singleton<WorldEntry> {
 public:
  WorldEntry();
  ~WorldEntry() override;
  void Install();

 private:
  void relayPlayerInfo();
  void relayPlayerChangeLv(const pb::MsgPlayerChangeLvSync& change);
  void onSwitchGameStageSuccess(eGameStage current, eGameStage last);
  void relayResourceLoadFinished();
  void relayStartSwitchGameStage(eGameStage target, eGameStage current);

  bool installed = false;
};

void InstallClientPorts();

// Everything the modules layer gives the launcher before it starts: the game module catalogues
// of both editions, the feature screens by name, the ports above and the hosts and hooks
// (client_hooks.h).
void PrepareClientModules();
