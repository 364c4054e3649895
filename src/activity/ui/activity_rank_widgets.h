#pragma once
// The item widgets of the rank activity panels: a rank line with its badge and the rank's
// rewards, a number tier with its claim button, the player's own rank line, and the pay rank's
// line and rank-range tier. Each grid item names itself so that a grid sorted by name runs in
// the panel's order. Grid items are owned by their grid; the rest by their panel. Main thread.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/framework/reward_item.h"
#include "engine/core/object.h"
#include "ui/widgets/list_item_value.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class RewardItemWidget;

// The badge of a catch-pet or arena line: head sprites for the first three, a number below.
class ActivityRankRankIndexWidget {
 public:
  explicit ActivityRankRankIndexWidget(engine::GameObject* _parentGO);
  void SetRankIndex(std::uint32_t _rankIndex);
  void clear();

  engine::UISprite* GetRankBgSprite() const { return rankBgSprite.Get(); }
  engine::UISprite* GetTop3RankSprite() const { return top3RankSprite.Get(); }
  engine::GameObject* GetNormalRankWidget() const { return normalRankWidget.Get(); }
  engine::UILabel* GetNormalRankLabel() const { return normalRankLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> rankBgSprite;
  engine::ObjectRef<engine::UISprite> top3RankSprite;
  engine::ObjectRef<engine::GameObject> normalRankWidget;
  engine::ObjectRef<engine::UILabel> normalRankLabel;
};

// The badge of a pay line: one sprite for the first three, a number below.
class ActivityRankRankIndexWidget2 {
 public:
  explicit ActivityRankRankIndexWidget2(engine::GameObject* _parentGO);
  void SetRankIndex(std::uint32_t _rankIndex);
  void clear();

  engine::UISprite* GetTop3RankSprite() const { return top3RankSprite.Get(); }
  engine::GameObject* GetNormalRankWidget() const { return normalRankWidget.Get(); }
  engine::UILabel* GetNormalRankLabel() const { return normalRankLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> top3RankSprite;
  engine::ObjectRef<engine::GameObject> normalRankWidget;
  engine::ObjectRef<engine::UILabel> normalRankLabel;
};

// The player's own line: the rank ("PlayerNoInRank" for 0) and the player's value.
class ActivityRankPlayerInfoContainer {
 public:
  explicit ActivityRankPlayerInfoContainer(engine::GameObject* _parentGO);
  void Refresh(std::uint32_t _rankIndex, std::uint32_t _value);
  void SetVisible(bool _visible);

  engine::UILabel* GetPlayerRankLabel() const { return playerRankLabel.Get(); }
  engine::UILabel* GetValueLabel() const { return valueLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> playerRankLabel;
  engine::ObjectRef<engine::UILabel> valueLabel;
};

// Exactly one of the claim button, the not-reached label and the claimed mark.
class ActivityRankNumberButtonContainer {
 public:
  ActivityRankNumberButtonContainer(engine::GameObject* _parentGO, std::function<void()> _onGetRwd);
  void Refresh(bool _isFinished, bool _isGetRwd);
  void clear();

  engine::UIButton* GetRwdButton() const { return getRwdButton.Get(); }
  engine::GameObject* GetNoFinishLabel() const { return noFinishLabel.Get(); }
  engine::GameObject* GetRwdSprite() const { return getRwdSprite.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> getRwdButton;
  engine::ObjectRef<engine::GameObject> noFinishLabel;
  engine::ObjectRef<engine::GameObject> getRwdSprite;
};

// A line of the catch-pet or arena list; a click asks for the ranked player's profile.
class ActivityRankGridItem : public IGridItemValue {
 public:
  static constexpr std::size_t kRewardCount = 3;
  ActivityRankGridItem();
  ~ActivityRankGridItem() override;

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(std::uint32_t _rankIndex, std::uint64_t _playerId, std::uint32_t _playerHead, const std::string& _playerName,
               std::uint32_t _value, const std::vector<RewardItem>& _rewards);
  void clear();
  void OnClick();

  std::uint64_t GetPlayerId() const { return playerId; }
  ActivityRankRankIndexWidget* GetRankIndexWidget() const { return rankIndexWidget.get(); }
  engine::UILabel* GetPlayerNameLabel() const { return playerNameLabel.Get(); }
  engine::UILabel* GetValueLabel() const { return valueLabel.Get(); }
  RewardItemWidget* GetRewardWidget(std::size_t _i) const { return _i < kRewardCount ? rwdItemWidgetList[_i].get() : nullptr; }

