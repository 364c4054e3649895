/*
 * Shows one species' gift bag with a countdown, and sends the player on to buy it. ShowUI stores
 * the end time and the store bag, fills names and items from the config tables, and then makes the
 * screen visible. While it is open it is registered with the time manager, whose second ticks
 * redraw the time left and close the screen at zero. The buy button reads the stored bag at the
 * click, and the ways to other screens are ports that may be unset.
 */
#include "pet/ui/pet_gift_bag_ui.h"

#include <cstdio>
#include <vector>

#include "config/framework/reward_item.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_item_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "net/manager/server_time_mgr.h"
#include "pet/ui/pet_screen_ports.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

std::string PetGiftBagUI::FormatLeftTime(std::uint32_t _seconds) {
  char buf[16];
  // Each part is below 100, so the text is eight characters and fits the buffer. For 90061 seconds
  // the hours are 25 % 24 = 1, which gives "01:01:01".
  std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", (_seconds / 3600u) % 24u, (_seconds / 60u) % 60u, _seconds % 60u);
  return buf;
}

void PetGiftBagUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  timeLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "TimeLabel");
  petNameLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "PetNameLabel");
  giftBagNameLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "GiftBagNameLabel");
  giftBagGridItem = std::make_unique<UIGridTemplate<std::uint32_t, RewardItemGridWidget>>(
      EngineExtends::GetChildControl<engine::UIGrid>(root, "RwdItemContainer/ScrollView/Grid"),
      EngineExtends::FindChildWithPath(root, "RwdItemContainer/ScrollView/ItemWidget", false),
      engine::UISorting::Alphabetic);
  UILogicToolMgr::Instance().SetButtonEvent(root, "BuyButton", [this] {
    // The all-server gift bag activity sells the offer while it runs; the store's bag stands in
    // for it only when no such activity runs.
    const PetScreenPorts& ports = PetScreenPorts::Instance();
    const bool activityRuns = ports.isActivityOpen && ports.isActivityOpen(kAllServerGiftBagTab);
    // A store that does not sell the bag answers false, and the click then falls through to the
    // activity tab.
    const bool inStore = !activityRuns && giftBagId != 0 && ports.showStoreGiftBag && ports.showStoreGiftBag(giftBagId);
    if (!inStore && ports.showActivityTab) ports.showActivityTab(kAllServerGiftBagTab);
    SetVisible(false, false);
  });
}

void PetGiftBagUI::ShowUI(std::uint32_t _petId, std::uint32_t _endTime, std::uint32_t _giftBagId) {
  CheckLoadResource();
  leftTime = _endTime;
  giftBagId = _giftBagId;
  // For an offer already over this asks to hide, but the SetVisible(true) at the end still
  // follows, so the screen shows until the next second tick.
  RefreshTime();
  config = PetExclusiveItemConfigMgr::Instance().GetConfigByPetId(_petId);
  if (config == nullptr) return;
  const PetConfig* pet = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(config->PetID));
  if (pet == nullptr) return;
  const std::string name = pet->Name.value_or("");
  pet_ui::Text(petNameLabel, name);
  pet_ui::Text(giftBagNameLabel, MsgCfgTool::GetMsgCfgFormat("PetGiftBagUI_0", name));
  if (giftBagGridItem) {
    giftBagGridItem->DeleteNoInList(config->ItemId);
    for (std::size_t i = 0; i < config->ItemId.size(); ++i) {
      const std::uint32_t id = config->ItemId[i];
      RewardItemGridWidget* entry = giftBagGridItem->GetValue(id);
      if (entry == nullptr) entry = giftBagGridItem->Add(id, std::make_unique<RewardItemGridWidget>());
      // With items 5, 7, 9 and counts 2, 3, item 9 has no count of its own and gets 1.
      if (entry == nullptr) continue;
      // A count list shorter than the item list gives one of each item without a count.
      const std::uint32_t count = i < config->ItemNumber.size() ? config->ItemNumber[i] : 1u;
      const RewardItem reward(eRewardItemType::eRTT_Item, id, count, 0);
      entry->Refresh(&reward);
    }
    giftBagGridItem->RePositionNow();
  }
  SetVisible(true, false);
}

void PetGiftBagUI::RefreshTime() {
  const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
  // The comparison keeps the unsigned subtraction from wrapping to a huge time once the end has
  // passed.
  const std::uint32_t left = now < leftTime ? leftTime - now : 0u;
  if (left == 0) {
    SetVisible(false, false);
    return;
  }
  pet_ui::Text(timeLabel, FormatLeftTime(left));
}

void PetGiftBagUI::OnTimeEvent(eTimeEventType _eTET) {
  if (_eTET == eTimeEventType::eTET_Second) RefreshTime();
}

void PetGiftBagUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // The flag keeps registering and unregistering in pairs, however often the open and close hooks
  // run.
  if (!registered) {
    TimeMgr::Instance().RegisterTimeModule(this);
    registered = true;
  }
}

void PetGiftBagUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (registered) {
    TimeMgr::Instance().UnRegisterTimeModule(this);
    registered = false;
  }
}

void PetGiftBagUI::Release() {
  // The time manager was given a plain pointer to this screen, so a release without a close before
  // it must unregister too.
  if (registered) {
    TimeMgr::Instance().UnRegisterTimeModule(this);
    registered = false;
  }
  giftBagGridItem.reset();
  BaseUI::Release();
}
