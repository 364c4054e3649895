#pragma once
// The generic table: one instance per key kind and row class, loaded from its table file and
// looked up by key. Named tables are aliases of it (`using MessageConfigMgr = ...`), so Instance
// always yields this one object.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "config/framework/config_utility.h"
#include "core/loop/singleton.h"

template <ConfigKey K, class V>
class ConfigMgrTemplate : public Singleton<ConfigMgrTemplate<K, V>> {
 public:
  using KeyType = K;
  using RowType = V;

  ConfigMgrTemplate() = default;

  void Init(const std::string& _configPath) { Init(_configPath, std::string()); }
  void Init(const std::string& _configPath, const std::string& _assetName);

  // The row under the key, or null. The flag is kept for the callers' sake; a miss reports nothing.
  const V* GetConfig(const K& key, bool isLogError = false) const {
    (void)isLogError;
    const std::shared_ptr<V>* row = config.Find(key);
    return row == nullptr ? nullptr : row->get();
  }
  // The row under the key held for longer than one lookup (another table's row keeps it).
  std::shared_ptr<const V> GetSharedConfig(const K& key) const {
    const std::shared_ptr<V>* row = config.Find(key);
    return row == nullptr ? nullptr : *row;
  }
  bool IsContain(const K& key) const { return config.ContainsKey(key); }
  const V* GetFirstConfig() const {
    auto it = config.begin();
    return it == config.end() ? nullptr : it->second.get();
  }
  void Clear() {
    config.Clear();
    loadVersion_ = engine::NextChangeStamp();
  }

  // Changes with every load or clear and with every row added, replaced or removed; a cache
  // derived from the rows compares it (ConfigDerived).
  uint32_t GetLoadVersion() const { return static_cast<uint32_t>(std::max(loadVersion_, config.Changes())); }

  ConfigTable<K, V> config;

 private:
  std::uint64_t loadVersion_ = 0;  // the change stamp of the last load or clear
};

// Out of the class body, so CONFIG_MGR_TEMPLATE_EXTERN keeps it out of the files that only call it.
template <ConfigKey K, class V>
void ConfigMgrTemplate<K, V>::Init(const std::string& _configPath, const std::string& _assetName) {
  // Whatever happens to the rows, caches built on them must be rebuilt.
  struct Bump {
    std::uint64_t& version;
    ~Bump() { version = engine::NextChangeStamp(); }
  } bump{loadVersion_};
  ConfigUtility::LoadConfig<K, V>(_configPath, _assetName, config, _configPath);
}

// A generic table is compiled once, in the .cpp of its row class (as CONFIG_TABLE_EXTERN says):
// CONFIG_MGR_TEMPLATE_EXTERN(Key, Row) after the alias, CONFIG_MGR_TEMPLATE_INSTANCE(Key, Row) in
// the .cpp.
#define CONFIG_MGR_TEMPLATE_EXTERN(K, V) CONFIG_MGR_TEMPLATE_INSTANTIATE_(extern, K, V)
#define CONFIG_MGR_TEMPLATE_INSTANCE(K, V) CONFIG_MGR_TEMPLATE_INSTANTIATE_(, K, V)
#define CONFIG_MGR_TEMPLATE_INSTANTIATE_(ext, K, V) \
  CONFIG_TABLE_INSTANTIATE_(ext, K, V);              \
  ext template class Singleton<ConfigMgrTemplate<K, V>>; \
  ext template class ConfigMgrTemplate<K, V>

// A value computed from a table's rows (a sorted list, an index), recomputed when the table has
// been loaded or cleared since it was computed.
template <class T>
class ConfigDerived {
 public:
  template <class Build>
  const T& Get(uint32_t loadVersion, Build&& build) {
    if (!value_ || version_ != loadVersion) {
      value_.reset();
      value_.emplace(std::forward<Build>(build)());
      version_ = loadVersion;
    }
    return *value_;
  }
  void Reset() { value_.reset(); }

 private:
  std::optional<T> value_;
  uint32_t version_ = 0;
};
