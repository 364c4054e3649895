#pragma once
// The local test of texts other players will see (names, chat) against the forbidden fragments.
#include <string>
#include <string_view>

#include "config/framework/config_utility.h"

class ForbiddenTextConfig;

class ForbiddenTextTool {
 public:
  // True when the text must not be used: it holds a character outside the Basic Multilingual
  // Plane, one of ; # _ - ' / \ or a tab, a line feed when `_checkNewLine`, or a forbidden fragment
  // in itself, in lower or upper case, without white space or without "&".
  static bool IsContainsForbiddenText(std::string_view _str, bool _checkNewLine);
  // The same test against a table of fragments held elsewhere (the local server's own copy).
  static bool IsContainsForbiddenText(std::string_view _str, bool _checkNewLine,
                                      const ConfigTable<std::string, ForbiddenTextConfig>& _fragments);
};
