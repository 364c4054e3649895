#include "boot/state/backend_states.h"
#include "core/util/hotfix_hook.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "assets/manager/local_asset_mgr.h"
#include "assets/path/resource_path.h"
#include "boot/data/game_data_center.h"
#include "boot/state/start_up_flow.h"
#include "config/tables/text_config.h"
#include "core/loop/platform_utility.h"
#include "core/services/co_delegator.h"
#include "core/services/language_mgr.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/log/log.h"
#include "engine/net/http_client.h"
#include "engine/storage/storage.h"
#include "net/web/php_url_mgr.h"
#include "net/web/web_req.h"
#include "net/web/web_req_mgr.h"

namespace {

constexpr std::string_view kIsHaveReqPreMsgHttp = "IsHaveReqPreMsgHttp";

// A request whose kind has no address would never answer; the caller treats it as failed.
bool HasAddress(eWebPhpUrlType type) {
  if (!PhpUrlMgr::Instance().GetPhpUrl(type).empty()) return true;
  ELOG_WARN("start-up: no backend address for request kind {}", static_cast<int>(type));
  return false;
}

const nlohmann::json* Member(const std::optional<WebReqRet>& reply, const char* name) {
  if (!reply || !reply->data || !reply->data->is_object()) return nullptr;
  const auto it = reply->data->find(name);
  return it != reply->data->end() ? &*it : nullptr;
}

}  // namespace

void StartUpState::ShowRetry(std::function<void()> resend) {
  StartUpFlow::Instance().Host().ShowRetryDialog(Guarded([resend = std::move(resend)] {
    CoDelegator::DelaySecondsAction(1.5f, resend);
  }));
}

// ---- ReqBackEndUrlState

void ReqBackEndUrlState::OnEnter() {
  if (PlatformUtility::IsEditor()) {
    Finish();
    return;
  }
  GameDataCenter& data = GameDataCenter::Instance();
  const std::string stored = LocalSave::GetString(LocalSaveDef::WEB_PHP_URL, "");
  if (!stored.empty()) {
    data.GetVersionInfo().GamePHPURL = stored;
    Finish();
    return;
  }
  if (!HasAddress(eWPUT_BackEndUrl)) {
    Finish();
    return;
  }
  WebReqBackEndAddr::Req(Guarded([this](const std::optional<std::string>& url) {
    if (url && !url->empty()) GameDataCenter::Instance().AcceptBackendUrl(*url);
    Finish();
  }));
}

// ---- PreHandlePreMsgCfgState

void PreHandlePreMsgCfgState::OnEnter() {
  if (LocalSave::GetBool(kIsHaveReqPreMsgHttp, false) || GameDataCenter::Instance().isVestPack) {
    LoadTable();
    return;
  }
  if (!GameDataCenter::Instance().gameClientInfo().resUrl.empty()) {
    Download();
    return;
  }
  ReqResUrl();
}

void PreHandlePreMsgCfgState::ReqResUrl() {
  if (!HasAddress(eWPUT_ResUrl)) {
    ShowRetry([this] { ReqResUrl(); });
    return;
  }
  WebReqResAddr::Req(Guarded([this](const std::string& resUrl) {
    if (resUrl.empty()) {
      ShowRetry([this] { ReqResUrl(); });
      return;
    }
    GameDataCenter::Instance().gameClientInfo().resUrl = resUrl;
    Download();
  }));
}

void PreHandlePreMsgCfgState::Download() {
  engine::HttpRequest request;
  request.url = ResourcePath::Combine(GameDataCenter::Instance().gameClientInfo().resUrl, assetName);
  request.timeoutMs = 10000;
  engine::HttpClient::Instance().Send(std::move(request), Guarded([this](const engine::HttpResponse& response) {
    if (response.Succeeded()) {
      const std::filesystem::path folder = ResourcePath::GetPersistDataFilePath();
      std::error_code ec;
      std::filesystem::create_directories(folder, ec);
      const std::filesystem::path file = folder / assetName;
      std::filesystem::remove(file, ec);
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << response.body;
      out.close();
      if (out) {
        LocalSave::SetBool(kIsHaveReqPreMsgHttp, true);
      } else {
        const int error = errno;
        ELOG_WARN("PreHandlePreMsgCfgState: could not write {}: {}", file.string(), std::strerror(error));
        if (error == ENOSPC) engine::storage::Storage::ReportDiskFull(file.string());
      }
    } else {
      ELOG_WARN("PreHandlePreMsgCfgState: download failed (status {}, {})", response.status, response.error);
    }
    LoadTable();
  }));
}

