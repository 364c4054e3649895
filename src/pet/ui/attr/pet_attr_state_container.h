#pragma once
// A battle pet's stat stages (attack, defence, special attack, special defence, speed, accuracy,
// evasion), one row each, only the rows the pet has shown. The battle screen keeps one per side and
// finds a pet's panel by the id it last showed. Main thread.
#include <cstdint>
#include <map>

#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/attr/pet_attr_panel.h"

class IPetFightStatusSource;

class PetAttrStateContainer : public PetAttrPanel {
 public:
  // The highest battle status type that is a stage with a row here.
  static constexpr std::uint32_t kLastStageStatus = 21;

  // Every row starts hidden.
  explicit PetAttrStateContainer(engine::GameObject* _parentGO);

  // Without a pet the rows are hidden and the panel's own visibility left as it was; with one, the
  // panel shows when at least one of its stages has a row, and hides otherwise.
  void Refresh(const IPetFightStatusSource* _pet);
  void SetVisable(bool _visible) { SetVisible(_visible); }
  std::uint64_t GetPetObjId() const { return petObjId; }

  // The value label of a status type's row, or null.
  engine::UILabel* GetStateLabel(std::uint32_t _statusType) const;

 private:
  void HideAllRows();

  engine::ObjectRef<engine::UIGrid> attrStateGrid;
  std::uint64_t petObjId = 0;
  std::map<std::uint32_t, engine::ObjectRef<engine::UILabel>> attrStateLabelDict;
};
