/*
 * Loads NPC rows and the trigger, blocking and conveying rows around them, and joins them in
 * memory. An NPC row first reads its ids, then links itself into the quests it names, reads its
 * remaining columns and finally gathers the pets, fights, blocking row and triggers that name it.
 * Gathering goes through an index by NPC id that the NPC manager rebuilds when one of the four
 * source tables has been loaded again. The quest table and those four tables therefore have to be
 * loaded before the NPC table, unless check mode is on.
 */
#include "config/tables/npc_config.h"
#include "core/util/hotfix_hook.h"

#include "config/tables/quest_config.h"

namespace {

// x, y, width, height from the first four numbers of the list.
engine::Rect ReadRect(const ConfigBase& row, std::string_view key) {
  const std::vector<float> n = row.GetList<float>(key);
  // Too few numbers fail the load, while extra ones are ignored: "1;2;3;4;5" gives the rectangle
  // 1, 2, 3, 4.
  if (n.size() < 4) throw ConfigError("column '" + std::string(key) + "' needs four numbers");
  return engine::Rect(n[0], n[1], n[2], n[3]);
}

}  // namespace

void NpcEventTriggerConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(NpcEventTriggerConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  NpcId = GetUInt("NpcId");
  // The cell may hold the enumerator's name, in any letter case, or its number: "201" loads as
  // eNETT_FinishQuestId.
  TriggerType = GetRequiredValue<eNpcEventTriggerType>("TriggerType");
  TriggerParam1 = GetUInt("TriggerParam1");
  TriggerParam2 = GetUInt("TriggerParam2");
  EventType = GetRequiredValue<eNpcEventType>("EventType");
  EventParam1 = GetUInt("EventParam1");
  EventParam2 = GetUInt("EventParam2");
  EventTalk = GetLangStrList("EventTalk");
}

void NpcInTheWayConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(NpcInTheWayConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  NpcId = GetUInt("NpcId");
  CheckRectRotationY = GetRequiredValue<float>("CheckRectRotationY");
  CheckRect = ReadRect(*this, "CheckRect");
  ReturnPos = GetVector3("ReturnPos");
  Level = GetUInt("Level");
  AccptedQuestId = GetUInt("AccptedQuestId");
  UnfinishedQuestId = GetUInt("UnfinishedQuestId");
  OwnItemId = GetUInt("OwnItemId");
  GymDefeatedNpc = GetList<uint32_t>("GymDefeatedNpc");
  TalkContent = GetLangStrList("TalkContent");
}

void NpcConveyConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(NpcConveyConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  SceneId = GetUInt("SceneId");
  ScenePosition = GetVector3("ScenePosition");
  NpcBtnDesc = GetLangString("NpcBtnDesc");
}

void NpcConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(NpcConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  SceneId = GetInt("SceneId");
  ShowSceneId = GetInt("ShowSceneId");
  GiveQuestId = GetList<uint32_t>("GiveQuestId");
  ResponseQuestId = GetList<uint32_t>("ResponseQuestId");
  // Linking needs the two quest lists and gathering needs ID, so these are read before anything
  // can end the row. The flag is taken once and decides both steps.
  const bool check = NpcConfigMgr::Instance().IsCheck;
  // A quest the quest table lacks leaves the rest of the row at its initial values.
  if (!check && !LinkQuests()) return;
  EyeMeetMusic = GetString("EyeMeetMusic");
  BackGroundMusic = GetString("BackGroundMusic");
  Name = GetLangString("Name");
  Model = GetString("Model");
  Position = GetVector3("Position");
  Rotation = GetVector3("Rotation");
  WalkSpeed = GetRequiredValue<float>("WalkSpeed");
  WalkRange = GetRequiredValue<float>("WalkRange");
  TalkRange = GetRequiredValue<float>("TalkRange");
  Range = GetRequiredValue<float>("Range");
  FightRadar = GetRequiredValue<float>("FightRadar");
  FightRadarRectRotationY = GetRequiredValue<float>("FightRadarRectRotationY");
  FightRadarRect = ReadRect(*this, "FightRadarRect");
  NormalTalk = GetLangStrList("NormalTalk");
  FightTalk = GetLangStrList("FightTalk");
  DefeatedTalk = GetLangStrList("DefeatedTalk");
  IsTalkRotation = GetUInt("IsTalkRotation") != 0;
  AreaPetCfgId = GetUInt("AreaPetCfgId");
  FightEffectId = GetInt("FightEffectId");
  // Reached only when all named quests were found, so a row that ended early has no fights, pets,
  // blocking row or triggers either.
  if (!check) GatherDerived();
}

