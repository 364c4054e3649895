/*
 * Runs the developer command lines that connections send. Install routes the record from both
 * listeners into Run, which takes a line through the switch, the length limit, the token, the
 * lookup and the session's progress, in that order, before calling the command. Features fill the
 * command map through Add. Present sets the trust flag kept on the session, which later lines of
 * that connection rely on.
 */
#include "tools/localserver/core/server/dev_commands.h"

#include <charconv>

#include "proto/gm_command.pb.h"

namespace {

// Changes ASCII letters only, whatever the locale. Add and Run both key the map with it, so
// "PROBE" finds "probe".
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && line[at] == ' ') ++at;
    const std::size_t end = line.find(' ', at);
    const std::size_t stop = end == std::string_view::npos ? line.size() : end;
    // Runs of spaces give no empty words: after the trailing space of "probe 1 " both at and stop
    // equal the line's size, and nothing is added.
    if (stop > at) words.emplace_back(line.substr(at, stop - at));
    at = stop;
  }
  return words;
}

}  // namespace

void DevCommands::Add(std::string word, std::string usage, Needs needs, Command command) {
  if (!commands.emplace(Lower(word), Entry{std::move(usage), needs, std::move(command)}).second) {
    throw std::logic_error("developer command " + word + " added twice");
  }
}

void DevCommands::Install(HandlerRegistry& handlers) {
  for (const auto listener : {Session::Listener::Login, Session::Listener::Gate}) {
    // Needs::Nothing lets the record through in any state and past the registry's gate; Run checks
    // the need of the command itself. The lambda keeps this, so the object must outlive the
    // handlers.
    handlers.Handle<pb::GMCommandMsg>(listener, MSG_GM_COMMAND, Needs::Nothing,
                                      [this](Session& session, const pb::GMCommandMsg& msg) { Run(session, msg.gmcommand()); });
  }
}

std::int64_t DevCommands::Number(const Args& args, std::size_t index, const std::string& usage) {
  std::int64_t value = 0;
  if (index < args.size()) {
    std::string_view text = args[index];
    // from_chars reads a minus but no plus, so "+3600" loses its sign first. The check of end then
    // refuses "12x".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (err == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
  }
  throw DevCommandError("usage: " + usage);
}

bool DevCommands::Present(Session& session, const std::vector<std::string>& words) {
  if (token.empty() || Lower(words.front()) != "developer") return false;
  // Compared in full whatever the first difference, so the time taken tells nothing of the token.
  const std::string& given = words.size() == 2 ? words[1] : std::string();
  unsigned char diff = given.size() == token.size() ? 0 : 1;
  // The modulo keeps the index inside token, which is not empty here, when the given word is
  // longer; the size difference has already set diff.
  for (std::size_t i = 0; i < given.size(); ++i) diff |= static_cast<unsigned char>(given[i] ^ token[i % token.size()]);
  if (diff != 0) {
    ELOG_WARN("localserver: connection {} presented a wrong developer token", session.Id());
    return true;
  }
  if (!session.developerTrusted) ELOG_INFO("localserver: connection {} may send developer commands", session.Id());
  session.developerTrusted = true;
  return true;
}

bool DevCommands::Run(Session& session, std::string_view line) {
  if (!enabled) {
    if (!refusalSaid) {
      refusalSaid = true;
      ELOG_WARN("localserver: developer commands are refused: the server runs without --developer (said once)");
    }
    return false;
  }
  // The line is outside input: only its length and printable form reach the log.
  constexpr std::size_t MAX_LINE = 512;
  if (line.size() > MAX_LINE) {
    ELOG_WARN("localserver: developer command of {} bytes refused", line.size());
    return false;
  }
  std::vector<std::string> words = Words(line);
  if (words.empty()) return false;
  // Comes before the trust check, since an untrusted connection must be able to present its token.
  // Such a line ends here and is not looked up as a command.
  if (Present(session, words)) return session.developerTrusted;
  if (!token.empty() && !session.developerTrusted) {
    ELOG_WARN("localserver: developer command \"{}\" of connection {} refused: the connection has not presented the developer token",
              words.front(), session.Id());
    return false;
  }
  const auto it = commands.find(Lower(words.front()));
  if (it == commands.end()) {
    ELOG_WARN("localserver: developer command \"{}\" is unknown", words.front());
    return false;
  }
  if (!Reached(session.state, it->second.needs)) {
    ELOG_WARN("localserver: developer command \"{}\" needs a session {}", words.front(),
              it->second.needs == Needs::InWorld ? "in the world" : "verified");
    return false;
  }
  const Args args(words.begin() + 1, words.end());
  try {
    // Only DevCommandError counts as a refusal; another std::exception leaves Run, and
    // HandlerRegistry::Dispatch then closes the connection.
    it->second.command(session, args);
  } catch (const DevCommandError& e) {
    ELOG_WARN("localserver: developer command \"{}\" refused: {}", std::string(line), e.what());
    return false;
  }
  ELOG_INFO("localserver: developer command \"{}\" done", std::string(line));
  return true;
}
