/*
 * Answers how a battle is classed, staged and rewarded, from the room's types, the place it starts
 * in and the config tables. The scene and music choices fold a robot type onto its base type and
 * then run ordered checks, while the yes/no kind checks compare the type unfolded. Place data
 * comes in as a FightPlace, so a choice can be made for a given place as well as for the current
 * one. CreateRoomParentGO keeps its built templates between calls and gives each battle clones of
 * them.
 */
#include "battle/tools/fight_tool.h"

#include <memory>

#include "assets/manager/local_asset_mgr.h"
#include "battle/manager/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "battle/tools/fight_tool_ports.h"
#include "config/tables/fish_area_config.h"
#include "config/tables/npc_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/scene_config.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_registry.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_template.h"
#include "pet/manager/pet_mgr.h"
#include "proto/readers/evolved_trail_reward.h"
#include "world/walk/walk_mgr.h"

namespace {

using T = eFightRoomType;

// Dereferences the room, so callers test it for null first.
std::uint32_t TypeOf(const FightRoom* room) { return static_cast<std::uint32_t>(room->GetFightRoomType()); }

// A table's battle scene name, unless it is absent or "-1" (keep the one found before).
bool Names(const std::optional<std::string>& name) { return name.has_value() && *name != "-1"; }

constexpr const char* kBattleBundle = "dependent/scene/battle/battle1";
// The arrays in CreateRoomParentGO are indexed in step with these names: another name needs their
// size and the loop bound raised from 2.
constexpr const char* kTemplateNames[] = {"BattleSceneEffectPos", "BattleSceneProjectors"};

}  // namespace

std::uint32_t FightTool::GetFoldedRoomType(eFightRoomType _type) {
  const auto t = static_cast<std::uint32_t>(_type);
  // 1101 gives 101 and 1000 gives 0; 999 stays as it is.
  return t >= 1000 ? t - 1000 : t;
}

// The unfolded type is compared, so 100 is the first PvP type and every type of 1000 and above
// counts too, whatever it folds to.
bool FightTool::IsPvpType(const FightRoom* _room) { return _room != nullptr && TypeOf(_room) > 99; }

bool FightTool::IsFieldType(const FightRoom* _room) {
  return _room != nullptr && (_room->GetFightRoomType() == T::eFRT_FieldPet || _room->GetFightRoomType() == T::eFRT_Hunting);
}

bool FightTool::IsNpcType(const FightRoom* _room) {
  return _room != nullptr && (_room->GetFightRoomType() == T::eFRT_Npc || _room->GetFightRoomType() == T::eFRT_NpcRobot);
}

bool FightTool::IsConsortiaBoss(const FightRoom* _room) {
  return _room != nullptr &&
         (_room->GetFightRoomType() == T::eFRT_ConsortiaBoss || _room->GetFightRoomType() == T::eFRT_ConsortiaPve);
}

bool FightTool::IsUnlimitSurge(const FightRoom* _room) {
  return _room != nullptr && _room->GetFightBattleType() == eFightBattleType::eFBT_UnlimitSurge;
}

bool FightTool::IsCanSurrender(const FightRoom* _room) {
  if (_room == nullptr) return false;
  const T t = _room->GetFightRoomType();
  // Of the two types IsConsortiaBoss accepts, only eFRT_ConsortiaBoss is refused here;
  // eFRT_ConsortiaPve can be surrendered.
  return t != T::eFRT_FieldPet && t != T::eFRT_ConsortiaBoss && t != T::eFRT_Hunting;
}

bool FightTool::IsShowPvpMatchUI(const FightRoom* _room) {
  return _room != nullptr && _room->GetFightBegin().has_crossserverbegin() &&
         _room->GetFightBegin().crossserverbegin().isshowcrossserverpet();
}

bool FightTool::IsAlwaysNotSaveAuto() {
  const FightRoom* room = FightMgr::Instance().GetFightRoom();
  return room != nullptr && (IsFieldType(room) || IsPvpType(room));
}

bool FightTool::IsHaveRwd(const pb::FightFinished* _finished) {
  if (_finished == nullptr || !_finished->has_finishedrwd()) return false;
  const pb::MsgFightFinishReward& r = _finished->finishedrwd();
  // Lists count by their size, so an item entry whose number is 0 still makes a reward.
  return r.getexp() != 0 || r.gold() != 0 || r.rwditems_size() > 0 || r.has_runedata() || r.runedatalist_size() > 0 ||
         r.atythingrwditem_size() > 0;
}

eCrossFightType FightTool::GetCrossFightType(std::uint32_t _roomType) {
  // Made signed before the subtraction, so a low type goes negative instead of wrapping: 101 gives
  // -99. The split lies at 1001: 201 and 1201 both give 1, while 1000 still takes the lower branch
  // and gives 800.
  const auto t = static_cast<std::int32_t>(_roomType);
  return static_cast<eCrossFightType>(_roomType >= 1001 ? t - 1200 : t - 200);
}

