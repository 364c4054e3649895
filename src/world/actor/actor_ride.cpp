/*
 * Puts a ride model under a rider and keeps the animators of both in step. Ride loads or unloads
 * by table id; Move, Stop and Run then drive the moving flag and the moving time. The base class
 * handles the model and the time, while the bike and skateboard classes add their own animator
 * flags around the base calls.
 */
#include "world/actor/actor_ride.h"

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/world_map_config.h"
#include "core/util/presentation_tools.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/ui/ui_template.h"

IActorRide::IActorRide(engine::Animator* _humanAnimator) : humanAnimator(_humanAnimator) {}

IActorRide::~IActorRide() {
  if (engine::GameObject* go = bikeGO.Get()) engine::Destroy(go);
}

void IActorRide::Ride(std::uint32_t _bikeId) {
  // Asking for the current ride again neither reloads it nor disturbs its motion; 0 with nothing
  // loaded also ends here.
  if (_bikeId == bikeCfgId) return;
  if (_bikeId != 0) {
    onRide(_bikeId);
  } else {
    Clear();
  }
}

void IActorRide::Run() {
  // Half a second of moving adds 1.0; while stopped the time does not advance.
  if (isRide) rideTime += 2.0f * engine::Time::deltaTime();
}

void IActorRide::Move() { isRide = true; }

void IActorRide::Stop() {
  isRide = false;
  rideTime = 0.0f;
}

void IActorRide::Clear() {
  bikeCfgId = 0;
  if (engine::GameObject* go = bikeGO.Get()) engine::Destroy(go);
  bikeGO.Reset();
  rideAnimator.Reset();
}

void IActorRide::onRide(std::uint32_t _bikeId) {
  if (engine::GameObject* go = bikeGO.Get()) engine::Destroy(go);
  bikeGO.Reset();
  rideAnimator.Reset();
  const BikeConfig* row = BikeConfigMgr::Instance().GetConfig(_bikeId);
  if (row == nullptr) return;
  bikeCfgId = _bikeId;
  const std::string model = row->Model.value_or("");
  engine::Animator* rider = humanAnimator.Get();
  // A row without a model still counts as a ride: its id is set and the rider is seated, but there
  // is no object.
  if (!model.empty()) {
    if (LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadBicycle(model)) {
      bikeGO = engine::UITemplate::Instantiate(asset->bytes(), rider != nullptr ? rider->gameObject() : nullptr,
                                               "model/bicycle/" + model);
    }
  }
  if (engine::GameObject* go = bikeGO.Get()) {
    Layer::SetLayer(go, Layer::PlayerLayer);
    rideAnimator = go->GetComponentInChildren<engine::Animator>(true);
  }
  // Virtual, so the derived class seats the rider here. It comes after rideAnimator is set, so
  // that the new ride gets its flags too.
  Stop();
}

void IActorRide::SetBoth(const char* parameter, bool value) {
  if (engine::Animator* a = humanAnimator.Get()) a->SetBool(parameter, value);
  if (engine::Animator* a = rideAnimator.Get()) a->SetBool(parameter, value);
}

void ActorBike::Move() {
  IActorRide::Move();
  SetBoth("IsBikeRun", true);
}

void ActorBike::Stop() {
  IActorRide::Stop();
  if (engine::Animator* a = humanAnimator.Get()) {
    a->SetBool("IsBikeRun", false);
    // Stopping leaves the rider seated, and this is also what seats them after loading. Only Clear
    // takes the flag back.
    a->SetBool("IsBike", true);
  }
  if (engine::Animator* a = rideAnimator.Get()) a->SetBool("IsBikeRun", false);
}

void ActorBike::Clear() {
  if (engine::Animator* a = humanAnimator.Get()) {
    a->SetBool("IsBike", false);
    a->SetBool("IsBikeRun", false);
  }
  IActorRide::Clear();
}

void ActorSkateboard::Run() {
  // The base advances rideTime first, so the animators get this frame's value.
  IActorRide::Run();
  if (isRide) setTime(rideTime);
}

void ActorSkateboard::Move() {
  IActorRide::Move();
  SetBoth("IsSkateRun", true);
}

void ActorSkateboard::Stop() {
  IActorRide::Stop();
  if (engine::Animator* a = humanAnimator.Get()) {
    a->SetBool("IsSkateRun", false);
    a->SetBool("IsSkate", true);
  }
  if (engine::Animator* a = rideAnimator.Get()) a->SetBool("IsSkateRun", false);
  // The base call has reset rideTime, but Run sends it only while moving, so the animators must be
  // set back here.
  setTime(0.0f);
}

void ActorSkateboard::Clear() {
  if (engine::Animator* a = humanAnimator.Get()) {
    a->SetBool("IsSkate", false);
    a->SetBool("IsSkateRun", false);
  }
  // Must precede the base Clear, which drops the ride's animator.
  setTime(0.0f);
  IActorRide::Clear();
}

void ActorSkateboard::setTime(float _time) {
  if (engine::Animator* a = humanAnimator.Get()) a->SetFloat("Time", _time);
  if (engine::Animator* a = rideAnimator.Get()) a->SetFloat("Time", _time);
}
