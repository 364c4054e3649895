#pragma once
// The game server's one function gate. Each request id below belongs to the function (an id of
// the function-unlock table) whose entry the client checks before it sends it; such a request
// passes only when the flag last pushed to the role opens that function (its level, quest or NPC
// talk, --open-functions, or the developer's openfunc, exactly as the tokens derive it), so the
// server lets a role into a feature only where its client could go. A refused request reaches
// no handler: it is logged once and answered with its record's refusal code where the feature
// registered one (HandlerRegistry::AnswerRefused). Ids not listed here need no function: the
// world, battles, pets and items, quests, chat and mail, and the modes and activities that the
// unlock table names no function for (their own schedule or entry decides).
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "proto/msg_types.h"
#include "tools/localserver/core/server/handler_registry.h"

class FunctionTokenStore;

struct GatedRequest {
  MsgTypes type;
  std::uint32_t function;
};

// Every gated request id with its function, in ascending id order.
std::span<const GatedRequest> GatedRequests();
// The function a request needs; none for a request the gate lets through.
std::optional<std::uint32_t> FunctionOfRequest(MsgTypes type);
// The gate the function-token feature puts in front of the game server's in-world handlers.
HandlerRegistry::Gate MakeFunctionGate(FunctionTokenStore& store);
