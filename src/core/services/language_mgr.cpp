/*
 * Keeps the table suffix in step with the chosen language: Init and SetLanguageType both end in
 * handleConfigSubFix, which maps the current language to its suffix.
 */
#include "core/services/language_mgr.h"
#include "core/util/hotfix_hook.h"

void LanguageMgr::Init() {
  HOTFIX_VOID(LanguageMgr, Init);
  SetLanguageType(eLanguageType::eLT_English);
}

void LanguageMgr::SetLanguageType(eLanguageType _eLT) {
  HOTFIX_VOID(LanguageMgr, SetLanguageType, _eLT);
  // Must come before the call below, which reads eLT.
  eLT = _eLT;
  handleConfigSubFix();
}

void LanguageMgr::handleConfigSubFix() {
  HOTFIX_VOID(LanguageMgr, handleConfigSubFix);
  // The suffixes must match the column keys of the table files letter for letter.
  switch (eLT) {
    case eLanguageType::eLT_English: subfix = "EN"; break;
    case eLanguageType::eLT_French: subfix = "FR"; break;
    case eLanguageType::eLT_German: subfix = "GE"; break;
    case eLanguageType::eLT_Indonesian: subfix = "INDO"; break;
    case eLanguageType::eLT_Japanese: subfix = "JP"; break;
    case eLanguageType::eLT_Korean: subfix = "KR"; break;
    case eLanguageType::eLT_Thai: subfix = "THAI"; break;
    case eLanguageType::eLT_Turkish: subfix = "TUR"; break;
    case eLanguageType::eLT_Vietnamese: subfix = "VIE"; break;
    // An empty suffix is still a present one, unlike the absent value before the first
    // SetLanguageType.
    case eLanguageType::eLT_ChineseSimplified: subfix = ""; break;
    case eLanguageType::eLT_ChineseTraditional: subfix = "TW"; break;
    default: break;
  }
}
