/*
 * Shows and hides the pictures of a league grade, its stars and its titles by switching objects
 * that each constructor looks up by path. An object the template lacks stays in its list as an
 * empty reference, so list positions keep matching grade, star and title numbers. Both grade
 * Refresh overloads end in setPlayerGrade, which picks the sprite and label and passes the star
 * counts on to the star container.
 */
#include "world/player/player_grade_widgets.h"

#include <string>

#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

void ShowGradeObject(const engine::ObjectRef<engine::GameObject>& _go, bool _shown) {
  if (engine::GameObject* go = _go.Get()) go->SetActive(_shown);
}

// Accepts no root, so a widget built on nothing still gets lists of full length, filled with empty
// references.
engine::GameObject* GradeChild(engine::GameObject* _root, const std::string& _path) {
  return _root != nullptr ? EngineExtends::FindChildWithPath(_root, _path) : nullptr;
}

}  // namespace

PlayerStarContainer::PlayerStarContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // Object names count from 1 and the lists from 0: StarSprite1 is entry 0.
  for (std::size_t i = 1; i <= kStars; ++i) {
    starSpriteList.emplace_back(GradeChild(_parentGO, "EnableStarContainer/StarSprite" + std::to_string(i)));
    starBgSpriteList.emplace_back(GradeChild(_parentGO, "EnableStarContainer/StarBgSprite" + std::to_string(i)));
  }
}

void PlayerStarContainer::Refresh(std::int32_t _totalStar, std::int32_t _showStar) {
  for (std::size_t i = 0; i < kStars; ++i) {
    // Compared as signed numbers, so a negative count hides every star instead of turning into a
    // huge unsigned one.
    const auto at = static_cast<std::int32_t>(i);
    ShowGradeObject(starSpriteList[i], at < _showStar);
    ShowGradeObject(starBgSpriteList[i], at < _totalStar);
  }
}

void PlayerStarContainer::SetActive(bool _active) { ShowGradeObject(parentGO, _active); }

bool PlayerStarContainer::IsActive() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

PlayerGradeContainer::PlayerGradeContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  for (std::int32_t i = 0; i < kGrades; ++i) {
    playerGradeSpriteList.emplace_back(GradeChild(_parentGO, "GradeSpriteContainer/GradeLevelSprite" + std::to_string(i)));
    playerGradeLabelList.emplace_back(GradeChild(_parentGO, "GradeLabelContainer/GradeLevelLabel" + std::to_string(i)));
  }
  // Created even when the template has no such child, which is why setPlayerGrade uses it without
  // a check.
  playerGradeStarContainer = std::make_unique<PlayerStarContainer>(GradeChild(_parentGO, "PlayerStarContainer"));
}

// A grade outside 0 to 7 matches no entry and hides all sprites and labels.
void PlayerGradeContainer::setPlayerGrade(std::int32_t _gradeType, std::int32_t _showStar, std::int32_t _totalStar) {
  for (std::size_t i = 0; i < playerGradeSpriteList.size(); ++i) {
    const bool shown = static_cast<std::int32_t>(i) == _gradeType;
    ShowGradeObject(playerGradeSpriteList[i], shown);
    ShowGradeObject(playerGradeLabelList[i], shown);
  }
  // Grade 3 with 0 of 4 stars keeps the container, showing four backgrounds; 0, 0, 0 hides it. The
  // stars inside then keep their old flags, which the next Refresh rewrites.
  if ((_showStar < 1 || _gradeType == 0) && _totalStar < 1) {
    playerGradeStarContainer->SetActive(false);
    return;
  }
  playerGradeStarContainer->SetActive(true);
  playerGradeStarContainer->Refresh(_totalStar, _showStar);
}

void PlayerGradeContainer::Refresh(const PvpLeagueGradeConfig* _gradeCfg, std::int32_t _showStar) {
  if (_gradeCfg == nullptr) return;
  // With MAX_GRADE 7, a grade 7 row shows five backgrounds whatever its UpStar says.
  const std::int32_t total =
      _gradeCfg->Grade < PvpLeagueGradeConfig::MAX_GRADE ? static_cast<std::int32_t>(_gradeCfg->UpStar) : kTopGradeStars;
  setPlayerGrade(static_cast<std::int32_t>(_gradeCfg->Grade), _showStar, total);
  SetVisible(true);
}

// Shows the row's stars as all earned: UpStar 3 gives 3 of 3. Unlike the overload above, it leaves
// the widget's visibility alone.
void PlayerGradeContainer::Refresh(std::uint32_t _gradeId) {
  if (_gradeId == 0) {
    setPlayerGrade(0, 0, 0);
    return;
  }
  const PvpLeagueGradeConfig* row = PvpLeagueGradeConfigMgr::Instance().GetConfig(_gradeId);
  if (row == nullptr) return;
  const auto upStar = static_cast<std::int32_t>(row->UpStar);
  setPlayerGrade(static_cast<std::int32_t>(row->Grade), upStar, upStar);
}

void PlayerGradeContainer::SetVisible(bool _visible) { ShowGradeObject(parentGO, _visible); }

PlayerTitleItem::PlayerTitleItem(engine::GameObject* _parentGO, ePlayerTitleType _titleType, ClickAction _onClickTitleAction) {
  // Leaves the type at ePTT_None, whatever type was passed.
  if (_parentGO == nullptr) return;
  parentGO = _parentGO;
  titleType = _titleType;
  onClickTitleAction = std::move(_onClickTitleAction);
  haveTitleSprite = EngineExtends::FindChildWithPath(_parentGO, "HaveTitleSprite");
  unHaveTitleSprite = EngineExtends::FindChildWithPath(_parentGO, "UnHaveTitleSprite");
  // The handler keeps a plain pointer to this item, so the item has to live as long as the button
  // can be tapped.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "Button", [this] {
    if (onClickTitleAction) onClickTitleAction(titleType);
  });
}

void PlayerTitleItem::Refresh(bool _isHaveTitle) {
  ShowGradeObject(haveTitleSprite, _isHaveTitle);
  ShowGradeObject(unHaveTitleSprite, !_isHaveTitle);
}

void PlayerTitleItem::SetVisable(bool _visible) { ShowGradeObject(parentGO, _visible); }

PlayerTitleContainer::PlayerTitleContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  for (std::uint32_t i = 0; i < kTitles; ++i) playerTitleList.emplace_back(GradeChild(_parentGO, "TitleLevelSprite" + std::to_string(i)));
  Refresh(0);
}

// A type above 10 matches no index and so hides every picture.
void PlayerTitleContainer::Refresh(std::uint32_t _titleType) {
  for (std::uint32_t i = 0; i < playerTitleList.size(); ++i) ShowGradeObject(playerTitleList[i], i == _titleType);
}
