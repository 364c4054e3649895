#include "rune/manager/rune_local_save.h"

void RuneLocalSave::AddRune(const std::string& _runeId) {
  if (seenRunes.insert(_runeId).second) newRunes.insert(_runeId);
}

void RuneLocalSave::ReadRune(const std::string& _runeId) { newRunes.erase(_runeId); }
