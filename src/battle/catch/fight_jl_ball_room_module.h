#pragma once
// The room's catch balls: every ball made in the battle, the one offered for throwing with the
// one-finger drags routed to the throw gesture while it is, the direct use of a ball from the
// battle bag (the catch command without a throw) and the staging of a thrown ball's result
// (shakes, then the pet stays caught or comes back out). Lives as long as its room; the room's
// release removes every ball, so none outlives its battle. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/room/i_fight_room_module.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {
class GameObject;
}
namespace pb {
class MsgItemCatchBallResult;
}
class JLBallInfo;
class ThrowBall;

class FightJLBallRoomModule : public IFightRoomModule {
 public:
  explicit FightJLBallRoomModule(FightRoom* _fightRoom);
  ~FightJLBallRoomModule() override;

  void Init() override;
  void Release() override;

  // A ball aimed at the enemy's pet at position 1, added to the list.
  JLBallInfo* CreateJLBallInfo(std::uint32_t _itemId, bool _isSpriteTips);
  // Makes a ball with its hit-test collider and offers it for throwing (an offered ball is
  // removed first). Null (one log line) without an enemy pet to aim at.
  JLBallInfo* OfferThrowBall(std::uint32_t _itemId);
  JLBallInfo* GetJLBallInfo() const { return throwBallInfo; }
  const std::vector<std::unique_ptr<JLBallInfo>>& GetJLBallInfoList() const { return jlBallInfoList; }
  void RemoveJLBallInfo(JLBallInfo* _info);
  // The ball-back button: the offered ball goes, the camera resets and the player's side shows.
  void RemoveThrowBallInfo();
  // The item command at the local player's position against position 1, hit type 3, curve 0;
  // no ball object is made. False (one log line) for an id the item table does not hold.
  bool StartUseBallCatch(std::uint32_t _itemId);
  // The round's ball result: the thrown ball shakes once per count, then either stays (caught)
  // or lets the pet out and goes. Nothing without a thrown ball.
  void PlayCatchResult(const pb::MsgItemCatchBallResult& _result);
  // The scene's throw gesture, made on first use.
  ThrowBall* GetThrowBall();

  void OnDragStart(engine::Vector3 _pos);
  void OnDragging(engine::Vector3 _pos, float _dx, float _dy);
  void OnDragEnd(engine::Vector3 _pos);

 private:
  void shake(std::uint32_t _left, bool _success, JLBallInfo* _ball);

  std::vector<std::unique_ptr<JLBallInfo>> jlBallInfoList;
  JLBallInfo* throwBallInfo = nullptr;
  engine::ObjectRef<engine::GameObject> gestureGO;
  engine::RoutineHandle shakeTimer;
  bool subscribed = false;
};
