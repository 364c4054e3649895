#pragma once
// The base of the common PvP ranking screen's per-mode handlers: the screen's refresh redraws the
// rows and asks the mode for a fresh list at most once a minute after the last answer.
#include <vector>

#include "engine/time/time.h"

class CommonPvpRankUI;
class CommonPvpRankItemWidget;

class ICommonPvpRankUIHandler {
 public:
  static constexpr float REQUEST_LIMIT = 60.0f;

  ICommonPvpRankUIHandler(CommonPvpRankUI* _rankUI, std::vector<CommonPvpRankItemWidget*>* _rankItemList)
      : rankUI(_rankUI), rankItemList(_rankItemList) {}
  virtual ~ICommonPvpRankUIHandler() = default;

  virtual void Refresh() {}
  // The time of the last answer is kept, then the rows are redrawn when asked.
  virtual void OnGetRankRes(bool _refresh) {
    last_req_timer = engine::Time::time();
    if (_refresh) Refresh();
  }
  virtual void OnPreClose() {}
  virtual void OnPreOpen() {}
  virtual void GetRankReq() {}

  // Redraws, then requests when REQUEST_LIMIT seconds passed since the last answer; true when it
  // requested.
  bool AutoRefresh() {
    Refresh();
    if (engine::Time::time() - last_req_timer >= REQUEST_LIMIT) {
      GetRankReq();
      return true;
    }
    return false;
  }

  CommonPvpRankUI* rankUI = nullptr;
  std::vector<CommonPvpRankItemWidget*>* rankItemList = nullptr;
  float last_req_timer = 0.0f;
};
