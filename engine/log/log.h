#pragma once
// The engine log. Format strings are always literals checked at compile time; outside texts are
// passed as arguments, never as the format.
#include <spdlog/spdlog.h>

#include <string>
#include <vector>

// The formatting core is compiled once, in the shared fmt library; without this every file that
// logs would compile its own copy of it (a third of a small file's object code).
extern template void fmt::detail::vformat_to<char>(fmt::detail::buffer<char>&, fmt::string_view,
                                                   fmt::basic_format_args<fmt::buffer_context<char>>,
                                                   fmt::detail::locale_ref);

namespace engine::log {

spdlog::logger& Logger();

// Tests capture what was logged to assert on error lines.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::vector<std::string>& Lines() const;
  bool Contains(const std::string& text) const;
  void Clear();

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace engine::log

#define ELOG_DEBUG(...) ::engine::log::Logger().debug(__VA_ARGS__)
#define ELOG_INFO(...) ::engine::log::Logger().info(__VA_ARGS__)
#define ELOG_WARN(...) ::engine::log::Logger().warn(__VA_ARGS__)
#define ELOG_ERROR(...) ::engine::log::Logger().error(__VA_ARGS__)
