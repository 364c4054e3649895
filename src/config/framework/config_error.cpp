/*
 * Builds the message of a table error from table, line and reason, and shortens cell text quoted
 * in such messages.
 */
#include "config/framework/config_error.h"
#include "core/util/hotfix_hook.h"

#include <fmt/format.h>

ConfigLoadError::ConfigLoadError(std::string_view tableName, uint32_t lineNumber, std::string_view reason)
    : ConfigError(fmt::format("table '{}' line {}: {}", tableName, lineNumber, reason)),
      tableName_(tableName),
      lineNumber_(lineNumber),
      reason_(reason) {
  HOTFIX_CTOR(ConfigLoadError, ctor, tableName, lineNumber, reason);
}

std::string ConfigErrorQuote(std::string_view text) {
  constexpr std::size_t kMax = 64;
  if (text.size() <= kMax) return fmt::format("'{}'", text);
  // Cut on a UTF-8 boundary so the log line stays valid text.
  std::size_t cut = kMax;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  // With three-byte characters byte 64 falls inside the 22nd, so the cut steps back to 63 and
  // keeps 21 whole ones.
  return fmt::format("'{}...'", text.substr(0, cut));
}
