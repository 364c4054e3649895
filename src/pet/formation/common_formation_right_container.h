#pragma once
// The right half of the formation screen: the team in the layout of the description's style (one
// list, one PvP list, or a line-up of 6 with a reserve of 12 on two tabs) and the confirm button.
// Every refresh reads the screen's current description through the getter it was built with.
// Owned by the screen; main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "pet/formation/common_formation_info.h"
#include "pet/tools/pet_tool.h"

namespace engine {
class GameObject;
class UIGrid;
}  // namespace engine
class CommonTabContainer;

using FormationInfoGetter = std::function<CommonFormationInfo*()>;

// A layout's team-size and combat-power labels.
void ShowTeamLabels(engine::UILabel* _petLimit, engine::UILabel* _fightPower, const CommonFormationInfo::PetList& _team,
                    std::size_t _shown, std::int32_t _limit);

class CommonFormationNormalContainer {
 public:
  CommonFormationNormalContainer(engine::GameObject* _parentGO, FormationInfoGetter _info);
  void Refresh();
  void SetVisible(bool _active);
  // The icon whose object is _obj, or none.
  PetIconWidget* GetIconWidget(engine::GameObject* _obj) const;
  // A drag of the icon `self` ended over `hovered`: two filled icons of this layout swap their
  // pets on screen; the forest is told of the swap.
  void OnDragEnd(engine::GameObject* hovered, engine::GameObject* self);
  const PetTool::PetIconWidgets& GetItemList() const { return itemList; }

 private:
  void BindRemove(PetIconWidget& _icon);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIGrid> itemGrid;
  engine::ObjectRef<engine::GameObject> prefabGO;
  PetTool::PetIconWidgets itemList;
  engine::ObjectRef<engine::UILabel> petLimit;
  engine::ObjectRef<engine::UILabel> fightPower;
  engine::ObjectRef<engine::GameObject> notice;
  engine::ObjectRef<engine::GameObject> warnLabel;
  FormationInfoGetter info;
};

class CommonFormationNormalPvpContainer {
 public:
  CommonFormationNormalPvpContainer(engine::GameObject* _parentGO, FormationInfoGetter _info);
  void Refresh();
  void SetVisible(bool _active);
  const PetTool::PetIconWidgets& GetItemList() const { return itemList; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIGrid> itemGrid;
  engine::ObjectRef<engine::GameObject> prefabGO;
  PetTool::PetIconWidgets itemList;
  engine::ObjectRef<engine::UILabel> petLimit;
  engine::ObjectRef<engine::UILabel> fightPower;
  engine::ObjectRef<engine::GameObject> modalContainer;
  engine::ObjectRef<engine::GameObject> rankingContainer;
  FormationInfoGetter info;
};

class CommonFormationBattlePrepareContainer {
 public:
  static constexpr std::int32_t kEmbattleSlots = 6;
  static constexpr std::int32_t kPrepareSlots = 12;

  CommonFormationBattlePrepareContainer(engine::GameObject* _parentGO, FormationInfoGetter _info);
  ~CommonFormationBattlePrepareContainer();
  void Refresh();
  void SetVisible(bool _active);
  // 0: the line-up in 6 round slots; 1: the reserve in 12 square slots.
  void OnSelectTab(std::int32_t _index);
  std::int32_t GetIndex() const { return index; }
  CommonTabContainer* GetTabContainer() const { return tabContainer.get(); }
  const PetTool::PetIconWidgets& GetEmbattleList() const { return embattleList; }
  const PetTool::PetIconWidgets& GetPrepareList() const { return prepareList; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<CommonTabContainer> tabContainer;
  std::int32_t index = 0;
  engine::ObjectRef<engine::UIGrid> embattleGrid;
  engine::ObjectRef<engine::GameObject> embattlePrefab;
  PetTool::PetIconWidgets embattleList;
  engine::ObjectRef<engine::UIGrid> prepareGrid;
  engine::ObjectRef<engine::GameObject> pareparePrefab;
  PetTool::PetIconWidgets prepareList;
  engine::ObjectRef<engine::UILabel> fightPower;
  engine::ObjectRef<engine::UILabel> petLimit;
  FormationInfoGetter info;
};

class CommonFormationRightContainer {
 public:
  CommonFormationRightContainer(engine::GameObject* _parentGO, FormationInfoGetter _info);
  // The confirm button with the description's text, and only the layout of its style.
  void Refresh();

  CommonFormationNormalContainer* GetNormalContainer() const { return normalContainer.get(); }
  CommonFormationNormalPvpContainer* GetNormalPvpContainer() const { return normalPvpContainer.get(); }
  CommonFormationBattlePrepareContainer* GetPrepareContainer() const { return prepareContainer.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<CommonFormationNormalContainer> normalContainer;
  std::unique_ptr<CommonFormationNormalPvpContainer> normalPvpContainer;
  std::unique_ptr<CommonFormationBattlePrepareContainer> prepareContainer;
  engine::ObjectRef<engine::GameObject> confirmButton;
  engine::ObjectRef<engine::UILabel> confirmLabel;
  FormationInfoGetter info;
};
