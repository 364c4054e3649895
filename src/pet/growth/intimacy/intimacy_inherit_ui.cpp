/*
 * Passes intimacy from a source pet to a chosen one of lower intimacy level. Show takes the source
 * and opens the screen, and opening builds the list of candidates. A press on a cell sets the
 * target and redraws; the convert button checks the choice and the diamonds and asks for a yes,
 * and Confirm sends the request. The screen closes only on an accepting reply, which it listens
 * for while open.
 */
#include "pet/growth/intimacy/intimacy_inherit_ui.h"

#include <string>

#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "pet/growth/intimacy/pet_intimacy_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/pet_ui_tool.h"
#include "proto/msg_types.h"
#include "proto/pet_growth.pb.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

// The pending tip timer holds a pointer to this screen and must not fire after it is gone.
IntimacyInheritUI::~IntimacyInheritUI() { engine::StopRoutine(tipHide); }

void IntimacyInheritUI::Show(std::shared_ptr<const pb::MsgPetInfo> _source) {
  HOTFIX_VOID(IntimacyInheritUI, Show, _source.get());
  if (_source == nullptr) return;
  CheckLoadResource();
  // The source is set before SetVisible because opening builds the list, which leaves out the
  // source and covers pets by its level. It is a copy, so the screen keeps the level it was opened
  // with.
  fromPetInfo = std::make_shared<pb::MsgPetInfo>(*_source);
  toPetInfo = nullptr;
  if (fromPetIconWidget) fromPetIconWidget->Refresh(fromPetInfo);
  // Chosen by the source's intimacy level and kept, since the convert button later checks the
  // diamonds against the same entry.
  intimacyCfg = PetIntimacyConfigMgrTool::GetByIntimacyLv(fromPetInfo->intimacylv());
  if (intimacyCfg != nullptr) {
    pet_ui::Text(minIntimacyLabel, MsgCfgTool::GetMsgCfgFormat("IntimacyInheritUI_2", intimacyCfg->MinValue));
    pet_ui::Text(costDiamondLabel, MsgCfgTool::GetMsgCfgFormat("IntimacyInheritUI_3", intimacyCfg->ConvertCostDiamond));
  }
  if (petFilterWidget) petFilterWidget->Reset();
  SetVisible(true, false);
}

void IntimacyInheritUI::OnInitUICtrl() {
  HOTFIX_VOID(IntimacyInheritUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  auto* wrap = GetChildControl<MultiRowWrapContent>("LeftContainer/ScrollView/WrapContent");
  engine::GameObject* cell = EngineExtends::FindChildWithPath(root, "LeftContainer/ScrollView/PetButton");
  if (wrap != nullptr && cell != nullptr) {
    // The list reports the object and its real row; the other index is not needed, as petDict is
    // keyed by the real row.
    petWrapContent = std::make_unique<PetWrap>(wrap, cell, [this](engine::GameObject* go, std::int32_t, std::int32_t real) {
      OnFillItem(real, go);
    });
    // A fixed pool of cells is made once and reused for however many pets there are.
    for (std::uint32_t k = 0; k < kCells; ++k) {
      auto item = std::make_unique<IntimacyInheritPetWrapItem>([this](PetInfoPtr pet) { OnSelect(std::move(pet)); });
      if (IntimacyInheritPetWrapItem* added = petWrapContent->Add(k, std::move(item))) added->Clear();
    }
  } else {
    ELOG_WARN("IntimacyInheritUI: no LeftContainer/ScrollView/WrapContent or cell template");
  }
  fromPetIconWidget = std::make_unique<PetIconWidget>(EngineExtends::FindChildWithPath(root, "RightContainer/TopContainer/PetButton1"), false);
  toPetIconWidget = std::make_unique<PetIconWidget>(EngineExtends::FindChildWithPath(root, "RightContainer/TopContainer/PetButton2"), false);
  tipContainer = EngineExtends::FindChildWithPath(root, "RightContainer/TopContainer/TipSprite");
  minIntimacyLabel = GetChildControl<engine::UILabel>("RightContainer/TopContainer/IntimacyLabel/NewLabel");
  costDiamondLabel = GetChildControl<engine::UILabel>("RightContainer/DownContainer/ExpendLabel");
  // The first callback sorts the present list again, the second collects and filters the pets
  // anew.
  petFilterWidget = std::make_unique<PetFilterWidget>(
      EngineExtends::FindChildWithPath(root, "LeftContainer"), [this] { Refresh(false); }, [this] { Refresh(true); });
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The button is tied to the convert reply, so a press that sends no request has to be marked as
  // refused in OnConvertClick.
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "RightContainer/DownContainer/ConverButton", [this] { OnConvertClick(); },
                                               MSG_PET_INTIMACYCONVERT_RES, {});
  tools.SetButtonEvent(root, "BgContainer/BackBgSperite/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BgSprite", [this] { SetVisible(false, false); });
}

void IntimacyInheritUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (petFilterWidget) petFilterWidget->Reset();
  Refresh(true);
  // Registers once however often opening runs; OnPreClose clears the flag again.
  if (!listening) {
    listening = true;
    NetMgr::Instance().RegMsgAction(MSG_PET_INTIMACYCONVERT_RES, this, &IntimacyInheritUI::OnConvertRes);
  }
}

void IntimacyInheritUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (petWrapContent) petWrapContent->RemoveAll();
  allPetInfos.clear();
  if (listening) {
    listening = false;
    // At shutdown the net manager may already be gone, and Instance must not be called then.
    if (NetMgr::HasInstance()) NetMgr::Instance().UnRegMsgAction(MSG_PET_INTIMACYCONVERT_RES, this, &IntimacyInheritUI::OnConvertRes);
  }
}

// With true the list is collected again from the pet manager; with false the same pets are only
// sorted and redrawn, as after a selection.
void IntimacyInheritUI::Refresh(bool _isNewList) {
  HOTFIX_VOID(IntimacyInheritUI, Refresh, _isNewList);
  if (_isNewList) {
    if (petWrapContent) petWrapContent->RemoveAll();
    allPetInfos.clear();
    for (const PetInfoPtr& pet : PetMgr::Instance().GetAllPetInfo(true)) {
      if (pet == nullptr || pet->isegg()) continue;
      // A pet cannot inherit from itself. The ids are compared because the source is a copy, not
      // the same object.
      if (fromPetInfo != nullptr && pet->petobjid() == fromPetInfo->petobjid()) continue;
      if (petFilterWidget && !petFilterWidget->Filter(pet.get())) continue;
      allPetInfos.push_back(pet);
    }
  }
  if (petFilterWidget) petFilterWidget->SortPets(allPetInfos);
  // Maps row to pet, and sorting may have moved every pet, so it is rebuilt each time before the
  // cells are filled.
  petDict.clear();
  for (std::uint32_t i = 0; i < allPetInfos.size(); ++i) petDict.emplace(i, allPetInfos[i]);
  if (petWrapContent) {
    std::vector<std::uint32_t> kept;
    // One key per pet up to the size of the pool: three pets keep 0, 1 and 2, if the pool has that
    // many.
    for (std::uint32_t k = 0; k < kCells && k < allPetInfos.size(); ++k) kept.push_back(k);
    petWrapContent->DeleteNoInList(kept);
    petWrapContent->SetRowRange(static_cast<std::int32_t>(allPetInfos.size()));
    // Only a new list is laid out from its start; a selection leaves the player's place in the
    // list alone.
    if (_isNewList) {
      petWrapContent->RePositionNow();
      petWrapContent->SpringBeginDefault(50.0f);
    }
    petWrapContent->RefreshItems(firstTime);
  }
  // The target is kept when the filter changes, so it stays on the right even if the list no
  // longer holds it.
  if (toPetIconWidget) {
    if (toPetInfo != nullptr) {
      toPetIconWidget->Refresh(toPetInfo);
    } else {
      toPetIconWidget->Clear();
    }
  }
  pet_ui::Shown(tipContainer, false);
}

