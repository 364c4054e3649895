#pragma once
// The season grades the arena, the league and the cross-server league share: per mode the last
// grade record the server sent, and the ids of the grade reward boxes claimed this session. A
// game module on the main thread. A new record replaces its mode's; claimed ids only grow while
// connected. Both are forgotten on a lost connection, so the next role never inherits them; the
// server's push on entering the world fills them again.
#include <cstdint>
#include <map>
#include <vector>

#include "config/tables/pvp_grade_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/grade.pb.h"

class PvpGradeMgr : public Singleton<PvpGradeMgr>, public IGameModule {
 public:
  Event<> OnInfoUpdateAction;
  Event<> OnGetRwdAction;
  Event<> OnGetGradeInfo;

  void Init() override;
  void Release() override;
  void Run() override {}

  void GetGradeInfoReq(eGradeLeagueType _leagueType);
  void GetRwdReq(std::uint32_t _cfgId);
  // The stored record of the mode, or null.
  const pb::MsgGradeInfoRes* GetCurrentGradeInfo(eGradeLeagueType _leagueType) const;
  bool IsGetRwd(std::uint32_t _cfgId) const;
  const std::vector<std::uint32_t>& GetRwdBoxIdList() const { return rwdBoxIdList; }

  // Handlers (public for the tests that feed them).
  void OnGetGradeInfoRes(NetMsgData _data);
  void onInfoSync(NetMsgData _data);
  void OnGetRwdRes(NetMsgData _data);

 private:
  void AddClaimed(std::uint32_t _cfgId);
  void OnDisConnecAction();

  std::vector<std::uint32_t> rwdBoxIdList;
  std::map<std::int32_t, pb::MsgGradeInfoRes> gradeInfoDict;
  bool initialised = false;
};
