#pragma once
// The two read-only screens of the arena grade table: the weekly rewards of each grade row (points
// and place needed, up to four rewards) with the player's own place, and the grade list (the first
// row of each grade). Both rebuild their rows on every opening. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class ArenaGradeConfig;
class RewardItem;
class RewardItemWidget;

// One reward slot: a reward cell, or the rune gift bag whose description shows while pressed.
class ArenaWeeklyRwdItem {
 public:
  explicit ArenaWeeklyRwdItem(engine::GameObject* _parentGO);
  ~ArenaWeeklyRwdItem();
  void RefreshRewardItem(const RewardItem& _reward);
  void RefreshRuneGiftBag(const std::string& _spriteName, const std::string& _desc);
  // The rune button; an empty slot also hides its reward cell, so a reused row shows no old reward.
  void SetVisible(bool _visible);
  void Clear();
  // The long press on the rune button: held or released.
  void OnRunePress(bool _held);

  RewardItemWidget* GetRewardItem() const { return rewardItem.get(); }
  engine::GameObject* GetRuneGiftBagContainer() const;
  engine::UIButton* GetRuneButton() const { return runeGiftBagButton.Get(); }
  engine::UILabel* GetDescLabel() const { return runeGiftBagDescLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<RewardItemWidget> rewardItem;
  engine::ObjectRef<engine::UIButton> runeGiftBagButton;
  engine::ObjectRef<engine::UISprite> runeGiftBagSprite;
  engine::ObjectRef<engine::UILabel> runeGiftBagDescLabel;
};

class ArenaWeeklyRwdGridWidget : public IGridItemValue {
 public:
  static constexpr std::size_t kSlots = 4;
  static constexpr std::uint32_t kNameBase = 10000;
  static constexpr float kGradeIconScale = 0.85f;

  ArenaWeeklyRwdGridWidget();
  ~ArenaWeeklyRwdGridWidget() override;
  void Init(engine::GameObject* _parentGO) override;
  void Refresh(std::uint32_t _id);
  const std::vector<std::unique_ptr<ArenaWeeklyRwdItem>>& GetRewardList() const { return rewardList; }
  engine::UISprite* GetMainSprite() const { return mainSprite.Get(); }

 private:
  const ArenaGradeConfig* arenaGradeCfg = nullptr;
  engine::ObjectRef<engine::UISprite> mainSprite;
  engine::ObjectRef<engine::UILabel> arenaPointLabel;
  engine::ObjectRef<engine::UILabel> rankLabel;
  engine::ObjectRef<engine::UISprite> gradeNameSprite;
  std::vector<std::unique_ptr<ArenaWeeklyRwdItem>> rewardList;
};

class ArenaWeeklyRewardUI : public TBaseUI<ArenaWeeklyRewardUI> {
 public:
  using Grid = UIGridTemplate<std::uint32_t, ArenaWeeklyRwdGridWidget>;

  ArenaWeeklyRewardUI();
  ~ArenaWeeklyRewardUI() override;
  void refresh();
  Grid* GetGrid() const { return rwdWidgetGrid.get(); }

  void OnInitUICtrl() override;
  void OnPreOpen() override;

 private:
  std::unique_ptr<Grid> rwdWidgetGrid;
  engine::ObjectRef<engine::UILabel> myRankLabel;
};

class ArenaGradeInfoGridWidget : public IGridItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void Refresh(std::uint32_t _id);

 private:
  const ArenaGradeConfig* arenaGradeCfg = nullptr;
  engine::ObjectRef<engine::UISprite> mainSprite;
  engine::ObjectRef<engine::UILabel> descLabel;
};

class ArenaGradeInfoUI : public TBaseUI<ArenaGradeInfoUI> {
 public:
  using Grid = UIGridTemplate<std::uint32_t, ArenaGradeInfoGridWidget>;

  ArenaGradeInfoUI();
  ~ArenaGradeInfoUI() override;
  void refresh();
  Grid* GetGrid() const { return gradeInfoGrid.get(); }

  void OnInitUICtrl() override;
  void OnPreOpen() override;

 private:
  std::unique_ptr<Grid> gradeInfoGrid;
};
