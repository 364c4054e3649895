/*
 * Runs role creation from the switch to eGS_SelectRole until the switch to another game stage. A
 * server push asks for that stage; the stage-switched event then builds the two models, lets the
 * scene controller find them, connects the input and opens the sex step. Taps choose the sex and
 * the object to turn, SwitchStage and Back move between steps along with the camera, and
 * SetStylishParam edits the chosen model's record. Results leave through the public events. Init
 * and Release frame the subscriptions to the stage and network managers.
 */
#include "login/role/select_role_mgr.h"

#include "assets/manager/local_asset_mgr.h"
#include "core/services/local_save_tool.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/animator.h"
#include "engine/ui/ui_template.h"
#include "login/role/select_role_input.h"
#include "login/role/select_role_tool.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"

namespace {
constexpr ePlayerRoleType kMale = ePlayerRoleType::ePST_RoleMale;
constexpr ePlayerRoleType kFemale = ePlayerRoleType::ePST_RoleFemale;
}  // namespace

void SelectRoleMgr::Init() {
  HOTFIX_VOID(SelectRoleMgr, Init);
  if (isInit) return;
  isInit = true;
  // Has to come before the role scene is loaded, because the scene's camera gets its animator from
  // this component type.
  SelectRoleSceneCtrl::RegisterSceneComponents();
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &SelectRoleMgr::onSwitchGameStageSuccess);
  NetMgr::Instance().RegMsgAction(MSG_PLAYER_SETROLENAME_SYNC, this, &SelectRoleMgr::onChooseRole);
  NetMgr::Instance().RegMsgAction(MSG_PLAYER_SETROLENAME_RES, this, &SelectRoleMgr::onSetRoleNameRes);
}

void SelectRoleMgr::Release() {
  HOTFIX_VOID(SelectRoleMgr, Release);
  if (!isInit) return;
  isInit = false;
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &SelectRoleMgr::onSwitchGameStageSuccess);
  NetMgr::Instance().UnRegMsgAction(MSG_PLAYER_SETROLENAME_SYNC, this, &SelectRoleMgr::onChooseRole);
  NetMgr::Instance().UnRegMsgAction(MSG_PLAYER_SETROLENAME_RES, this, &SelectRoleMgr::onSetRoleNameRes);
  // Covers a Release while role creation is still running, when clear has not yet removed the
  // input handlers.
  subscribeInput(false);
}

void SelectRoleMgr::Run() { HOTFIX_VOID(SelectRoleMgr, Run); }

void SelectRoleMgr::onChooseRole(NetMsgData) {
  // The payload is not read; the arrival of the message is enough to ask for the stage.
  StageMgr::Instance().SwitchStage(eGS_SelectRole, std::string());
  LocalSaveTool::DeleteRestarGameCache();
}

void SelectRoleMgr::onSetRoleNameRes(NetMsgData data) {
  const auto res = ParseOrLog<pb::MsgSetRoleNameRes>(data, "SelectRoleMgr", "role-creation reply");
  // A reply that does not parse ends here, and the listeners of OnSetRoleNameAction hear nothing.
  if (!res) return;
  OnSetRoleNameAction.Invoke(*res);
}

void SelectRoleMgr::onSwitchGameStageSuccess(eGameStage current, eGameStage) {
  // Every switch to another stage lands here, also one that has nothing to do with role creation,
  // so clear must cope with state that is already empty.
  if (current != eGS_SelectRole) {
    clear();
    return;
  }
  // The order matters: sceneCtrl.Init finds the models by object name, so they must exist first,
  // and the sex step is announced last, when models, camera and input are ready.
  buildRoles();
  sceneCtrl.Init();
  subscribeInput(true);
  SwitchStage(eSRS_Sex);
}

