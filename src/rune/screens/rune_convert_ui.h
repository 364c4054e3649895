#pragma once
// The convert screen: the whole rune bag in a grid ordered by a sort key, the runes the player
// ticks, the items the ticked runes would give (the first two item ids with their totals), and
// one convert request (110012) for all ticked runes after a yes/no question. The grid refills
// from the bag on opening, on a sort change and on the convert answer. Ticks follow a rune by its
// id, so a bag push that moves or replaces runes never turns a tick onto another rune. Main
// thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "proto/rune.pb.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
class RewardItemWidget;
class RuneWidget;

enum class eRuneConvertSortType : std::int32_t { eRCST_Rarity = 1, eRCST_Type = 2, eRCST_Star = 3 };

// The sort choice: "SortButton{1..3}"; a new choice calls the action; any choice hides it.
class RuneConvertSortContainer {
 public:
  RuneConvertSortContainer(engine::GameObject* _parentGO, std::function<void(eRuneConvertSortType)> _onSortAction);
  void SetVisible(bool _visible);
  void Choose(eRuneConvertSortType _type);
  eRuneConvertSortType GetSortType() const { return sortType; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  eRuneConvertSortType sortType = eRuneConvertSortType::eRCST_Rarity;
  std::function<void(eRuneConvertSortType)> onSortAction;
};

class RuneConvertGridItem : public IGridItemValue {
 public:
  using ItemAction = std::function<void(RuneConvertGridItem&, bool)>;

  explicit RuneConvertGridItem(ItemAction _onRuneItemAction);
  ~RuneConvertGridItem() override;
  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(const pb::MsgRuneDataInfo& _rune, std::uint32_t _index, eRuneConvertSortType _sortType);
  // The tick rules: not the rune on the reinforce screen, not a locked one.
  void OnRuneClick();
  void SetTicked(bool _ticked);
  bool IsTicked() const { return ticked; }
  std::uint32_t GetIndex() const { return index; }
  const std::string& GetRuneId() const { return runeId; }
  // The object name the grid orders by: eight digits for the sort types 1 to 3.
  static std::int32_t SortKey(const pb::MsgRuneDataInfo& _rune, eRuneConvertSortType _sortType);

 private:
  std::unique_ptr<RuneWidget> runeWidget;
  engine::ObjectRef<engine::GameObject> checkWidget;
  engine::ObjectRef<engine::GameObject> runeSprite;
  engine::ObjectRef<engine::GameObject> starSprite;
  engine::ObjectRef<engine::GameObject> lvLabel;
  std::uint32_t index = 0;
  std::string runeId;
  bool locked = false;
  bool ticked = false;
  ItemAction onRuneItemAction;
};

class RuneConvertUI : public TBaseUI<RuneConvertUI> {
 public:
  RuneConvertUI();
  ~RuneConvertUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void FillGrid();
  void RefreshPreview();
  void OnConvertClick();
  // The ticked runes' current bag indices, in the grid's order of adding.
  std::vector<std::uint32_t> TickedIndexes() const;
  // Item id and total, in the order the ids first appear.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> PreviewItems() const;

  UIGridTemplate<std::uint32_t, RuneConvertGridItem>* GetGrid() const { return runeGrid.get(); }
  RuneConvertSortContainer* GetSortContainer() const { return sortContainer.get(); }
  const RewardItemWidget* GetPreviewWidget(std::size_t _i) const { return _i == 0 ? rwdItem1Widget.get() : rwdItem2Widget.get(); }
  const engine::UILabel* GetSortLabel() const { return sortLabel.Get(); }

 private:
  void onConvertRes(const pb::MsgRuneConvertRes& _res);

  engine::ObjectRef<engine::UILabel> sortLabel;
  std::unique_ptr<RuneConvertSortContainer> sortContainer;
  engine::ObjectRef<engine::UILabel> runeNumberLabel;
  std::unique_ptr<UIGridTemplate<std::uint32_t, RuneConvertGridItem>> runeGrid;
  std::vector<std::uint32_t> addedOrder;
  std::unique_ptr<RewardItemWidget> rwdItem1Widget;
  std::unique_ptr<RewardItemWidget> rwdItem2Widget;
};
