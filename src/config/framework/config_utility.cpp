#include "config/framework/config_utility.h"

#include "config/framework/config_cut_check.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "core/loop/singleton.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Cuts at tabs, keeping empty pieces; calls on(piece) for each and returns the count. Sixteen
// bytes are tested at once where the target has the instructions for it; cells are short, so a
// library call per cell would cost more than the scan.
template <class F>
std::size_t ForEachTabPiece(std::string_view line, F&& on) {
  const char* p = line.data();
  const char* const end = p + line.size();
  const char* start = p;
  std::size_t count = 0;
#if defined(__SSE2__)
  const __m128i tab = _mm_set1_epi8('\t');
  for (; end - p >= 16; p += 16) {
    auto mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), tab)));
    while (mask != 0) {
      const char* t = p + __builtin_ctz(mask);
      on(std::string_view(start, static_cast<std::size_t>(t - start)));
      ++count;
      start = t + 1;
      mask &= mask - 1;
    }
  }
#endif
  for (; p < end; ++p) {
    if (*p == '\t') {
      on(std::string_view(start, static_cast<std::size_t>(p - start)));
      ++count;
      start = p + 1;
    }
  }
  on(std::string_view(start, static_cast<std::size_t>(end - start)));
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

namespace {

// The first cells seen so far, in open addressing: a node per row would cost an allocation per
// line. Cells point into the text, so a slot with no data pointer is free.
class CellTextSet {
 public:
  // False when the cell was already in.
  bool Insert(std::string_view cell) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    const std::size_t hash = std::hash<std::string_view>{}(cell);
    for (std::size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      Slot& slot = slots_[i];
      if (slot.cell.data() == nullptr) {
        slot = Slot{hash, cell};
        ++count_;
        return true;
      }
      if (slot.hash == hash && slot.cell == cell) return false;
    }
  }

 private:
  struct Slot {
    std::size_t hash = 0;
    std::string_view cell;
  };
  void Grow() {
    std::vector<Slot> old(std::max<std::size_t>(1024, slots_.size() * 2));
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.cell.data() == nullptr) continue;
      std::size_t i = slot.hash & (slots_.size() - 1);
      while (slots_[i].cell.data() != nullptr) i = (i + 1) & (slots_.size() - 1);
      slots_[i] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

// The first cells seen so far. Most tables list rising numbers: those are kept in a sorted list
// that grows at its end, so a new one costs no probe into a table far larger than the cache. Any
// other cell goes to the text set; a number in plain form (digits, no leading zero) equals no
// other text, so the two never hold the same cell.
class FirstCellSet {
 public:
  // False when the cell was already in.
  bool Insert(std::string_view cell) {
    std::uint64_t n = 0;
    if (PlainNumber(cell, n)) {
      if (rising_.empty() || n > rising_.back()) {
        rising_.push_back(n);
        return true;
      }
      if (std::binary_search(rising_.begin(), rising_.end(), n)) return false;
    }
    return others_.Insert(cell);
  }

 private:
  static bool PlainNumber(std::string_view cell, std::uint64_t& n) {
    if (cell.empty() || cell.size() > 19 || (cell[0] == '0' && cell.size() > 1)) return false;
    for (const char ch : cell) {
      const auto digit = static_cast<std::uint64_t>(static_cast<unsigned char>(ch)) - std::uint64_t{'0'};
      if (digit > 9u) return false;
      n = n * 10u + digit;
    }
    return true;
  }

