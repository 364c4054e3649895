#pragma once
// The game server's one function gate, over the client's own table of requests and their
// functions (mainui/unlock/function_requests.h): such a request passes only when the flag last
// pushed to the role opens its function (its level, quest or NPC talk, --open-functions, or the
// developer's openfunc, exactly as the tokens derive it), so the server lets a role into a feature
// only where its client could go. A refused request reaches no handler: it is logged once and
// answered with its record's refusal where the feature registered one
// (HandlerRegistry::AnswerRefused). Requests the table does not list need no function: the world,
// battles, pets and items, quests, chat and mail, and the modes and activities that the unlock
// table names no function for (their own schedule or entry decides).
#include "tools/localserver/core/server/handler_registry.h"

class FunctionTokenStore;

// The gate the function-token feature puts in front of the game server's in-world handlers.
HandlerRegistry::Gate MakeFunctionGate(FunctionTokenStore& store);
