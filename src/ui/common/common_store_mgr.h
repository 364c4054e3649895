#pragma once
// The common stores' answers: goods lists (210001) and purchase answers (210003) are decoded and
// raised to the shop panels that listen, and a refresh answer (210005) is decoded and dropped.
// The manager keeps nothing but one currency handler per store kind (none for the legendary pet
// store); the panels send the requests themselves. A game module on the main thread.
#include <cstdint>
#include <map>
#include <memory>

#include "config/tables/store_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "hotfix/adaptor/feature_interfaces/i_common_store_handler.h"

namespace pb {
class MsgCommonStoreStoreItemRes;
class MsgCommonStoreBuyStoreItemRes;
}  // namespace pb

class CommonStoreMgr : public Singleton<CommonStoreMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  // Null for a kind without a handler.
  ICommonStoreHandler* GetStoreHandler(eCommonStoreDef _storeType);

  void onStoreItemRes(NetMsgData _data);
  void onBuyStoreItemRes(NetMsgData _data);
  void onRefreshRes(NetMsgData _data);
  void onDisconnectAction() {}

  Event<const pb::MsgCommonStoreStoreItemRes&> OnStoreItemResAction;
  Event<const pb::MsgCommonStoreBuyStoreItemRes&> OnBuyItemResAction;

  const std::map<eCommonStoreDef, std::shared_ptr<ICommonStoreHandler>>& GetStoreHandlerDict() const { return storeHandlerDict; }

 private:
  std::map<eCommonStoreDef, std::shared_ptr<ICommonStoreHandler>> storeHandlerDict;
  bool subscribed = false;
};
