#pragma once
// Table texts to typed rows. A text is cut into rows of named cells, every row becomes a row
// object of the table's row class, and the rows fill the table's key-to-row dictionary in file
// order. A load converts each line as it is cut; the cell table keeps all cells for readers that
// want them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_error.h"
#include "config/framework/config_line.h"
#include "config/framework/config_text_source.h"
#include "config/framework/row_blocks.h"
#include "config/framework/string_tool.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"

// A table: rows by key, enumerated in the order they were added. Rows are shared so a reload never
// leaves a dangling reference in a row of another table.
template <class K, class V>
using ConfigTable = SlotDictionary<K, std::shared_ptr<V>>;

template <class K>
concept ConfigKey = std::is_same_v<K, int32_t> || std::is_same_v<K, uint32_t> || std::is_same_v<K, std::string> ||
                    NamedEnum<K>;

class ConfigUtility {
 public:
  static constexpr int32_t FIELD_LINE = 2;

  // Fetches the text of bundle "config/<_fileName>", fills the table from it and unloads the
  // bundle. A missing asset leaves the table as it was. Returns whether the text was found.
  template <ConfigKey K, class V>
  static bool LoadConfig(const std::string& _fileName, ConfigTable<K, V>& _table, std::string_view _tableName) {
    return LoadConfig<K, V>(_fileName, std::string(), _table, _tableName);
  }
  template <ConfigKey K, class V>
  static bool LoadConfig(const std::string& _fileName, const std::string& _assetName, ConfigTable<K, V>& _table,
                         std::string_view _tableName);

  // Clears the table and fills it from the text.
  template <ConfigKey K, class V>
  static void FilleConfig(std::string_view _strContent, ConfigTable<K, V>& _table, std::string_view _tableName) {
    // The old rows are let go one per new row rather than all at first: the memory a row gives
    // back is taken again while it is still in cache, instead of the whole table streaming
    // through memory twice.
    struct Sink {
      ConfigTable<K, V>& table;
      std::string_view tableName;
      RowBlocks blocks;
      std::vector<std::shared_ptr<V>> old;
      std::size_t oldGone = 0;
    } sink{_table, _tableName, {}, {}};
    sink.old.reserve(_table.Count());
    for (auto& entry : _table) sink.old.push_back(std::move(entry.second));
    _table.Clear();
    // Each kept line becomes its row as soon as it is cut, while its cells are still in cache; the
    // rows are the same as from the cell table, in the same order.
    ForEachLine(
        _strContent, FIELD_LINE,
        [](void* to, const ConfigLine& line) {
          Sink& s = *static_cast<Sink*>(to);
          // The next old row is asked into cache now, so its release one line later does not wait
          // on memory: a large table's rows stopped being in cache long ago.
          if (s.oldGone + 1 < s.old.size()) PrefetchRow(s.old[s.oldGone + 1].get());
          if (s.oldGone < s.old.size()) s.old[s.oldGone++].reset();
          AddRow<K, V>(s.tableName, line, s.table, s.blocks);
        },
        &sink);
  }

  static ConfigCellTable ParseFileToConfigDataDict(std::string_view _configContent, int32_t _fieldLine,
                                                   std::string_view _tableName);

  // One row object per line, added under its key column's value; the first row of a key wins.
  // A bad key or a failing load step throws ConfigLoadError naming the table and the line; the
  // rows added before it stay.
  template <ConfigKey K, class V>
  static void ParseConfigDataDictToProgramData(const ConfigCellTable& _tableInfo, ConfigTable<K, V>& _table);

  // Reads a key cell as the table's key kind.
  template <ConfigKey K>
  static K ParseKey(std::string_view cell);

  static void SetTextSource(std::shared_ptr<IConfigTextSource> source);
  static IConfigTextSource& GetTextSource();

 private:
  // Cuts the text as the cell table does and hands each line it would keep to `on`, in order; the
  // line's cells are valid only during the call.
  using LineSink = void (*)(void* sink, const ConfigLine& line);
  static void ForEachLine(std::string_view _configContent, int32_t _fieldLine, LineSink on, void* sink);
  // Asks for the cache lines of a row and of the shared count just before it (the row was made
  // together with its count); only a hint, nothing is read.
  template <class V>
  static void PrefetchRow(const V* row) {
    const char* at = reinterpret_cast<const char*>(row);
    for (std::size_t offset = 0; offset < sizeof(V) + 64; offset += 64) __builtin_prefetch(at - 64 + offset);
  }
  // One line's row, added under its key unless the key is taken (the first row of a key wins).
  template <ConfigKey K, class V>
  static void AddRow(std::string_view _tableName, const ConfigLine& line, ConfigTable<K, V>& _table, RowBlocks& blocks);
  // keepCopy: the cell table holds its own copy of the text; otherwise its cells point into the
  // given text, which must outlive the table.
  static ConfigCellTable ParseCells(std::string_view _configContent, int32_t _fieldLine, std::string_view _tableName,
                                    bool keepCopy);
};

