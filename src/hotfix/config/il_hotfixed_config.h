#pragma once
// The hot-fixed configuration: which script assemblies are published for which client version.
#include <cstdint>
#include <string>
#include <string_view>

#include "config/framework/config_base.h"
#include "config/framework/config_utility.h"
#include "core/loop/singleton.h"

class ILHotfixedConfig : public ConfigBase {
 public:
  int32_t ID = 0;
  std::string Name;  // folder of the row's assembly
  int32_t NextHotFixedID = -1;
  std::string Version;  // big.small.bug

  std::string_view GetFirstKeyName() const override { return "ID"; }
  void LoadByLine(const ConfigLine& _value) override;
};

class ILHotfixedConfigMgr : public Singleton<ILHotfixedConfigMgr> {
 public:
  // Replaces the rows with those of the table text.
  void Init(std::string_view text, std::string_view tableName);
  const ILHotfixedConfig* GetConfig(int32_t id) const;
  void Clear();

  ConfigTable<int32_t, ILHotfixedConfig> config;
};
