#pragma once
// The intimacy tab of the pet screen: the level and its value range, the six values with their
// lock toggles, the six-axis chart coloured by level band, the numeric panel (each stat now and
// with every unlocked value at the level's top, computed on a copy), the wash cost and button,
// and the way into the inheritance screen. A wash or level-up answer for the shown pet animates
// the change over 0.3 s; when all six values are full below the top level the tab asks for the
// level-up itself, once per record. Subscribed to the intimacy answers and the bag only while
// open. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "pet/growth/intimacy/pet_intimacy_attr_widget.h"
#include "pet/pet_define.h"
#include "pet/ui/i_pet_info_module.h"
#include "proto/pet_growth.pb.h"

class AbilityPlanePreview;
class GainApporchRewardItemWidget;
class PetInfoModuleAttrLabel;
class PetIntimacyConfig;
class RewardItemWidget;
namespace engine {
class UIButton;
class UILabel;
class UITexture;
}  // namespace engine

// What the tab shows at one moment.
struct LerpData {
  std::uint32_t Lv = 0;
  std::uint32_t MinValue = 0;
  std::uint32_t MaxValue = 0;
  std::array<std::uint32_t, 6> Attrs{};
  // The chart's axis values in chart order.
  std::array<float, 6> Values{};
  engine::Color Color{};
};

class PetIntimacyInfoModule : public IPetInfoModule {
 public:
  static const std::array<engine::Color, 6> LERP_COLORS;
  // Stat index per chart axis: Hp, special defence, special attack, speed, defence, attack.
  static constexpr std::array<int, 6> kChartOrder{0, 4, 3, 5, 2, 1};
  static constexpr float kLerpSeconds = 0.3f;

  // Where the shown pet sits (the pet screen's selection).
  using PlaceSource = std::function<std::pair<ePetContainerType, std::uint32_t>()>;
  // Opens the inheritance screen with the pet as its source.
  using InheritOpener = std::function<void(std::shared_ptr<const pb::MsgPetInfo>)>;

  PetIntimacyInfoModule(engine::GameObject* _parentGO, PlaceSource _place, InheritOpener _openInherit);
  ~PetIntimacyInfoModule() override;

  void OnPreOpen() override;
  void Clear() override;
  bool IsHaveRedPoint() override;
  void OnPreClose() override;
  void OnSystemFunctionUpdateAction() override;
  void Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) override;

  // Display data of a record at its level's row; short lists read as 0.
  static LerpData MakeLerpData(const pb::MsgPetInfo& _petInfo, const PetIntimacyConfig& _cfg);
  // The band colour of a level for the chart's axis values.
  static engine::Color BandColor(std::uint32_t _intimacyLv, const std::array<float, 6>& _values);

  void OnWashClick();
  void OnIntimacyClick();
  void OnLockAttr(ePetValueType _attrType, bool _isLock);

  PetIntimacyAttrWidget* GetAttrWidget(std::size_t _i) const { return attrWidgets[_i].get(); }
  PetInfoModuleAttrLabel* GetAttrLabel(std::size_t _i) const { return attrLabels[_i].get(); }
  GainApporchRewardItemWidget* GetMaterialItemWidget() const { return materialItemWidget.get(); }
  GainApporchRewardItemWidget* GetLockMaterialItemWidget() const { return lockMaterialItemWidget.get(); }
  RewardItemWidget* GetGoldItemWidget() const { return goldItemWidget.get(); }
  AbilityPlanePreview* GetAbilityPreview() const { return abilityPreview; }
  const LerpData& Shown() const { return shown; }
  bool IsWashing() const { return isWashing; }
  bool IsAnimating() const { return lerpCoroutine.IsRunning(); }

 private:
  void Redraw();
  void Show(const LerpData& _data);
  void StopLerp();
  engine::Routine LerpCO();
  void OnWash(const pb::MsgPetIntimacyWashRes& _res);
  void OnUpLv(const pb::MsgPetIntimacyUpLvRes& _res);
  void CloseChart();

  PlaceSource place;
  InheritOpener openInherit;
  engine::ObjectRef<engine::GameObject> upContainer;
  engine::ObjectRef<engine::GameObject> centerContainer;
  engine::ObjectRef<engine::GameObject> downContainer;
  engine::ObjectRef<engine::GameObject> tipContainer;
  engine::ObjectRef<engine::GameObject> numericContainer;
  engine::ObjectRef<engine::GameObject> effectPointGO;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UILabel> minLabel;
  engine::ObjectRef<engine::UILabel> maxLabel;
  engine::ObjectRef<engine::UITexture> abilityTexture;
  AbilityPlanePreview* abilityPreview = nullptr;
  std::array<std::unique_ptr<PetIntimacyAttrWidget>, 6> attrWidgets;
  std::array<std::unique_ptr<PetInfoModuleAttrLabel>, 6> attrLabels;
  std::unique_ptr<GainApporchRewardItemWidget> materialItemWidget;
  std::unique_ptr<GainApporchRewardItemWidget> lockMaterialItemWidget;
  std::unique_ptr<RewardItemWidget> goldItemWidget;
  engine::ObjectRef<engine::UIButton> washButton;
  ePetContainerType petContainerType = ePCT_NoneContainer;
  std::uint32_t petIndex = 0;
  bool funcEnable = false;
  const PetIntimacyConfig* intimacyCfg = nullptr;
  std::uint64_t prePetObjId = 0;
  bool isWashing = false;
  std::optional<LerpData> lerpStart;
  std::optional<LerpData> lerpEnd;
  LerpData shown;
  engine::RoutineHandle lerpCoroutine;
  engine::RoutineHandle tipHide;
  // The record the automatic level-up went out for: sent again only once the record changed.
  std::string upLvSentFor;
  bool listening = false;
};
