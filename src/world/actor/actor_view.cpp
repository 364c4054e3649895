/*
 * Turns walk, stop and ride requests into animator flags and steps toward a target. MoveTo enters
 * the walk state, Run advances it on each call until the move strategy reports arrival, and Stop
 * returns to idle. While a ride is mounted it handles moving and stopping in place of the IsRun
 * flag.
 */
#include "world/actor/actor_view.h"

#include "config/tables/world_map_config.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "world/objects/scene_object.h"

ActorView::ActorView(SceneObject& _sceneObject) : sceneObject(&_sceneObject) {
  if (engine::GameObject* go = _sceneObject.GetGameObject()) animator = go->GetComponentInChildren<engine::Animator>(true);
  iMove = IMove::CreateMove(sceneObject);
}

ActorView::~ActorView() = default;

void ActorView::Run() {
  if (eAS != eAS_Walk) return;
  if (actorRide) actorRide->Run();
  // Without a move strategy the object walks in place until told to stop.
  if (!iMove) return;
  // Arrival is tested before the step, so a target already within reach ends the walk without
  // moving the object.
  if (iMove->IsReachTargetPos()) {
    Stop();
  } else {
    iMove->Move(sceneObject->GetSpeed() * engine::Time::deltaTime());
  }
}

void ActorView::MoveTo(engine::Vector3 _target) {
  if (eAS != eAS_Walk) {
    eAS = eAS_Walk;
    if (actorRide) {
      actorRide->Move();
    } else if (engine::Animator* a = animator.Get()) {
      a->SetBool("IsRun", true);
    }
  }
  if (iMove) iMove->SetTargetPosition(_target);
}

void ActorView::Stop() {
  if (actorRide) {
    actorRide->Stop();
  } else if (engine::Animator* a = animator.Get()) {
    a->SetBool("IsRun", false);
  }
  eAS = eAS_Idle;
}

void ActorView::Trigger(const std::string& _triggerName) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(_triggerName);
}

void ActorView::RideBike(std::uint32_t _bikeId) {
  // This must come before the old ride is dropped: Stop tells that ride to end its moving state
  // and leaves the view idle, whatever becomes of the new id.
  Stop();
  rideCfgId = _bikeId;
  if (actorRide) {
    actorRide->Clear();
    actorRide.reset();
  }
  if (_bikeId == 0) return;
  const BikeConfig* row = BikeConfigMgr::Instance().GetConfig(_bikeId);
  std::unique_ptr<IActorRide> ride;
  if (row != nullptr && row->RideType == eRideType::eRT_SkateBoard) {
    ride = std::make_unique<ActorSkateboard>(animator.Get());
  } else if (row != nullptr && row->RideType == eRideType::eRT_Bike) {
    ride = std::make_unique<ActorBike>(animator.Get());
  }
  if (ride) {
    ride->Ride(_bikeId);
    // A ride without its model would leave the rider seated on nothing.
    if (ride->GetBikeGO() != nullptr) {
      actorRide = std::move(ride);
      return;
    }
    ride->Clear();
  }
  ELOG_ERROR("ActorView: ride {} has no bike row or model; staying on foot", _bikeId);
  // GetRideCfgId reports 0 after a failed mount, not the requested id.
  rideCfgId = 0;
}
