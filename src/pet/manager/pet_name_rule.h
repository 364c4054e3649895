#pragma once
// What a new pet name must be before the rename request goes out, and what the server checks again
// before it stores one: 1 to 32 bytes of UTF-8 and no forbidden text (the forbidden-text table
// table must be loaded, or given). Stateless.
#include <optional>
#include <string>
#include <string_view>

#include "config/framework/config_utility.h"

class ForbiddenTextConfig;

class PetNameRule {
 public:
  // The message key of the refusal ("PetMainInfoContainer_NameEmpty", "PetMainInfoContainer_NameToLong",
  // "ContainsForbiddenText"), or none when the name may be sent.
  static std::optional<std::string> GetRenameRefusal(std::string_view _newName);
  // The same rules against a forbidden-text table held elsewhere (the local server's own copy).
  static std::optional<std::string> GetRenameRefusal(std::string_view _newName,
                                                     const ConfigTable<std::string, ForbiddenTextConfig>& _forbidden);
};
