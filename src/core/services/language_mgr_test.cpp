/*
 * Tests how the language choice drives the table suffix. The tests share the single LanguageMgr
 * instance, so each one sets the languages it depends on, except the first, which needs an
 * untouched instance.
 */
#include "core/services/language_mgr.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguageMgr, StartsWithoutSuffixAndInitSetsEnglish) {
  LanguageMgr& mgr = LanguageMgr::Instance();
  EXPECT_EQ(mgr.GetLanguageType(), eLanguageType::eLT_ChineseSimplified);
  // Absent, not empty: no suffix is worked out until a language is set, even though a language is
  // already reported.
  EXPECT_FALSE(mgr.GetConfigSubfix().has_value());
  mgr.Init();
  EXPECT_EQ(mgr.GetLanguageType(), eLanguageType::eLT_English);
  EXPECT_EQ(mgr.GetConfigSubfix(), "EN");
}

TEST(LanguageMgr, EachLanguageGivesItsSuffix) {
  const struct {
    eLanguageType lt;
    const char* suffix;
  } cases[] = {{eLanguageType::eLT_French, "FR"},        {eLanguageType::eLT_German, "GE"},
               {eLanguageType::eLT_Indonesian, "INDO"},  {eLanguageType::eLT_Japanese, "JP"},
               {eLanguageType::eLT_Korean, "KR"},        {eLanguageType::eLT_Thai, "THAI"},
               {eLanguageType::eLT_Turkish, "TUR"},      {eLanguageType::eLT_Vietnamese, "VIE"},
               {eLanguageType::eLT_ChineseTraditional, "TW"}, {eLanguageType::eLT_ChineseSimplified, ""}};
  LanguageMgr& mgr = LanguageMgr::Instance();
  // Simplified Chinese comes last, after "TW", so its empty suffix is shown to replace an earlier
  // one instead of leaving it in place.
  for (const auto& c : cases) {
    mgr.SetLanguageType(c.lt);
    EXPECT_EQ(mgr.GetConfigSubfix(), c.suffix) << static_cast<int>(c.lt);
  }
}

TEST(LanguageMgr, LanguagesWithoutSuffixKeepThePreviousOne) {
  LanguageMgr& mgr = LanguageMgr::Instance();
  mgr.SetLanguageType(eLanguageType::eLT_Japanese);
  mgr.SetLanguageType(eLanguageType::eLT_None);
  EXPECT_EQ(mgr.GetLanguageType(), eLanguageType::eLT_None);
  EXPECT_EQ(mgr.GetConfigSubfix(), "JP");
  // A number outside the enum is stored as given and takes the same default branch as eLT_None.
  mgr.SetLanguageType(static_cast<eLanguageType>(99));
  EXPECT_EQ(static_cast<int>(mgr.GetLanguageType()), 99);
  EXPECT_EQ(mgr.GetConfigSubfix(), "JP");
}

}  // namespace
