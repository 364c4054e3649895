#pragma once
// The one store of what identifies this build (the version asset), of what the backend said at
// start-up and of a snapshot of the logged-in role. It answers the request layer, the platform
// queries, the SDK framework and the bundle update.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/loop/client_data_info.h"
#include "core/loop/i_channel_type_source.h"
#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"
#include "net/web/web_req_services.h"
#include "sdk/framework/tirq_sdk_game_data.h"

enum class TirqSDKEnumPlatformID : std::int32_t {
  Default_1 = 1,
  CHINA_AD_IOS_2 = 2,
  PRE_PLATFORM_TEST_10 = 10,
  PLATFORM_TEST_100 = 100,
  INTERVAL_TEST_101 = 101,
};

enum class TirqSDKEnumChannelType : std::int32_t {
  QUICK_0 = 0,
  Quillan_Android = 18,
  Quillan_IOS = 19,
  HOLVE = 20,
};

struct GameVersionInfo {
  std::string clientVersion = "1.0.0";
  std::int32_t streamingResVersion = 1;
  TirqSDKEnumPlatformID platformId = TirqSDKEnumPlatformID::Default_1;
  std::uint32_t channelId = 1;
  TirqSDKEnumChannelType channelType = TirqSDKEnumChannelType::Quillan_Android;
  std::string GamePHPURL;
};

struct AccountDataInfo {
  std::uint64_t roleId = 0;
  std::string roleName;
  std::uint32_t roleLevel = 0;
  std::int32_t roleType = 0;
  std::uint64_t partId = 0;
  std::string partName;
  std::int32_t vipLevel = 0;
  std::uint64_t gold = 0;
  std::uint64_t diamond = 0;
  std::uint64_t pvpPoint = 0;
  std::uint64_t arenaPoint = 0;
};

// What the account snapshot and the request layer read of the login and player state. Until the
// login subsystem installs one, nobody is logged in.
class IAccountSource {
 public:
  virtual ~IAccountSource() = default;
  virtual std::uint64_t GetAccountId() const = 0;
  virtual std::int32_t GetServerId() const = 0;
  virtual std::optional<std::int32_t> GetSelectGateServerId() const = 0;
  virtual std::uint32_t GetCurVipType() const = 0;
};

class GameDataCenter : public Singleton<GameDataCenter>,
                       public IWebReqContext,
                       public IChannelTypeSource,
                       public TirqSDKFrameWork::ITirqSDKGameDataSource {
 public:
  // The JSON text of the version asset; none when the build carries none.
  using VersionAssetSource = std::function<std::optional<std::string>()>;

  GameDataCenter();
  ~GameDataCenter() override;

  std::optional<GameVersionInfo> gameVersionInfo;
  AccountDataInfo _m_cGameInfo;
  ClientDataInfo _m_cGameClientInfo;
  bool isVestPack = false;

  // Once per process: reads the version asset (defaults when it is missing or unreadable), then a
  // stored backend address replaces the asset's.
  void InitGameVersionInfo();
  // Tests and tools hand in their own asset text; null restores the bundle lookup.
  void SetVersionAssetSource(VersionAssetSource source);
  void SetAccountSource(const IAccountSource* source) {
    HOTFIX_VOID(GameDataCenter, SetAccountSource, source);
    account = source;
  }

  bool HasAccountSource() const { return account != nullptr; }

  void Init();
  void Release();

  // The account snapshot's feeds (the player and currency managers call these).
  void OnPlayerInfoChanged(std::uint64_t roleId, const std::string& roleName, std::uint32_t roleLevel,
                           std::int32_t roleType);
  // Currency types 1 to 4; the VIP level is the player's real one when it is known.
  void OnCurrencyUpdated(std::optional<std::int32_t> vipLevel, std::uint64_t gold, std::uint64_t diamond,
                         std::uint64_t pvpPoint, std::uint64_t arenaPoint);

  GameVersionInfo& GetVersionInfo();
  AccountDataInfo& gameInfo() { return _m_cGameInfo; }
  ClientDataInfo& gameClientInfo() { return _m_cGameClientInfo; }
  std::int32_t GetRemoteResVersion() const {
    HOTFIX_RET(GameDataCenter, GetRemoteResVersion);
    return _m_cGameClientInfo.remoteResVersion;
  }
  bool IsStreamResVersionLargeRemoteResVersion();
  void SetPHPChannelDownloadUrl(const std::string& url) {
    HOTFIX_VOID(GameDataCenter, SetPHPChannelDownloadUrl, url);
    _m_cGameClientInfo.updateClientUrl = url;
  }
  void SetVaskPlayerInfo(std::uint64_t dbid, const std::string& name, std::uint32_t level, std::int32_t roleType);
  // Takes a backend address from the backend: https, or http to a loopback host; anything else
  // is refused (false) so no answer can move the client onto a clear-text address.
  bool AcceptBackendUrl(const std::string& url);
  static bool IsAcceptableBackendUrl(const std::string& url);

  // IWebReqContext, IChannelTypeSource, ITirqSDKGameDataSource.
  std::string GetGamePHPURL() const override;
  std::int32_t GetChannelType() const override;
  std::int32_t GetPlatformId() const override;
  std::int32_t GetChannelId() const override;
  void SetChannelId(std::int32_t id) override;
  std::string GetClientVersion() const override;
  WebPackageInfo GetPackageInfo() const override;
  std::uint64_t GetAccountId() const override;
  std::int32_t GetServerId() const override;
  std::uint64_t GetRoleId() const override {
    HOTFIX_RET(GameDataCenter, GetRoleId);
    return _m_cGameInfo.roleId;
  }
  bool IsVestEdition() const override {
    HOTFIX_RET(GameDataCenter, IsVestEdition);
    return isVestPack;
  }
  std::optional<std::int32_t> GetSelectGateServerId() const override;
  std::uint32_t GetCurVipType() const override;

 private:
  const GameVersionInfo& Version() const;
  static GameVersionInfo ParseVersionAsset(const std::string& text);

  VersionAssetSource versionSource;
  const IAccountSource* account = nullptr;
  bool inited = false;
};
