/*
 * Puts the dressed character under the stage's anchor and, when asked, hangs a pet beside it on
 * the same model root. The character comes from the base class's BuildPlayer, the pet from a hook
 * installed in UIWidgetHooks. Sharing one root lets both turn and be cleared together.
 */
#include "ui/widgets/ui3d_player_pet_widget.h"

#include "assets/manager/local_asset_mgr.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/animator.h"
#include "engine/ui/ui_template.h"
#include "ui/widgets/ui_widget_hooks.h"

namespace {

const engine::Vector3 kPetBesidePlayer(1.5f, 0.0f, 0.0f);
const engine::Vector3 kPetFacing(0.0f, -160.0f, 0.0f);

}  // namespace

UI3dPlayerPetWidget::UI3dPlayerPetWidget() : UI3dBaseWidget(kStagePath, kStageName) {
  // Without a "GamePos" child the anchor stays empty, and BuildPlayer then makes no character.
  if (engine::GameObject* pos = EngineExtends::FindChildWithPath(parentGO.Get(), "GamePos"))
    gamePosTs = pos->transform();
  HOTFIX_CTOR(UI3dPlayerPetWidget, ctor);
}

void UI3dPlayerPetWidget::ShowPlayerAndPet(const UICreatePlayerInfo& _creaPlayerInfo, const UICreatePetInfo* _petInfo) {
  HOTFIX_VOID(UI3dPlayerPetWidget, ShowPlayerAndPet);
  BuildPlayer(gamePosTs.Get(), kModelRootName, _creaPlayerInfo);
  // The root is read instead of BuildPlayer's result, as it exists even when the character's model
  // is missing; the pet still appears then.
  engine::GameObject* root = modelGO.Get();
  if (_petInfo == nullptr || root == nullptr) return;
  const auto& create = UIWidgetHooks::Instance().createPetObjectSkin;
  engine::GameObject* pet =
      create ? create(_petInfo->petCfgId, static_cast<std::int32_t>(_petInfo->sexType), _petInfo->isShiny) : nullptr;
  if (pet == nullptr) {
    ELOG_WARN("UI3dPlayerPetWidget: no model for pet {}", _petInfo->petCfgId);
    return;
  }
  pet->transform()->SetParent(root->transform(), false);
  pet->transform()->SetLocalPosition(kPetBesidePlayer);
  engine::Animator* animator = pet->GetComponent<engine::Animator>();
  if (animator == nullptr) animator = pet->AddComponent<engine::Animator>();
  animator->SetEnabled(false);
  pet->SetActive(false);
  // Shown once its first frame has passed; a stage cleared meanwhile took the pet with it.
  engine::ObjectRef<engine::GameObject> ref(pet);
  // The lambda holds an ObjectRef and not the raw pointer, which would dangle if the pet were
  // destroyed before the call.
  CoDelegator::DelayFrameAction([ref] {
    engine::GameObject* p = ref.Get();
    if (p == nullptr) return;
    p->SetActive(true);
    p->transform()->SetLocalEulerAngles(kPetFacing);
  });
}

void UI3dPlayerPetWidget::ShowPlayer(const UICreatePlayerInfo& _creaPlayerInfo, engine::Vector3 _localPosition) {
  HOTFIX_VOID(UI3dPlayerPetWidget, ShowPlayer, _localPosition);
  // The offset goes to the character and not to its root, so turning the root swings an offset
  // character around the anchor.
  if (engine::GameObject* player = BuildPlayer(gamePosTs.Get(), kModelRootName, _creaPlayerInfo)) {
    player->transform()->SetLocalPosition(_localPosition);
  }
}
