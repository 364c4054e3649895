#pragma once
// A ride under a rider: the model of one bike-table row, placed below the rider's animator object,
// and the animator flags that seat the rider and move the ride. Owned by the rider's ActorView,
// which drops it on the next RideBike. Main thread only.
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/animator.h"

class IActorRide {
 public:
  explicit IActorRide(engine::Animator* _humanAnimator);
  virtual ~IActorRide();
  IActorRide(const IActorRide&) = delete;
  IActorRide& operator=(const IActorRide&) = delete;

  // Loads the ride's model unless that ride is already loaded; 0 unloads.
  void Ride(std::uint32_t _bikeId);
  bool IsRideBike() const { return bikeCfgId != 0; }
  bool IsRiding() const { return isRide; }
  float GetRideTime() const { return rideTime; }
  std::uint32_t GetBikeCfgId() const { return bikeCfgId; }
  engine::GameObject* GetBikeGO() const { return bikeGO.Get(); }
  engine::Animator* GetRideAnimator() const { return rideAnimator.Get(); }

  // Per frame while the rider walks: the moving time runs at twice the frame time.
  virtual void Run();
  virtual void Clear();
  virtual void Move();
  virtual void Stop();
  virtual void onRide(std::uint32_t _bikeId);

 protected:
  void SetBoth(const char* parameter, bool value);

  engine::ObjectRef<engine::Animator> humanAnimator;
  std::uint32_t bikeCfgId = 0;
  engine::ObjectRef<engine::GameObject> bikeGO;
  engine::ObjectRef<engine::Animator> rideAnimator;
  bool isRide = false;
  float rideTime = 0.0f;
};

class ActorBike final : public IActorRide {
 public:
  using IActorRide::IActorRide;
  ~ActorBike() override = default;
  void Clear() override;
  void Move() override;
  void Stop() override;
};

class ActorSkateboard final : public IActorRide {
 public:
  using IActorRide::IActorRide;
  ~ActorSkateboard() override = default;
  void Run() override;
  void Clear() override;
  void Move() override;
  void Stop() override;
  // "Time" on both animators.
  void setTime(float _time);
};
