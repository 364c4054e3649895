#include "boot/state/sdk_states.h"

#include <nlohmann/json.hpp>

#include "assets/path/resource_path.h"
#include "boot/data/game_data_center.h"
#include "boot/state/start_up_flow.h"
#include "engine/log/log.h"
#include "engine/net/http_client.h"

namespace {

void Raise(Event<>& action) {
  if (action.Count() > 0) action.Invoke();
}

}  // namespace

void PermissionState::OnEnter() {
  Raise(StartUpFlow::Instance().OnStartPermissionAction);
  Ask();
}

void PermissionState::Ask() {
  StartUpFlow::Instance().SDK().Permission(Guarded([this](bool ok) {
    if (ok) {
      Finish();
      return;
    }
    ELOG_ERROR("PermissionState: the SDK refused the permission step");
    ShowRetry([this] { Ask(); });
  }));
}

void SDKConfigState::OnEnter() {
  Raise(StartUpFlow::Instance().OnStartGetSDKConfigAction);
  Ask();
}

void SDKConfigState::Ask() {
  StartUpFlow::Instance().SDK().GetSDKConfig(Guarded([this](bool ok) {
    if (ok) {
      Finish();
      return;
    }
    ELOG_ERROR("SDKConfigState: the SDK configuration could not be fetched");
    ShowRetry([this] { Ask(); });
  }));
}

void InitSDKState::OnEnter() {
  Raise(StartUpFlow::Instance().OnStartInitSDKAction);
  Ask();
}

void InitSDKState::Ask() {
  StartUpFlow::Instance().SDK().InitSDK(Guarded([this] { OnFinish(); }), Guarded([this](const std::string& error) {
    ELOG_ERROR("SDK初始化失败 查看文档初始化方法: {}", error);
    ShowRetry([this] { Ask(); });
  }));
}

void UpdateSDKState::OnEnter() {
  Raise(StartUpFlow::Instance().OnStartUpdateSDKAction);
  IStartUpSDK& sdk = StartUpFlow::Instance().SDK();
  sdk.GetIsUseSDKExitGameBox();
  sdk.GetUserCenterConfig();
  Ask();
}

void UpdateSDKState::Ask() {
  StartUpFlow::Instance().SDK().UpdateSDK(Guarded([this](bool ok) {
    if (ok) {
      Finish();
      return;
    }
    ELOG_ERROR("UpdateSDKState: the SDK update step failed");
    ShowRetry([this] { Ask(); });
  }));
}

void GetSdkChannelDataState::OnEnter() {
  engine::HttpRequest request;
  request.url = ResourcePath::GetStreamAssetsFilePathByHandleLocalUrl(fileName);
  if (request.url.find("://") == std::string::npos) request.url = "file://" + request.url;
  request.timeoutMs = 10000;
  engine::HttpClient::Instance().Send(std::move(request), Guarded([this](const engine::HttpResponse& response) {
    // A package without the file, or with a bad one, keeps the version asset's channel.
    if (response.transportOk && (response.status == 0 || response.Succeeded()) && !response.body.empty()) {
      const nlohmann::json json = nlohmann::json::parse(response.body, nullptr, false);
      const auto id = json.is_object() ? json.find("selectedChannelId") : json.end();
      if (json.is_object() && id != json.end() && id->is_number_integer()) {
        ChannelData data;
        data.selectedChannelId = id->get<std::int32_t>();
        if (const auto name = json.find("selectedChannelName"); name != json.end() && name->is_string()) {
          data.selectedChannelName = name->get<std::string>();
        }
        GameDataCenter::Instance().GetVersionInfo().channelId = static_cast<std::uint32_t>(data.selectedChannelId);
        channelData = std::move(data);
      }
    }
    Finish();
  }));
}
