#pragma once
// Small numbers the server pushes that no single feature owns: integer and float values keyed
// by value type. Cleared when the client gives up its connection.
#include <cstdint>
#include <unordered_map>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "net/net_msg_action.h"
#include "proto/value.pb.h"

class ValueMgr : public Singleton<ValueMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {
    HOTFIX_VOID(ValueMgr, Run);
  }

  // 0 when the value was never pushed (or was cleared by a disconnect).
  std::uint32_t GetValueNumber(pb::eValueType _eFTT) const {
    HOTFIX_RET(ValueMgr, GetValueNumber_0, _eFTT);
    return GetValueNumber(static_cast<std::uint32_t>(_eFTT));
  }
  std::uint32_t GetValueNumber(std::uint32_t _eFTT) const;
  float GetFloatValueNumber(pb::eFloatValueType _eFTT) const {
    HOTFIX_RET(ValueMgr, GetFloatValueNumber_0, _eFTT);
    return GetFloatValueNumber(static_cast<std::uint32_t>(_eFTT));
  }
  float GetFloatValueNumber(std::uint32_t _eFTT) const;

  // Once after each integer batch, also an empty one.
  Event<> OnValueChangeAction;
  // Once per float value, right after it is stored.
  Event<pb::eFloatValueType> OnFloatValueChangeAction;

 private:
  void OnValueInfoSync(NetMsgData data);
  void OnFloatValueInfoSync(NetMsgData data);
  void OnDisConnec();

  // Keys outside the enumerations are kept like any other.
  std::unordered_map<std::uint32_t, std::uint32_t> valueNumberDict;
  std::unordered_map<std::uint32_t, float> floatValueNumberDict;
};
