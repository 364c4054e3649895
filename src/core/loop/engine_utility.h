#pragma once
// Device questions: address, system language and the region of the device.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include "core/util/hotfix_hook.h"

class EngineUtility {
 public:
  // The engine's system-language value for English.
  static constexpr std::int32_t SYSTEM_LANGUAGE_ENGLISH = 10;

  static std::string GetIP() {
    HOTFIX_STATIC_RET(EngineUtility, GetIP);
    return "0.0.0.0";
  }
  static std::int32_t GetSystemLanguage() {
    HOTFIX_STATIC_RET(EngineUtility, GetSystemLanguage);
    return SYSTEM_LANGUAGE_ENGLISH;
  }
  // The English name of the region of the device's locale (LC_ALL, then LANG, e.g. "de_AT.UTF-8");
  // "Empty" when the locale names no known region.
  static std::string GetCountryEnglishName();

  // English short name of an ISO 3166-1 alpha-2 code ("US"), or none for an unknown code.
  static std::optional<std::string_view> CountryEnglishName(std::string_view code);
};