void IntimacyInheritUI::OnFillItem(std::int32_t _realIndex, engine::GameObject* _go) {
  IntimacyInheritPetWrapItem* cell = petWrapContent ? petWrapContent->GetValueByGameObject(_go) : nullptr;
  if (cell == nullptr) return;
  // A negative row is caught before the cast, which would turn it into a huge unsigned key.
  const auto it = _realIndex >= 0 ? petDict.find(static_cast<std::uint32_t>(_realIndex)) : petDict.end();
  if (it == petDict.end()) {
    cell->Clear();
    cell->SetVisible(false);
    return;
  }
  const PetInfoPtr& pet = it->second;
  const bool chosen = toPetInfo != nullptr && toPetInfo->petobjid() == pet->petobjid();
  // Equal levels are covered too: with a source at level 5, a pet at 5 is covered and one at 4 is
  // open. OnSelect applies the same rule and must change with this one.
  const bool masked = fromPetInfo == nullptr || pet->intimacylv() >= fromPetInfo->intimacylv();
  cell->Refresh(pet, chosen, masked);
}

void IntimacyInheritUI::OnSelect(PetInfoPtr _petInfo) {
  HOTFIX_VOID(IntimacyInheritUI, OnSelect, _petInfo.get());
  if (_petInfo == nullptr || fromPetInfo == nullptr) return;
  // The cover does not stop the press, so the level is checked again here and a hint explains the
  // refusal. An earlier target then stays chosen.
  if (_petInfo->intimacylv() < fromPetInfo->intimacylv()) {
    toPetInfo = std::move(_petInfo);
    Refresh(false);
  } else {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("IntimacyInheritUI_4"));
  }
}

void IntimacyInheritUI::OnConvertClick() {
  HOTFIX_VOID(IntimacyInheritUI, OnConvertClick);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (toPetInfo == nullptr) {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("IntimacyInheritUI_0"));
    tools.MarkRequestRefused();
    return;
  }
  if (fromPetInfo == nullptr || intimacyCfg == nullptr) {
    tools.MarkRequestRefused();
    return;
  }
  // Having exactly the cost is enough: 100 diamonds pass for a cost of 100.
  if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < intimacyCfg->ConvertCostDiamond) {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("LackDiamond"));
    tools.MarkRequestRefused();
    return;
  }
  const std::string text = MsgCfgTool::GetMsgCfgFormat("IntimacyInheritUI_1", PetTool::GetPetName(fromPetInfo.get(), true),
                                                       PetTool::GetPetName(toPetInfo.get(), true));
  if (MessageBoxUI* box = MessageBoxUI::Instance()) {
    box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, text, [this] { Confirm(); }, nullptr, true);
  }
}

// Runs when the player says yes, perhaps some time after the press, so both pets are checked
// again. Their places are looked up by id only now, since the request names places and a pet may
// have moved; if either is not found, nothing is sent.
void IntimacyInheritUI::Confirm() {
  if (fromPetInfo == nullptr || toPetInfo == nullptr) return;
  PetMgr& pets = PetMgr::Instance();
  const auto from = pets.GetPetContainerPosByPetId(fromPetInfo->petobjid());
  const auto to = pets.GetPetContainerPosByPetId(toPetInfo->petobjid());
  if (!from || !to) return;
  pets.IntimacyConvert(*from, *to);
}

void IntimacyInheritUI::OnConvertRes(NetMsgData _data) {
  // A reply that cannot be parsed is treated like a refusal here: the screen stays open with its
  // choice.
  const auto res = ParseOrLog<pb::MsgPetIntimacyConvertRes>(_data, "intimacy", "inherit reply");
  // Place 0 (no container) is the server's refusal: nothing passed on, the screen stays.
  if (!res || res->srcposinfo().container() == ePCT_NoneContainer) return;
  pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("IntimacyInheritUI_5"));
  SetVisible(false, false);
  pet_ui::Shown(tipContainer, true);
  // Stops the timer of an earlier tip, which would otherwise hide this one too soon.
  engine::StopRoutine(tipHide);
  tipHide = CoDelegator::DelaySecondsAction(kTipSeconds, [this] { pet_ui::Shown(tipContainer, false); });
}
