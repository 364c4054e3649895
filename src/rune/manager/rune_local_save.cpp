/*
 * Moves each rune from none to new to read, keeping the state in the local save and the ids now
 * new in a list, oldest first. AddRune puts ids on the list and ReadRune takes them off, telling
 * RuneMgr so that views of the rune refresh.
 */
#include "rune/manager/rune_local_save.h"

#include <algorithm>

#include "core/services/local_save.h"
#include "rune/manager/rune_mgr.h"

std::string RuneLocalSave::SaveKey(const std::string& _runeId) { return "RUNE_ID_" + _runeId; }

RuneLocalSave::eRuneLocalSaveState RuneLocalSave::GetState(const std::string& _runeId) {
  const std::int32_t stored = LocalSave::GetInt(SaveKey(_runeId), 0);
  if (stored == static_cast<std::int32_t>(eRuneLocalSaveState::eRLSS_New)) return eRuneLocalSaveState::eRLSS_New;
  if (stored == static_cast<std::int32_t>(eRuneLocalSaveState::eRLSS_Read)) return eRuneLocalSaveState::eRLSS_Read;
  // A rune without an entry reads as 0 and lands here, and so does a stored number outside the
  // enum, such as 7.
  return eRuneLocalSaveState::eRLSS_None;
}

void RuneLocalSave::SetState(const std::string& _runeId, eRuneLocalSaveState _state) {
  LocalSave::SetInt(SaveKey(_runeId), static_cast<std::int32_t>(_state));
}

bool RuneLocalSave::IsNewRune(const std::string& _runeId) const {
  return std::find(newRuneIdList.begin(), newRuneIdList.end(), _runeId) != newRuneIdList.end();
}

void RuneLocalSave::AddRune(const std::string& _runeId) {
  switch (GetState(_runeId)) {
    case eRuneLocalSaveState::eRLSS_None:
      newRuneIdList.push_back(_runeId);
      SetState(_runeId, eRuneLocalSaveState::eRLSS_New);
      // With ten listed, an eleventh makes the front one read and ten remain.
      if (newRuneIdList.size() > kMaxNewRunes) {
        // A copy: ReadRune erases the element a reference would name.
        const std::string oldest = newRuneIdList.front();
        ReadRune(oldest);
      }
      break;
    case eRuneLocalSaveState::eRLSS_New:
      if (IsNewRune(_runeId)) break;
      // Stored new by an earlier run: the list starts empty each run.
      newRuneIdList.push_back(_runeId);
      RuneMgr::Instance().UpdateRune(_runeId);
      break;
    case eRuneLocalSaveState::eRLSS_Read:
      break;
  }
}

void RuneLocalSave::ReadRune(const std::string& _runeId) {
  const auto it = std::find(newRuneIdList.begin(), newRuneIdList.end(), _runeId);
  // An id not on the list is left as stored, with no write and no event.
  if (it == newRuneIdList.end()) return;
  newRuneIdList.erase(it);
  SetState(_runeId, eRuneLocalSaveState::eRLSS_Read);
  RuneMgr::Instance().UpdateRune(_runeId);
}

void RuneLocalSave::AddOrRead(const std::string& _runeId) {
  // Adding comes first because ReadRune ignores ids that are not on the list.
  AddRune(_runeId);
  ReadRune(_runeId);
}
