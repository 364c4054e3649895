/*
 * Reads the rows of the skill, status, effect and camera shake tables. Each LoadByLine lets the
 * base take the line first and then fetches its cells by column name, so the column order in the
 * table is free. Most cells are stored as read; the recall cost of a skill goes through getList,
 * which splits the cell into item and count pairs and throws ConfigError on a bad number.
 */
#include "config/tables/skill_config.h"
#include "core/util/hotfix_hook.h"

namespace {

// Called only for pieces that already have one comma, so a missing side, as in "1001," or ",2", is
// an error and not a skipped piece.
int32_t RecallNumber(std::string_view part) {
  if (auto n = StringTool::ParseValue<int32_t>(part)) return *n;
  throw ConfigError("empty number in 'RecallCostItem'");
}

}  // namespace

std::vector<SkillRecallCostItem> SkillConfig::getList(std::string_view _value) {
  HOTFIX_STATIC_RET(SkillConfig, getList, _value);
  std::vector<SkillRecallCostItem> items;
  std::size_t start = 0;
  while (true) {
    const std::size_t sep = _value.find(';', start);
    // The last piece has no separator after it and runs to the end. A trailing ";" yields one more
    // empty piece, which has no comma and is skipped.
    const std::string_view piece =
        _value.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start);
    const std::size_t comma = piece.find(',');
    // Exactly one comma is needed: "1001" and "1001,2,3" add nothing, while " 7 , 3 ;;8,1" gives
    // the pairs 7, 3 and 8, 1.
    if (comma != std::string_view::npos && piece.find(',', comma + 1) == std::string_view::npos) {
      SkillRecallCostItem item;
      item.itemId = RecallNumber(piece.substr(0, comma));
      item.num = RecallNumber(piece.substr(comma + 1));
      items.push_back(item);
    }
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  return items;
}

void SkillConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(SkillConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  // The key column is "NewID", the same name GetFirstKeyName returns; the two must change
  // together.
  ID = GetInt("NewID");
  Name = GetLangString("Name");
  Resource = GetString("Resource");
  Type = GetRequiredValue<ePetAttributeType>("Type");
  DamageClass = GetRequiredValue<eSkillDamageClass>("DamageClass");
  Power = GetInt("Power");
  Accuracy = GetInt("Accuracy");
  PP = GetInt("PP");
  Target = GetRequiredValue<eSkillTarget>("Target");
  Priority = GetInt("Priority");
  Param1 = GetInt("Param1");
  Param2 = GetInt("Param2");
  Param3 = GetInt("Param3");
  // Any nonzero number sets the flag, negative ones included.
  Stockpile = GetInt("Stockpile") != 0;
  Describe = GetLangString("Describe");
  FightPower = GetUInt("FightPower");
  // The cell must not be empty. A skill without a cost holds a text with no comma, such as "0",
  // which gives an empty list.
  RecallCostItem = getList(GetRequiredValue<std::string>("RecallCostItem"));
}

void StatusConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(StatusConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  StatusType = GetRequiredValue<eStatusType>("StatusType");
  ExpiredType = GetUInt("ExpiredType");
  ExpiredParam = GetUInt("ExpiredParam");
  Param1 = GetUInt("Param1");
  Param2 = GetUInt("Param2");
}

void EffectConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(EffectConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetInt("ID");
  EffectFolder = GetString("EffectFolder");
  EffectName = GetString("EffectName");
}

void CameraShakeConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(CameraShakeConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetInt("ID");
  DistanceX = GetRequiredValue<float>("DistanceX");
  DistanceY = GetRequiredValue<float>("DistanceY");
  DistanceZ = GetRequiredValue<float>("DistanceZ");
  RotationX = GetRequiredValue<float>("RotationX");
  RotationY = GetRequiredValue<float>("RotationY");
  RotationZ = GetRequiredValue<float>("RotationZ");
  RotationW = GetRequiredValue<float>("RotationW");
  ShakeSpeed = GetRequiredValue<float>("ShakeSpeed");
  DecreaseMultiplier = GetRequiredValue<float>("DecreaseMultiplier");
  ShakeNumber = GetInt("ShakeNumber");
  LoopTimes = GetInt("LoopTimes");
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(int32_t, SkillConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, StatusConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(int32_t, EffectConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(int32_t, CameraShakeConfig);
