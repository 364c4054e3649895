/*
 * Shows the pet's present star step next to the following one and runs the up-star request.
 * Refresh and OnPreOpen lead to RefreshTab, which looks up the step's row and fills the widgets. A
 * click sets isUpping; the next RefreshTab then keeps the old row as the previous step, and
 * OnUpStarRes animates from that row to the current one. The effect therefore depends on the pet's
 * new record being shown before the answer is handled.
 */
#include "pet/ui/star/pet_star_info_module.h"

#include "config/tables/achievement_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/login_events.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/approach/gain_approach_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "net/manager/net_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/tools/pet_logic_tool.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/attr/pet_info_module_attr_label.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/pet_ui_tool.h"
#include "pet/ui/star/pet_screen_effect.h"
#include "proto/msg_types.h"
#include "ui/dialog/common_rule_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// An unknown species, or one without types, counts as Normal, so the table lookups in RefreshTab
// have a type to work with.
ePetAttributeType FirstType(const pb::MsgPetInfo& pet) {
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
  return species == nullptr || species->Type.empty() ? ePetAttributeType::ePAT_Normal : species->Type[0];
}

}  // namespace

PetStarInfoModule::PetStarInfoModule(engine::GameObject* _parentGO) : IPetInfoModule(_parentGO) {
  HOTFIX_CTOR(PetStarInfoModule, ctor, _parentGO);
  if (_parentGO == nullptr) return;
  auto find = [_parentGO](std::string_view path) { return EngineExtends::FindChildWithPath(_parentGO, path); };
  topContainer = find("TopContainer");
  downContainer = find("DownContainer");
  lvContainer = find("DownContainer/LvContainer");
  numericContainer = find("NumBgContainer");
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DownContainer/LvContainer/LvLabel");
  fromStarSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "NumBgContainer/StarContainer/FromStarSprite");
  toStarSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "NumBgContainer/StarContainer/ToStarSprite");
  for (std::size_t k = 0; k < attrLabels.size(); ++k) {
    // The template numbers its rows from 1, so k = 0 binds AttrTitleLabel1. RefreshTab uses the
    // same k + 1 as the ePetValueType, so the rows must stay in that enum's order.
    attrLabels[k] = std::make_unique<PetInfoModuleAttrLabel>(
        find("NumBgContainer/AttrContainer/AttrTitleLabel" + std::to_string(k + 1)));
  }
  starPanelWidget = std::make_unique<StarPanelWidget>(find("TopContainer/BackSprite"), find("CenterContainer"));
  materialItemWidget = std::make_unique<GainApporchRewardItemWidget>(find("DownContainer/RwdItemWidget1"));
  goldItemWidget = std::make_unique<RewardItemWidget>(find("DownContainer/RwdItemWidget2"), false);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The binding is given the type of the server's answer, which frees the button for another
  // click. Hiding the button in OnUpStarClick is a separate matter.
  upStarButton = tools.SetButtonEvent_MsgCallbackResumeNormal(
      _parentGO, "DownContainer/UpStarButton", [this] { OnUpStarClick(); }, MSG_PET_TEAM_UPGRATE_STAR_RES, {});
  tools.SetButtonEvent(_parentGO, "TopContainer/NumButton", [this] {
    if (numericContainer) numericContainer->SetActive(!numericContainer->activeSelf());
  });
  tools.SetButtonEvent(_parentGO, "TopContainer/TipButton", [] { CommonRuleUI::Instance()->ShowUI(eRuleUIType::PetStar); });
}

PetStarInfoModule::~PetStarInfoModule() {
  // The message and disconnection lists hold this object, so it must leave them before it dies.
  // Inside a destructor the call resolves to this class's own OnPreClose, and the flag keeps a tab
  // that was already closed from doing it twice.
  if (listening) OnPreClose();
}

void PetStarInfoModule::ShowUpStarButton() {
  if (upStarButton) upStarButton->gameObject()->SetActive(true);
}

