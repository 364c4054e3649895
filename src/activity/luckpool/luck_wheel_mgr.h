#pragma once
// The luck wheel's client side: the wheel state exactly as the server last pushed it (187000,
// replaced whole), the winners list, the draw, box and winners requests, and the events the luck
// pool screen follows. The server picks every cell; nothing here decides a reward. Before the
// first push every count is 0, nothing can be drawn and every box counts as claimed. Nothing is
// cleared when the activity ends; a disconnect clears everything, so another role on the device
// never sees the first role's wheel. A game module on the main thread.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/luck_wheel.pb.h"

class LuckWheelMgr : public Singleton<LuckWheelMgr>, public IGameModule {
 public:
  static constexpr std::uint32_t kActivityType = 23;  // eATT_LuckWheel
  static constexpr std::uint32_t kCellRewardType = 0;
  static constexpr std::uint32_t kBoxRewardType = 1;

  void Init() override;
  void Release() override;
  void Run() override {}

  std::uint32_t GetLeftDraw() const { return wheelMsg ? wheelMsg->leftdraw() : 0u; }
  std::uint32_t GetLuckPoint() const { return wheelMsg ? wheelMsg->luckpoint() : 0u; }
  std::uint32_t GetRealCurrency() const { return wheelMsg ? wheelMsg->paydiamondnumber() : 0u; }
  std::uint32_t GetTodayGetDrawTimes() const { return wheelMsg ? wheelMsg->todaygetdrawcnt() : 0u; }
  std::uint32_t GetDrawTimes() const { return wheelMsg ? wheelMsg->atydrawnumber() : 0u; }
  bool IsCanDraw() const { return GetLeftDraw() != 0; }
  bool IsGetBoxRwdId(std::uint32_t boxRwdId) const;
  // The first unclaimed box of the activity whose draw count is reached.
  bool IsCanGetBoxRwd() const;
  bool IsHaveRedpoint() const { return IsCanDraw() || IsCanGetBoxRwd(); }
  bool HasPush() const { return wheelMsg.has_value(); }
  // Top first.
  const std::vector<pb::MsgLuckyWheelServerPlayerRwdInfo>& GetPlayerRwdInfo() const { return playerRwdInfoList; }

  void DrawReq(bool ten);
  void GetBoxRwdReq(std::uint32_t boxRwdId);
  void GetBoxRwdId(std::uint32_t boxRwdId) { GetBoxRwdReq(boxRwdId); }
  void GetPlayerDrawListReq();
  // Puts the player's own draws at the top at once, the last draw first.
  void HandMadeNotice(const std::vector<std::uint32_t>& rwdIds);

  Event<> OnInfoUpdateAction;
  Event<const std::vector<std::uint32_t>&> OnDrawResAction;
  Event<std::uint32_t> OnGetBoxRwdAction;
  Event<> OnPlayerRwdInfoAction;

 private:
  void onInfoSync(NetMsgData data);
  void onDrawResAction(NetMsgData data);
  void onGetBoxRwdResAction(NetMsgData data);
  void OnGetPlayerDrawListRes(NetMsgData data);
  void OnDisConnecAction();

  std::optional<pb::MsgLuckWheelSync> wheelMsg;
  std::vector<pb::MsgLuckyWheelServerPlayerRwdInfo> playerRwdInfoList;
};
