#include "tools/localserver/testing/server_harness.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

LocalServerHarness::LocalServerHarness(Tweak tweak_, LocalServer::Extra extra_)
    : tweak(std::move(tweak_)), extra(std::move(extra_)) {
  static std::atomic<int> made{0};
  root = std::filesystem::temp_directory_path() /
         ("localserver-harness-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
  std::filesystem::remove_all(root);
  Start();
}

namespace {

std::mutex undeclaredMutex;
std::vector<std::string> undeclared;

}  // namespace

LocalServerHarness::~LocalServerHarness() {
  Stop();
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

std::filesystem::path LocalServerHarness::SourceDir() { return LOCALSERVER_SOURCE_DIR; }

void LocalServerHarness::UseConstants(LocalServerOptions& options, const std::map<std::string, std::string>& constants) {
  namespace fs = std::filesystem;
  // Inside the data folder, which the harness removes.
  const fs::path content = options.dataFolder / "test-content";
  if (fs::exists(content / "tables")) {
    options.contentFolder = content;
    return;
  }
  fs::remove_all(content);
  fs::create_directories(content);
  fs::copy(options.contentFolder / "tables", content / "tables", fs::copy_options::recursive);
  std::ifstream in(options.contentFolder / "tables" / "ConstValue.txt");
  std::stringstream kept;
  std::string line;
  for (int n = 0; std::getline(in, line); ++n) {
    const std::string key = line.substr(0, line.find('\t'));
    if (n < 2 || !constants.contains(key)) kept << line << "\n";
  }
  for (const auto& [key, value] : constants) kept << key << "\t" << value << "\ttest\n";
  std::ofstream(content / "tables" / "ConstValue.txt") << kept.str();
  options.contentFolder = content;
}

void LocalServerHarness::Start() {
  LocalServerOptions options;
  options.httpPort = options.loginPort = options.gatePort = 0;
  options.dataFolder = root / "data";
  options.contentFolder = SourceDir() / "content";
  options.serverDataFolder = SourceDir() / "tools" / "localserver" / "data";
  options.developer = true;
  if (tweak) tweak(options);
  server = std::make_unique<LocalServer>(options, extra);
  server->Start();
}

void LocalServerHarness::Restart() {
  Stop();
  Start();
}

void LocalServerHarness::Stop() {
  if (!server) return;
  for (std::string& name : server->Context().tables.UndeclaredReads()) {
    std::lock_guard lock(undeclaredMutex);
    if (std::find(undeclared.begin(), undeclared.end(), name) == undeclared.end()) undeclared.push_back(std::move(name));
  }
  server.reset();
}

std::vector<std::string> LocalServerHarness::UndeclaredTableReads() {
  std::lock_guard lock(undeclaredMutex);
  return undeclared;
}
