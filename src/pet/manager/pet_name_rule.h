#pragma once
// What a new pet name must be before the rename request goes out, and what the server checks again
// before it stores one: 1 to 32 bytes of UTF-8 and no forbidden text (the forbidden-text table
// must be loaded). Stateless.
#include <optional>
#include <string>
#include <string_view>

class PetNameRule {
 public:
  // The message key of the refusal ("PetMainInfoContainer_NameEmpty", "PetMainInfoContainer_NameToLong",
  // "ContainsForbiddenText"), or none when the name may be sent.
  static std::optional<std::string> GetRenameRefusal(std::string_view _newName);
};
