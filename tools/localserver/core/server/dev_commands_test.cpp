// The developer-command record against a running server, with and without --developer.
#include "tools/localserver/core/server/dev_commands.h"

#include <gtest/gtest.h>

#include <atomic>

#include "proto/gm_command.pb.h"
#include "proto/server_time.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

struct Probe {
  std::atomic<int> runs{0};
};

void Command(ScriptClient& client, const std::string& line) {
  pb::GMCommandMsg msg;
  msg.set_gmcommand(line);
  client.Send(MSG_GM_COMMAND, msg);
}

// The server time the gateway answers a heartbeat with.
std::uint32_t ServerTime(ScriptClient& client) {
  client.Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
  const auto sync = client.WaitFor<pb::MsgServerTimeStampSync>(MSG_SERVER_TIME_STAMP_SYNC);
  return sync ? sync->servertimesync() : 0;
}

TEST(DevCommandsTest, CommandsRunOnlyWithTheDeveloperSwitch) {
  for (const bool developer : {false, true}) {
    SCOPED_TRACE(developer);
    LocalServerHarness harness([developer](LocalServerOptions& o) { o.developer = developer; });
    auto anna = harness.NewClient();
    ASSERT_TRUE(anna->Play("device-anna", "Anna"));
    (void)anna->WaitFor<pb::MsgServerTimeStampSync>(MSG_SERVER_TIME_STAMP_SYNC);  // the one of entering
    Command(*anna, "clock +7200");
    const std::uint32_t time = ServerTime(*anna);
    EXPECT_EQ(harness.Server().Clock().Offset(), developer ? 7200 : 0);
    if (developer) {
      EXPECT_GE(time, UnixNow() + 7200 - 60);
    } else {
      EXPECT_LE(time, UnixNow() + 60);
    }
  }
}

TEST(DevCommandsTest, BadLinesChangeNothingAndACommandWaitsForTheWorld) {
  Probe* probe = nullptr;
  LocalServerHarness harness({}, [&probe](ServerContext& ctx) {
    Probe& p = ctx.Keep<Probe>();
    probe = &p;
    ctx.devCommands.Add("Probe", "probe <n>", Needs::InWorld, [&p](Session&, const DevCommands::Args& args) {
      p.runs += static_cast<int>(DevCommands::Number(args, 0, "probe <n>"));
    });
  });
  auto anna = harness.NewClient();
  const auto who = anna->LogIn("device-anna");
  ASSERT_TRUE(who);
  Command(*anna, "probe 1");  // on the login server, before the world
  ASSERT_TRUE(anna->EnterWorld(*who, "Anna"));
  (void)anna->WaitFor<pb::MsgServerTimeStampSync>(MSG_SERVER_TIME_STAMP_SYNC);  // the one of entering
  for (const char* line : {"clock soon", "clock", "nonsense 1", "", "probe x", "probe 1 "}) Command(*anna, line);
  Command(*anna, "PROBE   2");
  Command(*anna, "clock -30");
  ServerTime(*anna);
  EXPECT_EQ(probe->runs, 3);  // "probe 1 " and "PROBE   2"
  EXPECT_EQ(harness.Server().Clock().Offset(), -30);
}

// A server handed a developer token (the quick start's) takes developer commands only on a
// connection that presented it: not from another process that logs in to the same account, nor
// after a wrong token.
TEST(DevCommandsTest, WithATokenOnlyTheConnectionThatPresentedItIsTrusted) {
  LocalServerHarness harness([](LocalServerOptions& o) { o.developerToken = "c0ffee42"; });
  auto client = harness.NewClient();
  ASSERT_TRUE(client->Play("device-anna", "Anna"));
  (void)client->WaitFor<pb::MsgServerTimeStampSync>(MSG_SERVER_TIME_STAMP_SYNC);  // the one of entering
  Command(*client, "clock +10");
  (void)ServerTime(*client);
  EXPECT_EQ(harness.Server().Clock().Offset(), 0) << "before the token";
  Command(*client, "developer c0ffee42");
  Command(*client, "clock +10");
  (void)ServerTime(*client);
  EXPECT_EQ(harness.Server().Clock().Offset(), 10);

  struct Case {
    const char* token;
    const char* why;
  };
  for (const Case& c : {Case{"", "no token"}, Case{"developer c0ffee4", "a token one letter short"},
                        Case{"developer c0ffee421", "one letter long"}, Case{"developer C0FFEE42", "in other letters"},
                        Case{"developer c0ffee42 c0ffee42", "twice"}}) {
    auto other = harness.NewClient();
    ASSERT_TRUE(other->Play("device-anna", "Anna")) << "the same device: another process that read its id";
    (void)other->WaitFor<pb::MsgServerTimeStampSync>(MSG_SERVER_TIME_STAMP_SYNC);
    if (*c.token != '\0') Command(*other, c.token);
    Command(*other, "clock +1000");
    (void)ServerTime(*other);
    EXPECT_EQ(harness.Server().Clock().Offset(), 10) << c.why;
  }
}

}  // namespace
