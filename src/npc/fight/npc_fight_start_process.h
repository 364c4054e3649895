#pragma once
// The short encounter show before a world battle: the NPC stands still, its encounter music plays
// when it is a "BG_TEM" piece, player and NPC face each other, the exclamation mark shows over the
// NPC's head while his model plays its battle show, and half a second after the mark ends the NPC
// speaks its fight lines. The NPC is held by
// object id: one that has left ends the show at the next step. The finish action runs once.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.h"

class NPCBattleShowCtrl;
class NpcExclamationMarkWidget;
class NpcSceneObject;

class NpcFightStartProcess {
 public:
  static constexpr const char* kWalkKey = "NpcFightStartProcess";
  static constexpr const char* kMusicPrefix = "BG_TEM";
  static constexpr float kLinesDelay = 0.5f;

  NpcFightStartProcess(std::uint32_t _npcId, std::function<void()> _onFinishedAction);
  ~NpcFightStartProcess();
  NpcFightStartProcess(const NpcFightStartProcess&) = delete;
  NpcFightStartProcess& operator=(const NpcFightStartProcess&) = delete;

  void Handle();
  bool IsFinished() const { return finished; }
  // The mark all shows share, made with the first.
  static NpcExclamationMarkWidget* GetMarkWidget();

 private:
  void Speak();
  void End();
  void StartShow(NpcSceneObject& _npc);
  void StopShow();

  std::uint32_t npcId = 0;
  std::function<void()> onFinishedAction;
  // The show on the NPC's model, switched off again at the end: a pooled model that comes back
  // for another NPC must not flash.
  engine::ObjectRef<NPCBattleShowCtrl> show;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  bool paused = false;
  bool finished = false;
};
