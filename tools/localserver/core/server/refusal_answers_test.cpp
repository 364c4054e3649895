// Every request the game server registers gets its own reply type back when it is refused, so the
// client's button lock (which lets go only on that reply type) is released.
#include <gtest/gtest.h>

#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "mainui/unlock/function_requests.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/mainui/function_gate.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

struct MsgName {
  const char* name;
  std::uint32_t value;
};
constexpr MsgName kMsgNames[] = {
#define NAME_OF(name, value) {#name, value},
    CLIENT_MSG_TYPES(NAME_OF)
#undef NAME_OF
};

std::string NameOf(std::uint32_t type) {
  for (const MsgName& m : kMsgNames) {
    if (m.value == type) return m.name;
  }
  return std::to_string(type);
}

std::optional<std::uint32_t> TypeNamed(const std::string& name) {
  for (const MsgName& m : kMsgNames) {
    if (name == m.name) return m.value;
  }
  return std::nullopt;
}

// The reply the client's lock waits for: the request's name with _RES for _REQ.
std::optional<std::uint32_t> NamedReply(std::uint32_t request) {
  std::string name = NameOf(request);
  if (name.size() < 4 || name.compare(name.size() - 4, 4, "_REQ") != 0) return std::nullopt;
  name.replace(name.size() - 4, 4, "_RES");
  return TypeNamed(name);
}

// Every required field set to its zero (nested records too), so the record decodes: ids 0 name
// no target, counts 0 buy nothing.
void FillRequired(google::protobuf::Message& m) {
  using google::protobuf::FieldDescriptor;
  const google::protobuf::Descriptor* d = m.GetDescriptor();
  const google::protobuf::Reflection* r = m.GetReflection();
  for (int i = 0; i < d->field_count(); ++i) {
    const FieldDescriptor* f = d->field(i);
    if (!f->is_required()) continue;
    switch (f->cpp_type()) {
      case FieldDescriptor::CPPTYPE_MESSAGE: FillRequired(*r->MutableMessage(&m, f)); break;
      case FieldDescriptor::CPPTYPE_STRING: r->SetString(&m, f, ""); break;
      case FieldDescriptor::CPPTYPE_ENUM: r->SetEnum(&m, f, f->default_value_enum()); break;
      case FieldDescriptor::CPPTYPE_BOOL: r->SetBool(&m, f, false); break;
      case FieldDescriptor::CPPTYPE_INT32: r->SetInt32(&m, f, 0); break;
      case FieldDescriptor::CPPTYPE_INT64: r->SetInt64(&m, f, 0); break;
      case FieldDescriptor::CPPTYPE_UINT32: r->SetUInt32(&m, f, 0); break;
      case FieldDescriptor::CPPTYPE_UINT64: r->SetUInt64(&m, f, 0); break;
      case FieldDescriptor::CPPTYPE_FLOAT: r->SetFloat(&m, f, 0); break;
      case FieldDescriptor::CPPTYPE_DOUBLE: r->SetDouble(&m, f, 0); break;
    }
  }
}

void EveryFunctionOpen(LocalServerOptions& o) {
  std::set<std::uint32_t> functions;
  for (const FunctionRequest& g : FunctionRequests()) functions.insert(static_cast<std::uint32_t>(g.function));
  o.openFunctions.assign(functions.begin(), functions.end());
}

// The reply of a request not named after it: the refusal record its feature answers with.
const std::map<MsgTypes, MsgTypes> kReplyOf{
    {MSG_FIGHT_USE_COMMAND, MSG_FIGHT_COMMAND_RESULT_SYNC},
    {MSG_TALK_SEND_MSG_REQ, MSG_TALK_ERROR_SYNC},
    {MSG_QUEST_ACCEPT_QUEST_REQ, MSG_QUEST_ERR_RETURN},
    {MSG_QUEST_GET_REWARD_REQ, MSG_QUEST_ERR_RETURN},
    {MSG_CONSORTIA_BASEINFO_REQ, MSG_CONSORTIA_BASEINFO_SYNC},
    {MSG_GIFTBAG_INFO_REQ, MSG_GIFTBAG_INFO_SYNC},
};

