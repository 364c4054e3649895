#pragma once
// The one clock of the server: seconds since 1970 (UTC), the form every time stamp of the
// protocol takes, moved by a developer offset ("clock +3600"). Stamina, timed stores and every
// other timed feature read Now(); tests give it a source of their own. Any thread.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

// The machine's time, as the protocol counts it.
inline std::uint32_t UnixNow() {
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

class ServerClock {
 public:
  using Source = std::function<std::uint32_t()>;

  explicit ServerClock(Source source_ = UnixNow) : source(std::move(source_)) {}

  std::uint32_t Now() const {
    const std::int64_t now = static_cast<std::int64_t>(source()) + offset.load();
    return now < 0 ? 0u : static_cast<std::uint32_t>(now);
  }
  std::int64_t Offset() const { return offset.load(); }
  void Shift(std::int64_t seconds) { offset += seconds; }
  void ResetOffset() { offset = 0; }

 private:
  Source source;
  std::atomic<std::int64_t> offset{0};
};
