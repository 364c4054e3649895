#pragma once
// Small widgets the league, ranking and title screens build on parts of their own templates: a
// league grade with its stars, the stars alone, one owned-or-missing title of a title list and
// the league title picture. Each is bound to the object given to its constructor; none is a
// screen. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/tables/pvp_grade_config.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"

class PlayerStarContainer {
 public:
  static constexpr std::size_t kStars = 5;

  explicit PlayerStarContainer(engine::GameObject* _parentGO);

  // Backgrounds mark the grade's stars, stars the earned ones.
  void Refresh(std::int32_t _totalStar, std::int32_t _showStar);
  void SetActive(bool _active);
  bool IsActive() const;
  // Index from 0; none when the template lacks it.
  engine::GameObject* GetStar(std::size_t _i) const { return _i < starSpriteList.size() ? starSpriteList[_i].Get() : nullptr; }
  engine::GameObject* GetStarBg(std::size_t _i) const { return _i < starBgSpriteList.size() ? starBgSpriteList[_i].Get() : nullptr; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<engine::ObjectRef<engine::GameObject>> starSpriteList;
  std::vector<engine::ObjectRef<engine::GameObject>> starBgSpriteList;
};

class PlayerGradeContainer {
 public:
  static constexpr std::int32_t kGrades = 8;
  // Stars shown for the top grade, which has no rise.
  static constexpr std::int32_t kTopGradeStars = 5;

  explicit PlayerGradeContainer(engine::GameObject* _parentGO);

  void setPlayerGrade(std::int32_t _gradeType, std::int32_t _showStar, std::int32_t _totalStar);
  // None changes nothing.
  void Refresh(const PvpLeagueGradeConfig* _gradeCfg, std::int32_t _showStar);
  // 0 is the ungraded look; an id the table lacks changes nothing.
  void Refresh(std::uint32_t _gradeId);
  void SetVisible(bool _visible);

  PlayerStarContainer* GetStarContainer() const { return playerGradeStarContainer.get(); }
  engine::GameObject* GetGradeSprite(std::int32_t _grade) const { return Entry(playerGradeSpriteList, _grade); }
  engine::GameObject* GetGradeLabel(std::int32_t _grade) const { return Entry(playerGradeLabelList, _grade); }

 private:
  static engine::GameObject* Entry(const std::vector<engine::ObjectRef<engine::GameObject>>& _list, std::int32_t _i) {
    return _i >= 0 && static_cast<std::size_t>(_i) < _list.size() ? _list[static_cast<std::size_t>(_i)].Get() : nullptr;
  }

  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<engine::ObjectRef<engine::GameObject>> playerGradeSpriteList;
  std::vector<engine::ObjectRef<engine::GameObject>> playerGradeLabelList;
  std::unique_ptr<PlayerStarContainer> playerGradeStarContainer;
};

class PlayerTitleItem {
 public:
  using ClickAction = std::function<void(ePlayerTitleType)>;

  // Without a root the item binds nothing.
  PlayerTitleItem(engine::GameObject* _parentGO, ePlayerTitleType _titleType, ClickAction _onClickTitleAction);
  // The button's handler refers to this object.
  PlayerTitleItem(const PlayerTitleItem&) = delete;
  PlayerTitleItem& operator=(const PlayerTitleItem&) = delete;

  void Refresh(bool _isHaveTitle);
  void SetVisable(bool _visible);
  ePlayerTitleType getPlayerTitleType() const { return titleType; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  ePlayerTitleType titleType = ePlayerTitleType::ePTT_None;
  ClickAction onClickTitleAction;
  engine::ObjectRef<engine::GameObject> haveTitleSprite;
  engine::ObjectRef<engine::GameObject> unHaveTitleSprite;
};

class PlayerTitleContainer {
 public:
  static constexpr std::uint32_t kTitles = 11;

  explicit PlayerTitleContainer(engine::GameObject* _parentGO);

  // Only the league titles 0 to 10 have a picture here.
  void Refresh(std::uint32_t _titleType);
  engine::GameObject* GetTitleSprite(std::uint32_t _i) const { return _i < playerTitleList.size() ? playerTitleList[_i].Get() : nullptr; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<engine::ObjectRef<engine::GameObject>> playerTitleList;
};
