#pragma once
// What the payment and advertisement bodies read of the account and of the game data centre.
// The login subsystem's account record and the start-up subsystem's game data centre are not in
// this library's reach; callers fill a TirqSDKAccountInfo from the account record, and the game
// data centre installs itself as the ITirqSDKGameDataSource.
#include <cstdint>
#include <string>
#include "core/util/hotfix_hook.h"

namespace TirqSDKFrameWork {

struct TirqSDKAccountInfo {
  std::uint64_t accountId = 0;
  std::uint64_t roleId = 0;
  std::string roleName;
  std::uint32_t roleLevel = 0;
  std::int32_t roleType = 0;  // ePlayerRoleType: 0 none, 1 male, 2 female
  std::string partName;
  std::int32_t vipLevel = 0;
  std::uint64_t gold = 0;
  std::uint64_t diamond = 0;
  std::int32_t serverId = 0;
  std::string serverName;
  std::int64_t createRoleTime = 0;
};

class ITirqSDKGameDataSource {
 public:
  virtual ~ITirqSDKGameDataSource() = default;
  virtual std::int32_t GetPlatformId() const = 0;
  virtual std::int32_t GetChannelType() const = 0;
  // The version's channel id, as the SDK reports it.
  virtual void SetChannelId(std::int32_t) {}
};

class TirqSDKGameData {
 public:
  // The source must outlive its use; null clears it. Without a source both answer 0.
  static void SetSource(ITirqSDKGameDataSource* source) {
    HOTFIX_STATIC_VOID(TirqSDKGameData, SetSource, source);
    _source = source;
  }
  static std::int32_t GetPlatformId() {
    HOTFIX_STATIC_RET(TirqSDKGameData, GetPlatformId);
    return _source != nullptr ? _source->GetPlatformId() : 0;
  }
  static std::int32_t GetChannelType() {
    HOTFIX_STATIC_RET(TirqSDKGameData, GetChannelType);
    return _source != nullptr ? _source->GetChannelType() : 0;
  }
  static void SetChannelId(std::int32_t id) {
    HOTFIX_STATIC_VOID(TirqSDKGameData, SetChannelId, id);
    if (_source != nullptr) _source->SetChannelId(id);
  }

 private:
  static inline ITirqSDKGameDataSource* _source = nullptr;
};

}  // namespace TirqSDKFrameWork
