#pragma once
// Lookups of the message, pre-message and constant tables. Message texts are composite formats
// ("{0}", "{1:D2}", "{{"); a text that does not fit its arguments comes back unformatted.
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "core/util/composite_format.h"

class MsgCfgTool {
 public:
  // The message formatted with the arguments; the empty text when the id has no row.
  static std::string GetMsgCfgFormatArgs(const std::string& _msgId, std::span<const FormatArg> objects);
  template <class... Args>
  static std::string GetMsgCfgFormat(const std::string& _msgId, Args&&... objects) {
    if constexpr (sizeof...(Args) == 0) {
      return GetMsgCfgFormatArgs(_msgId, {});
    } else {
      const FormatArg list[] = {composite_format_detail::ToArg(std::forward<Args>(objects))...};
      return GetMsgCfgFormatArgs(_msgId, list);
    }
  }
  // The message text, or the empty text when the id has no row. The flag changes nothing.
  static std::string GetMsgByMsgId(const std::string& _msgId, bool _isShowError = false);
  // The message text, or the id itself when it has no row (fixed labels show their id).
  static std::string GetMessage(const std::string& configKey);

  // Names of enumerated values, read from "<prefix><number>" message ids.
  template <class E>
  static std::string GetAttributeTypeName(E v) { return ByNumber("AttributeNameType_", v); }
  template <class E>
  static std::string GetCharacteristicsTypeName(E v) { return ByNumber("PetCharacteristics_", v); }
  template <class E>
  static std::string GetEggGroupTypeName(E v) { return ByNumber("PetEggGroup_", v); }
  template <class E>
  static std::string GetPetStatusName(E v) { return ByNumber("PetStatus_", v); }
  template <class E>
  static std::string GetSkillDamageClass(E v) { return ByNumber("SkillDamageClass_", v); }
  template <class E>
  static std::string GetRuneRarity(E v) { return ByNumber("RuneRarity", v); }
  template <class E>
  static std::string GetRuneTypeName(E v) { return ByNumber("RuneTypeName", v); }
  template <class E>
  static std::string GetRuneTypeSuitName(E v) { return ByNumber("RuneTypeSuitName", v); }
  template <class E>
  static std::string GetRunePrefixName(E v) { return ByNumber("RunePrefixName", v); }
  template <class E>
  static std::string GetRuneStatsName(E v) { return ByNumber("RuneStatsName", v); }

  // 9999 stays 9999, 10000 is 10K, 10,000,000 is 10M, 10,000,000,000 is 10B (whole units).
  static std::string GetEnglishCurrencyValue(uint64_t _curNumber);
  // 1 to 999 as the message "ChineseNumber_<n>"; 0 the empty text; 1000 and more in digits.
  static std::string GetChineseNumber(uint32_t _number);

 private:
  template <class E>
  static std::string ByNumber(const char* prefix, E v) {
    static_assert(std::is_enum_v<E>);
    return GetMsgByMsgId(prefix + std::to_string(static_cast<std::underlying_type_t<E>>(v)));
  }
};

class PreMsgCfgTool {
 public:
  // The pre-start message formatted with the arguments (unformatted when they do not fit); the id
  // itself when it has no row.
  static std::string GetMsgCfgFormatArgs(const std::string& _msgId, std::span<const FormatArg> objects);
  template <class... Args>
  static std::string GetMsgCfgFormat(const std::string& _msgId, Args&&... objects) {
    if constexpr (sizeof...(Args) == 0) {
      return GetMsgCfgFormatArgs(_msgId, {});
    } else {
      const FormatArg list[] = {composite_format_detail::ToArg(std::forward<Args>(objects))...};
      return GetMsgCfgFormatArgs(_msgId, list);
    }
  }
  // The pre-start message; for a missing id the default when not empty, else the id.
  static std::string GetMessage(const std::string& _msgId, const std::string& _defaultMsg = std::string());
};

class ConstValueTool {
 public:
  // The constant read as a number; 0 when the key has no row or the text is not such a number.
  static float GetFloatValue(const std::string& _key);
  static uint32_t GetUInValue(const std::string& _key);
};