FightPlace FightTool::GetCurrentPlace() {
  const auto& fish = FightToolPorts::Instance().fishAreaCfgId;
  return {WalkMgr::Instance().GetSceneConfig(), WalkMgr::Instance().GetLastSendPetAreaId(), fish ? fish() : 0};
}

std::string FightTool::GetBattleSceneName(const FightRoom* _room, const FightPlace& _place) {
  if (_room == nullptr) return "JingJiChangZhanDou_01";
  // The battle type is asked before the room type, so a rotation battle gets its own scene even
  // for room type 3, which would otherwise return the _01 scene below.
  if (_room->GetFightBattleType() == eFightBattleType::eFBT_Rotation) return "JingJiChangZhanDou_03";
  if (_room->GetFightRoomType() == T::eFRT_CrossConsortiaPvp) return "JingJiChangZhanDou_05";
  const std::uint32_t t = GetFoldedRoomType(_room->GetFightRoomType());
  if (t == 3 || t == 40) return "JingJiChangZhanDou_01";
  if (t == 7) return "YanZhiDongKuZhanDou_01";
  if (t == 101) return "JingJiChangZhanDou_02";
  if (t >= 200) {
    // t is folded already, so 1201 arrives here as 201 and gives the same cross type as 201
    // itself.
    switch (GetCrossFightType(t)) {
      case eCrossFightType::eCFT_HonorPvp: return "JingJiChangZhanDou_04";
      case eCrossFightType::eCFT_NightPvp: return "JingJiChangZhanDou_05";
      default: return "JingJiChangZhanDou_02";
    }
  }
  std::string name;
  bool found = false;
  if (IsNpcType(_room) && _room->GetNpcConfig() != nullptr) {
    if (const SceneConfig* scene = SceneConfigMgr::Instance().GetConfig(_room->GetNpcConfig()->SceneId)) {
      name = scene->FightSceneResource.value_or("");
      // Set because the row exists, not because it has a name: an NPC scene row without a battle
      // scene leaves name empty, and the place is still not asked.
      found = true;
    }
  }
  if (!found) {
    if (const SceneConfig* scene = _place.scene) {
      name = scene->FightSceneResource.value_or("");
      // Area id 0 means none and skips the lookup. The fish area is applied after the pet area and
      // so wins over it, but a name of "-1" or an absent one changes nothing: pet area
      // "Fight_Meadow" with fish area "-1" stays "Fight_Meadow".
      const PetAreaConfig* area = _place.petAreaId != 0 ? scene->PetAreaCfgMgr.GetConfig(_place.petAreaId) : nullptr;
      if (area != nullptr && Names(area->FightSceneResource)) name = *area->FightSceneResource;
      const FishAreaConfig* fish = _place.fishAreaId != 0 ? FishAreaConfigMgr::Instance().GetConfig(_place.fishAreaId) : nullptr;
      if (fish != nullptr && Names(fish->FightSceneResource)) name = *fish->FightSceneResource;
    }
  }
  // Tested after the lookup, so these two kinds replace whatever name the NPC, scene or areas
  // gave.
  if (t == static_cast<std::uint32_t>(T::eFRT_Forest)) return "ZhanDouShuZhanDou_01";
  if (t == static_cast<std::uint32_t>(T::eFRT_AttrConquest)) return "ShuXingShiLianZhanDou_01";
  return name;
}

std::string FightTool::GetBattleBGMusicName(const FightRoom* _room) {
  if (_room == nullptr) return "BG_MUSIC_BATTLE_NORMAL_TRAINER";
  const std::uint32_t t = GetFoldedRoomType(_room->GetFightRoomType());
  if (t == 3 || t == 40) return "BG_MUSIC_BATTLE_3";
  if (t == 101 || t == 150) return "BG_MUSIC_BATTLE_4";
  // A cross type without a track here matches neither test and goes on to the last lines: 204
  // gives 4 and ends with the normal trainer music.
  if (t >= 200) {
    const eCrossFightType cross = GetCrossFightType(t);
    if (cross == eCrossFightType::eCFT_NormalPvp || cross == eCrossFightType::eCFT_NightPvp) return "BG_MUSIC_BATTLE_1";
    if (cross == eCrossFightType::eCFT_HonorPvp) return "BG_MUSIC_BATTLE_2";
  } else if (t == 1 || t == 4) {
    const FightCamp* camp = _room->GetCampByType(eFightCampType::eFCT_BCamp);
    // The wild pet is the one at position 1 of the B camp. A missing camp, pet, species row or
    // music name, or the name "-1", each lead to the field music.
    const PetInfo* wild = camp != nullptr ? camp->GetPetInfoByFightPos(1) : nullptr;
    const PetConfig* species = wild != nullptr ? wild->GetPetCfg() : nullptr;
    if (species == nullptr || !Names(species->PetMusic)) return "BG_MUSIC_BATTLE_FIELD";
    return *species->PetMusic;
  } else if (t == 100) {
    return "BG_MUSIC_BATTLE_RIVAL";
  }
  // An NPC row without music returns an empty string, not the normal trainer track.
  if (IsNpcType(_room) && _room->GetNpcConfig() != nullptr) return _room->GetNpcConfig()->BackGroundMusic.value_or("");
  return "BG_MUSIC_BATTLE_NORMAL_TRAINER";
}

