#pragma once
// The pet screen's rune tab: the shown pet's six rune slots with their suit lines and an attribute
// preview without and with the runes, and the rune bag: six rune-type buttons, then the grid of the
// chosen type (runes in sort order, then empty fillers). Rune clicks open the tab's two handle
// panels; the bag panel sends the equip request. The rune manager's pushes keep the grid current
// while the tab is open. Built once by the pet screen on its rune tab; main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/rune_config.h"
#include "engine/core/object.h"
#include "pet/ui/i_pet_info_module.h"
#include "rune/ui/rune_handle_containers.h"
#include "rune/ui/rune_widgets.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class UIButton;
class UILabel;
}  // namespace engine
namespace pb {
class MsgRuneEquipRes;
class MsgRuneLockRes;
}  // namespace pb
class PetInfoModuleAttrLabel;

class PetRuneInfoModule : public IPetInfoModule {
 public:
  static constexpr std::uint32_t kSlotNumber = 6;
  static constexpr std::size_t kSuitLines = 3;
  static constexpr std::uint32_t kMinGridSize = 8;

  explicit PetRuneInfoModule(engine::GameObject* _parentGO);
  ~PetRuneInfoModule() override;

  void OnPreOpen() override;
  void OnPreClose() override;
  void Clear() override;
  void Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) override;
  void OnSystemFunctionUpdateAction() override;
  bool IsHaveRedPoint() override;

  EquipRuneHandleContainer* GetEquipRuneHandleContainer() const { return equipHandleContainer.get(); }
  BagRuneHandleContainer* GetBagRuneHandleContainer() const { return bagHandleContainer.get(); }
  // True shows the type buttons (with their new marks), false the grid.
  void ShowBagContainer(bool _visible);
  void showRuneContainer(eRuneTypeDef _type, bool _reposition);

  // The suit lines of a rune list: one "{0} +{1}%" text per complete set, in the order of the
  // sets' first runes.
  static std::vector<std::string> SuitLines(const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& _runes);
  // The filler names of a grid holding that many runes (each 999000 + its counter), in filler order.
  static std::vector<std::string> FillerNames(std::size_t _runeCount);
  static std::uint32_t GridSize(std::size_t _runeCount);

  eRuneTypeDef GetRuneType() const { return runeType; }
  EquipRuneWidget* GetRuneWidget(std::uint32_t _slot) const;
  BagRuneButtonWidget* GetBagRuneButton(std::size_t _index) const { return bagRuneButtonList.at(_index).get(); }
  UIGridTemplate<std::string, RuneBagItemWidget>* GetRuneGrid() const { return runeWidgetGrid.get(); }

 private:
  void suitAddListHandle();
  void onRuneUpdate(std::uint32_t _index);
  void onRuneRemove(std::uint32_t _index);
  void onRuneLockRes(const pb::MsgRuneLockRes& _res);
  void onRuneEquip(const pb::MsgRuneEquipRes& _res);
  void showRuneChange();

  engine::ObjectRef<engine::GameObject> bagContainerGO;
  engine::ObjectRef<engine::GameObject> runeContainerGO;
  engine::ObjectRef<engine::GameObject> equipContainerGO;
  engine::ObjectRef<engine::GameObject> numericContainer;
  engine::ObjectRef<engine::GameObject> topContainer;
  std::array<std::unique_ptr<PetInfoModuleAttrLabel>, 6> attrLabels;
  std::map<std::int32_t, std::unique_ptr<EquipRuneWidget>> runeWidgetDict;
  std::array<engine::ObjectRef<engine::UILabel>, kSuitLines> suitAddLabelList;
  engine::ObjectRef<engine::UILabel> numberLabel;
  std::array<std::unique_ptr<BagRuneButtonWidget>, 6> bagRuneButtonList;
  std::unique_ptr<UIGridTemplate<std::string, RuneBagItemWidget>> runeWidgetGrid;
  engine::ObjectRef<engine::UILabel> suitNumberLabel;
  engine::ObjectRef<engine::UILabel> suitAddLabel;
  std::unique_ptr<EquipRuneHandleContainer> equipHandleContainer;
  std::unique_ptr<BagRuneHandleContainer> bagHandleContainer;
  std::unique_ptr<RuneSuitInfoContainer> runeSuitInfoContainer;
  engine::ObjectRef<engine::GameObject> changeButton;
  eRuneTypeDef runeType = eRuneTypeDef::eRDT_None;
  bool listening = false;
};
