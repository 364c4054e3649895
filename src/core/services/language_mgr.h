#pragma once
// The display language and the table suffix derived from it: rows read a language column under
// the column key followed by "_" and the suffix, or under the plain key when there is none.
#include <cstdint>
#include <optional>
#include <string>

#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"

enum class eLanguageType : std::int32_t {
  eLT_None = 0,
  eLT_English = 10,
  eLT_French = 14,
  eLT_German = 15,
  eLT_Indonesian = 20,
  eLT_Japanese = 22,
  eLT_Korean = 23,
  eLT_Thai = 36,
  eLT_Turkish = 37,
  eLT_Vietnamese = 39,
  eLT_ChineseSimplified = 40,
  eLT_ChineseTraditional = 41,
};

class LanguageMgr : public Singleton<LanguageMgr> {
 public:
  void Init();
  // Accepts any value; one without a suffix of its own keeps the previous suffix.
  void SetLanguageType(eLanguageType _eLT);
  eLanguageType GetLanguageType() const {
    HOTFIX_RET(LanguageMgr, GetLanguageType);
    return eLT;
  }
  const std::optional<std::string>& GetConfigSubfix() const { return subfix; }
  void handleConfigSubFix();

 private:
  eLanguageType eLT = eLanguageType::eLT_ChineseSimplified;
  std::optional<std::string> subfix;
};
