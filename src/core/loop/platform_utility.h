#pragma once
// Which platform and publisher channel the client runs on. Platform answers are those of the
// build target; the channel comes from the game data centre.
#include <cstdint>
#include <string>

#include "core/loop/i_channel_type_source.h"

class PlatformUtility {
 public:
  // Channel types of the SDK layer's enumeration that these queries test.
  static constexpr std::int32_t CHANNEL_Quillan_Android = 18;
  static constexpr std::int32_t CHANNEL_Quillan_IOS = 19;
  static constexpr std::int32_t CHANNEL_HOLVE = 20;

  static constexpr bool IsAndroid() { return true; }
  static constexpr bool IsIOS() { return false; }
  static constexpr bool IsEditor() { return false; }
  static constexpr bool IsStandlone() { return false; }
  static constexpr bool IsEL() { return false; }
  static constexpr bool IsMobile() { return IsAndroid(); }
  static std::string GetPlatformName();
  // False while no channel source is set.
  static bool IsQuillan();
  static bool IsHOLVE();

  // The game data centre registers itself; null clears it. The source must outlive its use.
  static void SetChannelTypeSource(const IChannelTypeSource* source);

 private:
  static bool ChannelIs(std::int32_t a, std::int32_t b);
};