std::int32_t FightTool::GetBattleEnterEffectId(const FightPlace& _place) {
  const SceneConfig* scene = _place.scene;
  if (scene == nullptr) return 110;
  std::int32_t id = scene->EnterEffectId;
  if (const PetAreaConfig* area = _place.petAreaId != 0 ? scene->PetAreaCfgMgr.GetConfig(_place.petAreaId) : nullptr) {
    // Unlike a scene name, an effect id has no value that means "keep the one before": an area row
    // with 0 sets 0. An area id without a row leaves the earlier id in place. The fish area again
    // comes last and wins.
    id = area->EnterEffectId;
  }
  if (const FishAreaConfig* fish = _place.fishAreaId != 0 ? FishAreaConfigMgr::Instance().GetConfig(_place.fishAreaId) : nullptr) {
    id = fish->EnterEffectId;
  }
  return id;
}

engine::GameObject* FightTool::CreateRoomParentGO() {
  // Loaded and built once, kept inactive for the run and cloned for each battle: every battle
  // puts the same anchors under its parent.
  static LocalAssetMgr::Template templates[2];
  static engine::ObjectRef<engine::GameObject> built[2];
  static engine::ObjectRef<engine::GameObject> builtHolder;
  // A loaded template that does not build fails the same way every time: it is tried once.
  static bool unbuildable[2] = {false, false};
  engine::GameObject* parent = engine::GameObject::Create("ROOM_PARENT_GO");
  for (std::size_t i = 0; i < 2; ++i) {
    // A failed load leaves the entry empty, so it is tried again for the next battle, whereas a
    // failed build is remembered in unbuildable. Either way only that template is skipped and the
    // parent is still returned.
    if (!templates[i]) templates[i] = LocalAssetMgr::Instance().LoadBundleObject(kBattleBundle, kTemplateNames[i]);
    if (!templates[i]) {
      ELOG_ERROR("battle: no template {} in {}", kTemplateNames[i], kBattleBundle);
      continue;
    }
    if (unbuildable[i]) continue;
    engine::GameObject* original = built[i].Get();
    if (original == nullptr) {
      // The holder is made with the first original that needs it and then shared by both.
      if (!builtHolder) {
        engine::GameObject* holder = engine::GameObject::Create("FightRoomTemplates");
        holder->SetActive(false);  // the originals wait here without running
        engine::DontDestroyOnLoad(holder);
        builtHolder = holder;
      }
      original = engine::UITemplate::Instantiate(templates[i]->bytes(), builtHolder.Get(), kBattleBundle);
      if (original == nullptr) {
        ELOG_ERROR("battle: template {} does not build; battles go without it", kTemplateNames[i]);
        unbuildable[i] = true;
        // A test reset starts again with the components its test registers.
        engine::InstanceRegistry::Record([] { unbuildable[0] = unbuildable[1] = false; });
        continue;
      }
      original->SetName(kTemplateNames[i]);
      built[i] = original;
    }
    // Only the clone goes under this battle's parent; the original stays with the holder to be
    // cloned again.
    engine::Instantiate(*original, parent)->SetName(kTemplateNames[i]);
  }
  return parent;
}

std::vector<RewardItem> FightTool::HandleFightFinishRwd(const pb::MsgFightFinishReward* _reward) {
  if (_reward == nullptr) return {};
  return FightFinishRewardItems(*_reward, EvolvedTrailRewardRoute::Instance().activityThingRewards);
}

std::vector<std::vector<RewardItem>> FightTool::HandleFightFinishRwds(const std::vector<const pb::MsgFightFinishReward*>& _rewards) {
  std::vector<std::vector<RewardItem>> out;
  out.reserve(_rewards.size());
  // A null entry adds an empty list instead of being dropped, so out[i] belongs to _rewards[i].
  for (const pb::MsgFightFinishReward* r : _rewards) out.push_back(HandleFightFinishRwd(r));
  return out;
}

std::vector<LearnNewSkillPetInfo> FightTool::HandleLearnNewSkill(
    const google::protobuf::RepeatedPtrField<pb::MsgPetAddExpTotalInfo>& _infos) {
  std::vector<LearnNewSkillPetInfo> out;
  for (const pb::MsgPetAddExpTotalInfo& info : _infos) {
    // A skill list that is present but empty counts as nothing learned, the same as an absent one.
    if (!info.has_skillinfolist() || info.skillinfolist().skillinfo().empty()) continue;
    const PetInfoPtr pet = PetMgr::Instance().GetTeamPetInfoByPetId(info.petid());
    if (pet == nullptr) continue;
    LearnNewSkillPetInfo learn;
    // The pet and its skills are copied, so the result does not follow later changes to the team
    // or the message.
    learn.petInfo = *pet;
    learn.petSkillInfoList.assign(info.skillinfolist().skillinfo().begin(), info.skillinfolist().skillinfo().end());
    out.push_back(std::move(learn));
  }
  return out;
}
