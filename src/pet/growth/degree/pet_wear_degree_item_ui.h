#pragma once
// The pop-up that wears one held degree item on a pet: the item's icon, name, number held and
// description; "UseButton" sends the wear request (locked until its reply) and closes. Nothing
// opens for a missing pet or item row, or an item the pet already wears. Main thread only.
#include <cstdint>
#include <memory>

#include "proto/pet.pb.h"
#include "ui/base_ui.h"

class ItemConfig;
class RewardItemWidget;
namespace engine {
class UILabel;
}

class PetWearDegreeItemUI : public TBaseUI<PetWearDegreeItemUI> {
 public:
  PetWearDegreeItemUI();
  ~PetWearDegreeItemUI() override;

  void OnInitUICtrl() override;
  void ShowUI(std::shared_ptr<const pb::MsgPetInfo> _petInfo, std::uint32_t _itemId);
  void OnUseClick();

 private:
  std::shared_ptr<const pb::MsgPetInfo> msgPetInfo;
  const ItemConfig* itemCfg = nullptr;
  std::unique_ptr<RewardItemWidget> targetItem;
  engine::ObjectRef<engine::UILabel> itemName;
  engine::ObjectRef<engine::UILabel> itemNumber;
  engine::ObjectRef<engine::UILabel> itemDesc;
};
