#pragma once
// Name tables of the enumerations that table cells name. A cell names a member by its name in any
// case or by its number; a number that names no member is kept as that number, and a comma list
// of names combines the members as flags.
//
// Declare a table beside the enumeration:
//   template <> struct EnumNames<eRuleUIType> {
//     static constexpr EnumEntry<eRuleUIType> entries[] = {{"None", eRuleUIType::None}, ...};
//   };
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

template <class E>
struct EnumEntry {
  std::string_view name;
  E value;
};

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::entries; };

namespace enum_names_detail {

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace enum_names_detail

// The member whose name equals the text without regard to case.
template <NamedEnum E>
std::optional<E> FindEnumByName(std::string_view name) {
  for (const EnumEntry<E>& e : EnumNames<E>::entries) {
    if (enum_names_detail::EqualsIgnoreCase(e.name, name)) return e.value;
  }
  return std::nullopt;
}

// The declared name of a member, or none for a number without a member.
template <NamedEnum E>
std::optional<std::string_view> EnumName(E value) {
  for (const EnumEntry<E>& e : EnumNames<E>::entries) {
    if (e.value == value) return e.name;
  }
  return std::nullopt;
}