// Sets this row as giver or responder on each quest it names, with 0 standing for no quest. Links
// made before a missing id are kept: GiveQuestId 3 with ResponseQuestId 99 links quest 3 and then
// returns false. If two NPCs name the same quest in the same role, the one loaded later replaces
// the earlier.
bool NpcConfig::LinkQuests() {
  auto& quests = QuestConfigMgr::Instance().config;
  // lock() yields null when no shared_ptr owns the row, where shared_from_this() would throw.
  const std::shared_ptr<const NpcConfig> self = weak_from_this().lock();
  for (uint32_t id : GiveQuestId) {
    if (id == 0) continue;
    std::shared_ptr<QuestConfig>* quest = quests.Find(id);
    if (quest == nullptr) return false;
    (*quest)->GiverNpcCfg = self;
  }
  for (uint32_t id : ResponseQuestId) {
    if (id == 0) continue;
    std::shared_ptr<QuestConfig>* quest = quests.Find(id);
    if (quest == nullptr) return false;
    (*quest)->ResponseNpcCfg = self;
  }
  return true;
}

// Sorts the indexed rows of this NPC by difficulty. Pets 21, 22 and 23 with difficulties 2, 1 and
// 2 become group 2 with 21 and 23, then group 1 with 22, as groups are created when first met.
// Fights keep only one row per difficulty.
void NpcConfig::GatherDerived() {
  const NpcConfigMgr::RowsOfNpc* rows = NpcConfigMgr::Instance().GetRowsOfNpc(ID);
  if (rows == nullptr) return;
  for (const auto& [id, pet] : rows->pets) {
    const auto difficulty = static_cast<eNpcFightDifficultyType>(pet->Difficulty);
    NpcPetConfigDict* group = NpcPetCfgMgr.Find(difficulty);
    // The pointer refers to the group stored in the dictionary, so the Add below fills that one
    // and not a temporary.
    if (group == nullptr) group = &NpcPetCfgMgr.Set(difficulty, NpcPetConfigDict());
    group->config.Add(id, pet);
  }
  for (const auto& fight : rows->fights) {
    // The first fight of a difficulty is kept; Add refuses the later ones.
    NpcFightCfgMgr.config.Add(static_cast<eNpcFightDifficultyType>(fight->Difficulty), fight);
  }
  npcInTheWayCfg = rows->inTheWay;
  NpcEventTriggerCfgList = rows->triggers;
}

