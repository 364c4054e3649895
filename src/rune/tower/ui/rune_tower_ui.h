#pragma once
// The rune tower's entry screen: six tower tabs (one per rune type, opened by a main quest or a
// player level from the opening table) and, for the selected tower, its layers as the server
// lists them (passed, next, locked). The layer list of a tower is asked for at most once in 10 s
// of game time; the cached lists are dropped on a disconnect so another login never sees them.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "proto/rune_tower.pb.h"
#include "quest/manager/quest_info.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine
class MainUIBackWidget;
class RuneTowerConfig;
class RuneTowerOpenConfig;

class RuneTowerTabWidget {
 public:
  RuneTowerTabWidget(engine::GameObject* _parentGO, std::uint32_t _tabType, std::function<void(std::uint32_t)> _onTabAction);

  // The opening row of a tower type: keyed by its first layer's rune type; none without either.
  static const RuneTowerOpenConfig* GetOpenCfg(std::uint32_t _tabType);
  static bool IsOpen(std::uint32_t _tabType);
  // The opening rule on given facts; no row is closed.
  static bool IsOpenRule(const RuneTowerOpenConfig* _open, std::int32_t _level, const std::function<bool(std::uint32_t)>& _isMainQuestFinished);
  bool IsOpen() const { return IsOpen(tabType); }
  // The lock mark shows exactly when the tower is closed.
  void Refresh();
  bool IsSelected() const;
  void SetSelected(bool _selected);
  std::uint32_t GetTabType() const { return tabType; }
  void OnClick();
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> checkSprite;
  engine::ObjectRef<engine::GameObject> mainBgSprite;
  engine::ObjectRef<engine::GameObject> lockWidget;
  std::uint32_t tabType = 1;
  std::function<void(std::uint32_t)> onTabAction;
};

class RuneTowerLayerGridLeftWidget {
 public:
  // The connector to the next row runs up to layer 14.
  static constexpr std::uint32_t kLastLineLayer = 14;

  explicit RuneTowerLayerGridLeftWidget(engine::GameObject* _parentGO);
  void Refresh(std::uint32_t _layerNumber, std::uint32_t _maxLayer);

  bool IsPassed() const;
  bool HasLine() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> layerNumberLabel;
  engine::ObjectRef<engine::GameObject> passedSprite;
  engine::ObjectRef<engine::GameObject> powerfulEnemySprite;
  engine::ObjectRef<engine::GameObject> lineSprite;
};

class RuneTowerLayerGridItem : public IGridItemValue {
 public:
  // Row names sort as numbers in the alphabetical grid.
  static constexpr std::uint32_t kNameBase = 10000;

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const pb::MsgRuneTowerLayerInfo& _info);
  void OnEnterClick();

  // Locked: only the lock part shows; otherwise the enter button does.
  bool IsLocked() const;
  bool IsEnterShown() const;
  const RuneTowerLayerGridLeftWidget* GetLeftWidget() const { return leftWidget.get(); }
  const RuneTowerConfig* GetRuneTowerCfg() const { return runeTowerCfg; }

 private:
  void hideAll();

  std::unique_ptr<RuneTowerLayerGridLeftWidget> leftWidget;
  engine::ObjectRef<engine::UILabel> numberNpcLabel;
  engine::ObjectRef<engine::GameObject> itemUpOddsSprite;
  engine::ObjectRef<engine::GameObject> runeUpOddsSprite;
  std::vector<engine::ObjectRef<engine::UISprite>> petAttrList;
  std::vector<engine::ObjectRef<engine::UILabel>> petAttrDescList;
  engine::ObjectRef<engine::UILabel> fightPowerLabel;
  engine::ObjectRef<engine::GameObject> rightTopWidget;
  engine::ObjectRef<engine::GameObject> rightDownWidget;
  engine::ObjectRef<engine::GameObject> rightLockWidget;
  engine::ObjectRef<engine::GameObject> enterButton;
  engine::ObjectRef<engine::GameObject> lvLimitButton;
  engine::ObjectRef<engine::GameObject> expLabel;
  const RuneTowerConfig* runeTowerCfg = nullptr;
  std::optional<pb::MsgRuneTowerLayerInfo> msgTowerLayerInfo;
};

class RuneTowerUI : public TBaseUI<RuneTowerUI> {
 public:
  static constexpr std::uint32_t kTabCount = 6;
  // Seconds of game time a tower's layer list is shown from the cache.
  static constexpr float kCacheSeconds = 10.0f;

  RuneTowerUI();
  ~RuneTowerUI() override;

  void ShowUI(std::uint32_t _tabType);
  // The first selected tab's type; 1 when none is.
  std::uint32_t GetTabType() const;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;
  void Release() override;

  void onTabClicked(std::uint32_t _tabType);
  void onTowerInfoResAction(const pb::MsgRuneTowerTowerInfoRes& _msg);
  void OnDisConnecAction();

  const std::vector<std::unique_ptr<RuneTowerTabWidget>>& GetTabWidgetList() const { return tabWidgetList; }
  UIGridTemplate<std::uint32_t, RuneTowerLayerGridItem>* GetLayerGrid() const { return layerGrid.get(); }
  const std::optional<pb::MsgRuneTowerTowerInfoRes>& GetShownInfo() const { return msgTowerInfoRes; }

 private:
  void refreshTabs();
  void onQuestFinished(QuestInfoPtr _quest);
  void onRuleClicked();
  void onRwdClicked();
  void unsubscribe();

  std::unique_ptr<MainUIBackWidget> backWidget;
  std::vector<std::unique_ptr<RuneTowerTabWidget>> tabWidgetList;
  std::unique_ptr<UIGridTemplate<std::uint32_t, RuneTowerLayerGridItem>> layerGrid;
  engine::ObjectRef<engine::UILabel> titleLabel;
  std::map<std::uint32_t, float> towerTypeSendMsgTimeDict;
  std::map<std::uint32_t, pb::MsgRuneTowerTowerInfoRes> towerInfoDict;
  std::optional<pb::MsgRuneTowerTowerInfoRes> msgTowerInfoRes;
  bool subscribed = false;
};
