#include "boot/launch/link_scene.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <cmath>
#include <locale>

#include <nlohmann/json.hpp>

#include "assets/manager/pre_load_streaming_assets.h"
#include "boot/data/game_data_center.h"
#include "boot/state/start_up_flow.h"
#include "core/loop/engine_utility.h"
#include "core/loop/platform_utility.h"
#include "core/services/co_delegator.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "net/web/php_url_mgr.h"
#include "net/web/web_req.h"
#include "net/web/web_req_mgr.h"
#include "sdk/channel/sdk_mgr.h"
#include "sdk/framework/sdk_framework_host.h"

namespace {

class SceneLoaderHolder : public Singleton<SceneLoaderHolder> {
 public:
  std::function<void(const std::string&)> loader;
};

}  // namespace

void LinkScene::SetSceneLoader(std::function<void(const std::string&)> loader) {
  HOTFIX_STATIC_VOID(LinkScene, SetSceneLoader, loader);
  SceneLoaderHolder::Instance().loader = std::move(loader);
}

float LinkScene::RetryDelaySeconds(std::int32_t retry) {
  HOTFIX_STATIC_RET(LinkScene, RetryDelaySeconds, retry);
  const float delay = kFirstRetrySeconds * std::ldexp(1.0f, std::clamp(retry, 0, 16));
  return std::min(delay, kMaxRetrySeconds);
}

void LinkScene::Awake() {
  // Number and date texts are formatted the English way from here on.
  std::locale::global(std::locale::classic());
  GameDataCenter::Instance().InitGameVersionInfo();
  PhpUrlMgr::Instance().Init();
  {
    PreLoadStreamingAssets preLoad;
    // The confirm box is the retry box of the backend requests that start here.
    preLoad.Init({"config/sys/premessage", "dependent/ui/atlas/font", "ui/confirmboxui"});
  }
  if (PlatformUtility::IsEditor()) LocalSave::DeleteKey(LocalSaveDef::WEB_PHP_URL);
  // The SDK framework's host carries the bridge's receiver; a scene may bring its own.
  engine::GameObject* placed = engine::GameObject::FindRoot("SdkFrameworkHost");
  if (placed == nullptr || placed->GetComponent<SdkFrameworkHost>() == nullptr) {
    engine::GameObject* host = engine::GameObject::Create("SdkFrameworkHost");
    host->AddComponent<SdkFrameworkHost>();
    engine::DontDestroyOnLoad(host);
  }
  // The bridge picks its channel implementation from the version asset, loaded above.
  engine::GameObject* sdk = engine::GameObject::Create("SDKMgr");
  sdk->AddComponent<PlovFramework::SDKMgr>();
  engine::DontDestroyOnLoad(sdk);
  checkBackEndUrl();
}

void LinkScene::checkBackEndUrl() {
  HOTFIX_VOID(LinkScene, checkBackEndUrl);
  if (!LocalSave::GetString(LocalSaveDef::WEB_PHP_URL, "").empty() ||
      PhpUrlMgr::Instance().GetPhpUrl(eWPUT_BackEndUrl).empty()) {
    checkClientState();
    return;
  }
  engine::ObjectRef<LinkScene> self(this);
  WebReqBackEndAddr::Req([self](const std::optional<std::string>& url) {
    if (!self) return;
    if (url && !url->empty()) GameDataCenter::Instance().AcceptBackendUrl(*url);
    self->checkClientState();
  });
}

void LinkScene::checkClientState() {
  HOTFIX_VOID(LinkScene, checkClientState);
  if (!LocalSave::HasKey(LocalSaveDef::CLIENT_STATE)) LocalSave::SetInt(LocalSaveDef::CLIENT_STATE, 1);
  if (LocalSave::GetInt(LocalSaveDef::CLIENT_STATE, 0) == 0) {
    checkScene(0);
    return;
  }
  ReqClientState();
}

void LinkScene::ReqClientState() {
  HOTFIX_VOID(LinkScene, ReqClientState);
  GameDataCenter& data = GameDataCenter::Instance();
  WebReqParams params;
  WebReqMgr::SetParam(params, "platformId", std::to_string(data.GetPlatformId()));
  WebReqMgr::SetParam(params, "channelId", std::to_string(data.GetChannelId()));
  WebReqMgr::SetParam(params, "version", data.GetClientVersion());
  WebReqMgr::SetParam(params, "languageCode", std::to_string(EngineUtility::GetSystemLanguage()));
  engine::ObjectRef<LinkScene> self(this);
  auto onReply = [self](bool success, const std::optional<WebReqRet>& reply) {
    if (!self) return;
    if (success && reply && reply->data) {
      const auto state = reply->data->find("state");
      if (state != reply->data->end() && state->is_number_integer()) {
        LocalSave::SetInt(LocalSaveDef::CLIENT_STATE, state->get<std::int32_t>());
        self->checkScene(state->get<std::int32_t>());
      } else {
        self->checkScene(LocalSave::GetInt(LocalSaveDef::CLIENT_STATE, 0));
      }
      return;
    }
    if (self->nClientStateReqCnt < kMaxClientStateRetries) {
      const float delay = RetryDelaySeconds(self->nClientStateReqCnt);
      ++self->nClientStateReqCnt;
      ELOG_WARN("LinkScene: the client-state request failed; retry {} in {} s", self->nClientStateReqCnt, delay);
      CoDelegator::DelaySecondsAction(delay, [self] {
        if (self) self->checkClientState();
      });
      return;
    }
    ELOG_ERROR("LinkScene: the client-state request failed {} times", self->nClientStateReqCnt + 1);
    StartUpFlow::Instance().Host().ShowRetryDialog([self] {
      if (!self) return;
      self->nClientStateReqCnt = 0;
      self->checkClientState();
    });
  };
  if (PhpUrlMgr::Instance().GetPhpUrl(eWPUT_ClientState).empty()) {
    ELOG_ERROR("LinkScene: no backend address to ask for the client state");
    onReply(false, std::nullopt);
    return;
  }
  WebReqMgr::Instance().Req(eWPUT_ClientState, std::move(params), std::move(onReply));
}

void LinkScene::checkScene(std::int32_t state) {
  HOTFIX_VOID(LinkScene, checkScene, state);
  const std::string scene = state == 0 ? "Launch" : "VaskLaunch";
  ELOG_INFO("LinkScene: client state {}, loading '{}'", state, scene);
  if (const auto& loader = SceneLoaderHolder::Instance().loader) {
    loader(scene);
  } else {
    engine::SceneManager::LoadSceneAsync(scene);
  }
}
