#pragma once
// One attribute row of the reinforce and degree tabs: the value now, the value next, and an add
// label left empty. Built on a row object with "FromLabel", "ToLabel" and "AddLabel".
#include <cstdint>
#include <string>

#include "engine/core/object.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class PetReinforceAttr {
 public:
  explicit PetReinforceAttr(engine::GameObject* _parentGO);
  void Refresh(std::int32_t _from, std::int32_t _to);
  // The add label stays empty.
  void SetAddValue(std::uint32_t) {}
  void Clear();
  std::string From() const;
  std::string To() const;
  engine::UILabel* GetFromLabel() const { return fromLabel.Get(); }
  engine::UILabel* GetToLabel() const { return toLabel.Get(); }

 private:
  engine::ObjectRef<engine::UILabel> fromLabel;
  engine::ObjectRef<engine::UILabel> toLabel;
  engine::ObjectRef<engine::UILabel> addLabel;
};
