#pragma once
// The requests the client sends only from inside an open function, each with that function (an id
// of the function-unlock table): the one table both sides read. The client's function tokens warn
// when such a request leaves while its function is closed (a screen reached some other way); the
// local game server refuses it before any handler. A request not listed needs no function.
#include <cstdint>
#include <optional>
#include <span>

#include "config/tables/achievement_config.h"
#include "proto/msg_types.h"

struct FunctionRequest {
  MsgTypes type;
  eFunctionTokenType function;
};

// Every listed request with its function, in ascending id order.
std::span<const FunctionRequest> FunctionRequests();
// The function a request needs; none for a request any role may send.
std::optional<eFunctionTokenType> FunctionOfRequest(MsgTypes type);
// The egg machines (draw types of the egg lottery) that have a function of their own beside the
// egg screen's: the carry-item egg and the rune egg.
std::optional<eFunctionTokenType> FunctionOfEggMachine(std::uint32_t drawType);
