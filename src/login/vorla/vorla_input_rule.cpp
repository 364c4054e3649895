/*
 * Tests the account before the password and too short before too long, so the hint names the first
 * rule broken, and a length equal to a limit passes.
 */
#include "login/vorla/vorla_input_rule.h"

#include "core/util/utf8.h"

std::optional<std::string> VorlaInputRule::Check(std::string_view account, std::string_view password) {
  const std::size_t accountLength = Utf8::Utf16Length(account);
  if (accountLength < kAccountMin) return "LoginUI_AccountTooShort";
  if (accountLength > kAccountMax) return "LoginUI_AccountTooLong";
  const std::size_t passwordLength = Utf8::Utf16Length(password);
  if (passwordLength < kPasswordMin) return "LoginUI_PasswordTooShort";
  if (passwordLength > kPasswordMax) return "LoginUI_PasswordTooLong";
  return std::nullopt;
}
