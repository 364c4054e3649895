/*
 * Lists the player's pets beside one of two panels and trades the chosen ones for training items.
 * Show and ShowBatch make one panel visible; its Fliter, IsForbid and IsCanAdd then decide what
 * Refresh lists, what OnInitItem greys and what a tap may add. Refresh takes the held pets through
 * filter and sort into petDict, from which OnInitItem fills the cells by row index. The selection
 * is shared with both panels by reference, and taps, select-all and sending change it before
 * calling Refresh. The server's answer empties the screen and reloads the pets.
 */
#include "pet/ui/convert/pet_new_convert_ui.h"

#include <algorithm>
#include <string>

#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/convert/pet_convert_hosts.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/pet_train.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void PetNewConvertUI::Show(std::uint32_t _itemId) {
  HOTFIX_VOID(PetNewConvertUI, Show, _itemId);
  CheckLoadResource();
  if (petFilterWidget) petFilterWidget->Reset();
  // The panel has to be visible and know its item before the screen opens, because OnPreOpen takes
  // the title and the list from it.
  if (singleContainer) {
    singleContainer->Visible(true);
    singleContainer->SetData(_itemId);
  }
  if (batchContainer) batchContainer->Visible(false);
  SetVisible(true, false);
}

void PetNewConvertUI::ShowBatch() {
  HOTFIX_VOID(PetNewConvertUI, ShowBatch);
  CheckLoadResource();
  if (singleContainer) singleContainer->Visible(false);
  if (batchContainer) batchContainer->Visible(true);
  SetVisible(true, false);
}

void PetNewConvertUI::OnInitUICtrl() {
  HOTFIX_VOID(PetNewConvertUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  auto* wrap = GetChildControl<MultiRowWrapContent>("RightContainer/ScrollView/WrapContent");
  engine::GameObject* cell = EngineExtends::FindChildWithPath(root, "RightContainer/ScrollView/PetButton");
  if (wrap != nullptr && cell != nullptr) {
    petWrapContent = std::make_unique<PetWrap>(wrap, cell, [this](engine::GameObject* go, std::int32_t, std::int32_t real) {
      OnInitItem(real, go);
    });
    // The cells are made once, up front. A longer list reuses these 30, so a cell's key says
    // nothing about which pet it holds.
    for (std::uint32_t k = 0; k < kCells; ++k) {
      auto item = std::make_unique<PetNewConvertPetWrapWidget>([this](PetInfoPtr pet) { onSelectAction(std::move(pet)); });
      if (PetNewConvertPetWrapWidget* added = petWrapContent->Add(k, std::move(item))) added->Clear();
    }
  } else {
    ELOG_WARN("PetNewConvertUI: no RightContainer/ScrollView/WrapContent or cell template");
  }
  titleLabel = GetChildControl<engine::UILabel>("BgContainer/BackBgSperite/BgTitleLabel");
  emptyTipLabel = GetChildControl<engine::UILabel>("RightContainer/EmptyTipLabel");
  if (engine::UILabel* tip = emptyTipLabel.Get()) {
    tip->SetText(MsgCfgTool::GetMsgByMsgId("PetNewConvertUI_HasNoPets"));
    EngineExtends::SetActive(tip, false);
  }
  auto afterSent = [this] { AfterSent(); };
  // Both panels keep a reference to selectedPetObjIds. It is declared before them and therefore
  // destroyed after them, and it must be changed in place.
  singleContainer = std::make_unique<PetNewConvertSingleContainer>(
      EngineExtends::FindChildWithPath(root, "LeftContainer"), selectedPetObjIds, [this] { SelectAll(); }, afterSent);
  batchContainer = std::make_unique<PetNewConvertBatchContainer>(EngineExtends::FindChildWithPath(root, "LContainer"),
                                                                 selectedPetObjIds, afterSent);
  // The first callback refills the list from the pets already held; the second fetches them again
  // and repositions the list.
  petFilterWidget = std::make_unique<PetFilterWidget>(
      EngineExtends::FindChildWithPath(root, "RightContainer"), [this] { onSortAction(); }, [this] { Refresh(true); });
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BgContainer/BackBgSperite/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BgSprite", [this] { SetVisible(false, false); });
}

void PetNewConvertUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  const bool single = singleContainer != nullptr && singleContainer->Visible();
  if (engine::UILabel* title = titleLabel.Get()) {
    title->SetText(MsgCfgTool::GetMsgByMsgId(single ? "ItemAccessTitle16" : "PetNewConvertUI_1"));
  }
  if (petFilterWidget) petFilterWidget->Reset();
  Refresh(true);
  // The handler is registered from opening to closing, with the same arguments in OnPreClose, so
  // an answer that arrives after closing is not handled here.
  NetMgr::Instance().RegMsgAction(MSG_PETTRAIN_PETEXCHANGEITEM_RES, this, &PetNewConvertUI::OnExchangeRes);
}

