#pragma once
// The cross-server league's home screen: season dates and daily windows, the grade with its stars
// and points, the places across servers and on the own server, the fights left today and the six
// slots of team 0, with the doors to the ranking, the store, the formation, the rules, the grade
// boxes, the season rewards and the search. It shows what the cross and grade managers hold and
// redraws on their events; its own request is the rank list, at most once per 300 s of game time
// across openings. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/loop/subscriptions.h"
#include "proto/cross_pvp_league.pb.h"
#include "pvp/league/ui/pvp_league_home_parts.h"
#include "ui/base_ui.h"

class CrossServPvpUI : public TBaseUI<CrossServPvpUI> {
 public:
  static constexpr float kRankRequestSeconds = PvpLeagueHomeParts::kRankRequestSeconds;
  static constexpr const char* kWindowSeparator = "       ";

  CrossServPvpUI();
  ~CrossServPvpUI() override;

  void ShowUI() { SetVisible(true, false); }
  void refresh();
  void OnInfoUpdateAction() { refresh(); }
  void OnRankListAction(std::int32_t /*_fightType*/, std::int32_t /*_ranking*/) { refresh(); }
  void RefreshRedPoint() {}
  std::optional<float> GetLastTimeRankReq() const { return parts.GetLastTimeRankReq(); }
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

  PvpLeagueHomeParts parts;
  Subscriptions subscriptions;
};
