#pragma once
// The luck pool's ring of 16 reward cells and its running light. A draw result (the wheel reward
// ids the server drew) becomes one motion per id: three laps and on to the first won cell, then
// from each won cell forward to the next; the cells are the activity's 16 wheel reward entries in
// ring order. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/framework/reward_item.h"
#include "engine/core/object.h"
#include "proto/activity.pb.h"
#include "ui/widgets/switch_around_tool.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
class RewardItemWidget;

// The base of the luck pool's widgets: a root object to show or hide and a refresh.
class LuckPoolBaseWidget {
 public:
  explicit LuckPoolBaseWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {}
  virtual ~LuckPoolBaseWidget() = default;
  virtual void SetVisible(bool _value);
  virtual void Refresh() {}

 protected:
  engine::ObjectRef<engine::GameObject> parentGO;
};

class LuckPoolWheelItem : public ISwitchObject {
 public:
  explicit LuckPoolWheelItem(engine::GameObject* _parentGO);
  ~LuckPoolWheelItem() override;
  void Refresh(const pb::MsgActivityRewardItem& _item);
  // -1 before the first refresh, so no id matches a cell never bound.
  std::int32_t GetItemId() const { return atyRewardItem ? static_cast<std::int32_t>(atyRewardItem->atyrwdid()) : -1; }
  const std::optional<RewardItem>& GetRewardItem() const { return rewardItem; }
  bool IsLit() const;
  void OnSwitchIn() override;
  void OnSwitchOut() override;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::optional<pb::MsgActivityRewardItem> atyRewardItem;
  std::optional<RewardItem> rewardItem;
  std::unique_ptr<RewardItemWidget> rewardItemWidget;
  engine::ObjectRef<engine::UILabel> itemName;
  engine::ObjectRef<engine::GameObject> blinkObject;
};

class LuckPoolWheelWidget : public LuckPoolBaseWidget {
 public:
  static constexpr std::size_t kCells = 16;
  static constexpr float kStepSeconds = 0.04f;
  static constexpr float kHoldSeconds = 2.0f;

  explicit LuckPoolWheelWidget(engine::GameObject* _parentGO);
  void Refresh() override;
  void HideBlinkObject();

  std::vector<std::shared_ptr<ISwitchAround>> CaclMotionList(const std::vector<std::uint32_t>& _ids, ISwitchAround::OnFinish _onStop);
  std::shared_ptr<ISwitchAround> CalcSwitchAround(std::uint32_t _beginId, std::uint32_t _endId, std::int32_t _laps,
                                                  ISwitchAround::OnFinish _onStop);
  std::vector<std::shared_ptr<ISwitchObject>> ConcatWheelItemList(std::uint32_t _startId, std::uint32_t _endId, std::int32_t _laps);
  // The ring positions (0-15) a path runs over, for the cells' ids in ring order (-1 for a cell
  // never bound): laps whole rounds, after which the start is the last cell, then forward from
  // the start to the end cell; an id on no cell ends the path after the laps.
  static std::vector<std::size_t> PathPositions(const std::array<std::int32_t, kCells>& _cellIds, std::uint32_t _startId,
                                                std::uint32_t _endId, std::int32_t _laps);
  static float GetCardioSpeed(float _t) { return 3.0f * (2.0f * _t - _t * _t); }

  const std::vector<std::shared_ptr<LuckPoolWheelItem>>& GetItems() const { return wheelItemList; }
  float TimeScale() const { return _timeScale; }

 private:
  std::array<std::int32_t, kCells> CellIds() const;

  std::vector<std::shared_ptr<LuckPoolWheelItem>> wheelItemList;
  float _timeScale = 0.33333334f;
};
