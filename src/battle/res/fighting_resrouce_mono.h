#pragma once
// The battle scene's resource component: it owns the effect pool, the camera control, the room
// status and the performance player, made once by Init (which also sets the time scale to 1), and
// runs the performance player each frame once inited.
// Release lets the pool go and destroys its own object.
// Main thread only.
#include <memory>

#include "battle/performance/fight_performance.h"
#include "battle/res/fight_camera_ctrl.h"
#include "battle/res/fight_resource_pool.h"
#include "battle/room/fight_room_status.h"
#include "engine/core/component.h"

class FightingResrouceMono : public engine::Behaviour {
 public:
  FightingResrouceMono();
  ~FightingResrouceMono() override;

  // Once; a second call changes nothing. _pool replaces the table's effect pool (tests record).
  void Init(std::unique_ptr<FightResourcePool> _pool = nullptr);
  void Release();

  FightResourcePool* fightResourcePool() const { return resourcePool.get(); }
  FightCameraCtrl* fightCameraCtrl() const { return cameraCtrl.get(); }
  FightRoomStatus* fightRoomStatus() const { return roomStatus.get(); }
  FightPerformance* fightPerformance() const { return performance.get(); }
  bool isInited() const { return resourcePool != nullptr; }

 protected:
  void Update() override;

 private:
  std::unique_ptr<FightResourcePool> resourcePool;
  std::unique_ptr<FightCameraCtrl> cameraCtrl;
  std::unique_ptr<FightRoomStatus> roomStatus;
  std::unique_ptr<FightPerformance> performance;
};
