#pragma once
// A local server for one test: free ports, a fresh data folder in the temporary folder (removed
// at the end), the source tree's content tables and developer commands on. Scripted clients
// connect to it with NewClient.
//
//   LocalServerHarness harness;
//   auto anna = harness.NewClient();
//   ASSERT_TRUE(anna->Play("device-anna", "Anna"));
//   anna->Send(MSG_FOO_REQ, req);
//   const auto res = anna->WaitFor<pb::MsgFooRes>(MSG_FOO_RES);
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/localserver/core/local_server.h"
#include "tools/localserver/testing/script_client.h"

class LocalServerHarness {
 public:
  using Tweak = std::function<void(LocalServerOptions&)>;

  // `tweak` changes the options before the server starts (and before every restart); `extra`
  // registers a test's own handlers and commands after the features.
  explicit LocalServerHarness(Tweak tweak = {}, LocalServer::Extra extra = {});
  ~LocalServerHarness();

  LocalServer& Server() { return *server; }
  std::unique_ptr<ScriptClient> NewClient() { return std::make_unique<ScriptClient>(*server); }
  // Stops the server and starts a new one over the same data folder (new ports).
  void Restart();
  const std::filesystem::path& Root() const { return root; }
  // The source tree of this build.
  static std::filesystem::path SourceDir();
  // For a tweak: the content tables copied into the data folder once, with these constant rows in
  // place of the shipped ones of the same keys, whatever the shipped table holds at the moment.
  static void UseConstants(LocalServerOptions& options, const std::map<std::string, std::string>& constants);
  // The tables the servers of this process read without a feature declaring them (noted when each
  // server stops); a test binary fails on any.
  static std::vector<std::string> UndeclaredTableReads();

 private:
  void Start();
  void Stop();

  Tweak tweak;
  LocalServer::Extra extra;
  std::filesystem::path root;
  std::unique_ptr<LocalServer> server;
};
