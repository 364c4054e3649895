/*
 * Ties one activity entry and one charge table row to the panel's widgets. Refresh looks the
 * charge row up again, reads today's purchase from MirasoRewardMgr and the rewards from
 * ActivityInfoMgr, and stores only the charge id, which OnBuyClicked uses later. The manager's
 * update event leads back to Refresh, and is connected from OnPreOpen until OnPreClose or
 * destruction. The pet buttons take a separate path: they resolve their species from the current
 * activity data at each click, so they do not depend on a refresh.
 */
#include "activity/ui/activity_miraso_reward_ui_module.h"

#include <string>

#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/activity_tool.h"
#include "activity/manager/miraso_reward_mgr.h"
#include "config/framework/reward_item.h"
#include "config/tables/charge_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_item_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "pet/ui/info/pet_info_ui.h"
#include "proto/activity.pb.h"
#include "proto/msg_types.h"
#include "store/ui/official_pay_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;

constexpr std::uint32_t kMirasoType = static_cast<std::uint32_t>(eActivityType::eATT_Miraso);
constexpr std::size_t kAdditionalRewards = 4;

// Stops at the first row of the matching charge type. 0 stands for "no such row", and both Refresh
// and OnBuyClicked treat it as not buyable.
std::uint32_t FindChargeCfgId() {
  for (const auto& entry : ChargeConfigMgr::Instance().config) {
    if (entry.second->ChargeType == eChargeItemType::eCIT_MirasoReward) return entry.second->ID;
  }
  return 0;
}
}  // namespace

ActivityMirasoRewardUIModule::ActivityMirasoRewardUIModule(engine::GameObject* _parentGO) : IActivityUIModule(_parentGO, eActivityType::eATT_Miraso) {
  if (_parentGO == nullptr) return;
  enableBuySprite = Child(_parentGO, "BuyButton/EnableSprite");
  disableBuySprite = Child(_parentGO, "BuyButton/DisableSprite");
  buyLimitLabel = Control<engine::UILabel>(_parentGO, "BuyLimitLabel");
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  // The numbers are one-based positions among the entry's choose-one rows, so those rows must come
  // in the order water, grass, fire for each button to open its own pet.
  tool.SetButtonEvent(_parentGO, "InfoBtnContainer/WaterButton", [this] { onClickPetInfoButton(1); });
  tool.SetButtonEvent(_parentGO, "InfoBtnContainer/GrassButton", [this] { onClickPetInfoButton(2); });
  tool.SetButtonEvent(_parentGO, "InfoBtnContainer/FireButton", [this] { onClickPetInfoButton(3); });
  for (std::size_t i = 1; i <= kAdditionalRewards; ++i) {
    // An icon absent from the template is skipped, so the list may hold fewer than four widgets
    // and rewards fill whichever were found, in order.
    if (engine::GameObject* icon = Child(_parentGO, "AddtionalRwdContainer/RwdContainer/RwdItemWidget" + std::to_string(i))) {
      rwdItemWidgetList.push_back(std::make_unique<RewardItemWidget>(icon, false));
    }
  }
  buyButton = tool.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "BuyButton", [this] { OnBuyClicked(); }, MSG_UNKNOWN, nullptr);
}

ActivityMirasoRewardUIModule::~ActivityMirasoRewardUIModule() {
  // Covers a panel destroyed without a close. HasInstance is asked first so that the manager is
  // touched only if it exists.
  if (MirasoRewardMgr::HasInstance()) MirasoRewardMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityMirasoRewardUIModule::onInfoUpdateAction);
}

void ActivityMirasoRewardUIModule::OnPreOpen() {
  IActivityUIModule::OnPreOpen();
  Refresh();
  MirasoRewardMgr::Instance().OnInfoUpdateAction.Add(this, &ActivityMirasoRewardUIModule::onInfoUpdateAction);
}

void ActivityMirasoRewardUIModule::OnPreClose() {
  IActivityUIModule::OnPreClose();
  MirasoRewardMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityMirasoRewardUIModule::onInfoUpdateAction);
}

