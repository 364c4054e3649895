/*
 * Loads battle rule rows from config lines and finds one by scanning the table for its kind and
 * key.
 */
#include "tools/localserver/core/battle/battle_rules.h"

void BattleRuleConfig::LoadByLine(const ConfigLine& _value) {
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Kind = GetRequiredValue<eBattleRuleKind>("Kind");
  Key = GetUInt("Key");
  Status = GetUInt("Status");
  Chance = GetUInt("Chance");
  Rounds = GetUInt("Rounds");
  Weather = GetUInt("Weather");
  Type = GetUInt("Type");
  Value = GetUInt("Value");
}

const BattleRuleConfig* FindBattleRule(const BattleRules& rules, eBattleRuleKind kind, std::uint32_t key, std::uint32_t type) {
  // Only these two kinds compare Type; for the others the argument is ignored, so callers may
  // leave it out.
  const bool typed = kind == eBattleRuleKind::eBRK_WeatherDamage || kind == eBattleRuleKind::eBRK_AbilityHit;
  for (const auto& [id, row] : rules) {
    if (row->Kind == kind && row->Key == key && (!typed || row->Type == type)) return row.get();
  }
  return nullptr;
}
