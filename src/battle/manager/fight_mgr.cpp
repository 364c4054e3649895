#include "battle/manager/fight_mgr.h"

#include "battle/room/fight_room.h"

FightMgr::FightMgr() = default;

FightMgr::~FightMgr() = default;

void FightMgr::SetFightRoom(std::unique_ptr<FightRoom> _room) {
  ReleaseFightRoom();
  fightRoom = std::move(_room);
}

void FightMgr::ReleaseFightRoom() {
  if (fightRoom == nullptr) return;
  // Forgotten before it is released, so nothing reaches a half-released room through here.
  std::unique_ptr<FightRoom> room = std::move(fightRoom);
  room->Release();
}
