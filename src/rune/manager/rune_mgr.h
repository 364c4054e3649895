#pragma once
// The player's rune bag as the server pushes it (110000 adds or replaces entries by bag index,
// 110011 removes one), the equip and lock answers, and the equip request. Screens read the
// entries and never change them. A game module on the main thread.
#include <cstdint>
#include <map>
#include <string>

#include "config/tables/rune_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/rune.pb.h"

class RuneMgr : public Singleton<RuneMgr>, public IGameModule {
 public:
  // The bag holds at most this many runes.
  static constexpr std::uint32_t kMaxBagNumber = 600;

  void Init() override;
  void Release() override;
  void Run() override {}

  const std::map<std::uint32_t, pb::MsgRuneBagData>& GetAllRuneData() const { return runeBagDict; }
  std::uint32_t GetTotalNumber() const { return static_cast<std::uint32_t>(runeBagDict.size()); }
  // None when the bag holds nothing at that index.
  const pb::MsgRuneDataInfo* GetRuneByIndex(std::uint32_t _index) const;
  // None when no bag rune has that id.
  const pb::MsgRuneDataInfo* GetRuneByRuneId(const std::string& _runeId) const;
  // A rune of that type in the bag is marked new.
  bool IsHaveNewRune(eRuneTypeDef _type) const;
  // Sends 110001: the bag rune at the index onto the pet.
  void EquipRune(std::uint32_t _bagIndex, std::uint64_t _petId);

  Event<std::uint32_t> OnRuneUpdateAction;
  Event<std::uint32_t> OnRuneRemoveAction;
  Event<const pb::MsgRuneLockRes&> OnRuneLockResAction;
  Event<const pb::MsgRuneEquipRes&> OnRuneEquip;

 private:
  void OnRuneBagSync(NetMsgData data);
  void OnRuneDeleteSync(NetMsgData data);
  void OnRuneEquipRes(NetMsgData data);
  void OnRuneLockRes(NetMsgData data);

  std::map<std::uint32_t, pb::MsgRuneBagData> runeBagDict;
};
