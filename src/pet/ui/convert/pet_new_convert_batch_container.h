#pragma once
// Batch mode of the pet conversion screen: every pet is listed; team pets and pets the deletion
// check keeps are greyed; the chosen pets' training items are summed in a grid (higher item ranks
// first) against the day's allowance of each rank, with a tip when a rank would pass it. Passing
// it does not stop the request: the server decides. Owned by the screen.
#include <array>
#include <cstdint>
#include <map>
#include <functional>
#include <memory>

#include "engine/ui/ui_widget.h"
#include "pet/ui/convert/convert_item_widget.h"
#include "pet/ui/convert/pet_new_convert_container.h"
#include "ui/widgets/ui_grid_template.h"

class PetNewConvertBatchContainer final : public IPetNewConvertContainer {
 public:
  using ItemGrid = UIGridTemplate<std::uint32_t, ConvertItemWidget>;
  static constexpr std::int32_t kRanks = 5;

  PetNewConvertBatchContainer(engine::GameObject* _parentGO, const std::vector<std::uint64_t>& _selected,
                              std::function<void()> _onSent);

  bool Fliter(const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) const override;
  bool IsForbid(const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) const override;
  bool IsCanAdd(const pb::MsgPetInfo& _petInfo) const override;
  void Refresh(bool _reposition) override;
  void Clear() override;
  // Whether the ids leave the team no pet that is not an egg (so also true for such a team).
  static bool isContaineAllTeamPet(const std::vector<std::uint64_t>& _ids);

  ItemGrid* GetItemGrid() const { return itemGrid.get(); }
  const std::map<std::int32_t, std::uint32_t>& GetRankCountDict() const { return rankCountDict; }
  engine::UILabel* GetRankLimitLabel(std::int32_t _rank) const;
  engine::UILabel* GetTipLabel() const { return tipLabel.Get(); }

 private:
  void OnConvert();
  static bool IsTeamPet(std::uint64_t _petObjId);

  std::unique_ptr<ItemGrid> itemGrid;
  std::map<std::int32_t, std::uint32_t> rankCountDict;
  std::array<engine::ObjectRef<engine::UILabel>, kRanks> rankLimitLabels;
  engine::ObjectRef<engine::UILabel> tipLabel;
  std::function<void()> onSent;
};