void SelectRoleMgr::buildRoles() {
  engine::GameObject* pos = engine::GameObject::FindRoot("SelectRolePlayerPos");
  if (pos == nullptr) {
    ELOG_ERROR("SelectRoleMgr: the scene has no SelectRolePlayerPos");
    return;
  }
  for (int i = 0; i < ePCD_RoleNumber; ++i) {
    // Index 0 is role type 1, the male model, and index 1 is type 2, the female one.
    const auto t = static_cast<ePlayerRoleType>(i + 1);
    engine::Transform* at = pos->transform()->Find(i == 0 ? "MalePos" : "FemalePos");
    const auto asset = LocalAssetMgr::Instance().LoadRole(static_cast<std::int32_t>(t));
    if (at == nullptr || asset == nullptr) {
      ELOG_ERROR("SelectRoleMgr: no position or model for role type {}", i + 1);
      // One missing model does not stop the other; the dictionary then has no entry for this type
      // and GetActorAvatar returns null for it.
      continue;
    }
    engine::GameObject* go = engine::UITemplate::Instantiate(asset->bytes(), at->gameObject(), "model/role");
    if (go == nullptr) continue;
    // Taps on the model hit this.
    auto* capsule = go->GetComponent<engine::CapsuleCollider>();
    if (capsule == nullptr) capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->center = engine::Vector3(0.0f, 1.0f, 0.0f);
    capsule->radius = 0.8f;
    capsule->height = 2.5f;
    // SelectRoleSceneCtrl::Init looks for exactly these names under MalePos and FemalePos, so both
    // places must change together.
    go->SetName(i == 0 ? "MaleGO" : "FeMaleGO");
    auto avatar = std::make_unique<ActorAvatar>(go, t);
    avatar->Refresh(SelectRoleTool::GetDefaultAvatarInfo(t));
    actorAvatarDict[t] = std::move(avatar);
  }
}

void SelectRoleMgr::SwitchStage(eSelectRoleStage _eStage) {
  HOTFIX_VOID(SelectRoleMgr, SwitchStage, static_cast<std::int32_t>(_eStage));
  if (_eStage == eSRS_Name) {
    sceneCtrl.CameraTrigger(roleType, "Done");
  } else if (_eStage == eSRS_Avatar) {
    setModelsActive(false);
    // eStage still holds the step being left. Coming from the name step, Back has already played
    // "Cancel", and a "To" here would replace that move.
    if (eStage != eSRS_Name) sceneCtrl.CameraTrigger(roleType, "To");
  }
  // Stored before the event goes out, so a listener that calls GetStage gets the new step.
  eStage = _eStage;
  OnSwitchRoleStageAction.Invoke(_eStage);
}

void SelectRoleMgr::Back() {
  HOTFIX_VOID(SelectRoleMgr, Back);
  if (eStage <= eSRS_Sex) return;
  if (eStage == eSRS_Avatar) {
    // Done here because SwitchStage moves no camera and shows no models for the sex step. It must
    // precede the switch, while eStage still tells which step is being left.
    sceneCtrl.CameraTrigger(roleType, "Back");
    setModelsActive(true);
  } else if (eStage == eSRS_Name) {
    sceneCtrl.CameraTrigger(roleType, "Cancel");
  }
  // Relies on consecutive step values: name 3 goes to avatar 2, avatar 2 to sex 1.
  SwitchStage(static_cast<eSelectRoleStage>(eStage - 1));
}

void SelectRoleMgr::setModelsActive(bool all) {
  for (const auto& [t, avatar] : actorAvatarDict) {
    // With all false, the model of roleType alone stays active, so roleType must be set before the
    // avatar step opens.
    if (engine::GameObject* go = avatar->GetGameObject()) go->SetActive(all || t == roleType);
  }
}

void SelectRoleMgr::SelectRoleType(bool isMale) {
  HOTFIX_VOID(SelectRoleMgr, SelectRoleType, isMale);
  roleType = isMale ? kMale : kFemale;
  // A model without an animator is skipped; the choice still counts and is announced.
  if (engine::Animator* chosen = sceneCtrl.GetRoleAnimator(roleType)) chosen->SetBool("IsShow", true);
  if (engine::Animator* other = sceneCtrl.GetRoleAnimator(isMale ? kFemale : kMale)) other->SetBool("IsShow", false);
  OnSelectRoleAction.Invoke(roleType);
}

ePlayerRoleType SelectRoleMgr::GetRoleType() const {
  HOTFIX_RET(SelectRoleMgr, GetRoleType);
  return roleType;
}

eSelectRoleStage SelectRoleMgr::GetStage() const {
  HOTFIX_RET(SelectRoleMgr, GetStage);
  return eStage;
}

ActorAvatar* SelectRoleMgr::GetActorAvatar() const {
  HOTFIX_RET(SelectRoleMgr, GetActorAvatar);
  return GetActorAvatar(roleType);
}

ActorAvatar* SelectRoleMgr::GetActorAvatar(ePlayerRoleType _roleType) const {
  HOTFIX_RET(SelectRoleMgr, GetActorAvatar_1, _roleType);
  const auto it = actorAvatarDict.find(_roleType);
  return it != actorAvatarDict.end() ? it->second.get() : nullptr;
}

