#pragma once
// Drives a train challenge run between the fight manager, the team dialog and the server: when
// the fight scene is entered it opens the team dialog, whose challenge asks the server for the
// ladder's next NPC (the fight starts where the player stands; no train scene is loaded). Once a
// won layer's result is in and the player is back in the main stage the dialog offers the next
// one; a lost layer, the last layer or the dialog's cancel leaves the fight scene and shows the
// main map. It also sends the run's requests for the play commands and the screens, refusing on
// the client what the server would refuse for want of state. A singleton on the main thread; the
// assembly installs it once the managers exist.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "modes/train/manager/expedition_fight_mgr.h"

class ExpeditionRunFlow : public Singleton<ExpeditionRunFlow> {
 public:
  void Install();
  void Uninstall();

  // Each returns the reason when nothing was sent (also logged).
  std::optional<std::string> BattleReq(std::uint32_t _diffculty, const std::vector<std::uint64_t>& _petTeamId,
                                       const std::vector<std::uint64_t>& _backupPetId);
  std::optional<std::string> ContinueBattleReq();
  std::optional<std::string> ResetReq();
  std::optional<std::string> SweepReq(std::uint32_t _diffculty);
  std::optional<std::string> EnterTeamReq(std::uint64_t _petId);
  std::optional<std::string> QuitTeamReq(std::uint64_t _petId);

  static constexpr std::uint32_t kLastLayer = 15;
  // The team dialog's challenge: the ladder's next NPC (the run is left when there is none).
  std::optional<std::string> FightNextNpc();

  // The NPC asked for last, 0 once its result came.
  std::uint32_t GetFightingNpcCfgId() const { return fightingNpcCfgId; }

 private:
  void onFightStart(const std::shared_ptr<ExpeditionFightMgr::NpcCfgList>& _ladder);
  void onFightResult(const pb::MsgExpeditionFightResultSync& _result);
  void onQuitFight();
  void onSwitchGameStageSuccess(eGameStage _current, eGameStage _last);
  void showTeamDialog();
  void runAfterResult();
  // Leaves the run's fight state and shows the main map.
  void leaveRun();
  void quitFightScene();

  enum class AfterResult { None, TeamDialog, Leave };
  std::uint32_t fightingNpcCfgId = 0;
  // What follows a layer's result once the player is in the main stage.
  AfterResult afterResult = AfterResult::None;
};
