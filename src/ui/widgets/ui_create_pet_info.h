#pragma once
// Which pet model a UI stage builds.
#include <cstdint>

enum class ePetSexType : std::int32_t {
  ePST_Male = 1,
  ePST_Female = 2,
  ePST_None = 3,
};

struct UICreatePetInfo {
  std::uint32_t petCfgId = 0;
  ePetSexType sexType = ePetSexType::ePST_None;
  bool isShiny = false;
};