template <ConfigKey K>
K ConfigUtility::ParseKey(std::string_view cell) {
  if constexpr (std::is_same_v<K, std::string>) {
    return std::string(cell);
  } else if constexpr (std::is_enum_v<K>) {
    auto v = StringTool::ParseValue<K>(cell);
    if (!v) throw ConfigError("empty key");
    return *v;
  } else {
    // Integer keys are written as 32-bit signed numbers whatever the key's own width.
    auto n = StringTool::TryParseDecimal<int32_t>(StringTool::Trim(cell));
    if (!n) StringTool::ThrowNotA("32-bit integer key", cell);
    if (!std::in_range<K>(*n)) StringTool::ThrowNotA("key of the table's key kind", cell);
    return static_cast<K>(*n);
  }
}

template <ConfigKey K, class V>
bool ConfigUtility::LoadConfig(const std::string& _fileName, const std::string& _assetName, ConfigTable<K, V>& _table,
                               std::string_view _tableName) {
  IConfigTextSource& source = GetTextSource();
  const std::optional<std::string> text = source.LoadConfig(_fileName, _assetName);
  if (!text) return false;
  struct UnloadAfter {
    IConfigTextSource& source;
    const std::string& fileName;
    ~UnloadAfter() { source.Unload("config/" + fileName, false); }
  } unload{source, _fileName};
  FilleConfig<K, V>(*text, _table, _tableName);
  return true;
}

template <ConfigKey K, class V>
void ConfigUtility::AddRow(std::string_view _tableName, const ConfigLine& line, ConfigTable<K, V>& _table,
                           RowBlocks& blocks) {
  static_assert(std::is_base_of_v<ConfigBase, V>, "table rows derive from ConfigBase");
  auto row = std::allocate_shared<V>(RowBlocks::Allocator<V>(blocks));
  const std::optional<std::string_view> keyCell = line.Find(row->GetFirstKeyName());
  if (!keyCell) return;
  try {
    K key = ParseKey<K>(*keyCell);
    row->LoadByLine(line);
    row->ResetLineValue();
    _table.Add(key, std::move(row));  // refused when the key is taken
  } catch (const ConfigLoadError&) {
    throw;
  } catch (const ConfigError& e) {
    throw ConfigLoadError(_tableName, line.LineNumber(), e.what());
  }
}

template <ConfigKey K, class V>
void ConfigUtility::ParseConfigDataDictToProgramData(const ConfigCellTable& _tableInfo, ConfigTable<K, V>& _table) {
  RowBlocks blocks;
  for (std::size_t i = 0; i < _tableInfo.Count(); ++i) {
    AddRow<K, V>(_tableInfo.TableName(), _tableInfo.LineAt(i), _table, blocks);
  }
}

// A table's loader (the row parse and the row dictionary) is compiled once, in the .cpp of its row
// class: the header names CONFIG_TABLE_EXTERN(Key, Row) after the row class and the .cpp holds
// CONFIG_TABLE_INSTANCE(Key, Row). Every other file, the start-up table list among them, only
// calls it.
#define CONFIG_TABLE_EXTERN(K, V) CONFIG_TABLE_INSTANTIATE_(extern, K, V)
#define CONFIG_TABLE_INSTANCE(K, V) CONFIG_TABLE_INSTANTIATE_(, K, V)
#define CONFIG_TABLE_INSTANTIATE_(ext, K, V)                                                             \
  ext template class engine::SlotDictionary<K, std::shared_ptr<V>>;                                    \
  ext template void ConfigUtility::ParseConfigDataDictToProgramData<K, V>(const ConfigCellTable&,        \
                                                                         ConfigTable<K, V>&);           \
  ext template bool ConfigUtility::LoadConfig<K, V>(const std::string&, const std::string&, ConfigTable<K, V>&, \
                                                    std::string_view)

// The same for a table held by a manager of its own (Mgr derives from OwnConfigMgr or
// BundleConfigMgr), which also keeps the manager's creation and destruction in its .cpp.
#define CONFIG_OWN_TABLE_EXTERN(Mgr, K, V) \
  class Mgr;                               \
  CONFIG_TABLE_EXTERN(K, V);               \
  extern template class Singleton<Mgr>
#define CONFIG_OWN_TABLE_INSTANCE(Mgr, K, V) \
  CONFIG_TABLE_INSTANCE(K, V);               \
  template class Singleton<Mgr>

