#pragma once
// Rows of a table whose row class is still to come: the start-up list already loads the table's
// file in its place and frame, and keeps no fields. Each table has its own instance, named by its
// future row class.
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "config/framework/config_base.h"

template <std::size_t N>
struct FixedName {
  constexpr FixedName(const char (&s)[N]) { std::copy_n(s, N, text); }
  constexpr std::string_view View() const { return std::string_view(text, N - 1); }
  char text[N];
};

template <FixedName Name>
class PlaceholderConfig : public ConfigBase {
 public:
  static constexpr std::string_view RowClassName() { return Name.View(); }
};
