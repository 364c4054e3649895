/*
 * Fills the share card for one pet and captures it as an image. SetArgs takes the pet out of the
 * argument list and passes it to Refresh, which fills the labels and wires the share button.
 * OnShare sizes the capture from the card's background and the screen, and hides the share screen
 * through a host callback one second after the capture calls back. Closing drops the pet copy and
 * the QR texture.
 */
#include "pet/ui/dex/new_pet_dex_share_container.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "boot/data/game_data_center.h"
#include "config/tables/pet_config.h"
#include "config/tables/scene_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/loop/screen_mgr.h"
#include "core/services/co_delegator.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/engine_extends.h"
#include "engine/core/screen.h"
#include "net/manager/server_time_mgr.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/dex/pet_dex_hosts.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/player/player_mgr.h"
#include "world/walk/walk_mgr.h"

NewPetDexShareContainer::NewPetDexShareContainer(engine::GameObject* _parentGO, std::int32_t _shareType)
    : IShare2UIContainer(_parentGO, _shareType) {
  engine::GameObject* root = _parentGO;
  const auto label = [root](const char* path) { return EngineExtends::GetChildControl<engine::UILabel>(root, path); };
  getWayLabel = label("MainContainer/BottomContainer/GetWay/Label");
  getTimeLabel = label("MainContainer/BottomContainer/GetTime/Label");
  playerAreaLabel = label("MainContainer/BottomContainer/PlayerAreaLabel");
  playerInfoLabel = label("MainContainer/BottomContainer/PlayerInfoLabel");
  qrCodeTexture = EngineExtends::GetChildControl<engine::UITexture>(root, "MainContainer/BottomContainer/QRCodeTexture");
  background = EngineExtends::GetChildControl<engine::UISprite>(root, "MainContainer/BgContainer/Background");
  qualitySprite = EngineExtends::GetChildControl<engine::UISprite>(root, "MainContainer/PetDetailInfoContainer/BgContainer/QualitySprite");
  UILogicToolMgr::Instance().SetButtonEvent(root, "BgContainer/CloseButton", [] {
    // The callback is looked up at the click, so a host set after construction is still found.
    if (const auto& hide = PetDexHosts::Instance().hideShareScreen) hide();
  });
}

// Enlarges the background size on screens narrower than the design ratio. At half that ratio a is
// 0.5, so a width of 600 becomes 1200; at the design ratio or wider a stays 1 and the size is only
// rounded up. A screen height of 0 gives ratio 0, and the early return avoids dividing by it.
NewPetDexShareContainer::CaptureSize NewPetDexShareContainer::GetCaptureSize(float _bgWidth, float _bgHeight,
                                                                             std::int32_t _screenWidth,
                                                                             std::int32_t _screenHeight) {
  const float ratio = _screenHeight > 0 ? static_cast<float>(_screenWidth) / static_cast<float>(_screenHeight) : 0.0f;
  const float a = std::min(1.0f, ratio / ScreenMgr::DESIGN_WIDTH_HEIGHT_RATIO);
  if (a <= 0.0f) return {};
  return {static_cast<std::int32_t>(std::ceil(_bgWidth / a)), static_cast<std::int32_t>(std::ceil(_bgHeight / a))};
}

void NewPetDexShareContainer::Refresh(const pb::MsgPetInfo& _pet) {
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_pet.petcfgid()));
  // A pet without a config row leaves the card as it was, with no new button handler.
  if (species == nullptr) return;
  // Keeps its own copy, since the message belongs to the caller.
  pet = std::make_unique<pb::MsgPetInfo>(_pet);
  PetTool::SetPetRankSprite(qualitySprite.Get(), species, true);
  // The place label is written only when the current scene has a name; otherwise it keeps its
  // earlier text.
  if (const SceneConfig* scene = WalkMgr::Instance().GetSceneConfig(); scene != nullptr && scene->ShowName) {
    pet_ui::Text(getWayLabel, *scene->ShowName);
  }
  pet_ui::Text(getTimeLabel, TimeTool::SecondsToTime_YMDHM(ServerTimeMgr::Instance().GetServerTimestamp()));
  pet_ui::Text(playerAreaLabel, std::to_string(GameDataCenter::Instance().GetServerId()) +
                                    MsgCfgTool::GetMsgByMsgId("NewPetDexShareContainer_2") + " " +
                                    LocalSave::GetString(LocalSaveDef::LOGIN_SERVERNAME, ""));
  pet_ui::Text(playerInfoLabel, PlayerMgr::Instance().GetRoleName());
  if (parentGO) UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "MainContainer/ShareButton", [this] { OnShare(); });
}

void NewPetDexShareContainer::OnShare() {
  const auto& capture = PetDexHosts::Instance().captureScreen;
  // Without a capture host or a background to measure, a press does nothing.
  if (!capture || !background) return;
  const CaptureSize size = GetCaptureSize(static_cast<float>(background->width()), static_cast<float>(background->height()),
                                          engine::Screen::width(), engine::Screen::height());
  capture(
      [](const std::string&) {
        // Neither lambda captures the container, so the delayed hide does not depend on it still
        // existing a second later.
        CoDelegator::DelaySecondsAction(1.0f, [] {
          if (const auto& hide = PetDexHosts::Instance().hideShareScreen) hide();
        });
      },
      {0.0f, kCaptureOffsetY}, size.width, size.height);
}

void NewPetDexShareContainer::SetArgs(const std::vector<std::any>& _args) {
  IShare2UIContainer::SetArgs(_args);
  if (_args.empty()) return;
  // The pointer form of any_cast gives null for another type instead of throwing, so a first
  // argument that is not a MsgPetInfo held by value is ignored.
  if (const auto* first = std::any_cast<pb::MsgPetInfo>(&_args.front())) Refresh(*first);
}

// The card's own data is released before the base class does its closing work.
void NewPetDexShareContainer::OnPreClose() {
  OnClose();
  IShare2UIContainer::OnPreClose();
}

// Can run more than once: resetting an empty pointer does nothing, and a missing texture is
// skipped.
void NewPetDexShareContainer::OnClose() {
  pet.reset();
  if (engine::UITexture* texture = qrCodeTexture.Get()) texture->mainTexture.clear();
}
