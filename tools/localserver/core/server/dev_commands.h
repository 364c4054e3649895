#pragma once
// Developer commands: the developer-command record (104000) carries one line, a command word and
// its arguments separated by spaces ("clock +3600", "additem 1001 100"). Accepted only when the
// server runs with --developer; otherwise every line is refused (said once). A server given a
// developer token takes them only on a connection that sent "developer <token>" first. No answer is sent:
// a command shows its effect through the records the feature pushes anyway.
//
// How a feature adds a command, in its Register function:
//   ctx.devCommands.Add("addexp", "addexp <amount>", Needs::InWorld,
//       [&ctx](Session& session, const DevCommands::Args& args) { ... });
// A handler throws DevCommandError for bad arguments; the line and the reason are logged.
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/localserver/core/server/handler_registry.h"

class DevCommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DevCommands {
 public:
  using Args = std::vector<std::string>;
  using Command = std::function<void(Session&, const Args& args)>;

  explicit DevCommands(bool enabled_, std::string token_ = {}) : enabled(enabled_), token(std::move(token_)) {}

  // Words compare without case. Throws std::logic_error for a word added twice.
  void Add(std::string word, std::string usage, Needs needs, Command command);
  // Handles the developer-command record on both listeners.
  void Install(HandlerRegistry& handlers);

  // Runs one line; false when it was refused (the reason is logged).
  bool Run(Session& session, std::string_view line);
  bool Enabled() const { return enabled; }

  // Argument helpers: a whole number, throwing DevCommandError naming the usage.
  static std::int64_t Number(const Args& args, std::size_t index, const std::string& usage);

 private:
  struct Entry {
    std::string usage;
    Needs needs;
    Command command;
  };
  // Whether the line presents the token (the word "developer" and the token); true when it was
  // such a line, trusted or not.
  bool Present(Session& session, const std::vector<std::string>& words);

  bool enabled;
  std::string token;
  bool refusalSaid = false;
  std::map<std::string, Entry> commands;
};
