#pragma once
// Turns a guide process's rows into the steps that are shown: a step on a folded part of the main
// icon screen gets a step in front that unfolds it, and a few guide types rewrite their list for
// the player's data (the rune-reinforce guide points at the first team pet wearing a rune, the
// pet-evolve guide shows nothing). A rewritten step is a copy: table rows are never changed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/guide_config.h"

class IGuideWorld;

using GuideStepList = std::vector<std::shared_ptr<const GuideConfig>>;

class IGuideCfgHandle {
 public:
  virtual ~IGuideCfgHandle() = default;
  virtual void HandleGuideConfig(GuideStepList& _list, const GuideProcessConfig& _process, IGuideWorld& _world);
  virtual std::uint32_t GetGuideType() const { return 0; }

 protected:
  static int getGuideIndexById(const GuideStepList& _list, std::uint32_t _id);
  static void removeGuideCfgById(GuideStepList& _list, std::uint32_t _id);
  static void changeGuideConfigBtnPath(GuideStepList& _list, std::uint32_t _id, const std::string& _path);
  static void addGuideConfig(GuideStepList& _list, int _index, const std::string& _uiName, const std::string& _path);
};

class GuideRuneReinforceCfgHandle : public IGuideCfgHandle {
 public:
  static constexpr std::uint32_t kGuideType = 90000;
  static constexpr std::uint32_t kPetStepId = 64;
  static constexpr std::uint32_t kRuneStepId = 65;
  void HandleGuideConfig(GuideStepList& _list, const GuideProcessConfig& _process, IGuideWorld& _world) override;
  std::uint32_t GetGuideType() const override { return kGuideType; }
};

class GuidePetEvolveCfgHandle : public IGuideCfgHandle {
 public:
  static constexpr std::uint32_t kGuideType = 90001;
  void HandleGuideConfig(GuideStepList& _list, const GuideProcessConfig& _process, IGuideWorld& _world) override;
  std::uint32_t GetGuideType() const override { return kGuideType; }
};

class GuideConfigHandle {
 public:
  GuideConfigHandle();
  // Fills `_list` with the steps of `_process`; a null process leaves the list as it is.
  void HandleGuideConfig(GuideStepList& _list, const GuideProcessConfig* _process, IGuideWorld& _world);
  // A step made here, with a new row's defaults.
  static std::shared_ptr<GuideConfig> MakeStep(const std::string& _uiName, const std::string& _path);

 private:
  std::vector<std::unique_ptr<IGuideCfgHandle>> guideCfgHandleList;
};
