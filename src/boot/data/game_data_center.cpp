/*
 * Holds the build's version info, a snapshot of the role and values from the backend, and serves
 * them to the request layer and the SDK framework. The version info is loaded once from a JSON
 * asset, with a stored backend address laid over it. The const getters never start that load and
 * answer with defaults until it has happened. OnPlayerInfoChanged and OnCurrencyUpdated write only
 * between Init and Release. Account questions go to an installed source and give zero or nothing
 * without one.
 */
#include "boot/data/game_data_center.h"
#include "core/util/hotfix_hook.h"

#include <nlohmann/json.hpp>

#include "assets/manager/local_asset_mgr.h"
#include "assets/manager/pre_load_streaming_assets.h"
#include "core/services/language_mgr.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/log/log.h"

namespace {

constexpr const char* kVersionAssetBundle = "resources/data";

std::optional<std::string> LoadVersionAssetFromBundle() {
  PreLoadStreamingAssets preLoad;
  preLoad.Init({kVersionAssetBundle});
  const auto asset = LocalAssetMgr::Instance().LoadResource<engine::TextAsset>("data", "GameVersionInfo");
  std::optional<std::string> text;
  // The text is copied out before Clear, so the result does not depend on the bundle staying
  // loaded.
  if (asset != nullptr) text = asset->text();
  preLoad.Clear();
  return text;
}

}  // namespace

GameDataCenter::GameDataCenter() {
  WebReqServices::Instance().SetContext(this);
  TirqSDKFrameWork::TirqSDKGameData::SetSource(this);
  HOTFIX_CTOR(GameDataCenter, ctor);
}

GameDataCenter::~GameDataCenter() {
  // Both consumers were given this object in the constructor; clearing them keeps either from
  // holding a pointer to a destroyed object.
  WebReqServices::Instance().SetContext(nullptr);
  TirqSDKFrameWork::TirqSDKGameData::SetSource(nullptr);
}

void GameDataCenter::SetChannelId(std::int32_t id) {
  HOTFIX_VOID(GameDataCenter, SetChannelId, id);
  // GetVersionInfo loads the asset first if needed, so a later InitGameVersionInfo cannot
  // overwrite this id. A negative id survives the unsigned field: -1 is stored as 4294967295 and
  // GetChannelId casts it back to -1.
  GetVersionInfo().channelId = static_cast<std::uint32_t>(id);
}

void GameDataCenter::SetVersionAssetSource(VersionAssetSource source) {
  HOTFIX_VOID(GameDataCenter, SetVersionAssetSource, source);
  versionSource = std::move(source);
}

GameVersionInfo GameDataCenter::ParseVersionAsset(const std::string& text) {
  GameVersionInfo info;
  // The false turns exceptions off: broken text gives a discarded value, which the object check
  // below rejects.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    ELOG_ERROR("GameDataCenter: the version asset is not a JSON object; the build defaults apply");
    return info;
  }
  const auto str = [&](const char* key, std::string& out) {
    // A missing key or a value of another type leaves the default in place, so one bad entry does
    // not spoil the rest.
    if (const auto it = json.find(key); it != json.end() && it->is_string()) out = it->get<std::string>();
  };
  const auto num = [&](const char* key, auto& out) {
    using T = std::remove_reference_t<decltype(out)>;
    if (const auto it = json.find(key); it != json.end() && it->is_number_integer()) {
      // The JSON library reads the plain integer, which is then cast to the enum. A number without
      // a named enumerator is kept as it is.
      if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(it->get<std::underlying_type_t<T>>());
      } else {
        out = it->get<T>();
      }
    }
  };
  str("clientVersion", info.clientVersion);
  num("streamingResVersion", info.streamingResVersion);
  num("platformId", info.platformId);
  num("channelId", info.channelId);
  num("channelType", info.channelType);
  str("GamePHPURL", info.GamePHPURL);
  return info;
}

void GameDataCenter::InitGameVersionInfo() {
  HOTFIX_VOID(GameDataCenter, InitGameVersionInfo);
  if (gameVersionInfo) return;
  const std::optional<std::string> text = versionSource ? versionSource() : LoadVersionAssetFromBundle();
  if (!text) ELOG_WARN("GameDataCenter: the build has no version asset; the build defaults apply");
  gameVersionInfo = text ? ParseVersionAsset(*text) : GameVersionInfo{};
  const std::string stored = LocalSave::GetString(LocalSaveDef::WEB_PHP_URL, "");
  // Must follow the parse, or the asset's address would replace the one AcceptBackendUrl saved. An
  // empty string counts as nothing stored.
  if (!stored.empty()) gameVersionInfo->GamePHPURL = stored;
  LanguageMgr::Instance().Init();
}

void GameDataCenter::Init() {
  HOTFIX_VOID(GameDataCenter, Init);
  inited = true;
}

void GameDataCenter::Release() {
  HOTFIX_VOID(GameDataCenter, Release);
  // The snapshot is not cleared; the last role stays readable while further updates are dropped.
  inited = false;
}

void GameDataCenter::OnPlayerInfoChanged(std::uint64_t roleId, const std::string& roleName, std::uint32_t roleLevel,
                                         std::int32_t roleType) {
  HOTFIX_VOID(GameDataCenter, OnPlayerInfoChanged, roleId, roleName, roleLevel, roleType);
  if (!inited) return;
  _m_cGameInfo.roleId = roleId;
  _m_cGameInfo.roleName = roleName;
  _m_cGameInfo.roleLevel = roleLevel;
  _m_cGameInfo.roleType = roleType;
}

