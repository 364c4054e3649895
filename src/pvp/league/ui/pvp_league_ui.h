#pragma once
// The league's home screen: season dates and daily hours, the league grade with its stars, points,
// place, fights left and the six slots of team 0, with the doors to the ranking, the league store,
// the formation, the rules (the short ones and the season's own text), the grade boxes, the season
// and rank rewards and the match search. It shows what the league and grade managers hold and
// redraws on their events; its own request is the rank list, at most once per 300 s of engine
// time across openings. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/pvp_grade_config.h"
#include "core/loop/subscriptions.h"
#include "engine/core/object.h"
#include "proto/pet.pb.h"
#include "proto/pvp_league.pb.h"
#include "pvp/league/ui/pvp_league_home_parts.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine
class PetIconWidget;

// One team slot: a square pet icon on "PetButton"; the slot's own button runs the callback.
class PvpLeaguePetWidget {
 public:
  PvpLeaguePetWidget(engine::GameObject* _parentGO, std::function<void()> _onClick);
  ~PvpLeaguePetWidget();
  void Refresh(const std::optional<pb::MsgPetInfo>& _pet);
  void SetVisible(bool _visible);
  const std::optional<pb::MsgPetInfo>& GetPetInfo() const { return msgPetInfo; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<PetIconWidget> petIconWidget;
  std::optional<pb::MsgPetInfo> msgPetInfo;
};

// A grade emblem, its name sprite (optional) and five stars.
class PvpLeagueGradeContainer {
 public:
  static constexpr std::uint32_t kStarCount = 5;

  explicit PvpLeagueGradeContainer(engine::GameObject* _parentGO);
  // Nothing changes when the mode has no row for the grade.
  void Refresh(std::uint32_t _leaguePoint, std::uint32_t _grade, eGradeLeagueType _leagueType);
  void SetVisible(bool _visible);
  // The lit stars of points inside a grade: none below the grade's points, all at the top grade
  // or a span under five points.
  static std::uint32_t LitStars(std::uint32_t _leaguePoint, const PvpGradeConfig& _cur, const PvpGradeConfig* _next);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> pvpLeagueGradeSprite;
  engine::ObjectRef<engine::UISprite> pvpLeagueGradeTitle;
  std::vector<engine::ObjectRef<engine::UISprite>> StarObjects;
};

class PvpLeagueUI : public TBaseUI<PvpLeagueUI> {
 public:
  static constexpr float kRankRequestSeconds = PvpLeagueHomeParts::kRankRequestSeconds;

  PvpLeagueUI();
  ~PvpLeagueUI() override;

  void ShowUI() { SetVisible(true, false); }
  // A screen of a subsystem above this one, shown by name (on a tab when it has tabs and one is
  // given); logged and nothing more while that screen is not built.
  static void OpenScreenByName(const std::string& _name, std::int32_t _tab = -1);
  void refresh();
  void RefreshRedPoint() {}
  void OnBaseInfoAction() { refresh(); }
  void OnGetPlayerRankAction() { refresh(); }
  void OnRankListAction(const std::vector<pb::MsgPvpLeagueRankItem>& /*_rows*/) { refresh(); }
  std::optional<float> GetLastTimeRankReq() const { return parts.GetLastTimeRankReq(); }
  const std::vector<std::unique_ptr<PvpLeaguePetWidget>>& GetPetWidgets() const { return parts.petLeaguePetList; }

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

 private:
  void subscribe(bool _on);

  PvpLeagueHomeParts parts;
  Subscriptions subscriptions;
};
