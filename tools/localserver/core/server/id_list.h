#pragma once
// A list of ids kept in one text column as "3,17,42" (the order kept, empty for none).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace id_list {

template <class Id>
std::string Join(const std::vector<Id>& ids) {
  std::string out;
  // Appended piece by piece: a text literal joined to a temporary misleads the compiler's
  // overlap check into a warning.
  for (const Id id : ids) {
    if (!out.empty()) out += ',';
    out += std::to_string(id);
  }
  return out;
}

inline std::vector<std::uint32_t> Split(const std::string& text) {
  std::vector<std::uint32_t> out;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t cut = std::min(text.find(',', from), text.size());
    out.push_back(static_cast<std::uint32_t>(std::stoul(text.substr(from, cut - from))));
    from = cut + 1;
  }
  return out;
}

inline bool Has(const std::vector<std::uint32_t>& ids, std::uint32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace id_list
