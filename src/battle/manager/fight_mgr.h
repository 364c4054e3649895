#pragma once
// The battle manager's hold on the current battle room and its big-round event. The battle flow
// (the begin message, entering, commands and the end) drives the room through here. Main thread
// only.
#include <cstdint>
#include <memory>

#include "core/loop/singleton.h"
#include "core/util/event.h"

class FightRoom;

class FightMgr : public Singleton<FightMgr> {
 public:
  FightMgr();
  ~FightMgr() override;

  // Raised by the room's RoundCounter with the new count.
  Event<std::uint32_t> OnBigRoundTurned;

  // None while no battle runs.
  FightRoom* GetFightRoom() const { return fightRoom.get(); }
  // Takes the room made from a begin message; the room held before is released first.
  void SetFightRoom(std::unique_ptr<FightRoom> _room);
  // Releases the room and forgets it.
  void ReleaseFightRoom();

 private:
  std::unique_ptr<FightRoom> fightRoom;
};
