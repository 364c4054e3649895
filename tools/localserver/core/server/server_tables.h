#pragma once
// The content tables as the server reads them: the client's own table rows and parser over the
// table files of the content folder, each declared table loaded at the start (CheckDeclared), any
// other on first use, and kept for the run. The
// server holds its own copies (never the client's table singletons, which a test running both in
// one process would share across threads). Any thread.
//
//   const auto& items = ctx.tables.Get<uint32_t, ItemConfig>("Item");
//   if (const auto* row = items.Find(id)) ...
// or, where the feature goes on without the table (null and one warning line):
//   if (const ItemConfig* row = ctx.tables.Find<uint32_t, ItemConfig>("Item", id, "items")) ...
// Every table a feature reads is declared where the feature registers, so the start checks it:
//   ctx.tables.Declare<uint32_t, ItemConfig>("Item");
#include <any>
#include <cstddef>
#include <functional>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "config/framework/config_text_source.h"
#include "config/framework/config_utility.h"
#include "core/util/utf8.h"

// Whether a declared table may have no rows: most features serve nothing without theirs.
enum class TableRows { Required, MayBeEmpty };

class ServerTables {
 public:
  // `tablesFolder` holds "<path>.txt" files (content/tables).
  explicit ServerTables(std::filesystem::path tablesFolder) : source(std::move(tablesFolder)) {}

  // The table of file "<path>.txt"; throws std::runtime_error naming the file when it is missing,
  // ConfigLoadError naming it and the line when a row does not load. A table is read once per row
  // type for the whole run.
  template <ConfigKey K, class V>
  const ConfigTable<K, V>& Get(const std::string& path) {
    std::lock_guard lock(mutex);
    const std::string key = Key<K, V>(path);
    auto it = tables.find(key);
    if (it == tables.end()) {
      read.emplace(key, path + " as " + RowName(typeid(V)));
      const auto text = source.LoadConfig(path, "");
      if (!text) throw std::runtime_error("table " + path + " is not in " + source.Root().string());
      auto table = std::make_shared<ConfigTable<K, V>>();
      ConfigUtility::FilleConfig<K, V>(*text, *table, path);
      it = tables.emplace(key, std::shared_ptr<const ConfigTable<K, V>>(std::move(table))).first;
    }
    return *std::any_cast<std::shared_ptr<const ConfigTable<K, V>>&>(it->second);
  }

  // The table, or null when it does not load. For a feature that serves what it can without it:
  // `reader` (the feature, "daily") names it in the one warning line the server logs for each
  // reader and table, the first time; a table that loads later is served from then on.
  template <ConfigKey K, class V>
  const ConfigTable<K, V>* TryGet(const std::string& path, std::string_view reader) {
    try {
      return &Get<K, V>(path);
    } catch (const std::exception& e) {
      NotLoaded(reader, path, e.what());
      return nullptr;
    }
  }
  // The row of the key, or null when the table has none or does not load (logged as TryGet does).
  template <ConfigKey K, class V>
  const V* Find(const std::string& path, const K& key, std::string_view reader) {
    const ConfigTable<K, V>* table = TryGet<K, V>(path, reader);
    const auto* row = table != nullptr ? table->Find(key) : nullptr;
    return row != nullptr ? row->get() : nullptr;
  }

  // Declares a table a feature reads (called where the feature registers); CheckDeclared loads it
  // before the start. Declared twice, it is required when either declaration requires rows.
  template <ConfigKey K, class V>
  void Declare(const std::string& path, TableRows rows = TableRows::Required) {
    std::lock_guard lock(mutex);
    const auto [it, added] = declared.try_emplace(Key<K, V>(path), Declared{path, rows, {}});
    if (!added) {
      if (rows == TableRows::Required) it->second.rows = rows;
      return;
    }
    it->second.count = [this, path] { return Get<K, V>(path).Count(); };
  }

  // Loads every declared table; throws std::runtime_error naming the file (and the line of a row
  // that does not load, a word in a number cell among them) of the first that is missing, does not
  // load, or has no rows where rows are required.
  void CheckDeclared();

  // The tables read so far (name and row type) that no feature declared: a feature reading one
  // would meet a missing or damaged file only when a player asks, after the start said ready.
  std::vector<std::string> UndeclaredReads() const;

  // Throws std::runtime_error naming the file and the line of the first table file (any "*.txt"
  // below the folder) whose rows stop before its end: a row cut short or with cells torn apart,
  // which a load would silently take for the end of the table.
  void CheckFiles() const;

 private:
  struct Declared {
    std::string path;
    TableRows rows;
    std::function<std::size_t()> count;
  };

  template <ConfigKey K, class V>
  static std::string Key(const std::string& path) {
    return Utf8::ToLowerAscii(path) + "|" + typeid(ConfigTable<K, V>).name();
  }
  static std::string RowName(const std::type_info& row);
  void NotLoaded(std::string_view reader, const std::string& path, const char* why);

  mutable std::mutex mutex;
  DirConfigTextSource source;
  std::map<std::string, std::any> tables;
  std::set<std::string> reported;
  // By key: what the features declared, and what was loaded (the name and row type).
  std::map<std::string, Declared> declared;
  std::map<std::string, std::string> read;
};
