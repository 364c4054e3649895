// Several scripted clients against one server: the session registry, the three ways of sending,
// and what a session survives.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/log.h"
#include "net/parse_or_log.h"
#include "proto/server_time.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// A probe the test registers: the record's number says what to do.
constexpr MsgTypes PROBE = MSG_GATESERVER_TO_GAMESERVER;
// Pushes carry a type of their own, so a test can wait for them apart from the probe requests.
constexpr MsgTypes PUSH = MSG_GAMESERVER_TO_GATESERVER;
// Values from MoveBase up carry a scene id: 1202 moves the sender to scene 202.
enum Probe : std::uint32_t { ToScene = 1, ToAll = 2, Throw = 4, MoveBase = 1000 };

// Handed to the harness to add the probe handler to its server. The handler keeps a reference to
// ctx, so ctx must outlive it.
void RegisterProbe(ServerContext& ctx) {
  ctx.handlers.Handle<pb::MsgServerTimeStampSync>(
      Session::Listener::Gate, PROBE, Needs::InWorld, [&ctx](Session& session, const pb::MsgServerTimeStampSync& req) {
        pb::MsgServerTimeStampSync push;
        push.set_servertimesync(req.servertimesync());
        switch (req.servertimesync()) {
          // The sender's own id is excluded, so it does not get its scene push back.
          case ToScene: ctx.sessions.SendToScene(session.sceneId, PUSH, push, session.Id()); return;
          case ToAll: ctx.sessions.SendToAll(PUSH, push); return;
          case Throw: throw std::runtime_error("probe failure");
          // Only the session's scene id changes, which is what SendToScene filters on. The
          // subtraction is unsigned, so a number below MoveBase with no case above would wrap
          // round to a huge scene id.
          default: session.sceneId = req.servertimesync() - MoveBase;
        }
      });
}

pb::MsgServerTimeStampSync Probe(std::uint32_t what) {
  pb::MsgServerTimeStampSync req;
  req.set_servertimesync(what);
  return req;
}

std::vector<SessionEntry> InWorld(LocalServer& server) {
  // The entries are copies, so filtering them leaves the server's registry as it is.
  auto entries = server.Game().SessionEntries();
  std::erase_if(entries, [](const SessionEntry& e) { return e.state != Session::State::InWorld; });
  return entries;
}

// The answer to a heartbeat sent now: the server handles a session's frames in order, so what
// the client sent before has been handled. The time sync of entering the world is no answer.
bool Alive(ScriptClient& client) {
  while (client.Unread(MSG_SERVER_TIME_STAMP_SYNC) > 0) (void)client.WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC);
  client.Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
  return client.WaitFor<pb::MsgServerTimeStampSync>(MSG_SERVER_TIME_STAMP_SYNC).has_value();
}

// Three players start in one scene, then Cara is moved away, so a scene send and a send to all
// must reach different sets of clients.
TEST(SessionsTest, SessionsInTheWorldSeeEachOtherAndSendsReachOneSceneOrAll) {
  LocalServerHarness harness({}, RegisterProbe);
  auto anna = harness.NewClient();
  auto bob = harness.NewClient();
  auto cara = harness.NewClient();
  const auto annaSelf = anna->Play("device-anna", "Anna");
  const auto bobSelf = bob->Play("device-bob", "Bob");
  const auto caraSelf = cara->Play("device-cara", "Cara");
  ASSERT_TRUE(annaSelf && bobSelf && caraSelf);

  const auto entries = InWorld(harness.Server());
  ASSERT_EQ(entries.size(), 3u);
  std::vector<std::string> names;
  for (const SessionEntry& e : entries) {
    names.push_back(e.roleName);
    EXPECT_EQ(e.listener, Session::Listener::Gate);
    EXPECT_EQ(e.sceneId, harness.Server().Options().startSceneId);
  }
  // Entries come in the registry's id order, which here matches the order the clients entered in.
  EXPECT_EQ(names, (std::vector<std::string>{"Anna", "Bob", "Cara"}));
  EXPECT_EQ(entries[0].roleDbid, annaSelf->dbid());
  EXPECT_NE(entries[0].accountId, entries[1].accountId);
  EXPECT_NE(annaSelf->id(), bobSelf->id());

  cara->Send(PROBE, Probe(MoveBase + 202));
  // Frames of different connections have no order between them. Waiting for Cara's heartbeat
  // answer makes sure her move was handled before Anna sends to the scene; otherwise Cara could
  // still be counted in it.
  ASSERT_TRUE(Alive(*cara));
  anna->Send(PROBE, Probe(ToScene));
  EXPECT_EQ(bob->WaitFor<pb::MsgServerTimeStampSync>(PUSH)->servertimesync(), ToScene);
  cara->Send(PROBE, Probe(ToAll));
  // Bob has already taken his scene push. Had Anna or Cara received one, it would come out first
  // here with the value 1 instead of 2.
  for (ScriptClient* c : {anna.get(), bob.get(), cara.get()}) {
    const auto push = c->WaitFor<pb::MsgServerTimeStampSync>(PUSH);
    ASSERT_TRUE(push);
    EXPECT_EQ(push->servertimesync(), ToAll);  // the scene send reached neither Anna nor Cara
  }
}

