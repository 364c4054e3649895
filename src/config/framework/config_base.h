#pragma once
// Base of every table row. While the loader converts a line it hands the row its cells; the row's
// load step reads the columns it knows into typed fields with the reads below. The reads work on
// the line only inside the load step.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/framework/config_error.h"
#include "config/framework/config_line.h"
#include "config/framework/string_tool.h"
#include "engine/core/math.h"

class ConfigBase {
 public:
  ConfigBase() = default;
  virtual ~ConfigBase() = default;
  ConfigBase(const ConfigBase&) = default;
  ConfigBase& operator=(const ConfigBase&) = default;

  // Stores the line; an overriding load step runs this first and then reads its columns.
  virtual void LoadByLine(const ConfigLine& _value) { lineValue = _value; }
  // The key column's name.
  virtual std::string_view GetFirstKeyName() const { return "ID"; }
  void ResetLineValue() { lineValue.reset(); }

  // Whether the line has the column (its cell may be empty).
  bool IsContainKey(std::string_view _value) const { return Line().Contains(_value); }

  // The cell read as T, or none when the column is missing or the cell empty.
  template <class T>
  std::optional<T> GetValue(std::string_view _value) const {
    return ParseValue<T>(Line().Find(_value));
  }
  // The cell read as T where the column must hold a value: a missing column or an empty cell
  // throws, like every required scalar cell.
  template <class T>
  T GetRequiredValue(std::string_view _value) const {
    T value{};
    const std::optional<std::string_view> cell = Line().Find(_value);
    if (cell && StringTool::ReadCell(*cell, value)) return value;
    ThrowMissing(_value);
  }
  std::optional<std::string> GetString(std::string_view _value) const { return GetValue<std::string>(_value); }
  uint32_t GetUInt(std::string_view _value) const { return GetRequiredValue<uint32_t>(_value); }
  int32_t GetInt(std::string_view _value) const { return GetRequiredValue<int32_t>(_value); }

  // Elements separated by ";"; one trailing ";" is dropped and empty pieces are skipped.
  template <class T>
  [[gnu::always_inline]] std::vector<T> GetList(std::string_view key) const {
    // Straight from the cell: the list needs no text copy of its own. Made in the caller, as
    // StringTool::GetList says why.
    const std::optional<std::string_view> cell = Line().Find(key);
    if (!cell || cell->empty()) return {};
    return ListOf<T>(StringTool::Trim(*cell));
  }
  // Inner lists separated by ";", their elements by ","; the cell is required.
  template <class T>
  std::vector<std::vector<T>> GetListList(std::string_view _value) const;

  // x;y;z, or the zero vector for any other number of pieces.
  engine::Vector3 GetVector3(std::string_view _value) const;
  // Vectors separated by "|"; the list ends at the first piece that is not three numbers.
  std::vector<engine::Vector3> GetVector3List(std::string_view _value) const;

  // Exactly two list elements give the pair; anything else (0, 0). The message and the flag are
  // kept for the callers' sake and change nothing.
  std::pair<int32_t, int32_t> ParseIntPair(std::string_view key, std::string_view message = {},
                                           bool _isLogError = false) const;
  std::pair<uint32_t, uint32_t> ParseUIntPair(std::string_view key) const;
  std::pair<std::optional<std::string>, int32_t> ParseStringIntPair(std::string_view key) const;

  template <class T>
  T GetRequiredLangValue(std::string_view _value) const {
    if (auto v = GetLangValue<T>(_value)) return std::move(*v);
    ThrowMissing(LangColumnKey(_value));
  }
  // The cell of the current language's column ("Key_EN"), exactly as stored; none when missing.
  std::optional<std::string> GetLangString(std::string_view _value) const;
  template <class T>
  std::optional<T> GetLangValue(std::string_view _value) const {
    const std::optional<std::string_view> cell = LangCell(_value);
    return ParseValue<T>(cell);
  }
  // The language text cut at ";" (one trailing ";" dropped); pieces kept as they are.
  std::vector<std::string> GetLangStrList(std::string_view key) const;

  // The key of the language column for a column key under the current language.
  static std::string LangColumnKey(std::string_view key);

 protected:
  template <class T>
  static std::optional<T> ParseValue(std::optional<std::string_view> _value) {
    return StringTool::ParseValue<T>(_value);
  }

 private:
  const ConfigLine& Line() const {
    if (!lineValue) ThrowNoLine();
    return *lineValue;
  }
  std::optional<std::string_view> LangCell(std::string_view key) const { return Line().Find(LangColumnKey(key)); }
  template <class T>
  [[gnu::always_inline]] static std::vector<T> ListOf(std::string_view text);
  engine::Vector3 VectorOf(std::string_view text, bool& ok) const;
  [[noreturn]] static void ThrowMissing(std::string_view key);
  [[noreturn]] static void ThrowNoLine();

  // The row's line, present only while its load step runs.
  std::optional<ConfigLine> lineValue;
};

template <class T>
inline std::vector<T> ConfigBase::ListOf(std::string_view s) {
  if (!s.empty() && s.back() == ';') s.remove_suffix(1);
  return StringTool::GetList<T>(s, ';');
}

template <class T>
std::vector<std::vector<T>> ConfigBase::GetListList(std::string_view _value) const {
  const std::optional<std::string> text = GetString(_value);
  if (!text) ThrowMissing(_value);
  std::vector<std::vector<T>> lists;
  const std::string_view s = *text;
  std::size_t start = 0;
  while (true) {
    const std::size_t sep = s.find(';', start);
    const std::size_t len = sep == std::string_view::npos ? std::string_view::npos : sep - start;
    lists.push_back(StringTool::GetList<T>(s.substr(start, len), ','));
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  return lists;
}
