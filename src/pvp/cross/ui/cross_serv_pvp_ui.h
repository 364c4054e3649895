#pragma once
// The cross-server league's home screen: season dates and daily windows, the grade with its stars
// and points, the places across servers and on the own server, the fights left today and the six
// slots of team 0, with the doors to the ranking, the store, the formation, the rules, the grade
// boxes, the season rewards and the search. It shows what the cross and grade managers hold and
// redraws on their events; its own request is the rank list, at most once per 300 s of game time
// across openings. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "proto/cross_pvp_league.pb.h"
#include "ui/base_ui.h"

namespace engine {
class UILabel;
}  // namespace engine
class MainUIBackWidget;
class PvpLeagueGradeContainer;
class PvpLeaguePetWidget;

class CrossServPvpUI : public TBaseUI<CrossServPvpUI> {
 public:
  static constexpr float kRankRequestSeconds = 300.0f;
  static constexpr const char* kWindowSeparator = "       ";

  CrossServPvpUI();
  ~CrossServPvpUI() override;

  void ShowUI() { SetVisible(true, false); }
  void refresh();
  void OnInfoUpdateAction() { refresh(); }
  void OnRankListAction(std::int32_t /*_fightType*/, std::int32_t /*_ranking*/) { refresh(); }
  void RefreshRedPoint() {}
  std::optional<float> GetLastTimeRankReq() const { return lastTimeRankReq; }
  // The daily windows as hours and minutes, seven spaces between two; empty without a window.
  static std::string WindowsText(const pb::MsgCrossPvpLeagueInfoSync& _record);
  // Fights left of the day's maximum, never below 0.
  static std::uint32_t FightsLeft(std::uint32_t _max, std::uint32_t _done) { return _done > _max ? 0 : _max - _done; }

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

 private:
  void subscribe(bool _on);

  std::unique_ptr<MainUIBackWidget> backWidget;
  engine::ObjectRef<engine::UILabel> crossServRank;
  engine::ObjectRef<engine::UILabel> localServRank;
  engine::ObjectRef<engine::UILabel> challengeCount;
  engine::ObjectRef<engine::UILabel> crossPvpPoint;
  std::unique_ptr<PvpLeagueGradeContainer> gradeContainer;
  engine::ObjectRef<engine::UILabel> seasonDateLabel;
  engine::ObjectRef<engine::UILabel> seasonTimeLabel;
  std::vector<std::unique_ptr<PvpLeaguePetWidget>> petLeaguePetList;
  // None until the first request, so a request at game time 0 still counts.
  std::optional<float> lastTimeRankReq;
  std::uint64_t teamToken = 0;
  std::uint64_t gradeToken = 0;
};