TEST(SessionsTest, UnknownMessagesAreSaidOnceAndAFailingHandlerClosesOnlyItsSession) {
  // Set up before the harness, so it also takes in what the server logs while starting.
  engine::log::Capture log;
  LocalServerHarness harness({}, RegisterProbe);
  auto anna = harness.NewClient();
  auto bob = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  ASSERT_TRUE(bob->Play("device-bob", "Bob"));
  const auto unknown = static_cast<MsgTypes>(424242);
  for (int i = 0; i < 3; ++i) anna->Send(unknown, pb::MsgServerTimeStampSync());
  // Before the world the probe is dropped, not run.
  auto early = harness.NewClient();
  // Connected but never played, so this session stays outside the world.
  ASSERT_TRUE(early->Connect(Session::Listener::Gate));
  early->Send(PROBE, Probe(Throw));
  // The answer also shows that Anna's three unknown messages were handled and did not cost her the
  // connection.
  EXPECT_TRUE(Alive(*anna));
  // Had the probe run, its exception would have closed this session, as it does Anna's below.
  EXPECT_TRUE(Alive(*early));

  anna->Send(PROBE, Probe(Throw));
  EXPECT_TRUE(anna->WaitClosed());
  EXPECT_TRUE(Alive(*bob));
  const auto entries = harness.Server().Game().SessionEntries();
  // The closed session must be gone from the registry too, not just disconnected.
  EXPECT_TRUE(std::none_of(entries.begin(), entries.end(), [](const SessionEntry& e) { return e.roleName == "Anna"; }));

  // Stopped before the log is read, so the counts are taken after the server's work is done.
  harness.Server().Stop();
  const auto& lines = log.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("does not handle message 424242") != std::string::npos; }),
            1);
  EXPECT_TRUE(log.Contains("probe failure"));
}

// Sends the same broken frame three times: the log names it once, the counter reaches three and
// the session stays open.
TEST(SessionsTest, AnUndecodableMessageIsSaidOnceCountedAndSurvived) {
  engine::log::Capture log;
  LocalServerHarness harness({}, RegisterProbe);
  auto anna = harness.NewClient();
  // Anna must be in the world, since the probe is dropped for a session that is not.
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  // A length-delimited field cut short: no record decodes from it.
  for (int i = 0; i < 3; ++i) anna->SendBytes(ProtocolTools::MakeFrame(PROBE, std::vector<std::uint8_t>{0x0a, 0x05, 0x01}));
  // Frames are handled in order, so an answer here means all three broken ones are done with.
  EXPECT_TRUE(Alive(*anna));

  harness.Server().Stop();
  const std::string line = "message " + std::to_string(static_cast<std::uint32_t>(PROBE)) + " does not decode; ignored";
  const auto& lines = log.Lines();
  // One log line for three messages; the repeats show only in the count below.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; }), 1);
  EXPECT_EQ(UnreadableCount("localserver", "message " + std::to_string(static_cast<std::uint32_t>(PROBE))), 3u);
}

}  // namespace
