#pragma once
// The two screens of the season grades, shared by the three PvP modes: the grade boxes of a mode
// with a claim button each, and the grade ladder with a grade's daily or monthly rewards. Both read
// what PvpGradeMgr holds and send nothing but claims. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/pvp_grade_config.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
class UIPanel;
class UISprite;
}  // namespace engine
class CommonTabContainer;
class RewardItemWidget;
class SeasonPvpRewardUI;

// One grade of a mode: badge, name and the point and rank conditions.
class PvpGradeWidget {
 public:
  explicit PvpGradeWidget(engine::GameObject* _parentGO);
  void Refresh(const PvpGradeConfig& _config);
  void SetVisible(bool _visible);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> gradeSprite;
  engine::ObjectRef<engine::UILabel> gradeLabel;
  engine::ObjectRef<engine::UILabel> limitLabel;
  engine::ObjectRef<engine::UILabel> rankLimit;
};

class PvpGradeBoxRewardWidget {
 public:
  explicit PvpGradeBoxRewardWidget(engine::GameObject* _parentGO);
  ~PvpGradeBoxRewardWidget();
  void Refresh(const PvpGradeRwdConfig& _config);
  void SetVisible(bool _visible);
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> getButton;
  engine::ObjectRef<engine::GameObject> grayButton;
  engine::ObjectRef<engine::GameObject> alreadyGetObj;
  engine::ObjectRef<engine::GameObject> prefabGO;
  std::vector<std::unique_ptr<RewardItemWidget>> rewardItemWidget;
  engine::ObjectRef<engine::UIGrid> itemGrid;
  engine::ObjectRef<engine::UILabel> titleLabel;
  const PvpGradeRwdConfig* gradeRwdConfig = nullptr;
};

class PvpGradeBoxRewardUI : public TBaseUI<PvpGradeBoxRewardUI> {
 public:
  PvpGradeBoxRewardUI();
  ~PvpGradeBoxRewardUI() override;
  void ShowUI(eGradeLeagueType _leagueType);
  void Refresh(bool _reposition);
  void Refresh() { Refresh(false); }
  const std::vector<std::unique_ptr<PvpGradeBoxRewardWidget>>& GetBoxList() const { return boxList; }

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

 private:
  engine::ObjectRef<engine::GameObject> prefabGO;
  engine::ObjectRef<engine::UIGrid> itemGrid;
  std::vector<std::unique_ptr<PvpGradeBoxRewardWidget>> boxList;
  engine::ObjectRef<engine::UIPanel> widgetPanel;
  eGradeLeagueType leagueType = eGradeLeagueType::eGLT_PvpLeague;
  std::uint64_t syncToken = 0;
};

// The ladder: up to ten grades of a mode.
class PvpGradeContainer {
 public:
  static constexpr std::size_t kWidgetCount = 10;
  explicit PvpGradeContainer(engine::GameObject* _parentGO);
  void Refresh(eGradeLeagueType _leagueType);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<std::unique_ptr<PvpGradeWidget>> gradeWidgetList;
};

class PvpGradeRwdContainer {
 public:
  PvpGradeRwdContainer(engine::GameObject* _parentGO, SeasonPvpRewardUI* _screen);
  ~PvpGradeRwdContainer();
  // Either row may be missing: the part shows what it has, the arrows still follow the screen.
  void Refresh(const PvpGradeConfig* _grade, const PvpGradeRwdConfig* _reward);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  SeasonPvpRewardUI* screen = nullptr;
  std::unique_ptr<PvpGradeWidget> gradeWidget;
  engine::ObjectRef<engine::GameObject> prefabGO;
  engine::ObjectRef<engine::UIGrid> itemGrid;
  std::vector<std::unique_ptr<RewardItemWidget>> rewardList;
  engine::ObjectRef<engine::GameObject> leftButton;
  engine::ObjectRef<engine::GameObject> rightButton;
};

class SeasonPvpRewardUI : public TBaseUI<SeasonPvpRewardUI> {
 public:
  SeasonPvpRewardUI();
  ~SeasonPvpRewardUI() override;
  void ShowUI(eGradeLeagueType _leagueType);
  void Refresh(eGradeRwdType _rwdType);
  void OnSelectTab(std::int32_t _index);
  bool HasPrevGrade() const;
  bool HasNextGrade() const;
  void PrevGrade();
  void NextGrade();
  std::uint32_t GetCurGrade() const { return curGrade; }
  eGradeRwdType GetSelectedKind() const { return selectedKind; }

  void OnInitUICtrl() override;
  void OnPreOpen() override;

 private:
  std::unique_ptr<CommonTabContainer> tabContainer;
  std::unique_ptr<PvpGradeContainer> gradeContainer;
  std::unique_ptr<PvpGradeRwdContainer> rwdContainer;
  eGradeLeagueType leagueType = eGradeLeagueType::eGLT_PvpLeague;
  std::uint32_t curGrade = 1;
  eGradeRwdType selectedKind = eGradeRwdType::eGRT_Day;
};