void PreHandlePreMsgCfgState::LoadTable() {
  std::string text;
  const std::filesystem::path file = std::filesystem::path(ResourcePath::GetPersistDataFilePath()) / assetName;
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else if (auto packaged = LocalAssetMgr::Instance().LoadConfigText("sys/PreMessage", "PreMessage")) {
    text = std::move(*packaged);
  }
  if (!text.empty()) PreMessageConfigMgr::Instance().Load(text);
  Finish();
}

// ---- DownloadPHPConfigState

void DownloadPHPConfigState::OnEnter() {
  StartUpFlow& flow = StartUpFlow::Instance();
  if (flow.OnStartDownloadPHPConfigAction.Count() > 0) flow.OnStartDownloadPHPConfigAction.Invoke();
  Req();
}

void DownloadPHPConfigState::Req() {
  if (!HasAddress(eWPUT_GameClientVersionConfig)) {
    OnReply(false, std::nullopt);
    return;
  }
  WebReqMgr::Instance().Req(eWPUT_GameClientVersionConfig, WebReqParamTool::Device(),
                            Guarded([this](bool success, const std::optional<WebReqRet>& reply) {
                              OnReply(success, reply);
                            }));
}

void DownloadPHPConfigState::OnReply(bool success, const std::optional<WebReqRet>& reply) {
  const nlohmann::json* latest = Member(reply, "latestVersion");
  const nlohmann::json* tag = Member(reply, "updateTag");
  const nlohmann::json* res = Member(reply, "resNumber");
  const char* failure = nullptr;
  if (!success || !reply || !reply->data) {
    failure = "DownloadPHPConfigState no success!";
  } else if (latest == nullptr || !latest->is_string()) {
    failure = "DownloadPHPConfigState 1";
  } else if (tag == nullptr || !tag->is_number_integer()) {
    failure = "DownloadPHPConfigState 2";
  } else if (res == nullptr || !res->is_number_integer()) {
    failure = "DownloadPHPConfigState 3";
  }
  if (failure != nullptr) {
    // The state's own text, and the address that gave no usable answer.
    ELOG_ERROR("{} (version request to {})", failure,
               engine::HttpClient::RedactUrl(PhpUrlMgr::Instance().GetPhpUrl(eWPUT_GameClientVersionConfig)));
    ShowRetry([this] { Req(); });
    return;
  }
  ClientDataInfo& info = GameDataCenter::Instance().gameClientInfo();
  info.newClientVersion = latest->get<std::string>();
  info.updateClientTag = static_cast<TirqSDKEnumUpdateClientTag>(tag->get<std::int32_t>());
  info.remoteResVersion = res->get<std::int32_t>();
  if (const nlohmann::json* resUrl = Member(reply, "resUrl"); resUrl != nullptr && resUrl->is_string()) {
    info.resUrl = resUrl->get<std::string>();
  }
  Finish();
}

// ---- version check and download address

namespace {

void RaiseVersionResult(LoginVersionError error) {
  StartUpFlow& flow = StartUpFlow::Instance();
  if (flow.OnCheckLoginVersionAction.Count() == 0) return;
  flow.OnCheckLoginVersionAction.Invoke(error,
                                        GameDataCenter::Instance().gameClientInfo().updateClientUrl.value_or(""));
}

}  // namespace

void CheckClientVersionConfigState::OnEnter() {
  const LoginVersionError error = StartUpFlow::CompareGameVersion();
  const bool behind = error == LoginVersionError::Big || error == LoginVersionError::Small;
  if (behind && GameDataCenter::Instance().gameClientInfo().updateClientTag != TirqSDKEnumUpdateClientTag::NOT_UPDATE) {
    stateMechine->InsertState(std::make_unique<GetChannelDownloadUrlState>());
  } else {
    RaiseVersionResult(error);
  }
  Finish();
}

