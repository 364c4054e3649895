#pragma once
// The NPCs of the world's scenes: where each stands and walks, what it says, the quests it gives
// and takes back, its battles and battle pets by difficulty, the events its conditions trigger,
// NPCs that block a way, and NPCs that carry the player somewhere. An NPC row gathers its fights,
// pets, blocking row and triggers while it loads, and links itself into the quests it names.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/enum_names.h"
#include "config/tables/npc_fight_config.h"
#include "config/tables/own_config_mgr.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/math.h"

enum class eNpcEventTriggerType : int32_t {
  eNETT_None = 0,
  eNETT_PlayerLevel = 100,
  eNETT_AcceptQuestId = 200,
  eNETT_FinishQuestId = 201,
  eNETT_PetDex = 300,
  eNETT_PetTeamHave = 400,
  eNETT_OwnItem = 500,
  eNETT_WinGym = 600,
  eNETT_WearStylish = 700,
  eNETT_RideBike = 800,
  eNETT_TotalCharge = 900,
  eNETT_FoceFightFinish = 1000,
  eNETT_NpcNormalTalkFinished = 1100,
  eNETT_NpcDefeatedTalkFinished = 1101,
};

template <>
struct EnumNames<eNpcEventTriggerType> {
  using E = eNpcEventTriggerType;
  static constexpr EnumEntry<E> entries[] = {
      {"eNETT_None", E::eNETT_None},
      {"eNETT_PlayerLevel", E::eNETT_PlayerLevel},
      {"eNETT_AcceptQuestId", E::eNETT_AcceptQuestId},
      {"eNETT_FinishQuestId", E::eNETT_FinishQuestId},
      {"eNETT_PetDex", E::eNETT_PetDex},
      {"eNETT_PetTeamHave", E::eNETT_PetTeamHave},
      {"eNETT_OwnItem", E::eNETT_OwnItem},
      {"eNETT_WinGym", E::eNETT_WinGym},
      {"eNETT_WearStylish", E::eNETT_WearStylish},
      {"eNETT_RideBike", E::eNETT_RideBike},
      {"eNETT_TotalCharge", E::eNETT_TotalCharge},
      {"eNETT_FoceFightFinish", E::eNETT_FoceFightFinish},
      {"eNETT_NpcNormalTalkFinished", E::eNETT_NpcNormalTalkFinished},
      {"eNETT_NpcDefeatedTalkFinished", E::eNETT_NpcDefeatedTalkFinished},
  };
};

enum class eNpcEventType : int32_t {
  eNET_Visible = 1,
  eNET_SystemFlag = 10,
  eNET_Talk = 20,
  eNET_FightTalk = 21,
  eNET_ForceTalk = 22,
  eNET_Fight = 30,
  eNET_ForceFight = 31,
  eNET_GetItem = 40,
};

template <>
struct EnumNames<eNpcEventType> {
  using E = eNpcEventType;
  static constexpr EnumEntry<E> entries[] = {
      {"eNET_Visible", E::eNET_Visible},     {"eNET_SystemFlag", E::eNET_SystemFlag},
      {"eNET_Talk", E::eNET_Talk},           {"eNET_FightTalk", E::eNET_FightTalk},
      {"eNET_ForceTalk", E::eNET_ForceTalk}, {"eNET_Fight", E::eNET_Fight},
      {"eNET_ForceFight", E::eNET_ForceFight}, {"eNET_GetItem", E::eNET_GetItem},
  };
};

class NpcEventTriggerConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t NpcId = 0;
  eNpcEventTriggerType TriggerType = eNpcEventTriggerType::eNETT_None;
  uint32_t TriggerParam1 = 0;
  uint32_t TriggerParam2 = 0;
  eNpcEventType EventType{};
  uint32_t EventParam1 = 0;
  uint32_t EventParam2 = 0;
  std::vector<std::string> EventTalk;
};

class NpcInTheWayConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(NpcInTheWayConfig, GetFirstKeyName);
    return "NpcId";
  }

  uint32_t NpcId = 0;
  float CheckRectRotationY = 0.0f;
  engine::Rect CheckRect{0.0f, 0.0f, 5.0f, 5.0f};
  engine::Vector3 ReturnPos;
  uint32_t Level = 0;
  uint32_t AccptedQuestId = 0;
  uint32_t UnfinishedQuestId = 0;
  uint32_t OwnItemId = 0;
  std::vector<uint32_t> GymDefeatedNpc;
  std::vector<std::string> TalkContent;
};

class NpcConveyConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t SceneId = 0;
  engine::Vector3 ScenePosition;
  std::optional<std::string> NpcBtnDesc;
};

class NpcConfig : public ConfigBase, public std::enable_shared_from_this<NpcConfig> {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  const NpcEventTriggerConfig* GetEvtTriggerCfgByCfgId(uint32_t _cfgId) const;
  // Each trigger once for every element of the list that equals its kind, triggers in order.
  std::vector<const NpcEventTriggerConfig*> GetEvtTriggerCfgByTriggerType(
      const std::vector<eNpcEventTriggerType>& _triggerTypeList) const;
  std::vector<const NpcEventTriggerConfig*> GetEvtTriggerCfgByEventType(
      const std::vector<eNpcEventType>& _npcEvtTypeList) const;

