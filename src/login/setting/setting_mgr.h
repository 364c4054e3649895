#pragma once
// The player's settings record from the game server: applied to the engine's sound and quality,
// mirrored in the local save so it applies before the record arrives, and read by the world.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"

namespace pb {
class MsgSettingInfo;
}
class IQualitySetting;

// What the settings need of subsystems above login; an empty slot does nothing.
class SettingHooks : public Singleton<SettingHooks> {
 public:
  // ProxyPlayerMgr::EnableFollowPet.
  std::function<void(bool)> enableFollowPet;
  // Opens the redeem code screen.
  std::function<void()> openRedeemCodeUI;
};

class SettingMgr : public Singleton<SettingMgr>, public IGameModule {
 public:
  static constexpr std::int32_t kDefaultQuality = 2;
  static constexpr std::int32_t kDefaultVolume = 50;
  static constexpr std::int32_t kDefaultFollowPetCnt = 5;

  SettingMgr();
  ~SettingMgr() override;

  Event<> OnSettingAction;
  Event<> OnChangeGraphicsAction;

  void Init() override;
  void Release() override;
  void Run() override;

  const pb::MsgSettingInfo* GetSettingInfo();
  std::int32_t GetQualityLevel();
  bool IsPlayBikeSound();
  bool IsOtherShowPlayerPet();
  std::string GetPersonalNote();
  bool IsEqualCurrentSettinf(const pb::MsgSettingInfo& other);
  // Sound from the local save: on every sync and after each successful stage switch.
  void ApplySavedSound();

 private:
  void OnSettingSync(NetMsgData data);
  void OnSwitchGameStageSuccessAction(eGameStage current, eGameStage last);

  std::unique_ptr<pb::MsgSettingInfo> settingInfo;
  std::shared_ptr<IQualitySetting> qualityPort;
};
