/*
 * Judges a new pet name in a fixed order, empty, too long, then forbidden text, and the first
 * failure decides the message key.
 */
#include "pet/manager/pet_name_rule.h"

#include "config/tables/text_config.h"
#include "config/tools/forbidden_text_tool.h"
#include "core/util/hotfix_hook.h"
#include "core/util/utf8.h"
#include "pet/pet_define.h"

std::optional<std::string> PetNameRule::GetRenameRefusal(std::string_view _newName) {
  return GetRenameRefusal(_newName, ForbiddenTextConfigMgr::Instance().config);
}

std::optional<std::string> PetNameRule::GetRenameRefusal(std::string_view _newName,
                                                         const ConfigTable<std::string, ForbiddenTextConfig>& _forbidden) {
  if (_newName.empty()) return "PetMainInfoContainer_NameEmpty";
  // Bytes count, not characters, and the limit itself passes: ten three-byte characters make 30
  // bytes and fit, eleven make 33 and do not.
  if (Utf8::ByteCount(_newName) > ePetConstDef::ePCD_PetNameLength) return "PetMainInfoContainer_NameToLong";
  // Line feeds count as forbidden: a name is shown on one line.
  if (ForbiddenTextTool::IsContainsForbiddenText(_newName, true, _forbidden)) return "ContainsForbiddenText";
  return std::nullopt;
}
