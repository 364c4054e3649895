#pragma once
// A panel of the pet information screen, refreshed from the species shown.
#include <memory>

#include "config/tables/pet_config.h"

// A species with its kind (normal or shiny), handed unchanged to every panel.
struct PetInfoContainerData {
  PetInfoContainerData() = default;
  PetInfoContainerData(std::shared_ptr<const PetConfig> _petCfg, ePetType _petType)
      : petCfg(std::move(_petCfg)), petType(_petType) {}
  std::shared_ptr<const PetConfig> petCfg;
  ePetType petType = ePetType::ePT_Normal;
};

class IPetInfoContainer {
 public:
  virtual ~IPetInfoContainer() = default;
  virtual void SetVisible(bool _isVisible) = 0;
  virtual bool IsVaild(const PetInfoContainerData& _data) = 0;
  virtual void Refresh(const PetInfoContainerData& _data) = 0;
  virtual void Clear() = 0;
};