void PetNewConvertUI::OnPreClose() {
  BaseUI::OnPreClose();
  Clear();
  NetMgr::Instance().UnRegMsgAction(MSG_PETTRAIN_PETEXCHANGEITEM_RES, this, &PetNewConvertUI::OnExchangeRes);
}

// Null when neither panel is visible; Refresh then lists nothing and a tap can add nothing.
IPetNewConvertContainer* PetNewConvertUI::VisibleContainer() const {
  if (singleContainer && singleContainer->Visible()) return singleContainer.get();
  if (batchContainer && batchContainer->Visible()) return batchContainer.get();
  return nullptr;
}

void PetNewConvertUI::Clear() {
  HOTFIX_VOID(PetNewConvertUI, Clear);
  if (petWrapContent) petWrapContent->RemoveAll();
  allPetInfos.clear();
  selectedPetObjIds.clear();
  if (IPetNewConvertContainer* panel = VisibleContainer()) panel->Clear();
}

void PetNewConvertUI::Refresh(bool _reposition) {
  HOTFIX_VOID(PetNewConvertUI, Refresh, _reposition);
  // Only a repositioning refresh fetches the pets. After a tap or a sort the screen works on the
  // records it holds and the list keeps its place.
  if (_reposition) {
    if (petFilterWidget) petFilterWidget->SetSortContainerVisible(false);
    allPetInfos = PetMgr::Instance().GetAllPetInfo(true);
  }
  IPetNewConvertContainer* panel = VisibleContainer();
  std::vector<PetInfoPtr> listed;
  for (const PetInfoPtr& pet : allPetInfos) {
    if (pet == nullptr) continue;
    const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->petcfgid()));
    // Without a species row neither the filter bar nor the panel could judge the pet, so it is
    // left out.
    if (species == nullptr || (petFilterWidget && !petFilterWidget->Filter(species))) continue;
    if (panel != nullptr && panel->Fliter(*pet, *species)) listed.push_back(pet);
  }
  if (petFilterWidget) petFilterWidget->SortPets(listed);
  // Keys are positions in the sorted list, counted from 0, so the map is rebuilt whole. This has
  // to be done before the cells are refreshed, since OnInitItem reads it.
  petDict.clear();
  for (std::uint32_t i = 0; i < listed.size(); ++i) petDict.emplace(i, listed[i]);
  if (petWrapContent) {
    std::vector<std::uint32_t> shown;
    // Keeps as many cells as there are pets, up to 30: 7 pets keep keys 0 to 6, 40 pets keep 0 to
    // 29.
    for (std::uint32_t k = 0; k < kCells && k < listed.size(); ++k) shown.push_back(k);
    petWrapContent->DeleteNoInList(shown);
    petWrapContent->SetRowRange(static_cast<std::int32_t>(listed.size()));
    if (_reposition) {
      petWrapContent->RePositionNow();
      petWrapContent->SpringBeginDefault(50.0f);
    }
    petWrapContent->RefreshItems(firstTime);
  }
  if (panel != nullptr) panel->Refresh(_reposition);
}

