#pragma once
// The degree tab of the pet screen: the degree now and next with the six attributes before and
// after, the six required-item slots, the level, star and gold requirements, and the wear-all and
// raise buttons, each locked until its reply. While open it listens to the degree replies and the
// bag, and shows their hints at the pet tabs' offset. Main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <memory>
#include <vector>

#include "pet/ui/i_pet_info_module.h"
#include "pet/ui/reinforce/pet_reinforce_attr.h"
#include "proto/pet_growth.pb.h"

class DegreeItemWidget;
class PetAdvancedConfig;
class PetIconWidget;
namespace engine {
class UIButton;
class UILabel;
class UISprite;
struct Vector3;
}  // namespace engine

class PetDegreeInfoModule : public IPetInfoModule {
 public:
  static constexpr std::size_t kItemSlots = 6;

  explicit PetDegreeInfoModule(engine::GameObject* _parentGO);
  ~PetDegreeInfoModule() override;

  void OnPreOpen() override;
  void Clear() override;
  bool IsHaveRedPoint() override;
  void OnPreClose() override;
  void Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) override;

  void OnReinforceClick();
  void OnQuickWearClick();

  DegreeItemWidget* GetItemWidget(std::size_t _i) const { return requiredItemWidgetList[_i].get(); }
  PetReinforceAttr* GetAttr(std::size_t _i) const { return reinforceAttrDict[_i].get(); }
  engine::UIButton* GetReinforceButton() const { return reinforceButton.Get(); }
  engine::UIButton* GetQuickWearButton() const { return quickWearButton.Get(); }

 private:
  void RefreshTab();
  void OnWearItem(const pb::MsgPetDegreeWearItemRes& _res);
  void OnQuickWearItem(const pb::MsgPetDegreeQuickWearItemRes& _res);
  void OnDegreeUp(const pb::MsgPetDegreeUpRes& _res);
  void OnComposite(std::uint32_t _cfgId);
  void OnItemSync();
  // The shown pet's place, when the pet store knows it.
  bool ShownPlace(pb::MsgPetPosInfo& _pos) const;
  // "name attribute+value" for one worn item, or none when a row is missing.
  std::optional<std::string> WearLine(const pb::MsgPetInfo& _pet, std::uint32_t _itemId) const;

  engine::ObjectRef<engine::UILabel> fromPetNameLabel;
  engine::ObjectRef<engine::UILabel> toPetNameLabel;
  std::array<std::unique_ptr<PetReinforceAttr>, 6> reinforceAttrDict;
  engine::ObjectRef<engine::GameObject> numericContainer;
  std::array<std::unique_ptr<DegreeItemWidget>, kItemSlots> requiredItemWidgetList;
  std::map<std::uint32_t, DegreeItemWidget*> itemIdToRequiredItemDict;
  engine::ObjectRef<engine::GameObject> canUpDegreeContainer;
  engine::ObjectRef<engine::GameObject> maxDegreeContainer;
  engine::ObjectRef<engine::GameObject> materialContainer;
  engine::ObjectRef<engine::UILabel> lvLabel;
  std::array<engine::ObjectRef<engine::UISprite>, 6> starSpriteList;
  engine::ObjectRef<engine::UILabel> goldLabel;
  engine::ObjectRef<engine::UISprite> goldSprite;
  engine::ObjectRef<engine::UIButton> reinforceButton;
  engine::ObjectRef<engine::UISprite> reinforceRedPointSprite;
  engine::ObjectRef<engine::UIButton> quickWearButton;
  engine::ObjectRef<engine::UISprite> quickWearRedPointSprite;
  engine::ObjectRef<engine::GameObject> topContainer;
  engine::ObjectRef<engine::GameObject> levelUpEffectPointGO;
  std::unique_ptr<PetIconWidget> fromPetIcon;
  std::unique_ptr<PetIconWidget> toPetIcon;
  engine::ObjectRef<engine::UILabel> formPetIconNameLabel;
  engine::ObjectRef<engine::UILabel> toPetIconNameLabel;
  const PetAdvancedConfig* petAdcancedCfg = nullptr;
  bool listening = false;
};
