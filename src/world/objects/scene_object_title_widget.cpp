/*
 * Builds a badge node that follows a player and turns a title value into an atlas and a sprite
 * name on it. For other object types the constructor leaves the node and sprite references unset,
 * and the later calls check those references, so they pass quietly without a badge. SetTitle and
 * SetVisible both end in Show, which switches the node; SetVisible also consults the title kept by
 * SetTitle.
 */
#include "world/objects/scene_object_title_widget.h"

#include <string>

#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/world.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/objects/hud_utility.h"

SceneObjectTitleWidget::SceneObjectTitleWidget(engine::GameObject* _followGO, eGameObjectType _type) : followGO(_followGO) {
  if (_type != eGOT_Player) return;
  engine::GameObject* go = HudUtility::CreateHudGameObject("PlayerTitle", HudUtility::GetPlayerPanelGO());
  if (go == nullptr) return;
  parentGO = go;
  HudUtility::FollowTarget(go, _followGO);
  if (engine::GameObject* sprite = EngineExtends::FindChildByName(go, "TitleSprite")) {
    titleSprite = sprite->GetComponent<engine::UISprite>();
  }
  // Hidden until a title arrives, since titleType starts as ePTT_None.
  go->SetActive(false);
}

void SceneObjectTitleWidget::SetTitle(ePlayerTitleType _titleType) {
  HOTFIX_VOID(SceneObjectTitleWidget, SetTitle, _titleType);
  engine::UISprite* sprite = titleSprite.Get();
  if (sprite == nullptr) {
    Show(false);
    return;
  }
  const auto t = static_cast<std::uint32_t>(_titleType);
  using T = ePlayerTitleType;
  const auto n = [](T v) { return static_cast<std::uint32_t>(v); };
  std::string atlasName, spriteName;
  if (t >= n(T::ePTT_TitleLevel_1) && t <= n(T::ePTT_TitleLevel_10)) {
    atlasName = "Pvp3Atals";
    // D2 pads to two digits: a value of 7 asks for pvp_chenghao07, while the arena names below
    // take the number as it is.
    spriteName = StringFormat("pvp_chenghao{0:D2}", t);
  } else if (t >= n(T::ePTT_TitleLevel_101) && t <= n(T::ePTT_TitleLevel_107)) {
    atlasName = "FightAtlas";
    spriteName = StringFormat("arena_title_{0}", t);
  } else {
    // An unknown title is no title: a later show must not bring back the previous badge.
    titleType = T::ePTT_None;
    Show(false);
    return;
  }
  titleType = _titleType;
  sprite->SetAtlas(UILogicToolMgr::Instance().GetAtlas(atlasName));
  // The sprite names the atlas it asks for even while that atlas is not loaded.
  sprite->atlasName = atlasName;
  sprite->spriteName = spriteName;
  // Grade and arena badges differ in size; the template's box fits neither.
  sprite->MakePixelPerfect();
  sprite->transform()->SetLocalScale({kTitleScale, kTitleScale, kTitleScale});
  // The sprite's own node is switched on apart from its parent, since an active parent does not
  // show an inactive child.
  sprite->gameObject()->SetActive(true);
  Show(true);
}

void SceneObjectTitleWidget::SetVisible(bool _visible) { Show(_visible && titleType != ePlayerTitleType::ePTT_None); }

void SceneObjectTitleWidget::Show(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

void SceneObjectTitleWidget::Release() {
  // The badge node is destroyed; the followed object is merely forgotten.
  if (engine::GameObject* go = parentGO.Get()) engine::Destroy(go);
  followGO.Reset();
  parentGO.Reset();
  titleSprite.Reset();
}
