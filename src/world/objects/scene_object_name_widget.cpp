/*
 * Makes the floating name's node in the constructor, hidden, and later sets its text, shows, hides
 * and destroys it. The node is looked up through its reference on each call, so calls after it is
 * destroyed, or on a kind without one, do nothing.
 */
#include "world/objects/scene_object_name_widget.h"

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/world.h"
#include "world/objects/hud_utility.h"

SceneObjectNameWidget::SceneObjectNameWidget(engine::GameObject* _followGO, eGameObjectType _type) : followGO(_followGO) {
  engine::GameObject* go = nullptr;
  if (_type == eGOT_Player) {
    go = HudUtility::CreateHudGameObject("PlayerName", HudUtility::GetPlayerPanelGO());
  } else if (_type == eGOT_Npc) {
    go = HudUtility::CreateHudGameObject("NpcName", HudUtility::GetNpcPanelGO());
  }
  if (go == nullptr) return;
  parentGO = go;
  HudUtility::FollowTarget(go, _followGO);
  if (engine::GameObject* label = EngineExtends::FindChildByName(go, "NameLabel")) {
    nameLabel = label->GetComponent<engine::UILabel>();
  }
  go->SetActive(false);
}

// Setting the text also shows the node, so the first name brings up the label that the constructor
// left hidden.
void SceneObjectNameWidget::SetName(const std::string& _name) {
  HOTFIX_VOID(SceneObjectNameWidget, SetName, _name);
  if (engine::UILabel* label = nameLabel.Get()) label->SetText(_name);
  SetVisible(true);
}

void SceneObjectNameWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

void SceneObjectNameWidget::Release() {
  if (engine::GameObject* go = parentGO.Get()) engine::Destroy(go);
  followGO.Reset();
  parentGO.Reset();
  nameLabel.Reset();
}