void SelectRoleMgr::ResetAvatar() {
  HOTFIX_VOID(SelectRoleMgr, ResetAvatar);
  ActorAvatar* avatar = GetActorAvatar();
  if (avatar == nullptr) return;
  avatar->Refresh(SelectRoleTool::GetDefaultAvatarInfo(roleType));
  OnChangeStylishAction.Invoke();
}

void SelectRoleMgr::SetStylishParam(eStylishType stylish, std::uint32_t param1) {
  HOTFIX_VOID(SelectRoleMgr, SetStylishParam, static_cast<std::int32_t>(stylish), param1);
  ActorAvatar* avatar = GetActorAvatar();
  // Choosing what is already worn ends here, so listeners are not told of a change that did not
  // happen.
  if (avatar == nullptr || avatar->GetStylishParam(stylish) == param1) return;
  // GetAvatarInfo returns a const reference, so the edit and its repairs happen on a copy that
  // Refresh puts back in one go.
  pb::MsgPlayerAvatarInfo info = avatar->GetAvatarInfo();
  AvatarTool::SetAvatarInfo(info, roleType, stylish, param1);
  avatar->Refresh(info);
  OnChangeStylishAction.Invoke();
}

void SelectRoleMgr::clear() {
  rotateGameObject = nullptr;
  sceneCtrl.Release();
  // Differs from the member's initial eSRS_Sex: after leaving, no step is open. No event is raised
  // for this change.
  eStage = eSRS_None;
  roleType = ePlayerRoleType::ePST_None;
  actorAvatarDict.clear();
  subscribeInput(false);
}

void SelectRoleMgr::subscribeInput(bool on) {
  SelectRoleInput& input = SelectRoleInput::Instance();
  // Removing first keeps a repeated entry from doubling the handlers.
  input.OnTouchSceneObjectAction.Remove(this, &SelectRoleMgr::OnTouchSceneObject);
  input.OnDragStartAction.Remove(this, &SelectRoleMgr::OnDragStart);
  input.OnDragEndAction.Remove(this, &SelectRoleMgr::OnDragEnd);
  input.OnDraggingAction.Remove(this, &SelectRoleMgr::OnDragging);
  if (!on) return;
  input.OnTouchSceneObjectAction.Add(this, &SelectRoleMgr::OnTouchSceneObject);
  input.OnDragStartAction.Add(this, &SelectRoleMgr::OnDragStart);
  input.OnDragEndAction.Add(this, &SelectRoleMgr::OnDragEnd);
  input.OnDraggingAction.Add(this, &SelectRoleMgr::OnDragging);
}

void SelectRoleMgr::OnTouchSceneObject(engine::Vector3, engine::GameObject* go) {
  HOTFIX_VOID(SelectRoleMgr, OnTouchSceneObject, go);
  if (go == nullptr) return;
  if (const ActorAvatar* male = GetActorAvatar(kMale); male != nullptr && male->GetGameObject() == go) {
    SelectRoleType(true);
  } else if (const ActorAvatar* female = GetActorAvatar(kFemale); female != nullptr && female->GetGameObject() == go) {
    SelectRoleType(false);
  }
  // Whatever was touched becomes the drag target, also an object that is not a model, until
  // OnDragEnd drops it.
  rotateGameObject = go;
}

void SelectRoleMgr::OnDragStart(engine::Vector2) { HOTFIX_VOID(SelectRoleMgr, OnDragStart); }

void SelectRoleMgr::OnDragEnd(engine::Vector2) {
  HOTFIX_VOID(SelectRoleMgr, OnDragEnd);
  rotateGameObject = nullptr;
}

void SelectRoleMgr::OnDragging(engine::Vector2, float xDelta, float) {
  HOTFIX_VOID(SelectRoleMgr, OnDragging, xDelta);
  engine::GameObject* target = rotateGameObject.Get();
  if (target == nullptr) return;
  // About the world's vertical axis, in world space.
  engine::Transform* t = target->transform();
  // A finger movement of 10 pixels arrives as 10 / -500 = -0.02 and turns the object by -20
  // degrees. The new turn stands on the left of the product, which applies it in world space
  // whatever the object's current tilt.
  t->SetRotation(engine::Quaternion::AngleAxis(xDelta * kDragDegrees, engine::Vector3(0.0f, 1.0f, 0.0f)) * t->rotation());
}
