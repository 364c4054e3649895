#pragma once
// The label groups of a rune's stats on the reinforce screen: a main stat with its value now and
// after the next level ("LeftContainer/AttrNameLabel", "LeftContainer/CurLabel",
// "RightContainer/NextLabel", "ArrowSprite"), and a sub stat ("AttrNameLabel", "CurLabel"). The
// screen fills the labels; the groups show or hide their parts. Main thread only.
#include "engine/core/object.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class RuneMainStats {
 public:
  explicit RuneMainStats(engine::GameObject* _parentGO);
  // The arrow and the next value's container together.
  void SetNextVisible(bool _visible);

  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> curLabel;
  engine::ObjectRef<engine::UILabel> nextLabel;
  engine::ObjectRef<engine::GameObject> arrowSprite;
};

class RuneSubStats {
 public:
  explicit RuneSubStats(engine::GameObject* _parentGO);
  void SetVisible(bool _visible);

  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> curLabel;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
};
