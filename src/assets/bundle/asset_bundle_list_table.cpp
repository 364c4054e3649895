#include "assets/bundle/asset_bundle_list_table.h"
#include "core/util/hotfix_hook.h"

#include <charconv>
#include <optional>
#include <unordered_set>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = s.find(sep, start);
    if (end == std::string_view::npos) {
      parts.push_back(s.substr(start));
      return parts;
    }
    parts.push_back(s.substr(start, end - start));
    start = end + 1;
  }
}

int32_t ParseInt32(std::string_view cell, std::string_view column, std::string_view row) {
  std::string_view digits = cell;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int32_t value = 0;
  const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) {
    throw AssetBundleListError("bundle list: row '" + std::string(row) + "' has a bad " + std::string(column) +
                               " cell '" + std::string(cell) + "'");
  }
  return value;
}

}  // namespace

std::vector<AssetBundleListRow> AssetBundleListTable::Read(std::string_view text, std::string_view hashColumn) {
  HOTFIX_STATIC_RET(AssetBundleListTable, Read, text, hashColumn);
  std::vector<AssetBundleListRow> rows;
  std::vector<std::string_view> lines = Split(text, '\n');
  if (lines.size() < 2) return rows;
  const std::string_view header = Trim(lines[1]);
  if (header.empty()) return rows;
  std::vector<std::string_view> columns = Split(header, '\t');
  for (auto& c : columns) c = Trim(c);

  std::optional<std::size_t> nameCol, sizeCol, hashCol, versionCol;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i] == "AssetName" && !nameCol) nameCol = i;
    else if (columns[i] == "Size" && !sizeCol) sizeCol = i;
    else if (columns[i] == hashColumn && !hashCol) hashCol = i;
    else if (columns[i] == "Version" && !versionCol) versionCol = i;
  }

  std::unordered_set<std::string_view> firstCells;
  std::unordered_set<std::string_view> names;
  for (std::size_t l = 2; l < lines.size(); ++l) {
    const std::string_view line = Trim(lines[l]);
    if (line.empty()) continue;
    std::vector<std::string_view> cells = Split(line, '\t');
    if (cells.size() != columns.size()) break;  // a malformed line ends the list
    for (auto& c : cells) c = Trim(c);
    if (!firstCells.insert(cells[0]).second) continue;
    if (!nameCol) continue;
    const std::string_view name = cells[*nameCol];
    if (name.empty()) throw AssetBundleListError("bundle list: line " + std::to_string(l + 1) + " has an empty AssetName");
    if (!names.insert(name).second) continue;
    AssetBundleListRow row;
    row.AssetName = std::string(name);
    row.Size = sizeCol ? ParseInt32(cells[*sizeCol], "Size", name) : 0;
    row.Hash = hashCol ? std::string(cells[*hashCol]) : std::string();
    row.Version = versionCol ? ParseInt32(cells[*versionCol], "Version", name) : 0;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string AssetBundleListTable::Write(const std::vector<AssetBundleListRow>& rows, std::string_view hashColumn) {
  HOTFIX_STATIC_RET(AssetBundleListTable, Write, rows, hashColumn);
  std::string out = "bundle list\n";
  out += "AssetName\tSize\t";
  out += hashColumn;
  out += "\tVersion\n";
  for (const AssetBundleListRow& r : rows) {
    out += r.AssetName + '\t' + std::to_string(r.Size) + '\t' + r.Hash + '\t' + std::to_string(r.Version) + '\n';
  }
  return out;
}
