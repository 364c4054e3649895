#pragma once
// The screen after a battle between two players: the win or lose banner, both players side by
// side (the local player on the left) with model, name, team, points after the battle with their
// change, the store points earned and the grade with an arrow when it moved; a second page shows
// the battle's rewards. Dismissing it tells the battle manager the battle is over. The room type
// decides which points and grade a panel shows. Shows what the server decided; main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/pvp_grade_config.h"
#include "config/tables/store_config.h"
#include "engine/core/object.h"
#include "proto/cross_server.pb.h"
#include "proto/fight.pb.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine
class ModelPreviewWidget;
class PetIconWidget;
class PvpLeagueGradeContainer;
class RewardItemGridWidget;

// One player's panel of the result screen.
class CrossServPvpResultPlayerInfo {
 public:
  static constexpr std::size_t kPetIcons = 6;
  static constexpr float kModelScale = 1.2f;

  // The points and grade a room type shows: the currency picture and the grade's league, none
  // (eGLT_None) for a room that shows the upper part only.
  struct PointKind {
    std::optional<eCurrencyType> currency;
    eGradeLeagueType leagueType = eGradeLeagueType::eGLT_None;
  };
  static PointKind PointKindOf(std::uint32_t _roomType);
  // "to(+change)", "to(change)" with its minus, or "to" alone when nothing changed.
  static std::string PointText(std::uint32_t _fromPoint, std::uint32_t _toPoint);

  explicit CrossServPvpResultPlayerInfo(engine::GameObject* _parentGO);
  ~CrossServPvpResultPlayerInfo();

  void Refresh(std::uint32_t _roomType, const pb::MsgCrossServerEndFightPlayerInfo& _info);
  void Clear();
  void setDownPartWidetsVisible(bool _visible);

  engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }
  engine::UILabel* GetPointLabel() const { return pointLabel.Get(); }
  engine::UILabel* GetAddLeaguePointLabel() const { return addLeaguePointLabel.Get(); }
  engine::UISprite* GetLeaguePointSprite() const { return leaguePointSprite.Get(); }
  engine::UISprite* GetUpArrow() const { return upArrowSprite.Get(); }
  engine::UISprite* GetDownArrow() const { return downArrowSprite.Get(); }
  std::size_t ShownPetIcons() const;
  bool IsDownPartVisible() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<ModelPreviewWidget> previewWidget;
  engine::ObjectRef<engine::UILabel> nameLabel;
  std::vector<std::unique_ptr<PetIconWidget>> petIconList;
  std::vector<engine::ObjectRef<engine::GameObject>> petIconObjects;
  engine::ObjectRef<engine::UILabel> pointLabel;
  engine::ObjectRef<engine::UISprite> leaguePointSprite;
  engine::ObjectRef<engine::UILabel> addLeaguePointLabel;
  std::unique_ptr<PvpLeagueGradeContainer> gradeContainer;
  engine::ObjectRef<engine::UISprite> upArrowSprite;
  engine::ObjectRef<engine::UISprite> downArrowSprite;
  std::vector<engine::ObjectRef<engine::GameObject>> downPartWidgetList;
};

class CrossServPvpResultUI : public TBaseUI<CrossServPvpResultUI> {
 public:
  using RewardGrid = UIGridTemplate<std::int32_t, RewardItemGridWidget>;

  CrossServPvpResultUI();
  ~CrossServPvpResultUI() override;

  // The cross league's own rooms (201 and its robot form 1201), which end on this screen.
  static bool IsCrossLeagueRoom(std::uint32_t _roomType) { return _roomType == 201 || _roomType == 1201; }
  // Nothing without the room type or the end message.
  void ShowUI(std::optional<std::uint32_t> _roomType, const pb::FightFinished* _finished);
  void Refresh();
  void showRewardItems(const pb::MsgFightFinishReward* _reward);
  void OnContinue();

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  CrossServPvpResultPlayerInfo* GetMyResult() const { return myResult.get(); }
  CrossServPvpResultPlayerInfo* GetOtherResult() const { return otherResult.get(); }
  bool IsRewardPageShown() const;
  RewardGrid* GetRewardGrid() const { return rewardGrid.get(); }

 private:
  void finish();

  std::optional<pb::FightFinished> msgFightFinished;
  std::unique_ptr<CrossServPvpResultPlayerInfo> myResult;
  std::unique_ptr<CrossServPvpResultPlayerInfo> otherResult;
  engine::ObjectRef<engine::GameObject> infoContainer;
  engine::ObjectRef<engine::GameObject> rwdContainer;
  engine::ObjectRef<engine::GameObject> winSprite;
  engine::ObjectRef<engine::GameObject> loseSprite;
  std::unique_ptr<RewardGrid> rewardGrid;
  std::optional<std::uint32_t> fightRoomType;
};