// Requests that get no reply by design, and why.
const std::map<MsgTypes, const char*> kNoReply{
    {MSG_HEARTBEAT, "the round trip of every case (its answer is the time push)"},
    {MSG_CLIENT_TO_GATESERVER_VERIFY_REQ, "the entry road, before the world (the login tests)"},
    {MSG_CLIENT_TO_GATESERVER_RECONNECT_REQ, "the entry road, before the world (the login tests)"},
    {MSG_PLAYER_SETROLENAME_REQ, "the entry road, before the world (the login tests)"},
    {MSG_GM_COMMAND, "the developer's line: its effects are its answer"},
    {MSG_WALK_REQ, "a position report: the client walks on without waiting"},
    {MSG_FIGHT_ENTER_SCENE_REQ, "sent by the battle scene as it loads; no battle open, nothing to enter"},
    {MSG_NPC_TALK_FINISHED_REQ, "a report that a talk ended"},
    {MSG_NPC_FIGHT_STATE_REQ, "a report of the NPC battle screen's state"},
    {MSG_GUIDE_TYPE_FINISH_REQ, "a report that a guide step ended"},
    {MSG_INVITE_REWARD_BEINVITED_REQ, "its reply has no fields, so any would read as the code taken: a refusal is answered by the invite state"},
    {MSG_DETECTIVE_DISPATCHPET_REQ, "the detective screen reads any reply as done (slot 0 is a slot): a refusal is answered by the slots"},
    {MSG_DETECTIVE_QUICK_FINISH_REQ, "the detective screen reads any reply as done (slot 0 is a slot): a refusal is answered by the slots"},
    {MSG_DETECTIVE_GETRWD_REQ, "the detective screen reads any reply as done: a refusal is answered by the slots"},
    {MSG_MONTHCARD_GET_FOREVER_DIAMOND_REQ, "its reply has no fields, so any would fly the day's diamonds in: a refusal is answered by the cards' state"},
    {MSG_PET_TEAM_SELECT_START_PET_REQ, "any answer enters the world: a refusal asks for a starter again while the entry waits on it"},
};

// Every in-world request the server registers, sent by a new level-1 role with every function open
// (the gate's own refusal is its table test's) and with each id, count and name 0 or empty, so it
// names no target and holds nothing it needs: each is answered with its reply type.
TEST(RefusalAnswers, EveryRegisteredRequestRefusedGetsItsOwnReply) {
  LocalServerHarness harness(EveryFunctionOpen);
  auto client = harness.NewClient();
  ASSERT_TRUE(client->Play("device-rhea", "Rhea"));
  ASSERT_TRUE(client->RoundTrip());
  client->Forget();
  const HandlerRegistry& handlers = harness.Server().Context().handlers;
  std::set<MsgTypes> registered;
  for (MsgTypes type : handlers.Types(Session::Listener::Gate)) {
    registered.insert(type);
    const auto id = static_cast<std::uint32_t>(type);
    if (kNoReply.contains(type)) continue;
    const auto listed = kReplyOf.find(type);
    const std::optional<std::uint32_t> reply =
        listed != kReplyOf.end() ? std::optional(static_cast<std::uint32_t>(listed->second)) : NamedReply(id);
    EXPECT_TRUE(reply.has_value()) << NameOf(id) << " has no reply type: name it in kReplyOf or give kNoReply its reason";
    if (!reply) continue;
    if (const google::protobuf::Descriptor* d = handlers.RecordOf(Session::Listener::Gate, type)) {
      std::unique_ptr<google::protobuf::Message> record(google::protobuf::MessageFactory::generated_factory()->GetPrototype(d)->New());
      FillRequired(*record);
      client->Send(type, *record);
    } else {
      client->SendBytes(ProtocolTools::MakeFrame(id, {}));
    }
    ASSERT_TRUE(client->RoundTrip()) << NameOf(id) << " lost the connection";
    EXPECT_GT(client->Unread(static_cast<MsgTypes>(*reply)), 0u) << NameOf(id) << " refused without its reply " << NameOf(*reply);
    client->Forget();
  }
  for (const auto& [type, why] : kNoReply) EXPECT_TRUE(registered.contains(type)) << NameOf(type) << " is not registered";
}

}  // namespace
