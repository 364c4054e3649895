#pragma once
// One forced talk: the NPC stops wandering, player and NPC face each other, the exclamation mark
// shows over the NPC's head, and half a second after it ends the NPC speaks the trigger row's
// lines. The NPC and the row are held by id: an NPC that has left ends the talk at the next step.
// The finish action runs once. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

class NpcExclamationMarkWidget;

class NpcForceTalkProcess {
 public:
  static constexpr const char* kWalkKey = "NpcForceTalkProcess";
  static constexpr float kLinesDelay = 0.5f;

  NpcForceTalkProcess(std::uint32_t _npcId, std::uint32_t _triggerId, std::function<void()> _onFinishedAction);
  ~NpcForceTalkProcess();
  NpcForceTalkProcess(const NpcForceTalkProcess&) = delete;
  NpcForceTalkProcess& operator=(const NpcForceTalkProcess&) = delete;

  void Handle();
  bool IsFinished() const { return finished; }
  // The shared mark, made with the first process.
  static NpcExclamationMarkWidget* GetMarkWidget();

 private:
  void Speak();
  void End();

  std::uint32_t npcId = 0;
  std::uint32_t triggerId = 0;
  std::function<void()> onFinishedAction;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  bool paused = false;
  bool finished = false;
};
