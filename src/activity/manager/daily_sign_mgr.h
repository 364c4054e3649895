#pragma once
// The month's sign-in state as the server pushes it (143000): days signed, whether today is
// signed, the month (kept as the pushed month plus 1) and the boxes opened. The server decides
// the day, the month and every reward; the sign (143001) and box (143004) answers only raise
// events. Cleared on the login manager's disconnect, so the previous role's state never drives a
// red mark. A game module on the main thread.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/welfare.pb.h"

class DailySignMgr : public Singleton<DailySignMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  void SignReq();
  void GetBoxReq(std::uint32_t _cfgId);
  bool IsTodaySign() const { return isTodaySign; }
  std::uint32_t GetTotalSign() const { return totalSign; }
  std::uint32_t GetMonth() const { return curMonth; }
  // False before the first push.
  bool IsGetBox(std::uint32_t _cfgId) const;

  Event<> OnInfoUpdateAction;
  Event<const pb::MsgDailySignSignRes&> OnSignResAction;
  Event<const pb::MsgDailySignGetBoxRes&> OnGetBoxRes;

 private:
  void onDailySignSync(NetMsgData data);
  void onSignRwdSync(NetMsgData data);
  void onGetBoxRes(NetMsgData data);
  void OnDisConnecAction();

  std::uint32_t totalSign = 0;
  bool isTodaySign = false;
  std::uint32_t curMonth = 0;
  std::optional<std::vector<std::uint32_t>> getBoxCfgIds;
};
