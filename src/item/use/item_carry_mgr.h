#pragma once
// The bag's hold action: lets the player pick a team pet and asks the server to have it hold the
// item. Created on first use by the bag screen, not among the registered game modules; it keeps
// no subscriptions and its state lasts until the next hold action. Main thread only.
#include <cstdint>
#include <memory>

#include "config/tables/item_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"

class ItemCarryMgr : public Singleton<ItemCarryMgr>, public IGameModule {
 public:
  void Init() override {}
  void Release() override {}
  void Run() override {}

  void CarryItem(std::uint32_t _itemId);
  const ItemConfig* GetItemCfg() const { return itemConfig.get(); }
  std::uint32_t GetPetIndex() const { return petIndex; }

 private:
  void onPetSelect(std::uint32_t _petIndex);

  std::uint32_t petIndex = 0;
  std::shared_ptr<const ItemConfig> itemConfig;
};