void PetStarInfoModule::OnPreOpen() {
  HOTFIX_VOID(PetStarInfoModule, OnPreOpen);
  IPetInfoModule::OnPreOpen();
  RefreshTab();
  // The stat panel starts closed on every opening; NumButton toggles it from there.
  pet_ui::Shown(numericContainer, false);
  isUpping = false;
  ShowUpStarButton();
  // Opening twice without closing must not register the handlers a second time.
  if (!listening) {
    listening = true;
    NetMgr::Instance().RegMsgAction(MSG_PET_TEAM_UPGRATE_STAR_RES, this, &PetStarInfoModule::OnUpStarRes);
    LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &PetStarInfoModule::OnDisConnec);
    materialItemWidget->RegisterAutoRefresh();
  }
}

void PetStarInfoModule::OnPreClose() {
  HOTFIX_VOID(PetStarInfoModule, OnPreClose);
  IPetInfoModule::OnPreClose();
  if (listening) {
    listening = false;
    // Closing can happen while the singletons are being torn down, so each is asked for only if it
    // still exists.
    if (NetMgr::HasInstance()) NetMgr::Instance().UnRegMsgAction(MSG_PET_TEAM_UPGRATE_STAR_RES, this, &PetStarInfoModule::OnUpStarRes);
    if (LoginEventsHost::HasInstance()) {
      LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &PetStarInfoModule::OnDisConnec);
    }
    materialItemWidget->UnregisterAutoRefresh();
  }
  if (starPanelWidget) starPanelWidget->ClearEffect();
}

void PetStarInfoModule::Clear() {
  HOTFIX_VOID(PetStarInfoModule, Clear);
  IPetInfoModule::Clear();
  if (starPanelWidget) starPanelWidget->Clear();
  pet_ui::Shown(topContainer, false);
  pet_ui::Shown(downContainer, false);
  pet_ui::Shown(numericContainer, false);
  isUpping = false;
}

void PetStarInfoModule::Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) {
  HOTFIX_VOID(PetStarInfoModule, Refresh, _petInfo);
  // The record of another pet is no answer to the pending request. Without this check RefreshTab
  // would pair the old pet's step with the new pet's. It has to run before the base call, while
  // msgPetInfo is still the earlier record.
  if (isUpping && _petInfo && msgPetInfo && _petInfo->petobjid() != msgPetInfo->petobjid()) {
    isUpping = false;
    if (starPanelWidget) starPanelWidget->ClearEffect();
  }
  IPetInfoModule::Refresh(std::move(_petInfo));
  // A hidden tab only takes the record; OnPreOpen draws it later.
  if (IsVisible()) RefreshTab();
}

void PetStarInfoModule::RefreshTab() {
  if (!msgPetInfo) return;
  const pb::MsgPetInfo& pet = *msgPetInfo;
  pet_ui::Shown(topContainer, true);
  if (isUpping) {
    isUpping = false;
    // Saved before the lookup below overwrites it. Going from star 1, sub star 0 to sub star 1,
    // the previous row stays 1/0 while the current one becomes that of 1/1.
    prevPetUpStarLvCfg = petUpStarLvCfg;
    prevMaxSubStar = maxSubStar;
    // The shown pet's new record arrived: the request is answered as far as the tab goes.
    ShowUpStarButton();
  }
  const ePetAttributeType type = FirstType(pet);
  petUpStarLvCfg = PetUpStarLvConfigTool::GetStarByCfg(type, pet.star(), pet.substar());
  maxSubStar = PetUpStarLvConfigTool::GetMaxSubStar(type, pet.star());
  // A copy of the pet with only its star step moved on, used to compute the coming stats. At the
  // last step it stays equal to the pet, so both stat columns and both star sprites show the same.
  pb::MsgPetInfo next = pet;
  if (const PetStarConfig* step = PetStarConfigTool::GetNextStarByCfg(pet.star(), pet.substar())) {
    next.set_star(step->Star);
    next.set_substar(step->SubStar);
  }
  for (std::size_t k = 0; k < attrLabels.size(); ++k) {
    const auto t = static_cast<ePetValueType>(k + 1);
    attrLabels[k]->Refresh(PetMath::GetAttrValue(t, pet), PetMath::GetAttrValue(t, next));
  }
  PetTool::SetPetStarSprite(fromStarSprite.Get(), pet.star());
  PetTool::SetPetStarSprite(toStarSprite.Get(), next.star());
  starPanelWidget->Refresh(pet.star(), pet.substar(), maxSubStar);
  // No row, or a level limit of 0, means there is no step to buy: the whole lower part is hidden,
  // while the stars and stats filled above stay.
  if (petUpStarLvCfg == nullptr || petUpStarLvCfg->LvLimit == 0) {
    pet_ui::Shown(downContainer, false);
    return;
  }
  pet_ui::Shown(downContainer, true);
  // The level requirement shows only while it is unmet: with a limit of 10 it is visible at level
  // 9 and gone at level 10.
  pet_ui::Shown(lvContainer, pet.level() < petUpStarLvCfg->LvLimit);
  pet_ui::Text(lvLabel, std::to_string(petUpStarLvCfg->LvLimit));
  // A step without a material empties both cost widgets and disables the button, which the normal
  // path below enables again.
  if (petUpStarLvCfg->NeedItem.empty()) {
    materialItemWidget->Clear();
    goldItemWidget->Clear();
    if (upStarButton) upStarButton->SetEnabled(false);
    return;
  }
  const std::uint32_t need = petUpStarLvCfg->ItemNumber.empty() ? 0u : petUpStarLvCfg->ItemNumber[0];
  materialItemWidget->ShowItem(petUpStarLvCfg->NeedItem[0], need);
  goldItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Gold, 0, petUpStarLvCfg->CostGold, 0));
  if (upStarButton) upStarButton->SetEnabled(true);
}

