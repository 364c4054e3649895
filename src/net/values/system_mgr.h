#pragma once
// System values pushed by the server, mostly switches that open or close a whole system.
#include <cstdint>
#include <unordered_map>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "net/net_msg_action.h"
#include "proto/value.pb.h"

class SystemMgr : public Singleton<SystemMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {
    HOTFIX_VOID(SystemMgr, Run);
  }

  // systemValue of the record last pushed for the type, 0 when none.
  std::uint32_t GetValueNumber(std::uint32_t _valueType) const;
  bool IsOpen(std::uint32_t _valueType) const {
    HOTFIX_RET(SystemMgr, IsOpen, _valueType);
    return GetValueNumber(_valueType) != 0;
  }

  // Once after each batch.
  Event<> OnSystemValueAction;

 private:
  void OnSystemValueSync(NetMsgData data);
  void OnDisConnec() { valueInfoDict.clear(); }

  std::unordered_map<std::uint32_t, pb::MsgSystemValueInfo> valueInfoDict;
};
