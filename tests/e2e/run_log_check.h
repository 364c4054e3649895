#pragma once
// What a good quick start may log: no error on either side, no warning from the client, and from
// the server only the refusals the play files provoke on purpose (an allowed line's text, with its
// reason, in quick_start_allowed_lines.txt). The lines are taken from the engine log while the
// runs play; the server's lines are those it writes under "localserver:".
#include <spdlog/sinks/base_sink.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"

namespace run_log {

struct Line {
  spdlog::level::level_enum level;
  std::string text;
};

// One allowed server warning: a piece of its text and why the play files provoke it.
struct Allowed {
  std::string text;
  std::string reason;
};

// "text<TAB>reason" a line; blank lines and lines starting with '#' are notes.
inline std::vector<Allowed> ReadAllowed(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::vector<Allowed> out;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.front() == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) {
      throw std::runtime_error("allowed line without its reason: " + line);
    }
    out.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return out;
}

inline bool IsServerLine(const std::string& text) { return text.starts_with("localserver:"); }

// Every line a good run must not log, each with its side and level.
inline std::vector<std::string> Unexpected(const std::vector<Line>& lines, const std::vector<Allowed>& allowed) {
  std::vector<std::string> out;
  for (const Line& l : lines) {
    if (l.level < spdlog::level::warn) continue;
    const bool server = IsServerLine(l.text);
    const bool error = l.level >= spdlog::level::err;
    if (!error && server) {
      bool listed = false;
      for (const Allowed& a : allowed) listed = listed || l.text.find(a.text) != std::string::npos;
      if (listed) continue;
    }
    out.push_back(std::string(server ? "server " : "client ") + (error ? "error: " : "warning: ") + l.text);
  }
  return out;
}

// Collects the engine log's lines with their levels while it lives.
class Recorder {
 public:
  Recorder() { engine::log::Logger().sinks().push_back(sink_); }
  ~Recorder() {
    auto& sinks = engine::log::Logger().sinks();
    std::erase(sinks, std::static_pointer_cast<spdlog::sinks::sink>(sink_));
  }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  std::vector<Line> Lines() const {
    std::lock_guard<std::mutex> lock(sink_->mutex());
    return sink_->lines;
  }

 private:
  class Sink : public spdlog::sinks::base_sink<std::mutex> {
   public:
    std::vector<Line> lines;
    std::mutex& mutex() { return this->mutex_; }

   protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
      lines.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}
  };
  std::shared_ptr<Sink> sink_ = std::make_shared<Sink>();
};

}  // namespace run_log
