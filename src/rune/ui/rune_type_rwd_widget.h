#pragma once
// A rune type on a reward preview: the type's door sprite ("RuneSprite"), its suit name
// ("RuneTypeLabel"), the type name with its set size ("SuitNumberLabel") and the set's bonus
// ("SuitAddLabel"). A type without a rune type row leaves the widget as it was. Main thread only.
#include "config/tables/rune_config.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class RuneTypeRwdWidget {
 public:
  explicit RuneTypeRwdWidget(engine::GameObject* _parentGO);
  void Refresh(eRuneTypeDef _type);

 private:
  engine::ObjectRef<engine::UISprite> runeTypeSprite;
  engine::ObjectRef<engine::UILabel> runeTypeLabel;
  engine::ObjectRef<engine::UILabel> suitNumberLabel;
  engine::ObjectRef<engine::UILabel> suitAddLabel;
};