void PetStarInfoModule::OnUpStarClick() {
  if (!msgPetInfo) return;
  // funcEnable starts false and changes only in OnSystemFunctionUpdateAction, so clicks are
  // refused until that has run with the function open. The unlock row's own reminder is preferred
  // over the general message.
  if (!funcEnable) {
    const FunctionUnlockConfig* row = FunctionUnlockConfigMgr::Instance().GetConfig(
        static_cast<std::int32_t>(eFunctionTokenType::eFTT_PetReinforce));
    pet_ui::Hint(row != nullptr && row->UnlockReminder ? *row->UnlockReminder : MsgCfgTool::GetMsgByMsgId("SystemNoOpen"));
    return;
  }
  // The true makes a refusal show its hint; IsHaveRedPoint runs the same check with false, since
  // it only needs the result.
  if (!PetLogicTool::IsCanUpStar(msgPetInfo.get(), true, engine::Vector3{450.0f, 0.0f, 0.0f})) return;
  if (upStarButton) upStarButton->gameObject()->SetActive(false);
  // Set before sending, so that the next record of this pet is taken as the outcome.
  isUpping = true;
  PetMgr::Instance().UpStarLv(msgPetInfo->petobjid());
}

void PetStarInfoModule::OnUpStarRes(NetMsgData) {
  ShowUpStarButton();
  if (prevPetUpStarLvCfg == nullptr || petUpStarLvCfg == nullptr) {
    // The effect needs both steps' rows; without them the panel keeps the state it shows.
    return;
  }
  const std::uint32_t fromStar = prevPetUpStarLvCfg->Star;
  starPanelWidget->PlayEffect(fromStar, prevPetUpStarLvCfg->SubStar, prevMaxSubStar, petUpStarLvCfg->Star,
                              petUpStarLvCfg->SubStar, maxSubStar);
  // A step inside the same star animates the panel alone; only a new main star, such as 1 to 2,
  // also plays the effect on the model.
  if (fromStar != petUpStarLvCfg->Star) {
    PlayScreenPetEffect("PetStarUp");
  }
  // Used up, so that another answer without a new step does not replay the effect.
  prevPetUpStarLvCfg = nullptr;
}

void PetStarInfoModule::OnDisConnec() {
  // The pending request is dropped, so a record that arrives later is not taken for its outcome.
  isUpping = false;
  ShowUpStarButton();
}

void PetStarInfoModule::OnSystemFunctionUpdateAction() {
  HOTFIX_VOID(PetStarInfoModule, OnSystemFunctionUpdateAction);
  funcEnable = pet_ui::IsFunctionOpen(eFunctionTokenType::eFTT_PetReinforce);
}

bool PetStarInfoModule::IsHaveRedPoint() {
  HOTFIX_RET(PetStarInfoModule, IsHaveRedPoint);
  return PetLogicTool::IsCanUpStar(msgPetInfo.get(), false);
}
