/*
 * Finds the handler for a message by listener and type and decides whether it may run. Dispatch
 * goes from the lookup to the session's progress, then the gate for in-world messages, then the
 * handler; a message stopped at one of these steps leaves the connection open. Only a caught
 * std::exception makes it return false. The set reportedUnknown changes without a lock, so
 * Dispatch calls must not overlap.
 */
#include "tools/localserver/core/server/handler_registry.h"

#include <exception>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "net/parse_or_log.h"

void HandlerRegistry::On(Session::Listener listener, MsgTypes type, Needs needs, Handler handler) {
  const Key key{listener, static_cast<std::uint32_t>(type)};
  if (!handlers.emplace(key, Entry{needs, std::move(handler)}).second) {
    throw std::logic_error("message " + std::to_string(key.second) + " has two handlers on the " +
                           Session::ListenerName(listener));
  }
}

bool HandlerRegistry::Has(Session::Listener listener, MsgTypes type) const {
  return handlers.contains({listener, static_cast<std::uint32_t>(type)});
}

std::vector<MsgTypes> HandlerRegistry::Types(Session::Listener listener) const {
  std::vector<MsgTypes> out;
  // The map sorts by listener, then by number, so the types come out ascending.
  for (const auto& [key, entry] : handlers) {
    if (key.first == listener) out.push_back(static_cast<MsgTypes>(key.second));
  }
  return out;
}

void HandlerRegistry::Undecodable(MsgTypes type) {
  const auto number = static_cast<std::uint32_t>(type);
  if (NoteUnreadable("localserver", fmt::format("message {}", number))) {
    ELOG_WARN("localserver: message {} does not decode; ignored", number);
  }
}

bool HandlerRegistry::Dispatch(Session& session, MsgTypes type, Frame frame) {
  // A plain count that orders no other data, so relaxed is enough.
  dispatched.fetch_add(1, std::memory_order_relaxed);
  const Key key{session.GetListener(), static_cast<std::uint32_t>(type)};
  const auto it = handlers.find(key);
  if (it == handlers.end()) {
    if (reportedUnknown.insert(key).second) {
      ELOG_INFO("localserver: the {} does not handle message {}; ignored (said once)",
                Session::ListenerName(key.first), key.second);
    }
    return true;
  }
  if (!Reached(session.state, it->second.needs)) {
    ELOG_WARN("localserver: message {} before the session was {}; ignored", key.second,
              it->second.needs == Needs::InWorld ? "in the world" : "verified");
    return true;
  }
  try {
    // Inside the try, so a gate or a refusal answer that throws closes the connection just as a
    // failing handler does.
    if (it->second.needs == Needs::InWorld && gate && !gate(session, type)) {
      refused.fetch_add(1, std::memory_order_relaxed);
      if (const auto answer = refusalAnswers.find(key.second); answer != refusalAnswers.end()) answer->second(session, frame);
      return true;
    }
    it->second.handler(session, frame);
    return true;
  } catch (const std::exception& e) {
    ELOG_ERROR("localserver: message {} failed: {}; connection closed", key.second, e.what());
    return false;
  }
}
