/*
 * Fills a detective quest row from its line; the reward loads from this same row, so it has to
 * follow the base call.
 */
#include "config/tables/detective_config.h"

#include "core/util/hotfix_hook.h"

void DetectiveQuestConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(DetectiveQuestConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  Id = GetUInt("Id");
  Weight = GetUInt("Weight");
  PetCount = GetUInt("PetCount");
  Seconds = GetUInt("Seconds");
  QuickCost = GetUInt("QuickCost");
  rwdCfgMgr.Load(*this);
}