  uint32_t ID = 0;
  int32_t SceneId = 0;
  int32_t ShowSceneId = 0;
  std::vector<uint32_t> GiveQuestId;
  std::vector<uint32_t> ResponseQuestId;
  std::optional<std::string> EyeMeetMusic;
  std::optional<std::string> BackGroundMusic;
  std::optional<std::string> Name = std::string();
  std::optional<std::string> Model = std::string();
  engine::Vector3 Position;
  engine::Vector3 Rotation;
  float WalkSpeed = 0.0f;
  float WalkRange = 0.0f;
  float TalkRange = 0.0f;
  float Range = 0.0f;
  float FightRadar = 0.0f;
  float FightRadarRectRotationY = 0.0f;
  engine::Rect FightRadarRect;
  std::vector<std::string> NormalTalk;
  std::vector<std::string> FightTalk;
  std::vector<std::string> DefeatedTalk;
  bool IsTalkRotation = false;
  uint32_t AreaPetCfgId = 0;
  int32_t FightEffectId = 0;

  NpcFightConfigDict NpcFightCfgMgr;
  SlotDictionary<eNpcFightDifficultyType, NpcPetConfigDict> NpcPetCfgMgr;
  std::shared_ptr<const NpcInTheWayConfig> npcInTheWayCfg;
  std::vector<std::shared_ptr<const NpcEventTriggerConfig>> NpcEventTriggerCfgList;

 private:
  // Links the quests; false when a quest is missing, which ends the row's load there.
  bool LinkQuests();
  void GatherDerived();
};

// A scene's NPCs by id; the scene row fills it.
class NpcConfigDict {
 public:
  const NpcConfig* GetConfig(uint32_t key) const {
    HOTFIX_RET(NpcConfigDict, GetConfig, key);
    const auto* row = config.Find(key);
    return row == nullptr ? nullptr : row->get();
  }
  SlotDictionary<uint32_t, std::shared_ptr<const NpcConfig>> config;
};

CONFIG_OWN_TABLE_EXTERN(NpcConfigMgr, uint32_t, NpcConfig);
class NpcConfigMgr : public OwnConfigMgr<NpcConfigMgr, uint32_t, NpcConfig> {
 public:
  void Init() {
    HOTFIX_VOID(NpcConfigMgr, Init);
    LoadTable("scene/npc", "npc");
  }
  // While set, NPC rows read only their own columns: no quest links, no gathered rows.
  bool IsCheck = false;

  // The pet, fight, blocking and trigger rows that name one NPC, each list in its table's order.
  struct RowsOfNpc {
    std::vector<std::pair<uint32_t, std::shared_ptr<NpcPetConfig>>> pets;
    std::vector<std::shared_ptr<NpcFightConfig>> fights;
    std::shared_ptr<const NpcInTheWayConfig> inTheWay;  // the first that names the NPC
    std::vector<std::shared_ptr<const NpcEventTriggerConfig>> triggers;
  };
  // The rows naming the NPC, or null for none. The four tables are indexed once per load of any of
  // them, so loading the NPC table stays linear in its rows.
  const RowsOfNpc* GetRowsOfNpc(uint32_t npcId);

 private:
  std::unordered_map<uint32_t, RowsOfNpc> rowsOfNpc_;
  std::optional<std::array<uint32_t, 4>> rowsOfNpcVersions_;  // the four tables' load versions
};

CONFIG_OWN_TABLE_EXTERN(NpcEventTriggerConfigMgr, uint32_t, NpcEventTriggerConfig);
class NpcEventTriggerConfigMgr : public OwnConfigMgr<NpcEventTriggerConfigMgr, uint32_t, NpcEventTriggerConfig> {
 public:
  void Init() {
    HOTFIX_VOID(NpcEventTriggerConfigMgr, Init);
    LoadTable("scene/npceventtrigger", "npceventtrigger");
  }
};

CONFIG_OWN_TABLE_EXTERN(NpcInTheWayConfigMgr, uint32_t, NpcInTheWayConfig);
class NpcInTheWayConfigMgr : public OwnConfigMgr<NpcInTheWayConfigMgr, uint32_t, NpcInTheWayConfig> {
 public:
  void Init() {
    HOTFIX_VOID(NpcInTheWayConfigMgr, Init);
    LoadTable("scene/npcintheway", "npcintheway");
  }
};

CONFIG_OWN_TABLE_EXTERN(NpcConveyConfigMgr, uint32_t, NpcConveyConfig);
class NpcConveyConfigMgr : public OwnConfigMgr<NpcConveyConfigMgr, uint32_t, NpcConveyConfig> {
 public:
  void Init() {
    HOTFIX_VOID(NpcConveyConfigMgr, Init);
    LoadTable("scene/npcconvey", "npcconvey");
  }
};
