/*
 * Resolves column keys to cell positions when they are asked for out of reading order, and finds
 * rows by first cell.
 */
#include "config/framework/config_line.h"
#include "core/util/hotfix_hook.h"

ConfigHeader::ConfigHeader(std::vector<std::string> keys) : keys_(std::move(keys)), resolved_(keys_.size()) {
  for (std::size_t i = 0; i < keys_.size(); ++i) index_.insert_or_assign(keys_[i], i);
  // Needs the finished index: keys A, B, A give A=2 and B=1, so the positions resolve to 2, 1, 2.
  for (std::size_t i = 0; i < keys_.size(); ++i) resolved_[i] = index_.find(keys_[i])->second;
  HOTFIX_CTOR(ConfigHeader, ctor, keys);
}

std::optional<std::size_t> ConfigHeader::Lookup(std::string_view key) const {
  auto it = index_.find(key);
  if (it == index_.end()) return std::nullopt;
  hint_ = it->second + 1;
  return it->second;
}

std::optional<ConfigLine> ConfigCellTable::FindLine(std::string_view firstCell) const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].firstCell == firstCell) return LineAt(i);
  }
  return std::nullopt;
}
