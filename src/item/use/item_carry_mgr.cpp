/*
 * Keeps the chosen item's row while the picker is open, then sends that item with the picked team
 * position.
 */
#include "item/use/item_carry_mgr.h"

#include "core/util/hotfix_hook.h"
#include "item/manager/item_mgr.h"
#include "item/use/item_use_ports.h"
#include "pet/pet_define.h"

void ItemCarryMgr::CarryItem(std::uint32_t _itemId) {
  HOTFIX_VOID(ItemCarryMgr, CarryItem, _itemId);
  // Forgetting the previous choice before the checks means that after a refused hold, a picker
  // still open finds no item to send.
  petIndex = 0;
  itemConfig.reset();
  auto row = ItemConfigMgr::Instance().GetSharedConfig(_itemId);
  if (!row || !ItemMgr::Instance().IsContain(_itemId)) return;
  itemConfig = std::move(row);
  if (const auto& screens = ItemUsePorts::Instance().itemScreens) {
    screens->ShowPetPicker(true, [this](std::uint32_t index) { onPetSelect(index); });
  }
}

void ItemCarryMgr::onPetSelect(std::uint32_t _petIndex) {
  petIndex = _petIndex;
  // The item of the latest hold action, whichever picker answers.
  if (itemConfig) ItemMgr::Instance().CarryItem(itemConfig->ID, ePCT_TeamContainer, petIndex);
}
