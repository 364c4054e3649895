#pragma once
// Base of the store, charge and reward tables held by a manager of their own: the rows, the key
// lookup, and the load straight from the table's bundle. Unlike the generic table these managers
// leave their bundle loaded after the parse.
#include <cstdint>
#include <memory>
#include <string>

#include "config/framework/config_utility.h"
#include "core/loop/singleton.h"

template <class Derived, ConfigKey K, class V>
class BundleConfigMgr : public Singleton<Derived> {
 public:
  using KeyType = K;
  using RowType = V;

  // The row under the key, or null.
  const V* GetConfig(const K& key) const {
    const std::shared_ptr<V>* row = config.Find(key);
    return row == nullptr ? nullptr : row->get();
  }
  // The row held for longer than one lookup.
  std::shared_ptr<const V> GetSharedConfig(const K& key) const {
    const std::shared_ptr<V>* row = config.Find(key);
    return row == nullptr ? nullptr : *row;
  }
  // Changes with every load; caches built on the rows compare it.
  uint32_t GetLoadVersion() const { return loadVersion_; }

  ConfigTable<K, V> config;

 protected:
  // Fills the rows from asset `_assetName` of bundle "config/<_configPath>". A missing asset
  // leaves the rows as they were and returns false. A bad row passes its error on, keeping the
  // rows read before it.
  bool FillFromBundle(const std::string& _configPath, const std::string& _assetName, const std::string& _tableName) {
    const std::optional<std::string> text = ConfigUtility::GetTextSource().LoadConfig(_configPath, _assetName);
    if (!text) return false;
    ++loadVersion_;
    ConfigUtility::FilleConfig<K, V>(*text, config, _tableName);
    return true;
  }

 private:
  uint32_t loadVersion_ = 0;
};

// A value one row class keeps while its table loads (a maximum over the rows read so far). It
// lives as long as a singleton, so it survives reloads and tests start it afresh.
template <class Owner, class T>
class ClassWideValue : public Singleton<ClassWideValue<Owner, T>> {
 public:
  T value{};
};
