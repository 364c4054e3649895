/*
 * Decides whether a request may reach its handler by finding the function it needs and reading the
 * role's saved flag for it.
 */
#include "tools/localserver/core/mainui/function_gate.h"

#include <cstdint>
#include <optional>

#include "engine/log/log.h"
#include "mainui/unlock/function_requests.h"
#include "tools/localserver/core/mainui/function_token_feature.h"

HandlerRegistry::Gate MakeFunctionGate(FunctionTokenStore& store) {
  // The store is held by reference, so it must outlive the gate.
  return [&store](Session& session, MsgTypes type) {
    const std::optional<eFunctionTokenType> function = FunctionOfRequest(type);
    if (!function) return true;
    const auto id = static_cast<std::uint32_t>(*function);
    // Read from the database at each gated request, so a newly stored flag counts at once.
    if (store.IsOpen(session.roleDbid, id)) return true;
    LogRefusal(fmt::format("message {}", static_cast<std::uint32_t>(type)), session.roleDbid, fmt::format("function {} is closed for the role", id));
    return false;
  };
}