  std::vector<std::uint64_t> rising_;
  CellTextSet others_;
};

// The one cutter of table texts: the header line's keys go to onHeader, then each data line that
// is kept goes to onLine(cells, first cell, line number). A line is trimmed; an empty one is
// skipped; one with the wrong number of cells ends the reading; one whose first cell (as cut from
// the trimmed line) repeats an earlier kept line's is skipped. Gives the number of the line that
// ended the reading early, or 0.
template <class OnHeader, class OnLine>
uint32_t CutTable(std::string_view content, int32_t fieldLine, OnHeader&& onHeader, OnLine&& onLine) {
  if (fieldLine < 1) return 0;
  std::size_t pos = 0;
  uint32_t lineNumber = 1;
  LineCut cut{};
  for (;; ++lineNumber) {
    if (pos > content.size()) return 0;  // fewer lines than the header's: no rows
    cut = CutLine(content, pos);
    pos = cut.next;
    if (lineNumber == static_cast<uint32_t>(fieldLine)) break;
  }
  std::vector<std::string> keys;
  ForEachTabPiece(cut.text, [&](std::string_view piece) { keys.emplace_back(StringTool::Trim(piece)); });
  const std::size_t columns = keys.size();
  std::vector<std::string_view> cells(columns);
  std::string_view* const cellsEnd = cells.data() + columns;
  FirstCellSet firstCells;
  const ConfigHeader& header = onHeader(std::move(keys));

  while (pos <= content.size()) {
    ++lineNumber;
    cut = CutLine(content, pos);
    pos = cut.next;
    const std::string_view line = StringTool::Trim(cut.text);
    if (line.empty()) continue;
    // Cut first and trimmed after, each a tight pass over the row's cells.
    std::string_view* out = cells.data();
    const std::size_t count = ForEachTabPiece(line, [&](std::string_view piece) {
      if (out != cellsEnd) *out++ = piece;
    });
    if (count != columns) return lineNumber;
    const std::string_view first = cells[0];
    for (std::string_view& cell : cells) cell = StringTool::Trim(cell);
    if (!firstCells.Insert(first)) continue;
    onLine(header, cells.data(), first, lineNumber);
  }
  return 0;
}

}  // namespace

std::optional<uint32_t> FindCutTableRow(std::string_view _configContent, int32_t _fieldLine) {
  const uint32_t stop = CutTable(
      _configContent, _fieldLine,
      [header = std::unique_ptr<ConfigHeader>()](std::vector<std::string> keys) mutable -> const ConfigHeader& {
        header = std::make_unique<ConfigHeader>(std::move(keys));
        return *header;
      },
      [](const ConfigHeader&, const std::string_view*, std::string_view, uint32_t) {});
  if (stop == 0) return std::nullopt;
  return stop;
}

void ConfigUtility::ForEachLine(std::string_view _configContent, int32_t _fieldLine, LineSink on, void* sink) {
  std::unique_ptr<ConfigHeader> header;
  CutTable(
      _configContent, _fieldLine,
      [&](std::vector<std::string> keys) -> const ConfigHeader& {
        header = std::make_unique<ConfigHeader>(std::move(keys));
        return *header;
      },
      [&](const ConfigHeader& h, const std::string_view* cells, std::string_view, uint32_t lineNumber) {
        on(sink, ConfigLine(&h, cells, lineNumber));
      });
}

ConfigCellTable ConfigUtility::ParseCells(std::string_view _configContent, int32_t _fieldLine,
                                          std::string_view _tableName, bool keepCopy) {
  ConfigCellTable table;
  table.tableName_ = std::string(_tableName);
  if (keepCopy) table.text_ = std::make_unique<std::string>(_configContent);
  const std::string_view content = keepCopy ? std::string_view(*table.text_) : _configContent;
  std::size_t columns = 0;
  CutTable(
      content, _fieldLine,
      [&](std::vector<std::string> keys) -> const ConfigHeader& {
        columns = keys.size();
        table.header_ = std::make_unique<ConfigHeader>(std::move(keys));
        return *table.header_;
      },
      [&](const ConfigHeader&, const std::string_view* cells, std::string_view first, uint32_t lineNumber) {
        const std::size_t offset = table.cells_.size();
        table.cells_.insert(table.cells_.end(), cells, cells + columns);
        table.rows_.push_back(ConfigCellTable::Row{first, lineNumber, offset});
      });
  return table;
}
