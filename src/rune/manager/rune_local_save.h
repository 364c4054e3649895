#pragma once
// Which runes the player has not looked at yet. Each rune id's state lasts in the device's local
// save under "RUNE_ID_{id}" (shared by the roles of the device); the list of ids now marked new is
// held for the run and rebuilt as bag pushes name runes stored as new. Main thread only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/loop/singleton.h"

class RuneLocalSave : public Singleton<RuneLocalSave> {
 public:
  enum class eRuneLocalSaveState : std::int32_t { eRLSS_None = 0, eRLSS_New = 1, eRLSS_Read = 2 };
  // A bag push growing the list past this marks its oldest id read.
  static constexpr std::size_t kMaxNewRunes = 10;

  static std::string SaveKey(const std::string& _runeId);
  static eRuneLocalSaveState GetState(const std::string& _runeId);

  // A never-seen rune becomes new; a rune stored as new from an earlier run joins the list again.
  void AddRune(const std::string& _runeId);
  // The rune was looked at, worn or left the bag: no longer new.
  void ReadRune(const std::string& _runeId);
  // A worn rune: seen at once.
  void AddOrRead(const std::string& _runeId);
  bool IsNewRune(const std::string& _runeId) const;
  std::size_t GetNewRuneSize() const { return newRuneIdList.size(); }
  const std::vector<std::string>& GetNewRuneIdList() const { return newRuneIdList; }

 private:
  static void SetState(const std::string& _runeId, eRuneLocalSaveState _state);

  std::vector<std::string> newRuneIdList;
};
