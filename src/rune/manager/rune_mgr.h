#pragma once
// The player's rune bag as the server pushes it (110000 adds or replaces entries by bag index,
// 110011 removes one), the answers to rune requests raised as events, and the lock and discard
// switches. Screens read the entries and never change them. A game module on the main thread.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/tables/rune_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/rune.pb.h"

// Limits and item ids shared by the rune screens.
enum class eRuneConstDef : std::uint32_t {
  eRCD_MaxStar = 6,
  eRCD_MaxSubStatsCnt = 4,
  eRCD_OneRunTypeMaxNumber = 100,
  eRCD_MaxRuneContainerNumber = 600,
  eRCD_RuneStarDustId = 100124,
  eRCD_RuneStarDustPieceId = 100168,
  eRCD_StarPiece = 100125,
  eRCD_CometShard = 100133,
};

class RuneMgr : public Singleton<RuneMgr>, public IGameModule {
 public:
  // The bag holds at most this many runes.
  static constexpr std::uint32_t kMaxBagNumber = static_cast<std::uint32_t>(eRuneConstDef::eRCD_MaxRuneContainerNumber);
  static constexpr std::uint32_t kLockAction = 1;
  static constexpr std::uint32_t kDiscardAction = 2;

  void Init() override;
  void Release() override;
  void Run() override {}

  const std::map<std::uint32_t, pb::MsgRuneBagData>& GetAllRuneData() const { return runeBagDict; }
  std::uint32_t GetTotalNumber() const { return static_cast<std::uint32_t>(runeBagDict.size()); }
  // None when the bag holds nothing at that index.
  const pb::MsgRuneDataInfo* GetRuneByIndex(std::uint32_t _index) const;
  // None when no bag rune has that id.
  const pb::MsgRuneDataInfo* GetRuneByRuneId(const std::string& _runeId) const;
  std::uint32_t GetRuneTypeNumber(eRuneTypeDef _type) const;
  // A rune of that type in the bag is marked new.
  bool IsHaveNewRune(eRuneTypeDef _type) const;
  std::size_t GetNewRuneSize() const;
  // Raises OnRuneUpdateAction for the bag entry holding the rune; nothing when none does.
  void UpdateRune(const std::string& _runeId);
  // Sends 110001: the bag rune at the index onto the pet.
  void EquipRune(std::uint32_t _bagIndex, std::uint64_t _petId);
  // Send 110003, 110007, 110009 and 110012; the pushes that follow change the bag and the pets.
  void TakeOffRune(const pb::MsgRunePosInfo& _posInfo);
  void PowerUpRune(const pb::MsgRunePosInfo& _posInfo, std::uint32_t _oddsItemId);
  void PowerUpRuneTen(const pb::MsgRunePosInfo& _posInfo, std::uint32_t _oddsItemId);
  void ConvertRunes(const std::vector<std::uint32_t>& _bagIndexes);
  // Send 110014; the answer and the pushes that follow change the rune.
  void LockSwitch(const pb::MsgRunePosInfo& _posInfo);
  void DiscardSwitch(const pb::MsgRunePosInfo& _posInfo);
  // The connection was lost: the server sends the whole bag again after the next login.
  void OnDisConnecAction();

  Event<std::uint32_t> OnRuneUpdateAction;
  Event<std::uint32_t> OnRuneRemoveAction;
  Event<const pb::MsgRunePowerUpRes&> OnPowerUpResAction;
  Event<const pb::MsgRunePowerUpTenRes&> OnPowerUpResTenAction;
  Event<const pb::MsgRuneConvertRes&> OnRuneConvertResAction;
  Event<const pb::MsgRuneLockRes&> OnRuneLockResAction;
  Event<const pb::MsgRuneEquipRes&> OnRuneEquip;

 private:
  void OnRuneBagSync(NetMsgData data);
  void OnRuneDeleteSync(NetMsgData data);
  void OnPowerUpRes(NetMsgData data);
  void OnPowerUpTenRes(NetMsgData data);
  void OnRuneConvertRes(NetMsgData data);
  void OnRuneEquipRes(NetMsgData data);
  void OnRuneLockRes(NetMsgData data);
  void SendLockReq(const pb::MsgRunePosInfo& _posInfo, std::uint32_t _action);

  std::map<std::uint32_t, pb::MsgRuneBagData> runeBagDict;
};
