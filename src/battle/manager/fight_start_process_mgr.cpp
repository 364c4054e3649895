/*
 * Runs the entry into battle as two routines joined by one flag. The start of a switch to the
 * battle stage begins the effects and the routine that waits them out; the end of that switch
 * begins the routine that sends the enter-scene request. The second waits until the first sets
 * isRuChangEffectFinished and then clears it, so the request cannot go out before the effect is
 * over. The battle camera stays hidden from the end of the switch until the server's confirmation
 * or the ready-for-commands event shows it.
 */
#include "battle/manager/fight_start_process_mgr.h"

#include "assets/manager/load_ab_policy_mgr.h"
#include "battle/manager/fight_mgr.h"
#include "battle/tools/fight_tool.h"
#include "config/tables/skill_config.h"
#include "core/services/co_delegator.h"
#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "net/manager/net_mgr.h"
#include "proto/fight.pb.h"
#include "world/ui/scene_helper_mgr.h"

void FightStartProcessMgr::Init() {
  // A second call would subscribe every handler twice, so the flag makes it a no-op until Release.
  if (initialised) return;
  initialised = true;
  StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &FightStartProcessMgr::onStartSwitchGameStage);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &FightStartProcessMgr::onSwitchGameStageSuccess);
  FightMgr::Instance().OnReadyUseCommandAction.Add(this, &FightStartProcessMgr::onReadyUseCommand);
  NetMgr::Instance().RegMsgAction(MSG_FIGHT_ENTER_SCENE_FINISHED, this, &FightStartProcessMgr::OnEnterSceneFinished);
}

void FightStartProcessMgr::Release() {
  if (!initialised) return;
  initialised = false;
  // At shutdown a manager may already be gone, so each is asked for only while its instance
  // exists.
  if (StageMgr::HasInstance()) {
    StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &FightStartProcessMgr::onStartSwitchGameStage);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &FightStartProcessMgr::onSwitchGameStageSuccess);
  }
  if (FightMgr::HasInstance()) FightMgr::Instance().OnReadyUseCommandAction.Remove(this, &FightStartProcessMgr::onReadyUseCommand);
  if (NetMgr::HasInstance()) {
    NetMgr::Instance().UnRegMsgAction(MSG_FIGHT_ENTER_SCENE_FINISHED, this, &FightStartProcessMgr::OnEnterSceneFinished);
  }
  // Both routines use this object's members after their waits, so they must not run on past this
  // point.
  engine::StopRoutine(waitEnd);
  engine::StopRoutine(enterScene);
}

engine::GameObject* FightStartProcessMgr::getFightCamera() {
  if (engine::GameObject* held = fightCamera.Get()) return held;
  engine::GameObject* root = engine::GameObject::FindRoot("BattleCameraRoot");
  if (engine::Transform* found = root != nullptr ? root->transform()->Find("BattleCamera") : nullptr) {
    fightCamera = found->gameObject();
    return found->gameObject();
  }
  return nullptr;
}

void FightStartProcessMgr::onStartSwitchGameStage(eGameStage _target, eGameStage _current) {
  (void)_current;
  // Cleared for every target stage, so a finish left from an earlier entry cannot release the next
  // request early.
  isRuChangEffectFinished = false;
  if (_target != eGS_Fight) return;
  if (SceneHelperMgr::HasInstance()) SceneHelperMgr::Instance().SetChangeCameraViewControl(false);
  startRuChangEffect();
}

engine::GameObject* FightStartProcessMgr::effectPos() {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return nullptr;
  engine::Transform* cam = camera->gameObject()->transform();
  if (engine::Transform* held = cam->Find("EffectPos")) return held->gameObject();
  engine::GameObject* pos = engine::GameObject::Create("EffectPos", camera->gameObject());
  pos->transform()->SetLocalPosition({0.0f, 0.0f, 0.1f});
  return pos;
}

engine::GameObject* FightStartProcessMgr::placeEffect(int _row) {
  const EffectConfig* row = EffectConfigMgr::Instance().GetConfig(_row);
  // A missing row only costs the visual: the caller's reference becomes empty and the timing in
  // ruChangEffectEnd runs as usual.
  if (row == nullptr) {
    ELOG_WARN("battle: effect row {} is missing; no entry effect", _row);
    return nullptr;
  }
  engine::GameObject* effect = engine::GameObject::Create(row->EffectName.value_or("effect"), effectPos());
  ELOG_INFO("battle: entry effect {}/{}", row->EffectFolder.value_or(""), row->EffectName.value_or(""));
  return effect;
}

