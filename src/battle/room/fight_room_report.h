#pragma once
// The lines the play command `fight` prints for a room: the room (kind, state, round, countdown,
// the local player's camp and position), then per camp its players and, per battle position, the
// pet standing there (id, species, level, hit points of maximum, power points per slot, lasting
// and battle statuses) and whether it has an object. "no battle" without a room.
#include <string>
#include <vector>

class FightRoom;

std::vector<std::string> DescribeFightRoom(FightRoom* _room);
