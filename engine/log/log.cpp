/*
 * Builds the logger that the ELOG macros write to and lets a Capture listen in on it. The logger
 * is made on first use with a coloured stderr sink; a Capture adds a sink of its own next to it,
 * which copies message texts into a vector until the Capture is destroyed.
 */
#include "engine/log/log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <mutex>

// The formatting core that log.h declares, defined here for every program: the shared fmt library
// carries it too, but under gcc's mangling of its signature, which clang's differs from.
template void fmt::detail::vformat_to<char>(fmt::detail::buffer<char>&, fmt::string_view,
                                            fmt::basic_format_args<fmt::buffer_context<char>>, fmt::detail::locale_ref);

namespace engine::log {
namespace {

// base_sink calls sink_it_ under its mutex, so lines logged from several threads are added one at
// a time.
class CaptureSink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> lines;

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // The payload is the message before the pattern is applied, so captured lines carry no time or
    // level. It is only a view, hence the copy.
    lines.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}
};

}  // namespace

spdlog::logger& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = std::make_shared<spdlog::logger>("client", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    l->set_pattern("[%H:%M:%S.%e] [%l] %v");
    // Debug messages are dropped by the logger itself, so a Capture does not see them either.
    l->set_level(spdlog::level::info);
    return l;
  }();
  return *logger;
}

struct Capture::Impl {
  std::shared_ptr<CaptureSink> sink = std::make_shared<CaptureSink>();
};

Capture::Capture() : impl_(new Impl) { Logger().sinks().push_back(impl_->sink); }

Capture::~Capture() {
  auto& sinks = Logger().sinks();
  // Compares by pointer, so the stderr sink and the sinks of other live Captures stay.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), impl_->sink), sinks.end());
  delete impl_;
}

const std::vector<std::string>& Capture::Lines() const { return impl_->sink->lines; }

bool Capture::Contains(const std::string& text) const {
  for (const auto& line : impl_->sink->lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

void Capture::Clear() { impl_->sink->lines.clear(); }

}  // namespace engine::log
