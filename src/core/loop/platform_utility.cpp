/*
 * Answers platform and channel questions. The platform name follows from the header's constants,
 * while the channel tests go through ChannelIs, which asks the installed source again on each
 * call.
 */
#include "core/loop/platform_utility.h"
#include "core/util/hotfix_hook.h"

#include "engine/core/instance_registry.h"

namespace {
const IChannelTypeSource* channelSource = nullptr;
bool resetRecorded = false;
}  // namespace

std::string PlatformUtility::GetPlatformName() {
  HOTFIX_STATIC_RET(PlatformUtility, GetPlatformName);
  if (IsAndroid()) return "Android";
  if (IsIOS()) return "iOS";
  return "Windows";
}

void PlatformUtility::SetChannelTypeSource(const IChannelTypeSource* source) {
  HOTFIX_STATIC_VOID(PlatformUtility, SetChannelTypeSource, source);
  channelSource = source;
  // One reset is recorded however often the source changes. The reset also clears this flag, so a
  // source set afterwards records a new one.
  if (!resetRecorded) {
    resetRecorded = true;
    engine::InstanceRegistry::Record([] {
      channelSource = nullptr;
      resetRecorded = false;
    });
  }
}

bool PlatformUtility::ChannelIs(std::int32_t a, std::int32_t b) {
  if (channelSource == nullptr) return false;
  const std::int32_t type = channelSource->GetChannelType();
  return type == a || type == b;
}

bool PlatformUtility::IsQuillan() {
  HOTFIX_STATIC_RET(PlatformUtility, IsQuillan);
  return ChannelIs(CHANNEL_Quillan_Android, CHANNEL_Quillan_IOS);
}

bool PlatformUtility::IsHOLVE() {
  HOTFIX_STATIC_RET(PlatformUtility, IsHOLVE);
  // HOLVE has a single channel type, so it fills both slots.
  return ChannelIs(CHANNEL_HOLVE, CHANNEL_HOLVE);
}
