#pragma once
// Mail titles and bodies come from the server verbatim (other features and players write them):
// bounded and made safe before they reach a label.
#include <cstddef>
#include <string>
#include <string_view>

#include "ui/tools/player_text.h"

namespace mail_text {

inline constexpr std::size_t kTitleBytes = 64;
inline constexpr std::size_t kBodyBytes = 2000;

inline std::string TitleForLabel(std::string_view title) { return PlayerText::ForLabel(title, kTitleBytes); }
// For a message text that may carry colour codes of its own.
inline std::string TitleForMarkup(std::string_view title) { return PlayerText::ForMarkup(title, kTitleBytes); }
inline std::string BodyForLabel(std::string_view body) { return PlayerText::ForLabel(body, kBodyBytes); }

}  // namespace mail_text
