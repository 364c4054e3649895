#include "tools/localserver/testing/server_harness.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>

LocalServerHarness::LocalServerHarness(Tweak tweak_, LocalServer::Extra extra_)
    : tweak(std::move(tweak_)), extra(std::move(extra_)) {
  static std::atomic<int> made{0};
  root = std::filesystem::temp_directory_path() /
         ("localserver-harness-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
  std::filesystem::remove_all(root);
  Start();
}

LocalServerHarness::~LocalServerHarness() {
  server.reset();
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

std::filesystem::path LocalServerHarness::SourceDir() {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path();
}

void LocalServerHarness::Start() {
  LocalServerOptions options;
  options.httpPort = options.loginPort = options.gatePort = 0;
  options.dataFolder = root / "data";
  options.contentFolder = SourceDir() / "content";
  options.developer = true;
  if (tweak) tweak(options);
  server = std::make_unique<LocalServer>(options, extra);
  server->Start();
}

void LocalServerHarness::Restart() {
  server.reset();
  Start();
}
