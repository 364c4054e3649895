#pragma once
// The shared rank screen's pages of the cross league (key 1) and of honour PvP (key 3): each lists
// the cross manager's rank list of its own fight type, follows the manager's list replies while
// the screen is open and acts only while the screen shows its page. An empty list closes the
// screen with a hint. Owned by the rank screen; main thread only.
#include <cstdint>
#include <vector>

#include "core/loop/subscriptions.h"
#include "hotfix/adaptor/feature_interfaces/i_common_pvp_rank_ui_handler.h"

class CrossServPvpRankUIHandler : public ICommonPvpRankUIHandler {
 public:
  CrossServPvpRankUIHandler(CommonPvpRankUI* _rankUI, std::vector<CommonPvpRankItemWidget*>* _rankItemList,
                            std::int32_t _fightType = 1)
      : ICommonPvpRankUIHandler(_rankUI, _rankItemList), fightType(_fightType) {}
  ~CrossServPvpRankUIHandler() override;

  void Refresh() override;
  void OnPreClose() override;
  void OnPreOpen() override;
  void GetRankReq() override;
  void OnRankInfoUpdate(std::int32_t _fightType, std::int32_t _subType);

  std::int32_t GetFightType() const { return fightType; }

 private:
  std::int32_t fightType;
  Subscriptions subscriptions;
};

// The same page for honour PvP's list.
class HonorPvpRankUIHandler : public CrossServPvpRankUIHandler {
 public:
  HonorPvpRankUIHandler(CommonPvpRankUI* _rankUI, std::vector<CommonPvpRankItemWidget*>* _rankItemList)
      : CrossServPvpRankUIHandler(_rankUI, _rankItemList, 3) {}
};
