#pragma once
// The fashion pieces worn by the player's figure and the ones the player owns, as the server
// last pushed them. Requests are sent by the screens; answers are only passed on as events, the
// state changing with the next sync. Game modules; main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/tables/store_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/player.pb.h"

class StylishWearMgr : public Singleton<StylishWearMgr>, public IGameModule {
 public:
  Event<> OnInfoUpdateAction;
  Event<> OnWearChangeAction;
  Event<> OnHairChangeAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  // The part number worn in the slot; 0 for nothing worn or a value that is no slot.
  std::uint32_t GetWearStylish(eStylishType _type) const;
  // The last synced record, shared; every slot 0 before the first sync.
  const pb::MsgPlayerAvatarInfo& GetAvatarInfo() const { return playerAvatarInfo; }
  // A copy a preview may change.
  pb::MsgPlayerAvatarInfo GetAvatarInfoCopy() const { return playerAvatarInfo; }
  bool HasInfo() const { return hasInfo; }

  // A record with all eleven slots set to 0.
  static pb::MsgPlayerAvatarInfo EmptyAvatarInfo();

 private:
  void onWearStylishInfo(NetMsgData _data);
  void onWearChange(NetMsgData _data);
  void onHairChange(NetMsgData _data);

  std::map<eStylishType, std::uint32_t> stylishDict;
  pb::MsgPlayerAvatarInfo playerAvatarInfo = EmptyAvatarInfo();
  bool hasInfo = false;
};

class StylishBagMgr : public Singleton<StylishBagMgr>, public IGameModule {
 public:
  Event<> OnStylishItemUpdate;
  // Error code (0 on success) and the store offer id.
  Event<std::uint32_t, std::uint32_t> OnBuyStylishAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  // Owned fashion row ids in the order they first arrived, without repeats.
  const std::vector<std::uint32_t>& GetAllStylishCfgId() const { return stylishCfgIdList; }
  bool IsHave(std::uint32_t _stylishCfgId) const;
  // The owned rows of one slot in owned order; ids without a row are skipped.
  std::vector<std::shared_ptr<const StylishConfig>> GetStylishConfigList(eStylishType _type) const;

 private:
  void onStylishItemSync(NetMsgData _data);
  void onBuyStylishRes(NetMsgData _data);
  void OnDisConnecAction();

  std::vector<std::uint32_t> stylishCfgIdList;
};