void GameDataCenter::OnCurrencyUpdated(std::optional<std::int32_t> vipLevel, std::uint64_t gold,
                                       std::uint64_t diamond, std::uint64_t pvpPoint, std::uint64_t arenaPoint) {
  HOTFIX_VOID(GameDataCenter, OnCurrencyUpdated, vipLevel, gold, diamond, pvpPoint, arenaPoint);
  if (!inited) return;
  // Before the VIP state is known the snapshot reports the entry grade.
  _m_cGameInfo.vipLevel = vipLevel.value_or(1);
  _m_cGameInfo.gold = gold;
  _m_cGameInfo.diamond = diamond;
  _m_cGameInfo.pvpPoint = pvpPoint;
  _m_cGameInfo.arenaPoint = arenaPoint;
}

GameVersionInfo& GameDataCenter::GetVersionInfo() {
  if (!gameVersionInfo) InitGameVersionInfo();
  return *gameVersionInfo;
}

const GameVersionInfo& GameDataCenter::Version() const {
  // Static because a reference is returned: the defaults must outlive the call.
  static const GameVersionInfo defaults;
  return gameVersionInfo ? *gameVersionInfo : defaults;
}

bool GameDataCenter::IsStreamResVersionLargeRemoteResVersion() {
  HOTFIX_RET(GameDataCenter, IsStreamResVersionLargeRemoteResVersion);
  // Equal versions count as enough: packaged 4 against remote 4 is true, against remote 5 false.
  return GetVersionInfo().streamingResVersion >= _m_cGameClientInfo.remoteResVersion;
}

void GameDataCenter::SetVaskPlayerInfo(std::uint64_t dbid, const std::string& name, std::uint32_t level,
                                       std::int32_t roleType) {
  HOTFIX_VOID(GameDataCenter, SetVaskPlayerInfo, dbid, name, level, roleType);
  // Unlike OnPlayerInfoChanged, this does not look at inited, so it also writes before Init and
  // after Release.
  _m_cGameInfo.roleId = dbid;
  _m_cGameInfo.roleName = name;
  _m_cGameInfo.roleLevel = level;
  _m_cGameInfo.roleType = roleType;
}

bool GameDataCenter::IsAcceptableBackendUrl(const std::string& url) {
  HOTFIX_STATIC_RET(GameDataCenter, IsAcceptableBackendUrl, url);
  const auto starts = [&](std::string_view prefix) { return url.rfind(prefix, 0) == 0; };
  // The prefix is 8 characters long, so at least one more must follow it.
  if (starts("https://")) return url.size() > 8;
  if (!starts("http://")) return false;
  const std::string_view rest = std::string_view(url).substr(7);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return false;
  std::string_view host = authority;
  if (host.starts_with("[")) {
    // An IPv6 address has colons of its own, so the cut is at the bracket: "[::1]:8080" gives
    // "[::1]". With no closing bracket, npos + 1 wraps to 0, the host is empty and the address is
    // refused.
    host = host.substr(0, host.find(']') + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

bool GameDataCenter::AcceptBackendUrl(const std::string& url) {
  HOTFIX_RET(GameDataCenter, AcceptBackendUrl, url);
  if (!IsAcceptableBackendUrl(url)) {
    ELOG_WARN("GameDataCenter: ignoring backend address '{}' (only https, or http to a loopback host)", url);
    return false;
  }
  // Set for this run and saved for the next start. A refused address changes neither.
  GetVersionInfo().GamePHPURL = url;
  LocalSave::SetString(LocalSaveDef::WEB_PHP_URL, url);
  return true;
}

std::string GameDataCenter::GetGamePHPURL() const {
  HOTFIX_RET(GameDataCenter, GetGamePHPURL);
  return Version().GamePHPURL;
}
std::int32_t GameDataCenter::GetChannelType() const {
  HOTFIX_RET(GameDataCenter, GetChannelType);
  return static_cast<std::int32_t>(Version().channelType);
}
std::int32_t GameDataCenter::GetPlatformId() const {
  HOTFIX_RET(GameDataCenter, GetPlatformId);
  return static_cast<std::int32_t>(Version().platformId);
}
std::int32_t GameDataCenter::GetChannelId() const {
  HOTFIX_RET(GameDataCenter, GetChannelId);
  return static_cast<std::int32_t>(Version().channelId);
}
std::string GameDataCenter::GetClientVersion() const {
  HOTFIX_RET(GameDataCenter, GetClientVersion);
  return Version().clientVersion;
}
// The headless build has no package manager to ask.
WebPackageInfo GameDataCenter::GetPackageInfo() const {
  HOTFIX_RET(GameDataCenter, GetPackageInfo);
  return {"", "", "0"};
}
std::uint64_t GameDataCenter::GetAccountId() const {
  HOTFIX_RET(GameDataCenter, GetAccountId);
  return account != nullptr ? account->GetAccountId() : 0;
}
std::int32_t GameDataCenter::GetServerId() const {
  HOTFIX_RET(GameDataCenter, GetServerId);
  return account != nullptr ? account->GetServerId() : 0;
}
std::optional<std::int32_t> GameDataCenter::GetSelectGateServerId() const {
  return account != nullptr ? account->GetSelectGateServerId() : std::nullopt;
}
std::uint32_t GameDataCenter::GetCurVipType() const {
  HOTFIX_RET(GameDataCenter, GetCurVipType);
  return account != nullptr ? account->GetCurVipType() : 0;
}
