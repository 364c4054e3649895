/*
 * Tests a text for forbidden content, cheapest checks first: emoji, fixed characters, the optional
 * line feed, then a walk over the fragment table. The two-argument overload passes the shared
 * table to the three-argument one, which does all the work. The first hit ends the test.
 */
#include "config/tools/forbidden_text_tool.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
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

  // UTF-8 is self-synchronising, so a byte match of a whole fragment is a match of its characters.
  // A form the same as one before it finds nothing new, so it is searched once.
  std::array<std::string, 4> forms;
  std::size_t count = 0;
  const auto add = [&](std::string form) {
    // The search stops at `count`, so an unused slot, itself an empty string, is not taken for an
    // earlier empty form.
    const auto end = forms.begin() + static_cast<std::ptrdiff_t>(count);
    if (form == _str || std::find(forms.begin(), end, form) != end) return;
    forms[count++] = std::move(form);
  };
  add(Utf8::ToLower(_str));
  add(Utf8::ToUpper(_str));
  // Each form changes the original text in one way only: "B A D" gives "b a d" and "BAD", so the
  // fragment "bad" is not found.
  add(Utf8::RemoveWhiteSpace(_str));
  if (_str.find('&') != std::string_view::npos) {
    std::string withoutAmp(_str);
    std::erase(withoutAmp, '&');
    add(std::move(withoutAmp));
  }
  for (const auto& [key, row] : _fragments) {
    // A missing ID is skipped, but a present, empty one is found in every text.
    if (!row->ID) continue;
    if (_str.find(*row->ID) != std::string_view::npos) return true;
    for (std::size_t i = 0; i < count; ++i) {
      if (forms[i].find(*row->ID) != std::string::npos) return true;
    }
  }
  return false;
}
