#include "config/framework/config_utility.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "core/loop/singleton.h"

namespace {

// The source every table load reads through; the table folder of the working directory until the
// asset layer installs its own.
class ConfigTextSourceSlot : public Singleton<ConfigTextSourceSlot> {
 public:
  std::shared_ptr<IConfigTextSource> source;
};

// One line of a text, with the offset just past its line feed.
struct LineCut {
  std::string_view text;
  std::size_t next;
};

LineCut CutLine(std::string_view content, std::size_t pos) {
  const void* lf = std::memchr(content.data() + pos, '\n', content.size() - pos);
  if (lf == nullptr) return {content.substr(pos), content.size() + 1};
  const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(lf) - content.data());
  return {content.substr(pos, end - pos), end + 1};
}

// Cuts at tabs, keeping empty pieces; calls on(piece) for each and returns the count. Cells are
// short, so a plain scan beats a library call per cell.
template <class F>
std::size_t ForEachTabPiece(std::string_view line, F&& on) {
  std::size_t count = 0;
  std::size_t start = 0;
  const char* data = line.data();
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (data[i] == '\t') {
      on(line.substr(start, i - start));
      ++count;
      start = i + 1;
    }
  }
  on(line.substr(start));
  return count + 1;
}

}  // namespace

void ConfigUtility::SetTextSource(std::shared_ptr<IConfigTextSource> source) {
  HOTFIX_STATIC_VOID(ConfigUtility, SetTextSource, source);
  ConfigTextSourceSlot::Instance().source = std::move(source);
}

IConfigTextSource& ConfigUtility::GetTextSource() {
  auto& slot = ConfigTextSourceSlot::Instance();
  if (!slot.source) slot.source = std::make_shared<DirConfigTextSource>("content/tables");
  return *slot.source;
}

ConfigCellTable ConfigUtility::ParseFileToConfigDataDict(std::string_view _configContent, int32_t _fieldLine,
                                                         std::string_view _tableName) {
  return ParseCells(_configContent, _fieldLine, _tableName, true);
}

ConfigCellTable ConfigUtility::ParseCells(std::string_view _configContent, int32_t _fieldLine,
                                          std::string_view _tableName, bool keepCopy) {
  ConfigCellTable table;
  table.tableName_ = std::string(_tableName);
  if (keepCopy) table.text_ = std::make_unique<std::string>(_configContent);
  const std::string_view content = keepCopy ? std::string_view(*table.text_) : _configContent;
  if (_fieldLine < 1) return table;

  // Find the header line; a text with fewer lines has no rows.
  std::size_t pos = 0;
  uint32_t lineNumber = 1;
  LineCut cut{};
  for (;; ++lineNumber) {
    if (pos > content.size()) return table;
    cut = CutLine(content, pos);
    pos = cut.next;
    if (lineNumber == static_cast<uint32_t>(_fieldLine)) break;
  }
  std::vector<std::string> keys;
  ForEachTabPiece(cut.text, [&](std::string_view piece) { keys.emplace_back(StringTool::Trim(piece)); });
  table.header_ = std::make_unique<ConfigHeader>(std::move(keys));
  const std::size_t columns = table.header_->ColumnCount();

  // Every kept line has exactly one cell per column, so the line count bounds the cell array and
  // it is allocated once.
  const std::size_t lines =
      static_cast<std::size_t>(std::count(content.begin() + static_cast<std::ptrdiff_t>(std::min(pos, content.size())),
                                          content.end(), '\n')) + 1;
  table.cells_.reserve(lines * columns);
  table.rows_.reserve(lines);
  std::unordered_set<std::string_view> firstCells;
  firstCells.reserve(lines);
  while (pos <= content.size()) {
    ++lineNumber;
    cut = CutLine(content, pos);
    pos = cut.next;
    const std::string_view line = StringTool::Trim(cut.text);
    if (line.empty()) continue;
    const std::size_t offset = table.cells_.size();
    std::string_view first;
    const std::size_t count = ForEachTabPiece(line, [&](std::string_view piece) {
      if (table.cells_.size() == offset) first = piece;
      table.cells_.push_back(StringTool::Trim(piece));
    });
    if (count != columns) {
      // A line with the wrong number of cells ends the reading of the file.
      table.cells_.resize(offset);
      break;
    }
    if (!firstCells.insert(first).second) {
      table.cells_.resize(offset);
      continue;
    }
    table.rows_.push_back(ConfigCellTable::Row{first, lineNumber, offset});
  }
  return table;
}
