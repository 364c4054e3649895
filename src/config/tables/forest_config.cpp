/*
 * Fills the forest rows by column name; each method passes the line to the base before reading any
 * cell.
 */
#include "config/tables/forest_config.h"

#include "core/util/hotfix_hook.h"

void ForestLayerConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ForestLayerConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  DropItemID = GetList<uint32_t>("DropItemID");
  ItemNumber = GetList<uint32_t>("ItemNumber");
  BoxItemID = GetList<uint32_t>("BoxItemID");
  BoxItemNumber = GetList<uint32_t>("BoxItemNumber");
}

void ForestLayerPetConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ForestLayerPetConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Layer = GetUInt("Layer");
  // Hands over the whole row, so the pet's fight values come from further cells of the same line.
  NpcPetFightInfoCfg.Load(*this);
}
