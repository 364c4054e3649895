#pragma once
// A real client process for end-to-end tests against an in-process local server: the built client
// executable started with arguments, its output kept in a file, and its exit awaited. Several run
// side by side against one server.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class ClientProcess {
 public:
  // The client executable of this build tree.
  static std::filesystem::path Executable();
  // Processes started and not yet ended, across every object (any thread may ask).
  static int Running();

  // Starts `executable args...` with its output (both streams) going to `log`. Started() tells.
  ClientProcess(const std::filesystem::path& executable, const std::vector<std::string>& args,
                std::filesystem::path log);
  ~ClientProcess();  // kills a process still running
  ClientProcess(const ClientProcess&) = delete;
  ClientProcess& operator=(const ClientProcess&) = delete;

  bool Started() const { return pid > 0; }
  // Waits for the exit; its status, or none when the process was killed by a signal.
  std::optional<int> Wait();
  std::string Output() const;

 private:
  pid_t pid = -1;
  std::filesystem::path log;
};
