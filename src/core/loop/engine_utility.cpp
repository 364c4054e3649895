/*
 * Takes the territory code from the locale environment variables and turns it into an English
 * region name.
 */
#include "core/loop/engine_utility.h"
#include "core/util/hotfix_hook.h"

#include <cstdlib>

namespace {

// The territory of a POSIX locale name: language[_TERRITORY][.codeset][@modifier].
std::string_view Territory(std::string_view locale) {
  // The codeset and modifier go first: "de_AT.UTF-8" becomes "de_AT", then "AT". "C" has no
  // underscore and gives an empty code.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::size_t underscore = locale.find('_');
  if (underscore == std::string_view::npos) return {};
  return locale.substr(underscore + 1);
}

}  // namespace

std::string EngineUtility::GetCountryEnglishName() {
  HOTFIX_STATIC_RET(EngineUtility, GetCountryEnglishName);
  const char* locale = std::getenv("LC_ALL");
  // An empty LC_ALL counts as unset.
  if (locale == nullptr || *locale == '\0') locale = std::getenv("LANG");
  if (locale == nullptr) return "Empty";
  const auto name = CountryEnglishName(Territory(locale));
  return name ? std::string(*name) : std::string("Empty");
}