void GetChannelDownloadUrlState::OnEnter() {
  auto done = Guarded([this](bool success, const std::optional<WebReqRet>& reply) {
    const nlohmann::json* url = Member(reply, "downloadUrl");
    if (!success || !reply || !reply->data) {
      ELOG_ERROR("GetChannelDownloadUrlState no success!");
    } else if (url != nullptr && url->is_string()) {
      GameDataCenter::Instance().SetPHPChannelDownloadUrl(url->get<std::string>());
    } else {
      ELOG_ERROR("GetChannelDownloadUrlState downloadUrl no string");
    }
    RaiseVersionResult(StartUpFlow::CompareGameVersion());
    Finish();
  });
  if (!HasAddress(eWPUT_ChannelDownloadUrl)) {
    done(false, std::nullopt);
    return;
  }
  WebReqMgr::Instance().Req(eWPUT_ChannelDownloadUrl, WebReqParamTool::Channel(), std::move(done));
}

// ---- RemoteCtrlHotChangeState

RemoteCtrlHotChangeState::RemoteCtrlHotChangeState() {
  HotFixedILABMgr::Instance().OnILHotfixedFinishedAction.Add(this, &RemoteCtrlHotChangeState::OnILHotfixedFinished);
  subscribed = true;
  HOTFIX_CTOR(RemoteCtrlHotChangeState, ctor);
}

RemoteCtrlHotChangeState::~RemoteCtrlHotChangeState() {
  if (subscribed) {
    HotFixedILABMgr::Instance().OnILHotfixedFinishedAction.Remove(this, &RemoteCtrlHotChangeState::OnILHotfixedFinished);
  }
}

void RemoteCtrlHotChangeState::OnExit() {
  HotFixedILABMgr::Instance().OnILHotfixedFinishedAction.Remove(this, &RemoteCtrlHotChangeState::OnILHotfixedFinished);
  subscribed = false;
}

void RemoteCtrlHotChangeState::OnILHotfixedFinished() {
  hotfixFinished = true;
  if (isEnter) handle();
}

void RemoteCtrlHotChangeState::OnEnter() {
  isEnter = true;
  // The code may have finished loading before this state's turn came.
  if (hotfixFinished) handle();
}

// ---- ReqLanguageCfgState

void ReqLanguageCfgState::OnEnter() {
  if (GameDataCenter::Instance().isVestPack) {
    Finish();
    return;
  }
  const std::int32_t stored = LocalSave::GetInt(LocalSaveDef::WEB_LANGUAGUE_TYPE, 0);
  if (stored != 0) {
    LanguageMgr::Instance().SetLanguageType(static_cast<eLanguageType>(stored));
    Finish();
    return;
  }
  Req();
}

void ReqLanguageCfgState::Req() {
  if (!HasAddress(eWPUT_Language)) {
    ShowRetry([this] { Req(); });
    return;
  }
  WebReqLanguage::Req(Guarded([this](std::int32_t language) {
    if (language < 1) {
      ShowRetry([this] { Req(); });
      return;
    }
    LanguageMgr::Instance().SetLanguageType(static_cast<eLanguageType>(language));
    LocalSave::SetInt(LocalSaveDef::WEB_LANGUAGUE_TYPE, language);
    Finish();
  }));
}

// ---- ReqSdkParamCfgState

void ReqSdkParamCfgState::OnEnter() {
  if (!LocalSave::GetString(LocalSaveDef::WEB_GAME_ID, "").empty() &&
      !LocalSave::GetString(LocalSaveDef::WEB_SDK_SECRET, "").empty()) {
    Finish();
    return;
  }
  Req();
}

void ReqSdkParamCfgState::Req() {
  if (!HasAddress(eWPUT_SdkParam)) {
    ShowRetry([this] { Req(); });
    return;
  }
  WebReqSdkParam::Req(Guarded([this](const std::optional<WebReqSdkParamRet>& ret) {
    if (!ret) {
      ShowRetry([this] { Req(); });
      return;
    }
    LocalSave::SetString(LocalSaveDef::WEB_GAME_ID, ret->gameId);
    LocalSave::SetString(LocalSaveDef::WEB_SDK_SECRET, ret->sdkSecret);
    Finish();
  }));
}
