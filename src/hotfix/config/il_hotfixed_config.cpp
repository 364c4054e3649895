/*
 * Reads the hot-fix table into rows keyed by ID and hands them out by id. A missing column falls
 * back to a default instead of failing the row.
 */
#include "hotfix/config/il_hotfixed_config.h"

#include "core/util/hotfix_hook.h"

void ILHotfixedConfig::LoadByLine(const ConfigLine& _value) {
  ConfigBase::LoadByLine(_value);
  ID = GetValue<int32_t>("ID").value_or(0);
  NextHotFixedID = GetValue<int32_t>("NextHotFixedID").value_or(-1);
  Name = GetString("Name").value_or(std::string());
  Version = GetString("Version").value_or(std::string());
}

void ILHotfixedConfigMgr::Init(std::string_view text, std::string_view tableName) {
  HOTFIX_VOID(ILHotfixedConfigMgr, Init, text, tableName);
  ConfigUtility::FilleConfig<int32_t, ILHotfixedConfig>(text, config, tableName);
}

const ILHotfixedConfig* ILHotfixedConfigMgr::GetConfig(int32_t id) const {
  HOTFIX_RET(ILHotfixedConfigMgr, GetConfig, id);
  // The pointer is borrowed from the table's shared row, so callers should not keep it across
  // Clear or Init.
  const std::shared_ptr<ILHotfixedConfig>* row = config.Find(id);
  return row == nullptr ? nullptr : row->get();
}

void ILHotfixedConfigMgr::Clear() {
  HOTFIX_VOID(ILHotfixedConfigMgr, Clear);
  config.Clear();
}
