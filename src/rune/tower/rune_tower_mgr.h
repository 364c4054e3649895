#pragma once
// The player's rune tower progress as the server pushes it: the highest cleared layer of each
// tower type and today's automatic fights (176000 replaces the whole state); the layer list
// (176002) and the automatic-fight result (176011) are relayed, never stored. A game module on
// the main thread.
#include <cstdint>
#include <map>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/rune_tower.pb.h"

class RuneTowerMgr : public Singleton<RuneTowerMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  // None when the last push named no such tower.
  const pb::MsgRuneTowerTypeInfo* GetRuneTowerInfo(std::uint32_t _towerType) const;
  // A tower the last push did not name reads as cleared up to layer 1.
  std::uint32_t GetTowerTypeMaxLayer(std::uint32_t _towerType) const;
  std::uint32_t GetTodayAutoFightCnt() const { return todayAutoFightCnt; }
  const std::map<std::uint32_t, pb::MsgRuneTowerTypeInfo>& GetTowerTypeDict() const { return towerTypeDict; }

  void OnDisConnecAction();

  Event<> OnBaseInfoAction;
  Event<const pb::MsgRuneTowerTowerInfoRes&> OnTowerInfoResAction;
  Event<const pb::MsgRuneTowerAutoFightRes&> OnAutoFightResAction;

 private:
  void onBaseInfoSync(NetMsgData data);
  void onTowerInfoRes(NetMsgData data);
  void onAutoFightRes(NetMsgData data);

  std::map<std::uint32_t, pb::MsgRuneTowerTypeInfo> towerTypeDict;
  std::uint32_t todayAutoFightCnt = 0;
};
