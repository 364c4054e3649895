#pragma once
// Handlers waiting under a serial. Serials run 1..99999 (the range the receive path routes as
// replies), wrap around and skip those still waiting; a handler is released when it is taken.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

namespace TirqSDKFrameWork {

template <class V>
class TirqSerialRegistry {
 public:
  static constexpr std::int32_t MaxSerial = 99999;

  // The serial the value is stored under; 0 when every serial is waiting.
  std::int32_t add(V value) {
    const std::int32_t serial = nextFree();
    if (serial == 0) return 0;
    _entries.emplace(serial, std::move(value));
    return serial;
  }

  // The value under the serial, removed; nullopt for 0 and for a serial that holds nothing.
  std::optional<V> take(std::int32_t serial) {
    const auto it = _entries.find(serial);
    if (it == _entries.end()) return std::nullopt;
    std::optional<V> value(std::move(it->second));
    _entries.erase(it);
    return value;
  }

  // The next free serial, advancing past it; 0 when none is free.
  std::int32_t nextFree() {
    if (_entries.size() >= static_cast<std::size_t>(MaxSerial)) return 0;
    for (;;) {
      const std::int32_t serial = _next;
      _next = _next >= MaxSerial ? 1 : _next + 1;
      if (!_entries.contains(serial)) return serial;
    }
  }

  std::size_t waiting() const { return _entries.size(); }

 private:
  std::int32_t _next = 1;
  std::unordered_map<std::int32_t, V> _entries;
};

}  // namespace TirqSDKFrameWork