// The returned pointer stays valid only until the next rebuild, which clears the map, so callers
// should copy what they need at once, as GatherDerived does.
const NpcConfigMgr::RowsOfNpc* NpcConfigMgr::GetRowsOfNpc(uint32_t npcId) {
  const NpcPetConfigMgr& pets = NpcPetConfigMgr::Instance();
  const NpcFightConfigMgr& fights = NpcFightConfigMgr::Instance();
  const NpcInTheWayConfigMgr& ways = NpcInTheWayConfigMgr::Instance();
  const NpcEventTriggerConfigMgr& triggers = NpcEventTriggerConfigMgr::Instance();
  const std::array<uint32_t, 4> versions{pets.GetLoadVersion(), fights.GetLoadVersion(), ways.GetLoadVersion(),
                                         triggers.GetLoadVersion()};
  // The stored versions start as an empty optional, which differs from any array, so the first
  // call builds the index whatever the versions are.
  if (rowsOfNpcVersions_ != versions) {
    rowsOfNpc_.clear();
    for (const auto& [id, pet] : pets.config) rowsOfNpc_[pet->NpcId].pets.emplace_back(id, pet);
    for (const auto& [id, fight] : fights.config) rowsOfNpc_[fight->NpcId].fights.push_back(fight);
    for (const auto& [id, way] : ways.config) {
      RowsOfNpc& rows = rowsOfNpc_[way->NpcId];
      if (rows.inTheWay == nullptr) rows.inTheWay = way;
    }
    for (const auto& [id, trigger] : triggers.config) rowsOfNpc_[trigger->NpcId].triggers.push_back(trigger);
    // Stored last, so a rebuild cut short by an exception is started again on the next call.
    rowsOfNpcVersions_ = versions;
  }
  // Uses find rather than operator[], which would insert an empty entry for an NPC that no row
  // names.
  const auto it = rowsOfNpc_.find(npcId);
  return it == rowsOfNpc_.end() ? nullptr : &it->second;
}

// Searches only the triggers gathered for this NPC, so the id of another NPC's trigger gives null.
// The pointer is owned by the trigger list, not by the caller.
const NpcEventTriggerConfig* NpcConfig::GetEvtTriggerCfgByCfgId(uint32_t _cfgId) const {
  HOTFIX_RET(NpcConfig, GetEvtTriggerCfgByCfgId, _cfgId);
  for (const auto& trigger : NpcEventTriggerCfgList) {
    if (trigger->ID == _cfgId) return trigger.get();
  }
  return nullptr;
}

std::vector<const NpcEventTriggerConfig*> NpcConfig::GetEvtTriggerCfgByTriggerType(
    const std::vector<eNpcEventTriggerType>& _triggerTypeList) const {
  HOTFIX_RET(NpcConfig, GetEvtTriggerCfgByTriggerType, _triggerTypeList);
  std::vector<const NpcEventTriggerConfig*> list;
  for (const auto& trigger : NpcEventTriggerCfgList) {
    for (eNpcEventTriggerType type : _triggerTypeList) {
      // There is no break after a match, so a kind asked for twice returns its triggers twice.
      // Triggers 31, 32 and 34, where 31 and 34 are level triggers and 32 a finished quest, asked
      // for level, quest, level give 31, 31, 32, 34, 34.
      if (trigger->TriggerType == type) list.push_back(trigger.get());
    }
  }
  return list;
}

std::vector<const NpcEventTriggerConfig*> NpcConfig::GetEvtTriggerCfgByEventType(
    const std::vector<eNpcEventType>& _npcEvtTypeList) const {
  HOTFIX_RET(NpcConfig, GetEvtTriggerCfgByEventType, _npcEvtTypeList);
  std::vector<const NpcEventTriggerConfig*> list;
  for (const auto& trigger : NpcEventTriggerCfgList) {
    for (eNpcEventType type : _npcEvtTypeList) {
      // Repeated kinds repeat their triggers here too, and the result follows the trigger list's
      // order, not that of the requested kinds.
      if (trigger->EventType == type) list.push_back(trigger.get());
    }
  }
  return list;
}

// The loaders of this file's tables, compiled here once.
CONFIG_OWN_TABLE_INSTANCE(NpcConfigMgr, uint32_t, NpcConfig);
CONFIG_OWN_TABLE_INSTANCE(NpcEventTriggerConfigMgr, uint32_t, NpcEventTriggerConfig);
CONFIG_OWN_TABLE_INSTANCE(NpcInTheWayConfigMgr, uint32_t, NpcInTheWayConfig);
CONFIG_OWN_TABLE_INSTANCE(NpcConveyConfigMgr, uint32_t, NpcConveyConfig);
