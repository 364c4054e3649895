#pragma once
// The server-opening (seven-day) activity as the server pushes it: the time left at the last base
// push, the points and the point rewards taken, and each day's row states (replaced per day, whole).
// The time left is counted down locally from the base push; no timer runs here. A disconnect drops
// the points and the days but keeps the base push, so the count goes on. A game module on the
// main thread.
#include <cstdint>
#include <map>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/open_serv.pb.h"

class OpenServMgr : public Singleton<OpenServMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  void GetAtyRewardReq(std::uint32_t atyRwdId);
  void GetPointRwdReq(std::uint32_t atyPtId);

  // Seconds left; never below 0.
  std::uint32_t GetLeftTime() const;
  bool IsFinish() const { return GetLeftTime() == 0; }
  std::uint32_t GetTotalPoint() const { return totalPoint; }
  bool IsGetPointRwd(std::uint32_t id) const;
  // None without a pushed day.
  const pb::MsgOpenServAtyDayInfo* GetAtyDayInfo(std::uint32_t day) const;
  // The first state of the row in the day's list; none without one.
  const pb::MsgOpenServRwdAtyState* GetAtyRwdState(std::uint32_t day, std::uint32_t cfgId) const;

  Event<> OnPointRwdUpdateAction;
  Event<> OnAtyDayInfoAction;
  Event<std::uint32_t> OnGetAtyRewardAction;
  Event<std::uint32_t> OnGetPointRewardAction;

 private:
  void onBaseInfoSync(NetMsgData data);
  void onPointRwdInfoSync(NetMsgData data);
  void onAtyDayInfoSync(NetMsgData data);
  void onGetAtyRewardRes(NetMsgData data);
  void onGetPointRewardRes(NetMsgData data);
  void OnDisConnecAction();

  std::uint32_t syncLeftTime = 0;
  double syncTime = 0;
  std::uint32_t totalPoint = 0;
  std::vector<std::uint32_t> pointRwdGetIdList;
  std::map<std::uint32_t, pb::MsgOpenServAtyDayInfo> atyDayInfoDict;
};
