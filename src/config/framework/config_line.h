#pragma once
// The cell table: the rows of a table text cut into named cells, before they become row objects.
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The column keys of a table text (its header line).
class ConfigHeader {
 public:
  explicit ConfigHeader(std::vector<std::string> keys);

  std::size_t ColumnCount() const { return keys_.size(); }
  const std::vector<std::string>& Keys() const { return keys_; }
  // The position whose cell is stored under the key (the later of two equal keys), or none.
  std::optional<std::size_t> IndexOf(std::string_view key) const {
    if (hint_ == keys_.size()) hint_ = 0;  // the next row starts again at its first column
    if (hint_ < keys_.size()) {
      const std::string& next = keys_[hint_];
      if (SameKey(next, key)) return resolved_[hint_++];
    }
    return Lookup(key);
  }

 private:
  std::optional<std::size_t> Lookup(std::string_view key) const;
  // Column keys are a few letters: compared in place a word at a time (the last word overlapping
  // the one before), as a library call or a loop over the letters would cost more.
  static bool SameKey(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n >= 8) {
      for (std::size_t i = 0; i + 8 < n; i += 8) {
        if (Word<std::uint64_t>(p + i) != Word<std::uint64_t>(q + i)) return false;
      }
      return Word<std::uint64_t>(p + n - 8) == Word<std::uint64_t>(q + n - 8);
    }
    if (n >= 4) return Word<std::uint32_t>(p) == Word<std::uint32_t>(q) && Word<std::uint32_t>(p + n - 4) == Word<std::uint32_t>(q + n - 4);
    for (std::size_t i = 0; i < n; ++i) {
      if (p[i] != q[i]) return false;
    }
    return true;
  }
  template <class W>
  static W Word(const char* p) {
    W w;
    std::memcpy(&w, p, sizeof w);
    return w;
  }

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  std::vector<std::string> keys_;
  std::vector<std::size_t> resolved_;  // position -> position that holds the key's cell
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
  // Rows read their columns in the same order row after row, so the next column is almost always
  // the one after the last found.
  mutable std::size_t hint_ = 0;
};

// One row's line: the cells of a data line under the header's column keys.
class ConfigLine {
 public:
  ConfigLine(const ConfigHeader* header, const std::string_view* cells, uint32_t lineNumber)
      : header_(header), cells_(cells), lineNumber_(lineNumber) {}

  // The trimmed cell under the key, or none when the header has no such column.
  std::optional<std::string_view> Find(std::string_view key) const {
    if (auto i = header_->IndexOf(key)) return cells_[*i];
    return std::nullopt;
  }
  bool Contains(std::string_view key) const { return header_->IndexOf(key).has_value(); }
  uint32_t LineNumber() const { return lineNumber_; }
  const ConfigHeader& Header() const { return *header_; }

 private:
  const ConfigHeader* header_;
  const std::string_view* cells_;
  uint32_t lineNumber_;
};

// Rows keyed by their first cell, in file order; the cells point into the text, which the table
// owns a copy of unless the loader reads it only while the caller holds it.
class ConfigCellTable {
 public:
  struct Row {
    std::string_view firstCell;  // as cut from the trimmed line, not trimmed again
    uint32_t lineNumber;         // counted from 1
    std::size_t cellOffset;
  };

  ConfigCellTable() = default;
  ConfigCellTable(const ConfigCellTable&) = delete;
  ConfigCellTable& operator=(const ConfigCellTable&) = delete;
  ConfigCellTable(ConfigCellTable&&) = default;
  ConfigCellTable& operator=(ConfigCellTable&&) = default;

  const std::string& TableName() const { return tableName_; }
  const ConfigHeader* Header() const { return header_.get(); }
  std::size_t Count() const { return rows_.size(); }
  const Row& RowAt(std::size_t i) const { return rows_[i]; }
  ConfigLine LineAt(std::size_t i) const { return ConfigLine(header_.get(), &cells_[rows_[i].cellOffset], rows_[i].lineNumber); }
  // The line registered under a first cell, or none.
  std::optional<ConfigLine> FindLine(std::string_view firstCell) const;

 private:
  friend class ConfigUtility;

  std::string tableName_;
  std::unique_ptr<std::string> text_;  // heap-held so moving the table keeps the views valid
  std::unique_ptr<ConfigHeader> header_;
  std::vector<std::string_view> cells_;
  std::vector<Row> rows_;
};