 private:
  std::unique_ptr<ActivityRankRankIndexWidget> rankIndexWidget;
  engine::ObjectRef<engine::UISprite> playerHeadSprite;
  engine::ObjectRef<engine::UILabel> playerNameLabel;
  engine::ObjectRef<engine::UILabel> valueLabel;
  std::array<std::unique_ptr<RewardItemWidget>, kRewardCount> rwdItemWidgetList;
  std::uint64_t playerId = 0;
};

// A number tier: the number to reach, its rewards and its claim.
class ActivityRankNumberGridItem : public IGridItemValue {
 public:
  static constexpr std::size_t kRewardCount = 3;
  ActivityRankNumberGridItem();
  ~ActivityRankNumberGridItem() override;

  void Init(engine::GameObject* _parentGO) override;
  void SetRwdCfg(bool _isArenaRwd, std::uint32_t _cfgId);
  void Refresh(std::uint32_t _reachNumber, const std::vector<RewardItem>& _rewards, bool _isFinished, bool _isGetRwd);
  void clear();
  // Sends the tier's claim; the answer reaches the rank reward manager.
  void OnGetRwd();

  engine::UILabel* GetValueLabel() const { return valueLabel.Get(); }
  ActivityRankNumberButtonContainer* GetButtonContainer() const { return btnContainer.get(); }
  RewardItemWidget* GetRewardWidget(std::size_t _i) const { return _i < kRewardCount ? rwdItemWidgetList[_i].get() : nullptr; }

 private:
  engine::ObjectRef<engine::UILabel> valueLabel;
  std::array<std::unique_ptr<RewardItemWidget>, kRewardCount> rwdItemWidgetList;
  std::unique_ptr<ActivityRankNumberButtonContainer> btnContainer;
  bool isArenaRwd = false;
  std::uint32_t cfgId = 0;
};

// A line of the pay list.
class ActivityRankPayGridItem : public IGridItemValue {
 public:
  ActivityRankPayGridItem();
  ~ActivityRankPayGridItem() override;

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(std::uint32_t _rankIndex, std::uint32_t _playerHead, const std::string& _playerName, std::uint32_t _goldValue,
               std::uint32_t _silverValue);

  ActivityRankRankIndexWidget2* GetRankIndexWidget() const { return rankIndexWidget.get(); }
  engine::UILabel* GetPlayerNameLabel() const { return playerNameLabel.Get(); }
  engine::UILabel* GetGoldValueLabel() const { return goldValueLabel.Get(); }
  engine::UILabel* GetSilverValueLabel() const { return silverValueLabel.Get(); }

 private:
  std::unique_ptr<ActivityRankRankIndexWidget2> rankIndexWidget;
  engine::ObjectRef<engine::UISprite> playerHeadSprite;
  engine::ObjectRef<engine::UILabel> playerNameLabel;
  engine::ObjectRef<engine::UILabel> goldValueLabel;
  engine::ObjectRef<engine::UILabel> silverValueLabel;
};

// A pay tier: its rank range and rewards; no claim button.
class ActivityRankPayNumberGridItem : public IGridItemValue {
 public:
  static constexpr std::size_t kRewardCount = 5;
  ActivityRankPayNumberGridItem();
  ~ActivityRankPayNumberGridItem() override;

  void Init(engine::GameObject* _parentGO) override;
  void SetRwdCfg(bool _isArenaRwd, std::uint32_t _cfgId);
  void Refresh(const std::vector<std::uint32_t>* _rankRange, const std::vector<RewardItem>& _rewards, std::int32_t _index);
  void clear();
  // "PvpLeagueRewardUI_Rank1" for one rank, "ActivityRankPayNumberGridItem_1" for a range, else empty.
  static std::string RangeText(const std::vector<std::uint32_t>* _rankRange);

  engine::UILabel* GetValueLabel() const { return valueLabel.Get(); }
  RewardItemWidget* GetRewardWidget(std::size_t _i) const { return _i < kRewardCount ? rwdItemWidgetList[_i].get() : nullptr; }

 private:
  engine::ObjectRef<engine::UILabel> valueLabel;
  std::array<std::unique_ptr<RewardItemWidget>, kRewardCount> rwdItemWidgetList;
  bool isArenaRwd = false;
  std::uint32_t cfgId = 0;
};
