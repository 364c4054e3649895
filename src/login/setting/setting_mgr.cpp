/*
 * Keeps the latest settings record pushed by the server and applies it to sound and graphics
 * quality. A push replaces the record, writes quality and volumes to the local save, and raises
 * events for those who depend on them. Sound and quality are read back from the save, while the
 * other getters read the record and fall back to a default until one has arrived.
 */
#include "login/setting/setting_mgr.h"

#include "core/loop/loop_ports.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/hotfix_hook.h"
#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "proto/setting.pb.h"

namespace {

// Holds no state: every call asks the manager, so the answer follows the current save.
class QualityPort final : public IQualitySetting {
 public:
  std::int32_t GetQualityLevel() override { return SettingMgr::Instance().GetQualityLevel(); }
};

// The effect volume goes to the listener as well as to the effect channel. Callers turn the stored
// percentage into a factor first: 50 becomes 0.5.
void SetEffectVolume(float v) {
  engine::AudioChannel::Effect().SetVolume(v);
  engine::AudioListener::SetVolume(v);
}

}  // namespace

// Installed on creation: the module list creates every module before the screen manager's Init
// applies the quality.
SettingMgr::SettingMgr() : qualityPort(std::make_shared<QualityPort>()) {
  LoopPorts::Get().quality = qualityPort;
  HOTFIX_CTOR(SettingMgr, ctor);
}

SettingMgr::~SettingMgr() {
  // Clears the slot only while it still holds this object's port, so one installed by someone else
  // stays.
  if (LoopPorts::Get().quality == qualityPort) LoopPorts::Get().quality.reset();
}

void SettingMgr::Init() {
  HOTFIX_VOID(SettingMgr, Init);
  NetMgr::Instance().RegMsgAction(MSG_SETTING_SYNC, this, &SettingMgr::OnSettingSync);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &SettingMgr::OnSwitchGameStageSuccessAction);
}

void SettingMgr::Release() {
  HOTFIX_VOID(SettingMgr, Release);
  NetMgr::Instance().UnRegMsgAction(MSG_SETTING_SYNC, this, &SettingMgr::OnSettingSync);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &SettingMgr::OnSwitchGameStageSuccessAction);
}

void SettingMgr::Run() { HOTFIX_VOID(SettingMgr, Run); }

// Null before the first push. The pointer is good only until the next push, which frees the record
// it points to.
const pb::MsgSettingInfo* SettingMgr::GetSettingInfo() {
  HOTFIX_RET(SettingMgr, GetSettingInfo);
  return settingInfo.get();
}

std::int32_t SettingMgr::GetQualityLevel() {
  HOTFIX_RET(SettingMgr, GetQualityLevel);
  // Saved 1 becomes engine level 0, 2 becomes 2 and any other value 5. With nothing saved the
  // default 2 applies.
  switch (LocalSave::GetInt(LocalSaveDef::GRAPHICS_QUALITY, kDefaultQuality)) {
    case 1:
      return 0;
    case 2:
      return 2;
    default:
      return 5;
  }
}

bool SettingMgr::IsPlayBikeSound() {
  HOTFIX_RET(SettingMgr, IsPlayBikeSound);
  // Counts as on until a record says otherwise.
  return settingInfo == nullptr || settingInfo->isplaybikesound();
}

bool SettingMgr::IsOtherShowPlayerPet() {
  HOTFIX_RET(SettingMgr, IsOtherShowPlayerPet);
  return settingInfo == nullptr || settingInfo->isshowotherplayerpet();
}

std::string SettingMgr::GetPersonalNote() {
  HOTFIX_RET(SettingMgr, GetPersonalNote);
  return settingInfo != nullptr ? settingInfo->personalnote() : std::string();
}

// Without a record nothing is equal. The personal note is not compared, so a change to it alone
// still counts as equal.
bool SettingMgr::IsEqualCurrentSettinf(const pb::MsgSettingInfo& other) {
  HOTFIX_RET(SettingMgr, IsEqualCurrentSettinf, other);
  if (settingInfo == nullptr) return false;
  const pb::MsgSettingInfo& s = *settingInfo;
  return s.musicvolume() == other.musicvolume() && s.effectvolume() == other.effectvolume() &&
         s.showplayercnt() == other.showplayercnt() && s.graphicsquality() == other.graphicsquality() &&
         s.isnotify() == other.isnotify() && s.isshowotherplayerpet() == other.isshowotherplayerpet() &&
         s.isplaybikesound() == other.isplaybikesound();
}

void SettingMgr::ApplySavedSound() {
  HOTFIX_VOID(SettingMgr, ApplySavedSound);
  SetEffectVolume(static_cast<float>(LocalSave::GetInt(LocalSaveDef::SFX_VOLUME, kDefaultVolume)) * 0.01f);
  engine::AudioChannel::Music().SetVolume(
      static_cast<float>(LocalSave::GetInt(LocalSaveDef::BACKGOUND_MUSIC_VOLUNE, kDefaultVolume)) * 0.01f);
}

void SettingMgr::OnSettingSync(NetMsgData data) {
  auto msg = ParseOrLog<pb::MsgSettingSync>(data, "settings", "settings push");
  if (!msg) return;
  const pb::MsgSettingInfo& info = msg->msgsettinginfo();
  // Has to be worked out before the record is replaced. The first push never counts as a change,
  // as there is nothing to compare it with.
  const bool qualityChanged = settingInfo != nullptr && settingInfo->graphicsquality() != info.graphicsquality();
  settingInfo = std::make_unique<pb::MsgSettingInfo>(info);
  // Subscribers already see the new record here, but the save, the volumes and the engine's
  // quality are still the old ones.
  OnSettingAction.Invoke();
  LocalSave::SetInt(LocalSaveDef::GRAPHICS_QUALITY, static_cast<std::int32_t>(info.graphicsquality()));
  // Raised after the save, so GetQualityLevel already returns the new level, though the engine
  // receives it only at the end.
  if (qualityChanged) OnChangeGraphicsAction.Invoke();
  SetEffectVolume(static_cast<float>(info.effectvolume()) * 0.01f);
  engine::AudioChannel::Music().SetVolume(static_cast<float>(info.musicvolume()) * 0.01f);
  LocalSave::SetInt(LocalSaveDef::SFX_VOLUME, static_cast<std::int32_t>(info.effectvolume()));
  LocalSave::SetInt(LocalSaveDef::BACKGOUND_MUSIC_VOLUNE, static_cast<std::int32_t>(info.musicvolume()));
  ApplySavedSound();
  engine::QualitySettings::SetQualityLevel(GetQualityLevel());
}

// Runs for every stage pair and leaves the quality alone.
void SettingMgr::OnSwitchGameStageSuccessAction(eGameStage, eGameStage) { ApplySavedSound(); }