void ActivityMirasoRewardUIModule::Refresh() {
  IActivityUIModule::Refresh();
  chargeCfgId = FindChargeCfgId();
  const bool bought = MirasoRewardMgr::Instance().IsTodayBuyed();
  widget_tools::SetText(buyLimitLabel, bought ? "1/1" : "0/1");
  const bool usable = !bought && chargeCfgId != 0;
  SetActive(enableBuySprite, usable);
  SetActive(disableBuySprite, !usable);
  const pb::MsgActivityRewardItem* entry = ActivityInfoMgr::Instance().GetMsgFirstAtyRwdItem(kMirasoType, 0);
  // The purchase state is already drawn by now, so without an entry only the reward icons stay as
  // they were.
  if (entry == nullptr) return;
  for (const auto& widget : rwdItemWidgetList) widget->SetVisible(false);
  const std::vector<RewardItem> rewards = ActivityTool::GetAtyRwdThingList(entry);
  // Bounded by both lists: six rewards on four widgets show the first four, while two rewards
  // leave the third and fourth widgets hidden by the loop above.
  for (std::size_t i = 0; i < rewards.size() && i < rwdItemWidgetList.size(); ++i) {
    rwdItemWidgetList[i]->SetVisible(true);
    rwdItemWidgetList[i]->ShowRewardItem(rewards[i]);
  }
}

// Reads the sprite's own active flag, so it tells what the last Refresh drew and not what the
// manager says now.
bool ActivityMirasoRewardUIModule::IsUsedLook() const {
  const engine::GameObject* used = disableBuySprite.Get();
  return used != nullptr && used->activeSelf();
}

void ActivityMirasoRewardUIModule::OnBuyClicked() {
  // Today's purchase is asked for again at the click, but the charge id is the one from the last
  // Refresh; before the first Refresh it is 0 and a click does nothing.
  if (MirasoRewardMgr::Instance().IsTodayBuyed() || chargeCfgId == 0) return;
  if (OfficialPayUI* pay = OfficialPayUI::Instance()) pay->ShowByChargeCfgId(chargeCfgId);
}

std::optional<std::uint32_t> ActivityMirasoRewardUIModule::GetPetInfoSpecies(std::int32_t _index) {
  const pb::MsgActivityRewardItem* entry = ActivityInfoMgr::Instance().GetMsgFirstAtyRwdItem(kMirasoType, 0);
  // Index 0 has to be refused here: it would pass the size check below and then read before the
  // first row. With three rows, index 2 reads rows[1] and index 4 gives none.
  if (entry == nullptr || _index < 1) return std::nullopt;
  const std::vector<const ChooseRewardConfig*> rows = ActivityTool::GetAtyRwdChooseRwdCfg(entry);
  if (rows.size() < static_cast<std::size_t>(_index)) return std::nullopt;
  const ChooseRewardConfig& row = *rows[static_cast<std::size_t>(_index) - 1];
  std::uint32_t petId = 0;
  // A pet item row names an item, so its species takes one more lookup through the pet item table;
  // a pet row holds the species itself. Other reward types have no pet to show.
  switch (row.getRewardType()) {
    case eRewardItemType::eRTT_PetItem: {
      const PetItemConfig* petItem = PetItemConfigMgr::Instance().GetConfig(row.PetItem);
      if (petItem == nullptr) return std::nullopt;
      petId = petItem->PetId;
      break;
    }
    case eRewardItemType::eRTT_Pet: petId = row.PetId; break;
    default: return std::nullopt;
  }
  // An id that is not in the pet table counts as no species, so the information window is never
  // asked to show it.
  if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(petId)) == nullptr) return std::nullopt;
  return petId;
}

void ActivityMirasoRewardUIModule::onClickPetInfoButton(std::int32_t _index) {
  const std::optional<std::uint32_t> species = GetPetInfoSpecies(_index);
  if (!species) return;
  if (PetInfoUI* ui = PetInfoUI::Instance()) ui->ShowUI(*species, ePetType::ePT_Normal);
}
