#pragma once
// Which bag runes the player has not looked at yet. A rune id seen for the first time is new until
// it is read (clicked in the bag). Held for the run of the client. Main thread only.
#include <cstddef>
#include <set>
#include <string>

#include "core/loop/singleton.h"

class RuneLocalSave : public Singleton<RuneLocalSave> {
 public:
  // Marks a never-seen rune as new; a rune seen before keeps its mark.
  void AddRune(const std::string& _runeId);
  // The rune was looked at: no longer new.
  void ReadRune(const std::string& _runeId);
  bool IsNewRune(const std::string& _runeId) const { return newRunes.count(_runeId) != 0; }
  std::size_t GetNewRuneSize() const { return newRunes.size(); }

 private:
  std::set<std::string> seenRunes;
  std::set<std::string> newRunes;
};
