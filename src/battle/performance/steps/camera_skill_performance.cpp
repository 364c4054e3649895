/*
 * Turns camera records into calls on the battle camera controller or, for a shake, on the main
 * camera's manager. Each step copies its record and start offset in the constructor, acts in
 * Performance and completes through Finished. Placing the camera completes within Performance; the
 * effect, the trigger and the shake normally complete later, from a callback or a delay. Those
 * callbacks hold a weak reference to the step's alive token and do nothing once the step is
 * destroyed. A missing controller is tolerated, so the steps still complete without one.
 */
#include "battle/performance/steps/camera_skill_performance.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "battle/performance/steps/effect_skill_performance.h"
#include "battle/performance/steps/skill_effect_pos.h"
#include "battle/res/fight_camera_ctrl.h"
#include "battle/res/fighting_resrouce_mono.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "world/camera/camera_ctrl_mgr.h"

namespace {

std::string Vec(engine::Vector3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

// Erases every occurrence. The search restarts at the front after each cut, so a match formed by
// the joined halves goes too. The searched text must not be empty, since an empty string is found
// at every turn and the loop would not end.
void ReplaceAll(std::string& s, const std::string& what) {
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what)) s.erase(at, what.size());
}

}  // namespace

// Null when the context has no fightingResMono, so callers test the result before use.
FightCameraCtrl* SkillStepCamera(const SkillPerformanceInfo& _info) {
  return _info.fightingResMono != nullptr ? _info.fightingResMono->fightCameraCtrl() : nullptr;
}

CameraEffectSkillPerformance::CameraEffectSkillPerformance(const SkillPerformanceInfo& _info,
                                                           const SkillCameraEffectInfo& _cameraEffectInfo)
    : ISkillPerformance(_info), cameraEffectInfo(_cameraEffectInfo) {
  SetStartOffset(cameraEffectInfo.Time);
}

void CameraEffectSkillPerformance::Performance() {
  ISkillPerformance::Performance();
  const std::string label = cameraEffectInfo.EffectFolder.value_or("") + "/" +
                            cameraEffectInfo.EffectName.value_or(cameraEffectInfo.EffectFolder.value_or(""));
  FightCameraCtrl* camera = SkillStepCamera(performanceInfo);
  // The callback may run before this call returns, when effectGO is not yet set. calledBack
  // records that, and the code below depends on it.
  engine::GameObject* effect =
      camera != nullptr ? camera->PlayCameraOnceEffect(cameraEffectInfo.EffectFolder.value_or(""), cameraEffectInfo.EffectName.value_or(""),
                                                       [this, life = std::weak_ptr<int>(alive)] {
                                                         if (!life.expired()) Finished();
                                                       })
                        : nullptr;
  if (effect == nullptr) {
    Act(fmt::format("camera effect {} could not be played", label));
    // Nothing will call back when there is no camera to play on: complete now.
    if (!calledBack) Finished();
    return;
  }
  // An effect whose callback has already run is over; keeping it would let Run go on moving an
  // object this step has given up.
  if (!calledBack) effectGO = effect;
  Act(fmt::format("camera effect {}", label));
}

// Copies position and angles of the controller's effect point on each call, which keeps the effect
// in front of a moving camera without parenting it. Does nothing before the effect exists and
// after Finished has cleared it.
void CameraEffectSkillPerformance::Run() {
  engine::GameObject* effect = effectGO.Get();
  FightCameraCtrl* camera = SkillStepCamera(performanceInfo);
  engine::GameObject* point = camera != nullptr ? camera->GetEffectPosGO() : nullptr;
  if (effect == nullptr || point == nullptr) return;
  effect->transform()->SetPosition(point->transform()->position());
  effect->transform()->SetEulerAngles(point->transform()->eulerAngles());
}

// calledBack is set first so that Performance, if it is still waiting for the play call to return,
// sees that the effect has ended. Clearing effectGO stops Run from moving it.
void CameraEffectSkillPerformance::Finished() {
  calledBack = true;
  ISkillPerformance::Finished();
  effectGO.Reset();
}

CameraMoveSkillPerformance::CameraMoveSkillPerformance(const SkillPerformanceInfo& _info, const SkillCameraMoveInfo& _cameraMoveInfo)
    : ISkillPerformance(_info), cameraMoveInfo(_cameraMoveInfo) {
  SetStartOffset(cameraMoveInfo.Time);
}

// Our own performance and names containing "Reset" keep the name. For the other side the suffix is
// toggled: "Zoom" becomes "Zoom_Reverse", and "Zoom_Reverse" becomes "Zoom".
std::string CameraMoveSkillPerformance::MirrorTriggerName(const std::string& _name, bool _isOurPerformance) {
  if (_isOurPerformance || _name.find("Reset") != std::string::npos) return _name;
  if (_name.find("_Reverse") == std::string::npos) return fmt::format("{0}_Reverse", _name);
  std::string out = _name;
  ReplaceAll(out, "_Reverse");
  return out;
}

