/*
 * Spawns a client executable with its output redirected to a log file and reaps it later. The
 * constructor starts the child and stores its pid, Wait() collects the exit status, and the
 * destructor kills and reaps a child that was not waited for. A process-wide atomic counter
 * follows the starts and reaps.
 */
#include "tools/localserver/testing/client_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {
std::atomic<int> running{0};
}  // namespace

std::filesystem::path ClientProcess::Executable() { return CLIENT_EXECUTABLE; }

int ClientProcess::Running() { return running.load(); }

ClientProcess::ClientProcess(const std::filesystem::path& executable, const std::vector<std::string>& args,
                             std::filesystem::path log_)
    : log(std::move(log_)) {
  std::vector<std::string> all{executable.string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of all, so all must be complete before this loop and
  // outlive the spawn.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The actions run in order: stdout is already the log here, so both streams share one file
  // offset and do not overwrite each other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t child = -1;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    pid = child;
    ++running;
  }
  posix_spawn_file_actions_destroy(&actions);
}

ClientProcess::~ClientProcess() {
  if (pid <= 0) return;
  ::kill(pid, SIGKILL);
  Wait();
}

std::optional<int> ClientProcess::Wait() {
  if (pid <= 0) return std::nullopt;
  int status = 0;
  const pid_t done = ::waitpid(pid, &status, 0);
  // Clearing pid makes a second Wait(), or the destructor after it, return early instead of
  // lowering the counter twice.
  pid = -1;
  --running;
  if (done <= 0 || !WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

std::string ClientProcess::Output() const {
  std::ifstream in(log, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
