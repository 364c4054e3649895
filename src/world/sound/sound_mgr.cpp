/*
 * Resolves a name to a clip asset, reads the clip's length from its bytes and hands the result to
 * the music or effect channel. A music request passes name substitution, a repeat check and
 * loading before it touches the channel, so its early returns leave the current track running. The
 * remembered name is written last, after playback has started, and is what the next request is
 * compared with.
 */
#include "world/sound/sound_mgr.h"

#include <algorithm>
#include <array>
#include <memory>

#include "assets/manager/local_asset_mgr.h"
#include "core/loop/loop_ports.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/assets/asset.h"
#include "engine/audio/audio.h"
#include "engine/assets/bundle_file.h"
#include "engine/log/log.h"

namespace {

constexpr const char* kTrainerMusic = "bg_music_battle_normal_trainer";
constexpr const char* kTrainerMusicFirst = "bg_music_battle_normal_trainer_1";

std::shared_ptr<engine::AudioClipAsset> LoadClipAsset(const std::string& name, bool vask) {
  LocalAssetMgr& assets = LocalAssetMgr::Instance();
  return vask ? assets.LoadVaskSound(name) : assets.LoadSound(name);
}

// The clip's length from its bytes; a clip in another encoding still plays, with no length.
engine::AudioClip ClipOf(const std::string& name, const engine::AudioClipAsset& asset) {
  if (auto clip = engine::AudioClip::FromBytes(name, asset.bytes())) return *clip;
  ELOG_WARN("sound: clip {} has no length that can be read", name);
  return engine::AudioClip{name, 0.0f};
}

}  // namespace

void SoundMgr::PlaySound(const std::string& musicName) {
  if (musicName.empty()) return;
  // The match ignores case, while other names go on unchanged: "BG_Music_Battle_Normal_Trainer"
  // becomes the "_1" clip and "Theme" stays "Theme".
  std::string name = engine::ToLowerName(musicName) == kTrainerMusic ? std::string(kTrainerMusicFirst) : musicName;
  // Comparing after the substitution lets a second request for the trainer theme match the stored
  // "_1" name, so the track is not restarted.
  if (name == lastPlaySoundName) return;
  const auto asset = LoadClipAsset(name, LoopPorts::IsVask());
  if (asset == nullptr) {
    ELOG_INFO("sound: no clip {}; the music stays as it is", name);
    return;
  }
  const engine::AudioClip clip = ClipOf(name, *asset);
  engine::AudioChannel& music = engine::AudioChannel::Music();
  music.Stop();
  music.Play(clip, true);
  // The saved value is a percentage: a stored 130 is held to 100 and plays at 1.0, and with
  // nothing saved the default 50 gives 0.5.
  const int saved = std::clamp(LocalSave::GetInt(LocalSaveDef::BACKGOUND_MUSIC_VOLUNE, kDefaultMusicVolume), 0, 100);
  music.SetVolume(static_cast<float>(saved) / 100.0f);
  lastPlaySoundName = std::move(name);
  ELOG_INFO("sound: music {}", lastPlaySoundName);
}

void SoundMgr::PlaySFX(const std::string& musicName, std::function<void()> onFinishedAction) {
  // An empty name shares the path of a missing clip, so a caller waiting on the action is still
  // called back.
  const auto asset = musicName.empty() ? nullptr : LocalAssetMgr::Instance().LoadSound(musicName);
  if (asset == nullptr) {
    ELOG_DEBUG("sound: no effect clip {}", musicName);
    if (onFinishedAction) onFinishedAction();
    return;
  }
  engine::AudioChannel::Effect().PlayOneShot(ClipOf(musicName, *asset), std::move(onFinishedAction));
}

void SoundMgr::Pause() {
  engine::AudioChannel::Music().Pause();
  engine::AudioChannel::Effect().Pause();
}

void SoundMgr::UnPause() {
  engine::AudioChannel::Music().UnPause();
  engine::AudioChannel::Effect().UnPause();
}

namespace {

// The order is the rank order: Legendary is rank 4 and stands before Epic at rank 5.
constexpr std::array<const char*, 5> kBuyCard{"BuyCardCommon", "BuyCardExcellent", "BuyCardRare", "BuyCardLegendary",
                                              "BuyCardEpic"};
constexpr std::array<const char*, 5> kNewCard{"OpenChestCommon", "OpenChestExcellent", "OpenChestRare",
                                              "OpenChestLegendary", "OpenChestEpic"};

std::string ByRank(const std::array<const char*, 5>& names, int rank) {
  // The range test comes before the cast, since rank 0 less one would wrap to a huge index. Rank 3
  // reads index 2.
  return rank >= 1 && rank <= 5 ? std::string(names[static_cast<std::size_t>(rank - 1)]) : std::string();
}

}  // namespace

std::string MusicResTool::BuyCardSoundNameByRank(int rank) { return ByRank(kBuyCard, rank); }
std::string MusicResTool::GetNewCardSoundNameByRank(int rank) { return ByRank(kNewCard, rank); }
