#pragma once
// The pop-up of a pet's six attributes: for each, the species value, the individual value and the
// effort value (row N shows value type N). For a species alone the pet's own values read "-".
// Closed by its "BlurButton". Main thread.
#include <array>
#include <memory>

#include "engine/ui/ui_widget.h"
#include "pet/ui/attr/pet_attr_panel.h"

class PetConfig;
namespace pb {
class MsgPetInfo;
}

// One row: species, individual and effort value.
class PetMoreAttrInfo : public PetAttrPanel {
 public:
  explicit PetMoreAttrInfo(engine::GameObject* _parentGO);
  void Show(std::uint32_t _special, const std::string& _individual, const std::string& _effort);

  engine::UILabel* GetSpecialLabel() const { return specialLabel.Get(); }
  engine::UILabel* GetIndividualLabel() const { return individualLabel.Get(); }
  engine::UILabel* GetEffortLabel() const { return effortLabel.Get(); }

 private:
  engine::ObjectRef<engine::UILabel> specialLabel;
  engine::ObjectRef<engine::UILabel> individualLabel;
  engine::ObjectRef<engine::UILabel> effortLabel;
};

class PetAttrMoreInfoContainer : public PetAttrPanel {
 public:
  explicit PetAttrMoreInfoContainer(engine::GameObject* _parentGO);

  // Nothing changes without the record, its species row or its star row.
  void ShowPetMoreInfo(const pb::MsgPetInfo* _petInfo);
  // Nothing changes without the row or the first star row.
  void ShowPetMoreInfo(const PetConfig* _petCfg);

  // Row N (1 to 6).
  PetMoreAttrInfo* GetRow(int _n) const { return petMoreAttrInfoList[static_cast<std::size_t>(_n - 1)].get(); }

 private:
  std::array<std::unique_ptr<PetMoreAttrInfo>, 6> petMoreAttrInfoList;
};
