#pragma once
// The local player's own profile as the game server pushes it (ids, name, role type, head image,
// level, experience and the character row of the level) and the player's object in the scene.
// The self-info push starts a routine that waits for the main stage with no switch under way,
// then replaces any object held with a fresh one, places it, mounts the ridden bike (BikeMgr), places the
// follow pet and points the main camera at it. A lost connection cancels the waiting routines,
// removes the object from the scene object table and resets the profile. Game module; main
// thread only. The object belongs to the scene object table; this keeps only a reference that
// reads none once the table no longer holds it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/character_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/event.h"
#include "engine/routine/routine.h"
#include "net/net_msg_action.h"
#include "proto/player.pb.h"
#include "config/tables/player_title_type.h"

class SceneObject;

class PlayerMgr : public Singleton<PlayerMgr>, public IGameModule {
 public:
  Event<> OnPlayerInfoChangeAction;
  Event<const pb::MsgPlayerChangeLvSync&> OnPlayerChangeLvAction;
  Event<const pb::MsgPlayerChangeHeadImageRes&> OnChangeHeadImageResAction;
  Event<const pb::MsgPlayerChangeNameRes&> OnChangeNameResAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  std::uint64_t GetDBID() const { return dbid; }
  // None until created, after a disconnect, or once the scene object table has let it go.
  SceneObject* GetPlayerObject() const;
  const std::string& GetRoleName() const { return roleName; }
  std::int32_t GetLevel() const { return level; }
  std::int64_t GetExp() const { return exp; }
  std::uint32_t GetHeadImage() const { return headImage; }
  std::int32_t GetRoleType() const { return roleType; }
  // The league title stays none (no message sets it); the arena title comes with the arena info.
  ePlayerTitleType GetRolePvpTitleType() const { return pvpTitleType; }
  ePlayerTitleType GetRoleArenaTitleType() const { return arenaTitleType; }
  ePlayerTitleType GetRoleWearTitleType() const { return wearTitleType; }
  // The title the card and head show, picked on the title screen (or the arena title when it
  // comes first); no message carries it, so it lasts for the session.
  void SetRoleWearTitleType(ePlayerTitleType _title) {
    if (wearTitleType == _title) return;
    wearTitleType = _title;
    OnPlayerInfoChangeAction.Invoke();
  }
  // The arena title the server granted (an ePlayerTitleType number from the arena info; a number
  // outside the arena's titles counts as none); worn when no title is.
  void SetRoleArenaTitleType(std::uint32_t _title);
  const CharacterConfig* GetCharacterConfig() const { return characterCfg.get(); }
  // The id of the player's object in the scene object table.
  std::uint32_t GetID() const { return id; }

  // Makes the main camera follow the player object (nothing without a camera or an object).
  void cameraHandle();

 private:
  void OnPlayerSelfInfoSync(NetMsgData _data);
  void OnPlayerInfoMsgSync(NetMsgData _data);
  void onPlayerChangeLv(NetMsgData _data);
  void onChangeHeadImageRes(NetMsgData _data);
  void onChangeNameRes(NetMsgData _data);
  void onSwitchGameStageSuccessAction(eGameStage _currentGS, eGameStage _lastGS);
  void onDisConnecAction();

  engine::Routine createPlayerObject(pb::PlayerSelfInfoSync _info);
  // Removes the held object from the scene object table (when the table still holds it) and
  // forgets it.
  void dropPlayerObject();

  std::uint32_t id = 0;
  std::uint64_t dbid = 0;
  std::string roleName;
  std::int32_t roleType = 1;
  ePlayerTitleType pvpTitleType = ePlayerTitleType::ePTT_None;
  ePlayerTitleType arenaTitleType = ePlayerTitleType::ePTT_None;
  ePlayerTitleType wearTitleType = ePlayerTitleType::ePTT_None;
  std::uint32_t headImage = 1;
  std::int32_t level = 0;
  std::int64_t exp = 0;
  SceneObject* playerObject = nullptr;
  std::uint32_t playerObjectId = 0;
  std::shared_ptr<const CharacterConfig> characterCfg;
  // The creation routines not yet finished, one per self-info push.
  std::vector<engine::RoutineHandle> pending;
};
