/*
 * Lists the descriptors of the record files that scripts reach by name alone. Naming one message
 * of a file in compiled code is enough to link that whole file in, and its other messages come
 * with it. A further script-only file needs both its include and an entry in the list.
 */
#include "hotfix/bridge/script_record_types.h"

#include "proto/attr_conquest.pb.h"
#include "proto/bike.pb.h"
#include "proto/choose_reward.pb.h"
#include "proto/common_store.pb.h"
#include "proto/cultivate_share.pb.h"
#include "proto/detective.pb.h"
#include "proto/evolved_trail.pb.h"
#include "proto/forest.pb.h"
#include "proto/grade.pb.h"
#include "proto/guild.pb.h"
#include "proto/guild_economy.pb.h"
#include "proto/guild_gym.pb.h"
#include "proto/guild_pve.pb.h"
#include "proto/guild_pvp.pb.h"
#include "proto/hunting.pb.h"
#include "proto/level_reward.pb.h"
#include "proto/luck_wheel.pb.h"
#include "proto/night_pvp.pb.h"
#include "proto/power.pb.h"
#include "proto/rpg.pb.h"
#include "proto/shiny_pet_come.pb.h"
#include "proto/skill_machine.pb.h"
#include "proto/strength_battle.pb.h"
#include "proto/town_patrol.pb.h"
#include "proto/treasure.pb.h"
#include "proto/twisted_egg.pb.h"
#include "proto/value.pb.h"

// The list is built on the first call and kept for the rest of the run, so the returned reference
// stays valid. The descriptors belong to the protobuf pool and must not be deleted.
// ScriptNetBridge::Register calls this for its effect alone and drops the result.
const std::vector<const google::protobuf::FileDescriptor*>& ScriptRecordTypes::Files() {
  // Which message stands for a file does not matter: MsgTownPatrolPointSync also makes
  // MsgTownPatrolActionReq, from the same file, creatable by name.
  static const std::vector<const google::protobuf::FileDescriptor*> files{
      pb::MsgTownPatrolPointSync::descriptor()->file(),
      pb::MsgRPGRoleInfoSync::descriptor()->file(),
      pb::MsgCultivateShareTeamPetInfoSync::descriptor()->file(),
      pb::MsgStrengthBattleInfoRes::descriptor()->file(),
      pb::MsgEvolvedTrailAutoFightRes::descriptor()->file(),
      pb::MsgSkillMachinetypeInfoSync::descriptor()->file(),
      pb::MsgShinyPetComeGetRwdReq::descriptor()->file(),
      pb::MsgRideBikeReq::descriptor()->file(),
      pb::MsgLevelRewardInfoSync::descriptor()->file(),
      pb::MsgChooseRewardInfoSync::descriptor()->file(),
      pb::MsgPowerInfoSync::descriptor()->file(),
      pb::MsgGradeInfoRes::descriptor()->file(),
      pb::MsgAttrConquestInfoSync::descriptor()->file(),
      pb::MsgLuckyCatSyncToGameServer::descriptor()->file(),
      pb::MsgTreasureBaseInfoSync::descriptor()->file(),
      pb::MsgConsortiaPlayerBaseSync::descriptor()->file(),
      // The legendary-come records (with the rank entry they carry).
      pb::MsgLendaryComeInfoSync::descriptor()->file(),
      pb::MsgNightPvpInfoSync::descriptor()->file(),
      pb::MsgForestInfoSync::descriptor()->file(),
      pb::MsgDetectiveQuestSync::descriptor()->file(),
      pb::MsgTwistedEggDrawReq::descriptor()->file(),
      pb::MsgConsortiaDonateReq::descriptor()->file(),
      pb::MsgConsortiaPvpTeamInfoSync::descriptor()->file(),
      pb::MsgConsortiaGymMemberPointRes::descriptor()->file(),
      pb::MsgConsortiaPveCityInfoSync::descriptor()->file(),
      // The guild cities read their battles and rewards from the values push.
      pb::MsgValueInfoSync::descriptor()->file(),
      // The guild script reads the guild goods from the common store's answers.
      pb::MsgCommonStoreStoreItemRes::descriptor()->file(),
  };
  return files;
}
