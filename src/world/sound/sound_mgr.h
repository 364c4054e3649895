#pragma once
// The client's one way to play background music and sound effects. Clips come from the sound
// bundles by name (the re-skinned edition's own folder while its launcher runs); the engine's
// channels play them. Music starts only for a new name whose clip exists, at the saved music
// volume; an effect's finish action runs after the clip's length. Main thread only.
#include <functional>
#include <string>

#include "core/loop/singleton.h"

class SoundMgr : public Singleton<SoundMgr> {
 public:
  static constexpr int kDefaultMusicVolume = 50;

  void PlaySound(const std::string& musicName);
  // A missing clip runs the action at once.
  void PlaySFX(const std::string& musicName, std::function<void()> onFinishedAction = nullptr);
  void Pause();
  void UnPause();
  const std::string& GetLastPlaySoundName() const { return lastPlaySoundName; }

 private:
  std::string lastPlaySoundName;
};

// The reward jingles by item rank (1 to 5); the empty name for any other rank.
class MusicResTool {
 public:
  static std::string BuyCardSoundNameByRank(int rank);
  static std::string GetNewCardSoundNameByRank(int rank);
};
