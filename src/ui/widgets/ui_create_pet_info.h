#pragma once
// Which pet model a UI stage builds.
#include <cstdint>

#include "config/tables/pet_config.h"

struct UICreatePetInfo {
  std::uint32_t petCfgId = 0;
  ePetSexType sexType = ePetSexType::ePST_None;
  bool isShiny = false;
};
