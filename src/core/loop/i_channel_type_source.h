#pragma once
// What platform queries need of the game data centre: the publisher channel type of the running
// package (a value of the SDK layer's channel type enumeration).
#include <cstdint>

class IChannelTypeSource {
 public:
  virtual ~IChannelTypeSource() = default;
  virtual std::int32_t GetChannelType() const = 0;
};
