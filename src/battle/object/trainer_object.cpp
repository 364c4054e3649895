/*
 * Puts the player's trainer into a battle as an instantiated role model, dressed from the avatar
 * data and standing at a fixed spot and turn. The constructor does the whole setup, or stops early
 * when the role type yields no model. SetBool then drives the model's animator and can report the
 * end of a clip, and Release destroys the model and drops the avatar.
 */
#include <utility>

#include "assets/manager/local_asset_mgr.h"
#include "battle/catch/fight_catch_ports.h"
#include "battle/object/i_fight_object.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "core/util/presentation_tools.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/animator.h"
#include "engine/ui/ui_template.h"
#include "world/actor/avatar/actor_avatar.h"
#include "world/player/player_mgr.h"

TrainerObject::TrainerObject(FightRoom* _fightRoom, std::uint64_t _objectId)
    : IFightObject(_fightRoom, _objectId, eFightObjectType::eFOT_Trainer) {
  const std::int32_t roleType = PlayerMgr::Instance().GetRoleType();
  const LocalAssetMgr::Template role = LocalAssetMgr::Instance().LoadRole(roleType);
  engine::GameObject* model = role ? engine::UITemplate::Instantiate(role->bytes(), nullptr, "model/role") : nullptr;
  if (model == nullptr) {
    ELOG_WARN("battle: no role model for role type {}; the trainer stands without one", roleType);
    return;
  }
  gameObject = model;
  actorAvatar = std::make_unique<ActorAvatar>(model, static_cast<ePlayerRoleType>(roleType));
  // Refresh is called only when a source is installed and it returns data.
  if (const auto& outfit = FightCatchPorts::Instance().playerAvatarInfo) {
    if (const std::optional<pb::MsgPlayerAvatarInfo> info = outfit()) actorAvatar->Refresh(*info);
  }
  model->transform()->SetPosition(kPosition);
  model->transform()->SetEulerAngles({0.0f, kYaw, 0.0f});
  engine::Animator* first = model->GetComponent<engine::Animator>();
  animator = first != nullptr ? first : model->GetComponentInChildren<engine::Animator>(true);
  // Needs the animator found just above; the empty clip name means that nothing is scheduled.
  SetBool("IsProp", true, "", nullptr);
  propGO = EngineExtends::FindChildByName(model, kPropAnchor);
}

TrainerObject::~TrainerObject() = default;

void TrainerObject::SetBool(const std::string& _name, bool _value, const std::string& _animaName,
                            std::function<void()> _onFinish) {
  engine::Animator* a = animator.Get();
  if (a != nullptr) a->SetBool(_name, _value);
  if (_animaName.empty()) return;
  // The lambda captures the callback and not this, so it may fire after the trainer is gone.
  CoDelegator::DelaySecondsAction(AnimatorTool::GetAnimationTime(a, _animaName), [done = std::move(_onFinish)] {
    if (done) done();
  });
}

void TrainerObject::Release() {
  if (engine::GameObject* model = gameObject.Get()) engine::Destroy(model);
  gameObject = nullptr;
  actorAvatar.reset();
}
