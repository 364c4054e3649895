/*
 * Holds object references to a sprite and a label and writes an atlas, a sprite name and a text to
 * them in one call.
 */
#include "ui/widgets/sprite_label_pair.h"

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

// A null parent leaves the sprite reference empty.
SpriteLabelPair::SpriteLabelPair(engine::GameObject* _parentGO)
    : sprite(_parentGO != nullptr ? _parentGO->GetComponent<engine::UISprite>() : nullptr),
      label(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "Label")) {
  HOTFIX_CTOR(SpriteLabelPair, ctor_0, _parentGO);
}

SpriteLabelPair::SpriteLabelPair(engine::UISprite* _sp, engine::UILabel* _lb) : sprite(_sp), label(_lb) {
  HOTFIX_CTOR(SpriteLabelPair, ctor_1, _sp, _lb);
}

void SpriteLabelPair::Refresh(const std::string& atlasName, const std::string& spriteName, const std::string& text) {
  HOTFIX_VOID(SpriteLabelPair, Refresh, atlasName, spriteName, text);
  // Both references are resolved anew on each call, and a missing label is skipped just as a
  // missing sprite is.
  if (engine::UISprite* s = sprite.Get()) {
    s->SetAtlas(UILogicToolMgr::Instance().GetAtlas(atlasName));
    s->spriteName = spriteName;
  }
  if (engine::UILabel* l = label.Get()) l->SetText(text);
}
