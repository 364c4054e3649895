#pragma once
// The forest tower: each layer's rewards (paid each time the layer is passed) and its reward box
// (taken once, once the layer was passed), and the battle pets guarding each layer.
#include <cstdint>
#include <vector>

#include "config/framework/config_base.h"
#include "config/tables/npc_fight_config.h"

class ForestLayerConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // The layer, from 1.
  uint32_t ID = 0;
  std::vector<uint32_t> DropItemID;
  std::vector<uint32_t> ItemNumber;
  // No box for an empty list.
  std::vector<uint32_t> BoxItemID;
  std::vector<uint32_t> BoxItemNumber;
};

class ForestLayerPetConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t Layer = 0;
  NpcPetFightInfoConfig NpcPetFightInfoCfg;
};
