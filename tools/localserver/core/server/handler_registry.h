#pragma once
// The game server's message dispatch: one handler per listener and message type.
//
// How a feature adds a handler, in its Register function:
//   ctx.handlers.Handle<pb::MsgFooReq>(Session::Listener::Gate, MSG_FOO_REQ, Needs::InWorld,
//       [&ctx](Session& session, const pb::MsgFooReq& req) { ... session.Send(MSG_FOO_RES, res); });
// The record is decoded first; a frame that does not decode is ignored, logged the first time for its
// type and counted after (as the client's ParseOrLog does). `Needs` drops
// (with a log line) a message that comes before the session got that far. A handler that throws
// closes only its own connection. A type nobody handles is logged once per listener and type and
// answered with nothing, as the real server does. An in-world message passes the gate first (the
// role's function for it must be open, function_gate.h); a refused one reaches no handler and is
// answered with its record's refusal where the feature gave one (AnswerRefused).
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <google/protobuf/descriptor.h>

#include "engine/log/log.h"
#include "net/protocol_tools.h"
#include "tools/localserver/core/server/session.h"

enum class Needs { Nothing, Verified, InWorld };

// The one line a request the server refused logs: "<what> of role <role> refused: <why>", `what`
// naming the feature and the request ("daily box", "gym battle at gym 3"). The quick start's log
// check knows its allowed refusals by their "refused: <why>".
inline void LogRefusal(std::string_view what, std::uint64_t role, std::string_view why) {
  ELOG_WARN("localserver: {} of role {} refused: {}", what, role, why);
}

// Whether a session in `state` got as far as `needs` asks.
inline bool Reached(Session::State state, Needs needs) {
  switch (needs) {
    case Needs::Nothing: return true;
    case Needs::Verified: return state != Session::State::Connected;
    case Needs::InWorld: return state == Session::State::InWorld;
  }
  return false;
}

class HandlerRegistry {
 public:
  using Frame = std::span<const std::uint8_t>;
  using Handler = std::function<void(Session&, Frame frame)>;

  // Throws std::logic_error when the listener already has a handler for the type.
  void On(Session::Listener listener, MsgTypes type, Needs needs, Handler handler);

  template <class Record, class F>
  void Handle(Session::Listener listener, MsgTypes type, Needs needs, F f) {
    On(listener, type, needs, [type, f = std::move(f)](Session& session, Frame frame) {
      const auto record = ProtocolTools::ParseFrom<Record>(frame);
      if (!record || !record->IsInitialized()) return Undecodable(type);
      f(session, *record);
    });
    records[{listener, static_cast<std::uint32_t>(type)}] = Record::descriptor();
  }

  // A request a feature's member decides, answering the reason it refused (none when it was
  // done): each refusal is logged as "<what> of role <id> refused: <reason>".
  template <class Feature, class Record>
  void HandleRefusable(Session::Listener listener, MsgTypes type, Needs needs, std::string what, Feature& feature,
                       std::optional<std::string> (Feature::*decide)(Session&, const Record&)) {
    Handle<Record>(listener, type, needs, [what = std::move(what), &feature, decide](Session& session, const Record& record) {
      if (const auto refusal = (feature.*decide)(session, record)) {
        LogRefusal(what, session.roleDbid, *refusal);
      }
    });
  }
  // As above, and a refusal is answered with `reply`: the record `refused` names (nothing granted),
  // or the one `refused(record)` makes from the request, so the button the client locked lets go.
  template <class Feature, class Record, class Refused>
  void HandleRefusable(Session::Listener listener, MsgTypes type, Needs needs, std::string what, Feature& feature,
                       std::optional<std::string> (Feature::*decide)(Session&, const Record&), MsgTypes reply, Refused refused) {
    Handle<Record>(listener, type, needs,
                   [what = std::move(what), &feature, decide, reply, refused = std::move(refused)](Session& session, const Record& record) {
                     if (const auto refusal = (feature.*decide)(session, record)) {
                       LogRefusal(what, session.roleDbid, *refusal);
                       if constexpr (std::is_invocable_v<const Refused&, const Record&>) {
                         session.Send(reply, refused(record));
                       } else {
                         session.Send(reply, refused);
                       }
                     }
                   });
  }

  // Asked before the handler of an in-world message; false refuses the message (the gate logs why).
  using Gate = std::function<bool(Session&, MsgTypes)>;
  void SetGate(Gate g) { gate = std::move(g); }
  // The answer a refused request gets, for a record that carries a refusal code.
  template <class Record, class F>
  void AnswerRefused(MsgTypes type, F f) {
    refusalAnswers[static_cast<std::uint32_t>(type)] = [type, f = std::move(f)](Session& session, Frame frame) {
      const auto record = ProtocolTools::ParseFrom<Record>(frame);
      if (!record || !record->IsInitialized()) return Undecodable(type);
      f(session, *record);
    };
  }

  // False when the session must close (its handler failed).
  bool Dispatch(Session& session, MsgTypes type, Frame frame);
  // Messages dispatched so far, handled or not (read from any thread).
  std::uint64_t Dispatched() const { return dispatched.load(std::memory_order_relaxed); }
  bool Has(Session::Listener listener, MsgTypes type) const;
  // The types the listener has handlers for, in ascending order.
  std::vector<MsgTypes> Types(Session::Listener listener) const;
  // A frame of `type` whose record does not decode: warned about once, then only counted.
  static void Undecodable(MsgTypes type);
  // Messages the gate refused so far (read from any thread).
  std::uint64_t Refused() const { return refused.load(std::memory_order_relaxed); }
  // The record type a Handle handler decodes; none for a raw On handler.
  const google::protobuf::Descriptor* RecordOf(Session::Listener listener, MsgTypes type) const {
    const auto it = records.find({listener, static_cast<std::uint32_t>(type)});
    return it == records.end() ? nullptr : it->second;
  }

 private:
  struct Entry {
    Needs needs;
    Handler handler;
  };
  using Key = std::pair<Session::Listener, std::uint32_t>;
  std::map<Key, Entry> handlers;
  std::set<Key> reportedUnknown;
  Gate gate;
  std::map<std::uint32_t, Handler> refusalAnswers;
  std::map<Key, const google::protobuf::Descriptor*> records;
  std::atomic<std::uint64_t> dispatched{0};
  std::atomic<std::uint64_t> refused{0};
};
