#pragma once
// The pets of a player card (own or another player's), one at a time and read only: the team list
// on the left, the chosen pet's model and name block, and two tabs: its information (types, level,
// nature, ability, species total, held item, the six values with their rune bonus, fight power,
// up to four skills) and its training details (training values, friendship values against the
// level's maximum, up to six runes). A screen of the UI framework; main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/pet_config.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "hotfix/adaptor/feature_interfaces/i_pet_info_container.h"
#include "pet/ui/attr/pet_base_info_attr.h"
#include "pet/ui/selectable_pet_icon_widget.h"
#include "pet/ui/train/pet_train_attr_widget.h"
#include "pet/ui/widgets/pet_container.h"
#include "proto/pet.pb.h"
#include "rune/ui/rune_widgets.h"
#include "ui/base_ui.h"
#include "ui/widgets/common_tab_container.h"
#include "ui/widgets/pet_attr_widget.h"

// The parts both tab bodies show: star, type badges, level and fight power.
class PlayerPetInfoBody : public IPetInfoContainer {
 public:
  explicit PlayerPetInfoBody(engine::GameObject* _parentGO);

  // Keeps the record and fills from its species row.
  void Refresh(const pb::MsgPetInfo& _petInfo);
  virtual void Refresh(const PetConfig& _petCfg) = 0;
  void Refresh(const PetInfoContainerData&) override {}
  bool IsVaild(const PetInfoContainerData&) override { return true; }
  bool IsVaild(const PetConfig&) { return true; }
  void SetVisible(bool _visible) override;
  bool IsVisible() const;

  engine::UILabel* GetLevelLabel() const { return levelLabel.Get(); }
  engine::UILabel* GetFightPowerLabel() const { return fightPowerLabel.Get(); }
  PetAttrWidget* GetAttrWidget(int _i) const { return _i == 1 ? attrWidget1.get() : attrWidget2.get(); }
  const PetBaseInfoAttr* GetAttrLabels(ePetValueType _type) const;

 protected:
  void FillCommon(const PetConfig& _petCfg);
  static void SetLabel(const engine::ObjectRef<engine::UILabel>& _label, const std::string& _text);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> fightPowerLabel;
  engine::ObjectRef<engine::UISprite> starSprite;
  std::unique_ptr<PetAttrWidget> attrWidget1;
  std::unique_ptr<PetAttrWidget> attrWidget2;
  engine::ObjectRef<engine::UILabel> levelLabel;
  std::map<ePetValueType, PetBaseInfoAttr> attrLabelDict;
  std::optional<pb::MsgPetInfo> msgPetInfo;
};

class PlayerPetInfoContainer : public PlayerPetInfoBody {
 public:
  static constexpr std::size_t kSkills = 4;

  explicit PlayerPetInfoContainer(engine::GameObject* _parentGO);
  using PlayerPetInfoBody::Refresh;
  void Refresh(const PetConfig& _petCfg) override;
  void Clear() override;

  engine::UILabel* GetSkillLabel(std::size_t _i) const { return _i < kSkills ? skillLabels[_i].Get() : nullptr; }
  engine::UILabel* GetCharacterLabel() const { return characterLabel.Get(); }
  engine::UILabel* GetCharacteristicLabel() const { return characteristicLabel.Get(); }

 private:
  engine::ObjectRef<engine::UILabel> characteristicLabel;
  engine::ObjectRef<engine::UILabel> zhongzuValue;
  engine::ObjectRef<engine::UILabel> carryItemLabel;
  engine::ObjectRef<engine::UILabel> characterLabel;
  std::array<engine::ObjectRef<engine::UILabel>, kSkills> skillLabels;
  std::array<engine::ObjectRef<engine::UISprite>, kSkills> skillSprites;
};

class PlayerPetDetailInfoContainer : public PlayerPetInfoBody {
 public:
  static constexpr std::size_t kRunes = 6;

  explicit PlayerPetDetailInfoContainer(engine::GameObject* _parentGO);
  using PlayerPetInfoBody::Refresh;
  void Refresh(const PetConfig& _petCfg) override;
  void Clear() override;

  static std::string getEggGroupName(ePetEggGroupType _type);
  static std::uint32_t getAttrValue(ePetValueType _type, const PetConfig& _petCfg);
  static std::uint32_t getAttrMaxValue(ePetValueType _type);

  EquipRuneWidget* GetRuneWidget(std::size_t _i) const;

 private:
  std::vector<std::unique_ptr<PetTrainAttrWidget>> attrWidgets;
  std::map<std::int32_t, std::unique_ptr<EquipRuneWidget>> runeWidgetDict;
};

class PlayerPetInfoRightContainer {
 public:
  explicit PlayerPetInfoRightContainer(engine::GameObject* _parentGO);

  void OnPreOpen();
  void OnPreClose();
  void OnAfterOpen() {}
  void OnAfterClose() {}
  void Refresh();
  void Refresh(std::shared_ptr<pb::MsgPetInfo> _pet);
  void OnSelectTab(std::int32_t _index);

  CommonTabContainer* GetTabContainer() const { return tabContainer.get(); }
  PlayerPetInfoContainer* GetInfoContainer() const { return infoContainer.get(); }
  PlayerPetDetailInfoContainer* GetDetailContainer() const { return detailContainer.get(); }
  PetContainer* GetPetContainer() const { return petContainer.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<PetContainer> petContainer;
  std::unique_ptr<CommonTabContainer> tabContainer;
  std::unique_ptr<PlayerPetInfoContainer> infoContainer;
  std::unique_ptr<PlayerPetDetailInfoContainer> detailContainer;
  std::shared_ptr<pb::MsgPetInfo> selectedPetInfo;
};

class PlayerPetInfoUI : public TBaseUI<PlayerPetInfoUI> {
 public:
  using PetInfoPtr = std::shared_ptr<pb::MsgPetInfo>;

  // An empty list opens nothing; the position is kept within the list.
  void ShowUI(const std::vector<pb::MsgPetInfo>& _petList, std::int32_t _index);

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;
  void OnAfterClose() override;

  void OnSelect(const PetInfoPtr& _petInfo);
  void Refresh(bool _reposition);

  std::int32_t GetSelectIndex() const { return selectIndex; }
  const std::vector<PetInfoPtr>& GetPetInfoList() const { return petInfoList; }
  SelectablePetIconWidget* GetIcon(std::size_t _i) const { return _i < petIconWidgetList.size() ? petIconWidgetList[_i].get() : nullptr; }
  PlayerPetInfoRightContainer* GetRightContainer() const { return rightContainer.get(); }

 private:
  engine::ObjectRef<engine::GameObject> prefabGO;
  engine::ObjectRef<engine::UIGrid> itemGrid;
  engine::ObjectRef<engine::UIPanel> itemPanel;
  std::vector<std::unique_ptr<SelectablePetIconWidget>> petIconWidgetList;
  std::unique_ptr<PlayerPetInfoRightContainer> rightContainer;
  std::vector<PetInfoPtr> petInfoList;
  std::int32_t selectIndex = 0;
};
