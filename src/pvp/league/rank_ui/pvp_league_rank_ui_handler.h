#pragma once
// The same-server league's list on the shared rank screen: the rows of the rank manager's league
// module, in its place order. It listens to the manager while the screen is open and redraws
// only when the screen shows the league; its requests bypass the module's hourly gate, since the
// screen's own once-a-minute limit applies. Owned by the screen; main thread only.
#include <cstdint>
#include <vector>

#include "core/loop/subscriptions.h"
#include "hotfix/adaptor/feature_interfaces/i_common_pvp_rank_ui_handler.h"

class PvpLeagueRankUIHandler : public ICommonPvpRankUIHandler {
 public:
  // The first opening asks, however early in the run it comes.
  PvpLeagueRankUIHandler(CommonPvpRankUI* _rankUI, std::vector<CommonPvpRankItemWidget*>* _rankItemList)
      : ICommonPvpRankUIHandler(_rankUI, _rankItemList) {
    last_req_timer = engine::Time::time() - REQUEST_LIMIT;
  }
  ~PvpLeagueRankUIHandler() override;

  void Refresh() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void GetRankReq() override;
  void OnRankListAction(std::int32_t _rankType);

 private:
  Subscriptions subscriptions;
};
