#pragma once
// Single mode of the pet conversion screen: the pets that give exactly one training item (its
// rank and type), never the pet the pet screen shows; the day's count of that item's rank and the
// number chosen; a convert button that refuses to pass the day's allowance. Owned by the screen.
#include <functional>
#include <memory>

#include "engine/ui/ui_widget.h"
#include "pet/ui/convert/convert_item_widget.h"
#include "pet/ui/convert/pet_new_convert_container.h"

class ItemConfig;

class PetNewConvertSingleContainer final : public IPetNewConvertContainer {
 public:
  // _selectAll runs the screen's select-all.
  PetNewConvertSingleContainer(engine::GameObject* _parentGO, const std::vector<std::uint64_t>& _selected,
                               std::function<void()> _selectAll, std::function<void()> _onSent);

  void SetData(std::uint32_t _itemId);
  bool Fliter(const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) const override;
  bool IsForbid(const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) const override;
  bool IsCanAdd(const pb::MsgPetInfo& _petInfo) const override;
  void Refresh(bool _reposition) override;
  void Clear() override;

  std::uint32_t GetItemId() const { return itemId; }
  std::uint64_t GetSelfPetObjId() const { return selfPetObjId; }
  ConvertItemWidget* GetRewardWidget() const { return rwdItemWidget.get(); }

 private:
  void OnConvert();
  std::int32_t ItemRank() const;
  bool SameRankAndType(const PetConfig& _petCfg) const;

  std::uint32_t itemId = 0;
  std::shared_ptr<const ItemConfig> itemCfg;
  std::uint64_t selfPetObjId = 0;
  std::unique_ptr<ConvertItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::UILabel> itemNameLabel;
  engine::ObjectRef<engine::UILabel> sumUpLabel;
  engine::ObjectRef<engine::UILabel> numLabel;
  std::function<void()> onSent;
};
