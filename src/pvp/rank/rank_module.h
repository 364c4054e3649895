#pragma once
// A rank module over the entry record T of its list: the last list taken, sorted by place, and
// the handler of the response that carries it. A response the module takes restarts the request
// gate and tells the rank manager; one it does not take changes nothing.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/time/time.h"
#include "net/manager/net_mgr.h"
#include "net/net_msg_action.h"
#include "proto/msg_types.h"
#include "ui/widgets/i_rank_module.h"

// Raises the rank manager's list event; defined with the manager.
void NotifyRankListTaken(std::int32_t _rankType);

template <class T>
class RankModule : public IRankModule {
 public:
  RankModule(std::int32_t _rankType, MsgTypes _responseType) : IRankModule(_rankType), responseType(_responseType) {}

  void Init() override {
    if (listening) return;
    listening = true;
    NetMgr::Instance().RegMsgAction(responseType, this, &RankModule::OnResponse);
  }
  void Release() override {
    if (!listening) return;
    listening = false;
    if (NetMgr::HasInstance()) NetMgr::Instance().UnRegMsgAction(responseType, this, &RankModule::OnResponse);
  }
  void Clear() override {
    IRankModule::Clear();
    rankList.clear();
  }

  void OnRankListSync(const std::vector<std::uint8_t>& _bytes) override {
    if (!GetRankListRes(_bytes)) return;
    lastReqTime = engine::Time::time();
    // Stable: equal places keep the order the server sent them in.
    std::stable_sort(rankList.begin(), rankList.end(), [this](const T& a, const T& b) { return CustomSort(a, b) < 0; });
    NotifyRankListTaken(rankType);
  }

  // Below 0 when a comes before b, 0 when they share a place.
  virtual int CustomSort(const T& a, const T& b) const {
    return a.rankindex() < b.rankindex() ? -1 : (a.rankindex() > b.rankindex() ? 1 : 0);
  }

  const std::vector<T>& GetRankList() const { return rankList; }
  // The entry at place 1..length of the sorted list, or null.
  const T* GetRankInfo(std::int64_t _place) const {
    if (_place < 1 || _place > static_cast<std::int64_t>(rankList.size())) return nullptr;
    return &rankList[static_cast<std::size_t>(_place - 1)];
  }
  // The player's own entry, read by position: the places of a list run 1, 2, 3 without gaps.
  const T* GetPlayerRankInfo() const {
    if (playerRankIndex == 0) return nullptr;
    return GetRankInfo(playerRankIndex);
  }

 protected:
  std::vector<T> rankList;

 private:
  void OnResponse(NetMsgData _data) { OnRankListSync(std::vector<std::uint8_t>(_data.begin(), _data.end())); }

  MsgTypes responseType;
  bool listening = false;
};