void FightStartProcessMgr::startRuChangEffect() {
  FightRoom* room = FightMgr::Instance().GetFightRoom();
  if (room == nullptr) return;
  const std::string music = FightTool::GetBattleBGMusicName(room);
  // The name is worked out now and copied into the action, which therefore does not need the room
  // when it runs.
  CoDelegator::DelaySecondsAction(kMusicDelay, [music] {
    if (!music.empty()) engine::AudioChannel::Music().Play(music);
  });
  isRuChangEffectFinished = false;
  effectPos();
  if (FightTool::IsFieldType(room)) {
    firstEffectGO = placeEffect(kFieldFirstEffect);
    CoDelegator::DelaySecondsAction(kCameraFollowDelay, [] {
      if (SceneHelperMgr::HasInstance()) SceneHelperMgr::Instance().SetBlur(true);
    });
    // The closing wait starts inside this action, so a field entry lasts at least 1.3 s for the
    // first effect plus 1.3 s for the second, 2.6 s in all.
    CoDelegator::DelaySecondsAction(kFieldEntryDelay, [this] {
      openingEffectGO = placeEffect(kFieldEntryEffect);
      startTime = engine::Time::time();
      // An older wait left running could set the finished flag too soon for this entry.
      engine::StopRoutine(waitEnd);
      waitEnd = CoDelegator::Coroutine(ruChangEffectEnd());
      if (engine::GameObject* first = firstEffectGO.Get()) engine::Destroy(first);
    });
    return;
  }
  // With the PvP match UI up no effect is placed, yet the same minimum time is still waited.
  const bool shown = !FightTool::IsShowPvpMatchUI(room);
  if (SceneHelperMgr::HasInstance()) SceneHelperMgr::Instance().SetBlur(true);
  CoDelegator::DelaySecondsAction(kMusicDelay, [this, shown] {
    if (shown) openingEffectGO = placeEffect(kOtherEntryEffect);
  });
  // Set ahead to the moment the effect is due: entered at 10.0 s, startTime is 10.1, the
  // difference starts at -0.1 and the wait can end from 11.4 s.
  startTime = engine::Time::time() + kMusicDelay;
  engine::StopRoutine(waitEnd);
  waitEnd = CoDelegator::Coroutine(ruChangEffectEnd());
}

engine::Routine FightStartProcessMgr::ruChangEffectEnd() {
  // Shared with the callback, which may fire after this routine has been stopped and its locals
  // are gone.
  auto ready = std::make_shared<bool>(false);
  LoadABPolicyMgr::Instance().CheckFightRes([ready] { *ready = true; });
  while (!StageMgr::Instance().IsInGameStage(eGS_Fight) || StageMgr::Instance().IsInSwitchStage()) co_await engine::NextFrame();
  while (!*ready) co_await engine::NextFrame();
  while (engine::Time::time() - startTime < kMinEffectSeconds) co_await engine::NextFrame();
  if (engine::GameObject* effect = openingEffectGO.Get()) engine::Destroy(effect);
  if (SceneHelperMgr::HasInstance()) SceneHelperMgr::Instance().SetActive(false);
  isRuChangEffectFinished = true;
}

void FightStartProcessMgr::onSwitchGameStageSuccess(eGameStage _current, eGameStage _last) {
  (void)_last;
  if (_current != eGS_Fight) {
    fightCamera = nullptr;
    return;
  }
  if (engine::GameObject* camera = getFightCamera()) camera->SetActive(false);
  engine::StopRoutine(enterScene);
  enterScene = CoDelegator::Coroutine(handleFinishedRuChangEffect());
}

engine::Routine FightStartProcessMgr::handleFinishedRuChangEffect() {
  co_await engine::NextFrame();  // one physics step
  while (!isRuChangEffectFinished) co_await engine::NextFrame();
  isRuChangEffectFinished = false;
  ELOG_INFO("battle: entered the battle scene, asking the server to begin");
  NetMgr::Instance().SendMsg(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
}

void FightStartProcessMgr::OnEnterSceneFinished(NetMsgData _bytes) {
  (void)_bytes;
  // Shown before the event, so its listeners run with the battle camera already switched on.
  if (engine::GameObject* camera = getFightCamera()) camera->SetActive(true);
  OnEnterFightStageAction.Invoke();
}

void FightStartProcessMgr::onReadyUseCommand() {
  if (engine::GameObject* camera = getFightCamera()) camera->SetActive(true);
}
