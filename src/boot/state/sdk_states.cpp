/*
 * Runs the start-up steps that depend on the platform SDK, and reads the channel file when the SDK
 * is not used. On entry each SDK step raises its start event and calls Ask, which starts the
 * answer timer and sends the request. Success marks the state finished for the machine's next
 * poll; a refusal or silence leads to the retry box, whose callback runs Ask again. The channel
 * file step has no retry and finishes whatever it finds.
 */
#include "boot/state/sdk_states.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "assets/path/resource_path.h"
#include "boot/data/game_data_center.h"
#include "boot/state/start_up_flow.h"
#include "core/services/co_delegator.h"
#include "engine/log/log.h"
#include "engine/net/http_client.h"

namespace {

// Invokes the event only when somebody has subscribed.
void Raise(Event<>& action) {
  if (action.Count() > 0) action.Invoke();
}

}  // namespace

void SDKStepState::AwaitAnswer(const char* step, std::function<void()> resend) {
  // The timer is not cancelled; it compares numbers when it fires. The first request is number 1,
  // an answer raises asked to 2, and the timer holding 1 then returns without a box.
  const std::int32_t request = ++asked;
  CoDelegator::DelaySecondsAction(kAnswerWaitSeconds, Guarded([this, request, step, resend = std::move(resend)] {
    if (asked != request || isFinish) return;
    Answered();  // a late answer to this request no longer counts as the current one
    ELOG_ERROR("{}: no answer from the SDK in {} s", step, kAnswerWaitSeconds);
    ShowRetry(resend);
  }));
}

void PermissionState::OnEnter() {
  Raise(StartUpFlow::Instance().OnStartPermissionAction);
  Ask();
}

void PermissionState::Ask() {
  // The wait starts before the request because the SDK may answer inside the call. In the other
  // order, an immediate refusal would be followed by a timer still counted as current, and a
  // second box 30 s later.
  AwaitAnswer(Name(), [this] { Ask(); });
  StartUpFlow::Instance().SDK().Permission(Guarded([this](bool ok) {
    Answered();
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
  AwaitAnswer(Name(), [this] { Ask(); });
  StartUpFlow::Instance().SDK().GetSDKConfig(Guarded([this](bool ok) {
    Answered();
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
  AwaitAnswer(Name(), [this] { Ask(); });
  // Unlike the other steps, this one has separate callbacks for success and failure; both must
  // call Answered, or the timer would raise another box.
  StartUpFlow::Instance().SDK().InitSDK(Guarded([this] {
    Answered();
    OnFinish();
  }), Guarded([this](const std::string& error) {
    Answered();
    ELOG_ERROR("SDK初始化失败 查看文档初始化方法: {}", error);
    ShowRetry([this] { Ask(); });
  }));
}

void UpdateSDKState::OnEnter() {
  Raise(StartUpFlow::Instance().OnStartUpdateSDKAction);
  IStartUpSDK& sdk = StartUpFlow::Instance().SDK();
  // These two requests are not waited for and cannot hold up the step. They sit outside Ask, so a
  // retry does not send them again.
  sdk.GetIsUseSDKExitGameBox();
  sdk.GetUserCenterConfig();
  Ask();
}

void UpdateSDKState::Ask() {
  AwaitAnswer(Name(), [this] { Ask(); });
  StartUpFlow::Instance().SDK().UpdateSDK(Guarded([this](bool ok) {
    Answered();
    if (ok) {
      Finish();
      return;
    }
    ELOG_ERROR("UpdateSDKState: the SDK update step failed");
    ShowRetry([this] { Ask(); });
  }));
}

void GetSdkChannelDataState::OnEnter() {
  const std::string url = ResourcePath::GetStreamAssetsFilePathByHandleLocalUrl(fileName);
  const auto take = [this](const std::string& text) {
    // A package without the file, or with a bad one, keeps the version asset's channel.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const auto id = json.is_object() ? json.find("selectedChannelId") : json.end();
    if (!json.is_object() || id == json.end() || !id->is_number_integer()) return;
    ChannelData data;
    data.selectedChannelId = id->get<std::int32_t>();
    // The name is optional: if it is absent or not a string, it stays empty and the id still
    // counts.
    if (const auto name = json.find("selectedChannelName"); name != json.end() && name->is_string()) {
      data.selectedChannelName = name->get<std::string>();
    }
    GameDataCenter::Instance().GetVersionInfo().channelId = static_cast<std::uint32_t>(data.selectedChannelId);
    channelData = std::move(data);
  };
  const bool remote = url.find("://") != std::string::npos && url.rfind("file://", 0) != 0;
  if (!remote) {
    // The package folder is a local one: read it here rather than through a transport that may
    // not offer file addresses.
    const std::string path = url.rfind("file://", 0) == 0 ? url.substr(7) : url;
    std::ifstream in(path, std::ios::binary);
    if (in) take(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    Finish();
    return;
  }
  engine::HttpRequest request;
  request.url = url;
  request.timeoutMs = 10000;
  engine::HttpClient::Instance().Send(std::move(request), Guarded([this, take](const engine::HttpResponse& response) {
    // A failed or empty response is ignored and the step still finishes, so this optional file
    // cannot stop the start.
    if (response.transportOk && response.Succeeded() && !response.body.empty()) take(response.body);
    Finish();
  }));
}