void PetNewConvertUI::OnInitItem(std::int32_t _realIndex, engine::GameObject* _go) {
  PetNewConvertPetWrapWidget* cell = petWrapContent ? petWrapContent->GetValueByGameObject(_go) : nullptr;
  if (cell == nullptr) return;
  // A negative index counts as not found and is not cast, which would turn it into a large
  // unsigned key.
  const auto it = _realIndex >= 0 ? petDict.find(static_cast<std::uint32_t>(_realIndex)) : petDict.end();
  IPetNewConvertContainer* panel = VisibleContainer();
  const PetConfig* species =
      it != petDict.end() ? PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(it->second->petcfgid())) : nullptr;
  if (it == petDict.end() || panel == nullptr || species == nullptr) {
    // A reused cell may still hold its former pet. Emptying and hiding it keeps that pet out of
    // select-all.
    cell->Clear();
    cell->SetVisible(false);
    return;
  }
  const PetInfoPtr& pet = it->second;
  // The mark follows the pet's id, not the cell, so it survives scrolling and sorting.
  const bool chosen = std::find(selectedPetObjIds.begin(), selectedPetObjIds.end(), pet->petobjid()) != selectedPetObjIds.end();
  cell->Refresh(pet, chosen, panel->IsForbid(*pet, *species));
}

void PetNewConvertUI::onSelectAction(PetInfoPtr _petInfo) {
  HOTFIX_VOID(PetNewConvertUI, onSelectAction, _petInfo);
  if (_petInfo == nullptr) return;
  const auto it = std::find(selectedPetObjIds.begin(), selectedPetObjIds.end(), _petInfo->petobjid());
  // A second tap takes the pet back out without any check, even if the pet could no longer be
  // added. Only adding goes through IsCanAdd, which shows the hint itself.
  if (it != selectedPetObjIds.end()) {
    selectedPetObjIds.erase(it);
  } else if (IPetNewConvertContainer* panel = VisibleContainer(); panel != nullptr && panel->IsCanAdd(*_petInfo)) {
    selectedPetObjIds.push_back(_petInfo->petobjid());
  }
  Refresh(false);
}

void PetNewConvertUI::onSortAction() { Refresh(false); }

// Replaces the earlier choice with the pets in visible cells that were not greyed when last
// filled. It reads the cells and not petDict, so it takes at most 30 pets, and greyed ones are
// skipped without a hint.
void PetNewConvertUI::SelectAll() {
  HOTFIX_VOID(PetNewConvertUI, SelectAll);
  selectedPetObjIds.clear();
  if (petWrapContent) {
    for (const auto& [key, cell] : petWrapContent->GetAllItem()) {
      if (cell->IsVisible() && cell->GetPetInfo() != nullptr && !cell->IsForbid()) {
        selectedPetObjIds.push_back(cell->GetPetInfo()->petobjid());
      }
    }
  }
  Refresh(false);
}

void PetNewConvertUI::AfterSent() {
  // The choice is dropped when the request goes out, not when the answer comes, so it cannot be
  // sent a second time meanwhile.
  selectedPetObjIds.clear();
  Refresh(false);
}

void PetNewConvertUI::OnExchangeRes(NetMsgData _data) {
  const auto res = ParseOrLog<pb::MsgPetTrainPetExchangeItemRes>(std::move(_data), "pets", "pet exchange answer");
  // An answer that cannot be parsed leaves the screen as it is.
  if (!res) return;
  std::vector<RewardItem> rewards;
  for (const auto& n : res->getnumberinfo()) {
    // The last argument is the entry's position, read before the entry is added: 0 for the first,
    // 1 for the second.
    rewards.emplace_back(eRewardItemType::eRTT_Item, n.itemid(), n.itemnumber(), static_cast<std::uint32_t>(rewards.size()));
  }
  if (rewards.empty()) {
    IPetNewConvertContainer::Hint("PetNewConvertUI_3", nullptr);
  } else {
    IPetNewConvertContainer::Hint("PetNewConvertUI_2", nullptr);
    if (const auto& show = PetConvertHosts::Instance().showRewards) show(rewards);
  }
  // Also drops pets chosen while the answer was on its way; the full refresh then fetches the pets
  // still held.
  Clear();
  Refresh(true);
}
