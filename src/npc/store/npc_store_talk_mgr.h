#pragma once
// The NPCs whose store the player has talked to, per store talk type, as the server last pushed
// them: every push replaces the whole list. Game module; main thread only.
#include <cstdint>
#include <map>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/npc.pb.h"

class NpcStoreTalkMgr : public Singleton<NpcStoreTalkMgr>, public IGameModule {
 public:
  Event<> OnInfoUpdateAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  bool IsNpcTalked(pb::eNpcStoreTalkType _talkType, std::uint32_t _npcCfgId) const;

 private:
  void onMsgSync(NetMsgData _data);

  std::map<std::uint32_t, std::vector<std::uint32_t>> npcStoreTakeTypeIdDict;
};
