#pragma once
// The role-creation stage: its step, the chosen sex, the two dressed models, the touch and drag
// handling and the role-creation messages; the screen follows its events.
#include <map>
#include <memory>

#include "config/tables/store_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "world/actor/avatar/actor_avatar.h"
#include "login/role/select_role_define.h"
#include "login/role/select_role_scene_ctrl.h"
#include "net/net_msg_action.h"
#include "proto/player.pb.h"

class SelectRoleMgr : public Singleton<SelectRoleMgr>, public IGameModule {
 public:
  // Degrees of turn per unit of the input's horizontal drag delta.
  static constexpr float kDragDegrees = 1000.0f;

  Event<eSelectRoleStage> OnSwitchRoleStageAction;
  Event<ePlayerRoleType> OnSelectRoleAction;
  Event<> OnChangeStylishAction;
  Event<const pb::MsgSetRoleNameRes&> OnSetRoleNameAction;

  void Init() override;
  void Release() override;
  void Run() override;

  void SwitchStage(eSelectRoleStage _eStage);
  void Back();
  void SelectRoleType(bool isMale);
  ePlayerRoleType GetRoleType() const;
  eSelectRoleStage GetStage() const;
  // The chosen role's model, or null.
  ActorAvatar* GetActorAvatar() const;
  ActorAvatar* GetActorAvatar(ePlayerRoleType _roleType) const;
  void ResetAvatar();
  void SetStylishParam(eStylishType stylish, std::uint32_t param1);

  // The input service's events, routed here while the stage runs.
  void OnTouchSceneObject(engine::Vector3 hitPoint, engine::GameObject* go);
  void OnDragStart(engine::Vector2 position);
  void OnDragEnd(engine::Vector2 position);
  void OnDragging(engine::Vector2 position, float xDelta, float yDelta);

  SelectRoleSceneCtrl& GetSceneCtrl() { return sceneCtrl; }
  engine::GameObject* GetRotateGameObject() const {
    HOTFIX_RET(SelectRoleMgr, GetRotateGameObject);
    return rotateGameObject.Get();
  }

 private:
  void onChooseRole(NetMsgData data);
  void onSetRoleNameRes(NetMsgData data);
  void onSwitchGameStageSuccess(eGameStage current, eGameStage last);
  void buildRoles();
  void clear();
  void setModelsActive(bool all);
  void subscribeInput(bool on);

  eSelectRoleStage eStage = eSRS_Sex;
  ePlayerRoleType roleType = ePlayerRoleType::ePST_None;
  std::map<ePlayerRoleType, std::unique_ptr<ActorAvatar>> actorAvatarDict;
  SelectRoleSceneCtrl sceneCtrl;
  engine::ObjectRef<engine::GameObject> rotateGameObject;
  bool isInit = false;
};
