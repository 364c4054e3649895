#pragma once
// Base of the tables held by a manager of their own (a singleton with lookups beyond the generic
// table's): the rows, the key lookups, the load version that derived caches compare, and the
// load from a bundle path and asset.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "config/framework/config_utility.h"
#include "core/loop/singleton.h"

template <class Derived, ConfigKey K, class V>
class OwnConfigMgr : public Singleton<Derived> {
 public:
  using KeyType = K;
  using RowType = V;

  // The row under the key, or null. The flag is kept for the callers' sake and changes nothing.
  const V* GetConfig(const K& key, bool _logError = false) const {
    (void)_logError;
    const std::shared_ptr<V>* row = config.Find(key);
    return row == nullptr ? nullptr : row->get();
  }
  // The row held for longer than one lookup (another table's row keeps it).
  std::shared_ptr<const V> GetSharedConfig(const K& key) const {
    const std::shared_ptr<V>* row = config.Find(key);
    return row == nullptr ? nullptr : *row;
  }
  // Changes with every load or clear and with every row added, replaced or removed.
  uint32_t GetLoadVersion() const { return static_cast<uint32_t>(std::max(loadVersion_, config.Changes())); }

  ConfigTable<K, V> config;

 protected:
  // Fills the rows from the asset of bundle "config/<path>" (the asset named after the path when
  // the name is empty); a missing asset leaves the rows as they were. A failing row passes its
  // error on.
  bool LoadTable(const std::string& _configPath, const std::string& _assetName) {
    struct Bump {
      std::uint64_t& version;
      ~Bump() { version = engine::NextChangeStamp(); }
    } bump{loadVersion_};
    return ConfigUtility::LoadConfig<K, V>(_configPath, _assetName, config,
                                           _assetName.empty() ? _configPath : _assetName);
  }
  void ClearTable() {
    config.Clear();
    loadVersion_ = engine::NextChangeStamp();
  }

 private:
  std::uint64_t loadVersion_ = 0;  // the change stamp of the last load or clear
};
