#pragma once
// The screen on which training items of one kind are switched for another kind of the same item
// rank, for diamonds: five target items from the training panel, a source picked among the
// player's items of the pet's rank, and a count kept within what the player holds. The server
// decides the switch. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "net/net_msg_action.h"
#include "pet/ui/convert/sandbag_item_widget.h"
#include "ui/base_ui.h"

class ItemConfig;

class SandbagConvertUI : public TBaseUI<SandbagConvertUI> {
 public:
  static constexpr std::size_t kTargets = 5;

  // Nothing happens without item ids.
  void Show(std::int32_t _petRank, const std::vector<std::uint32_t>& _itemIds, std::function<void()> _onCloseAction);

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void OnAfterClose() override;

  void SelectTarget(std::uint32_t _itemId);
  void SetSource(std::uint32_t _itemId);
  void OnMinus();
  void OnAdd();
  void OnMax();
  void OnConvert();
  // The source picker's candidates: each training row of the pet's rank, its item at the target's rank.
  std::vector<std::uint32_t> SourceCandidates() const;

  std::uint32_t GetToItemId() const { return toItemId; }
  std::uint32_t GetFromItemId() const { return fromItemId; }
  std::int32_t GetCount() const { return count; }
  std::uint64_t GetCostDiamond() const { return costDiamond; }
  SandbagItemWidget* GetTargetWidget(std::size_t _i) const { return _i < kTargets ? sandbagItemWidgets[_i].get() : nullptr; }

 private:
  std::uint32_t Owned() const;
  // Held, and room left under the 32-bit count of the target.
  std::int32_t Clamp(std::int64_t _count) const;
  void RefreshItems();
  void RefreshCount();
  void OnItemChangeRes(NetMsgData _data);

  std::int32_t petRank = 0;
  std::uint32_t toItemId = 0;
  std::shared_ptr<const ItemConfig> toCfg;
  std::uint32_t fromItemId = 0;
  std::shared_ptr<const ItemConfig> fromCfg;
  std::int32_t count = 0;
  std::uint64_t costDiamond = 0;
  std::function<void()> onCloseAction;
  std::function<void()> closingAction;
  std::array<std::unique_ptr<SandbagItemWidget>, kTargets> sandbagItemWidgets;
  std::unique_ptr<ConvertItemWidget> fromWidget;
  std::unique_ptr<ConvertItemWidget> toWidget;
  engine::ObjectRef<engine::UILabel> fromNameLabel;
  engine::ObjectRef<engine::UILabel> toNameLabel;
  engine::ObjectRef<engine::UILabel> numLabel;
  engine::ObjectRef<engine::UILabel> expendLabel;
};
