#pragma once
#include <chrono>
#include <cstdint>

// Seconds since 1970 (UTC), the form every time stamp of the protocol takes.
inline std::uint32_t UnixNow() {
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}