void CameraMoveSkillPerformance::Performance() {
  const std::string name = MirrorTriggerName(cameraMoveInfo.TriggerName, performanceInfo.isOurPerformance);
  FightCameraCtrl* camera = SkillStepCamera(performanceInfo);
  // Reset is tested first, so it waits 0.1 s even without a camera. Other triggers wait for the
  // length of their animation, or 0 s when there is no camera to ask. The mirrored name is used,
  // as that is the one being triggered.
  const float wait = name.find("Reset") != std::string::npos ? 0.1f : camera != nullptr ? camera->GetAnimationTime(name) : 0.0f;
  if (camera != nullptr) camera->SetTrigger(name);
  Act(fmt::format("camera trigger {} for {:.2f} s{}", name, wait, camera != nullptr ? "" : " (no camera)"));
  CoDelegator::DelaySecondsAction(wait, [this, life = std::weak_ptr<int>(alive)] {
    if (!life.expired()) Finished();
  });
  ISkillPerformance::Performance();
}

void CameraMoveSkillPerformance::Finished() {
  // Puts the controller back to normal speed as the step ends, so that a changed speed does not
  // carry over into what the camera plays next.
  if (FightCameraCtrl* camera = SkillStepCamera(performanceInfo)) camera->SetSpeed(1.0f);
  ISkillPerformance::Finished();
}

CameraPositionSkillPerformance::CameraPositionSkillPerformance(const SkillPerformanceInfo& _info,
                                                               const SkillCameraPositionInfo& _cameraPositionInfo)
    : ISkillPerformance(_info), cameraPositionInfo(_cameraPositionInfo) {
  SetStartOffset(cameraPositionInfo.Time);
}

void CameraPositionSkillPerformance::Performance() {
  ISkillPerformance::Performance();
  FightCameraCtrl* camera = SkillStepCamera(performanceInfo);
  if (cameraPositionInfo.EffectPosType == eSkillEffectPosType::eSEPT_None) {
    if (camera != nullptr) camera->ResetCameraPosition();
    Act("camera back to its rest position");
  } else {
    // A position type may yield several points; the camera takes the first one's position and
    // angles. With no point it stays where it is, and the step still finishes.
    const std::vector<engine::GameObject*> points =
        SkillEffectPos::GetEffectPos(performanceInfo, cameraPositionInfo.EffectPosType, cameraPositionInfo.EffectPos);
    if (points.empty()) {
      Act(fmt::format("camera stays: no {} {} point", SkillEffectPosTypeName(cameraPositionInfo.EffectPosType),
                      SkillEffectPosName(cameraPositionInfo.EffectPos)));
    } else {
      const engine::Transform* t = points.front()->transform();
      if (camera != nullptr) {
        camera->SetCameraPosition(t->position());
        camera->SetCameraEulerAngles(t->eulerAngles());
      }
      NoteActedOn(SkillStepPointName(points.front()));
      Act(fmt::format("camera placed at {} {}", SkillStepPointName(points.front()), Vec(t->position())));
    }
  }
  Finished();
}

CameraShakeSkillPerformance::CameraShakeSkillPerformance(const SkillPerformanceInfo& _info, const SkillCameraShakeInfo& _cameraShakeInfo)
    : ISkillPerformance(_info), cameraShakeInfo(_cameraShakeInfo) {
  SetStartOffset(cameraShakeInfo.Time);
}

void CameraShakeSkillPerformance::Performance() {
  ISkillPerformance::Performance();
  const SkillCameraShakeInfo& s = cameraShakeInfo;
  // Without speed the shake would never reach its end and the performance would hang.
  if (s.ShakeSpeed <= 0.0f) {
    Act("camera shake without speed: nothing shaken");
    Finished();
    return;
  }
  engine::Camera* main = engine::Camera::main();
  // Held in a member so that Finished re-enables this very animator, even if another camera is
  // main by then. It is off during the shake because an animator that drives the camera could
  // overwrite the shaken position.
  mainAnimator = main != nullptr ? main->GetComponent<engine::Animator>() : nullptr;
  if (engine::Animator* a = mainAnimator.Get()) a->SetEnabled(false);
  // Set before the shake is requested, so that a completion arriving during that call still turns
  // the animator back on.
  shaking = true;
  Act(fmt::format("camera shake started: {} x {} at speed {:.2f}", s.ShakeNumber, s.LoopTimes + 1, s.ShakeSpeed));
  CameraCtrlMgr::Instance().ShakeMainCamera({s.DistanceX, s.DistanceY, s.DistanceZ}, {s.RotationX, s.RotationY, s.RotationZ, s.RotationW},
                                            s.ShakeSpeed, s.DecreaseMultiplier, s.ShakeNumber, s.LoopTimes,
                                            [this, life = std::weak_ptr<int>(alive)] {
                                              if (!life.expired()) Finished();
                                            });
}

// The base class decides whether the step is finished; only then is the shake closed. Exchanging
// the flag makes this happen once, and a step that ended for lack of speed skips it because
// shaking was not set.
void CameraShakeSkillPerformance::Finished() {
  ISkillPerformance::Finished();
  if (currentState == eSkillPerformanceState::eSPS_Finished && std::exchange(shaking, false)) {
    // Time since the step's own start: a start at 12.0 s and an end at 12.5 s is noted as 0.50 s.
    Act(fmt::format("camera shake ended at {:.2f} s", engine::Time::time() - performanceInfo.performanTime));
    if (engine::Animator* a = mainAnimator.Get()) a->SetEnabled(true);
  }
}
