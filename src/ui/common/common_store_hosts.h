#pragma once
// What the common store items need of layers that are script code or not built yet: the guild's
// level and membership (the hot-loaded guild manager) and the buy-count dialog of the shop
// screens. The modules layer fills the slots; empty slots mean no guild and no dialog.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/loop/singleton.h"

class IBuyItemModule;

class CommonStoreHosts : public Singleton<CommonStoreHosts> {
 public:
  // ConsortiaMgr.GetConsortiaLv.
  std::function<std::int32_t()> getConsortiaLv;
  // ConsortiaMgr.IsJoinedConsortia.
  std::function<bool()> isJoinedConsortia;
  // BuyItemUI.ShowBuyItemModule.
  std::function<void(std::shared_ptr<IBuyItemModule>)> showBuyItemModule;
  // BuyItemUI.SetVisible(false, false).
  std::function<void()> closeBuyItemUI;

  std::int32_t GetConsortiaLv() const { return getConsortiaLv ? getConsortiaLv() : 0; }
  bool IsJoinedConsortia() const { return isJoinedConsortia ? isJoinedConsortia() : false; }
};
