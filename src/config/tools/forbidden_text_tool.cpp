#include "config/tools/forbidden_text_tool.h"
#include "core/util/hotfix_hook.h"

#include <array>
#include <string>

#include "config/framework/string_tool.h"
#include "config/tables/text_config.h"
#include "core/util/utf8.h"

bool ForbiddenTextTool::IsContainsForbiddenText(std::string_view _str, bool _checkNewLine) {
  HOTFIX_STATIC_RET(ForbiddenTextTool, IsContainsForbiddenText, _str, _checkNewLine);
  return IsContainsForbiddenText(_str, _checkNewLine, ForbiddenTextConfigMgr::Instance().config);
}

bool ForbiddenTextTool::IsContainsForbiddenText(std::string_view _str, bool _checkNewLine,
                                                const ConfigTable<std::string, ForbiddenTextConfig>& _fragments) {
  if (StringTool::IsContainEmoji(_str)) return true;
  if (_str.find_first_of(";#_-'/\\\t") != std::string_view::npos) return true;
  if (_checkNewLine && _str.find('\n') != std::string_view::npos) return true;

  std::string withoutAmp(_str);
  std::erase(withoutAmp, '&');
  // UTF-8 is self-synchronising, so a byte match of a whole fragment is a match of its characters.
  const std::array<std::string, 5> forms = {std::string(_str), Utf8::ToLower(_str), Utf8::ToUpper(_str),
                                            Utf8::RemoveWhiteSpace(_str), std::move(withoutAmp)};
  for (const auto& [key, row] : _fragments) {
    if (!row->ID) continue;
    for (const std::string& form : forms) {
      if (form.find(*row->ID) != std::string::npos) return true;
    }
  }
  return false;
}
