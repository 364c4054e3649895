#pragma once
// The passage from the world into a battle: on the switch to the battle stage the battle music
// starts 0.1 s late and the entry effects appear under the world camera's "EffectPos"; once the
// stage is loaded, the battle resources are ready and the entry effect has run 1.3 s, the world
// scene is hidden and the enter-scene request goes out; the server's confirmation shows the
// battle camera and raises OnEnterFightStageAction. A game module just after the battle manager;
// main thread only.
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/event.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "net/net_msg_action.h"

namespace engine {
class GameObject;
}

class FightStartProcessMgr : public Singleton<FightStartProcessMgr>, public IGameModule {
 public:
  static constexpr int kFieldFirstEffect = 101;
  static constexpr int kFieldEntryEffect = 100;
  static constexpr int kOtherEntryEffect = 130;
  static constexpr float kMusicDelay = 0.1f;
  static constexpr float kCameraFollowDelay = 0.95f;
  static constexpr float kFieldEntryDelay = 1.3f;
  static constexpr float kMinEffectSeconds = 1.3f;

  void Init() override;
  void Run() override {}
  void Release() override;

  Event<> OnEnterFightStageAction;

  // The battle scene's camera, found on first use; none outside the battle scene.
  engine::GameObject* getFightCamera();
  bool IsRuChangEffectFinished() const { return isRuChangEffectFinished; }
  void OnEnterSceneFinished(NetMsgData _bytes);

 private:
  void onStartSwitchGameStage(eGameStage _target, eGameStage _current);
  void onSwitchGameStageSuccess(eGameStage _current, eGameStage _last);
  void onReadyUseCommand();
  void startRuChangEffect();
  engine::GameObject* effectPos();
  engine::GameObject* placeEffect(int _row);
  engine::Routine ruChangEffectEnd();
  engine::Routine handleFinishedRuChangEffect();

  bool initialised = false;
  bool isRuChangEffectFinished = false;
  engine::ObjectRef<engine::GameObject> fightCamera;
  engine::ObjectRef<engine::GameObject> openingEffectGO;
  engine::ObjectRef<engine::GameObject> firstEffectGO;
  float startTime = 0.0f;
  engine::RoutineHandle waitEnd;
  engine::RoutineHandle enterScene;
};
