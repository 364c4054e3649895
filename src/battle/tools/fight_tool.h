#pragma once
// The per-kind decisions of a battle: which kinds count as PvP, field, NPC or guild-boss battles,
// surrender and surge rules, the battle scene, music and entry effect, the end rewards as reward
// items, the pets that learned skills, and the room's parent object with the scene's effect
// anchors. Stateless apart from the two cached scene templates. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/define/fight_define.h"
#include "config/framework/reward_item.h"
#include "pet/learn_new_skill_pet_info.h"
#include "proto/fight.pb.h"

class FightRoom;
class SceneConfig;

// Where the player stands when a battle starts: the world scene's row, the pet area last
// reported by the walk and the fish area of the fishing manager (0 for none).
struct FightPlace {
  const SceneConfig* scene = nullptr;
  std::uint32_t petAreaId = 0;
  std::uint32_t fishAreaId = 0;
};

namespace engine {
class GameObject;
}

class FightTool {
 public:
  // A room type of 1000 and above is the robot variant of the type 1000 below.
  static std::uint32_t GetFoldedRoomType(eFightRoomType _type);

  static bool IsPvpType(const FightRoom* _room);
  static bool IsFieldType(const FightRoom* _room);
  static bool IsNpcType(const FightRoom* _room);
  static bool IsConsortiaBoss(const FightRoom* _room);
  static bool IsUnlimitSurge(const FightRoom* _room);
  static bool IsCanSurrender(const FightRoom* _room);
  static bool IsShowPvpMatchUI(const FightRoom* _room);
  // The battle manager's current room is a field or PvP battle.
  static bool IsAlwaysNotSaveAuto();
  static bool IsHaveRwd(const pb::FightFinished* _finished);

  // Robot kinds count from 1200, the others from 200; below those the result is negative.
  static eCrossFightType GetCrossFightType(std::uint32_t _roomType);
  // The walk manager's scene and pet area and the fishing manager's area now.
  static FightPlace GetCurrentPlace();
  static std::string GetBattleSceneName(const FightRoom* _room) { return GetBattleSceneName(_room, GetCurrentPlace()); }
  static std::string GetBattleSceneName(const FightRoom* _room, const FightPlace& _place);
  static std::string GetBattleBGMusicName(const FightRoom* _room);
  static std::int32_t GetBattleEnterEffectId() { return GetBattleEnterEffectId(GetCurrentPlace()); }
  static std::int32_t GetBattleEnterEffectId(const FightPlace& _place);

  // "ROOM_PARENT_GO" with the scene's effect positions and projectors under it.
  static engine::GameObject* CreateRoomParentGO();

  static std::vector<RewardItem> HandleFightFinishRwd(const pb::MsgFightFinishReward* _reward);
  static std::vector<std::vector<RewardItem>> HandleFightFinishRwds(const std::vector<const pb::MsgFightFinishReward*>& _rewards);
  // The team pets among the entries that learned skills, with their learned skills in order.
  static std::vector<LearnNewSkillPetInfo> HandleLearnNewSkill(
      const google::protobuf::RepeatedPtrField<pb::MsgPetAddExpTotalInfo>& _infos);
};
