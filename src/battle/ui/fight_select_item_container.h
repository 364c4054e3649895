#pragma once
// The ball list of the battle command panel: one cell per catch ball the player holds (only the
// practice ball while it is held), padded with empty cells to four and ordered by rank, then id,
// empty cells last. A tap throws the ball into a wild battle's catch (or starts the item use flow
// for any other item); the refusals go to the battle text log. A cell set as the dragged cell
// follows the finger in the screen's bottom band. Built by the command panel over its child
// "ItemContainer" and kept for the battle screen's lifetime. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ui/fight_command_ports.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "proto/item.pb.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class UIButton;
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine
class ItemConfig;

// The object name that orders a filled cell: rank first, then id, before "Empty".
std::string FightItemCellName(const ItemConfig& _row);

class FightItemUI : public IGridItemValue {
 public:
  // Ids with a rule of their own in the ball list.
  static constexpr std::uint32_t kGuideBallId = 100099;
  static constexpr std::uint32_t kAskFirstBallId = 100003;
  static constexpr std::int32_t kDepthStep = 100;

  ~FightItemUI() override;
  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const pb::MsgItemInfo& _itemInfo);
  void Clear() override;
  // Back to the default local position, depths lowered.
  void Reset();
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  void childDepthUp();
  void childDepthDown();
  const std::optional<pb::MsgItemInfo>& GetItemInfo() const { return itemInfo; }
  engine::UIButton* GetButton() const { return uiButton.Get(); }
  engine::Vector3 GetDefaultPos() const { return defaultPos; }
  engine::Vector3 GetDefaultWorldPos() const { return defaultWorldPos; }

  // The tap's action (after the guard has disabled the button).
  void OnClick();
  // The catch with that ball, then the command panels give way to the ball-back button.
  static void StartCatchById(std::uint32_t _itemId);

 private:
  void OnLongPress(bool _held, bool _draggedOut);

  engine::Vector3 defaultPos;
  engine::Vector3 defaultWorldPos;
  engine::ObjectRef<engine::UIButton> uiButton;
  engine::ObjectRef<engine::UISprite> itemSprite;
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> numberLabel;
  engine::ObjectRef<engine::UILabel> emptyLabel;
  std::optional<pb::MsgItemInfo> itemInfo;
  std::vector<engine::ObjectRef<engine::UIWidget>> widgetList;
  // Each widget's own depth while a drag has raised it.
  std::vector<std::int32_t> savedDepths;
  engine::ObjectRef<engine::GameObject> boundGO;
};

class FightSelectItemContainer : public IFightSelectItemContainer {
 public:
  static constexpr std::size_t kMinCells = 4;
  // Below this share of the design height (1080) the finger is in the ball band.
  static constexpr float kBallBandHeight = 300.0f;

  explicit FightSelectItemContainer(engine::GameObject* _parentGO);
  ~FightSelectItemContainer() override;

  void Refresh(eFightItemType _type) override;
  void SetVisible(bool _visible) override;
  void SetDraggingItem(FightItemUI* _item);
  bool IsDraggingItem() const { return dragItemUI != nullptr; }

  void onDraggingAction(engine::Vector3 _pos, float _dx, float _dy);
  void onDragEndAction(engine::Vector3 _pos);
  void OnBackClicked();

  UIGridTemplate<std::uint32_t, FightItemUI>* GetGrid() const { return itemGridDict.get(); }
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<UIGridTemplate<std::uint32_t, FightItemUI>> itemGridDict;
  FightItemUI* dragItemUI = nullptr;
};
