/*
 * Fills a window with the bag pets that can be exchanged, keeps an ordered selection of them and
 * shows that selection with its summed currencies. A click in the left list runs the callback
 * given to the container and ends in OnClickPetItem, which appends to selectPetInfoList; a click
 * on a right slot erases from it. Both sides are redrawn from that one vector: the left list asks
 * the window through IsSelect, the right side maps slot i to entry i. OnInitUICtrl builds the
 * controls, and the bag sync handler is attached in OnPreOpen and detached in OnPreClose.
 */
#include "activity/ui/rank_pay_exchange_ui.h"

#include <algorithm>
#include <string>

#include "activity/manager/rank_pay_mgr.h"
#include "config/tables/charge_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/widgets/pet_grid_item.h"
#include "proto/msg_types.h"
#include "pvp/league/ui/pvp_league_sort_container.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/common_bg_widget.h"
#include "ui/widgets/widget_tools.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetText;

// Offered: bag pets that are no egg and have an exchange row, in bag order.
std::vector<RankPayExchangePetInfo> OfferedPets() {
  std::vector<RankPayExchangePetInfo> offered;
  const PayPetExchangeCurrencyConfigMgr& rows = PayPetExchangeCurrencyConfigMgr::Instance();
  for (const auto& [pos, pet] : PetMgr::Instance().GetBagAllPetInfo()) {
    if (!pet || pet->isegg()) continue;
    // The row is found by species id, while an entry is identified by object id, so two bag pets
    // of one species are both offered and point to the same row.
    const PayPetExchangeCurrencyConfig* row = rows.GetConfigByPetId(pet->petcfgid());
    if (row == nullptr) continue;
    // The position is stored beside the id because the exchange request names pets by container
    // and index, not by object id.
    offered.push_back({pet->petobjid(), PetContainerPos(ePCT_BagContainer, pos), row});
  }
  return offered;
}

}  // namespace

// ---- the left list ----

RankPayExchangeAllPetContainer::RankPayExchangeAllPetContainer(engine::GameObject* _parentGO, OnClickItem _onClickItemAction)
    : parentGO(_parentGO), onClickItemAction(std::move(_onClickItemAction)) {
  // Without a parent the container stays empty: Refresh stops at the missing grid and GetSortType
  // falls back to level.
  if (_parentGO == nullptr) return;
  sortLabel = Control<engine::UILabel>(_parentGO, "SortTitleLabel/SortButton/SortLabel");
  if (engine::GameObject* menu = Child(_parentGO, "SortTitleLabel/Container")) {
    // The callback ignores the type it is given, because Refresh reads the current one back
    // through GetSortType.
    sortContainer = std::make_unique<PvpLeagueSortContainer>(menu, [this](ePvpLeagueSortType) { Refresh(); });
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "SortTitleLabel/SortButton", [this] {
      if (sortContainer) sortContainer->SetVisible(true);
    });
  }
  engine::UIGrid* grid = Control<engine::UIGrid>(_parentGO, "PetScrollView/Grid");
  engine::GameObject* cell = Child(_parentGO, "PetScrollView/PetButton");
  if (grid != nullptr && cell != nullptr) {
    // The cell is the template handed to the grid, so it is hidden to keep it from showing as a
    // pet of its own.
    cell->SetActive(false);
    allPetItemGrid = std::make_unique<UIGridTemplate<std::uint64_t, PetGridItem>>(grid, cell, engine::UISorting::Alphabetic);
  } else {
    ELOG_WARN("RankPayExchangeUI: no pet grid");
  }
}

// Defaulted here and not in the header, where the types held by the unique_ptr members are only
// declared and could not be deleted.
RankPayExchangeAllPetContainer::~RankPayExchangeAllPetContainer() = default;

std::int32_t RankPayExchangeAllPetContainer::GetSortType() const {
  return static_cast<std::int32_t>(sortContainer ? sortContainer->GetSortType() : ePvpLeagueSortType::ePLST_Level);
}

void RankPayExchangeAllPetContainer::Refresh() {
  const std::int32_t sortType = GetSortType();
  // The enum's number is part of the message id, so type 2 reads PetUI_Computer_SortType2.
  // Renumbering the enum would change which text is shown.
  SetText(sortLabel, MsgCfgTool::GetMsgByMsgId("PetUI_Computer_SortType" + std::to_string(sortType)));
  if (!allPetItemGrid) return;
  const std::vector<RankPayExchangePetInfo> offered = OfferedPets();
  std::vector<std::uint64_t> keep;
  for (const RankPayExchangePetInfo& p : offered) keep.push_back(p.PetObjId);
  // Cells of pets no longer offered go first; the others are reused by object id below. With cells
  // 1, 4, 5 and offers 4, 5, 9, cell 1 is deleted and 9 is added.
  allPetItemGrid->DeleteNoInList(keep);
  RankPayExchangeUI* ui = RankPayExchangeUI::Instance();
  for (const RankPayExchangePetInfo& p : offered) {
    PetInfoPtr pet = PetMgr::Instance().GetBagPetInfoByPetId(p.PetObjId);
    if (!pet) return;
    PetGridItem* item = allPetItemGrid->GetValue(p.PetObjId);
    if (item == nullptr) item = allPetItemGrid->Add(p.PetObjId, std::make_unique<PetGridItem>());
    // Reused cells are refreshed as well, so a changed selection or sort type reaches them.
    // Without a window no cell is marked as selected.
    if (item != nullptr) item->Refresh(pet, p.PetPos, p.Config, ui != nullptr && ui->IsSelect(p.PetObjId), sortType, onClickItemAction);
  }
  // Every refresh that gets here puts the scroll view back to the same fixed position, whatever
  // the player had scrolled to.
  allPetItemGrid->ScrollToPos({32.86f, -73.6f, 0.0f}, {0.0f, 0.0f});
  allPetItemGrid->RePositionNow();
}

// ---- the window ----

RankPayExchangeUI::RankPayExchangeUI() = default;
RankPayExchangeUI::~RankPayExchangeUI() {
  // The handler is bound to this object and must be gone before it is. HasInstance keeps the
  // destructor from reaching for a manager that no longer exists.
  if (PetMgr::HasInstance()) PetMgr::Instance().OnBagPetInfoSyncAction.Remove(this, &RankPayExchangeUI::OnBagPetInfoSync);
}

void RankPayExchangeUI::OnInitUICtrl() {
  HOTFIX_VOID(RankPayExchangeUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  bgWidget = std::make_unique<CommonBgWidget>(Child(root, "BgContainer"), this);
  allPetContainer = std::make_unique<RankPayExchangeAllPetContainer>(Child(root, "LeftContainer"),
                                                                     [this](PetGridItem* item) { OnClickPetItem(item); });
  for (std::size_t i = 0; i < kMaxSelect; ++i) {
    // The template counts its slots from 1 and the array from 0: entry 0 is PetButton1, entry 9 is
    // PetButton10. A slot missing in the template leaves its entry null, which
    // RefreshExchangePetList and GetExchangeSlot's callers have to allow for.
    engine::GameObject* go = Child(root, "RightContainer/ExchangePetContainer/PetButton" + std::to_string(i + 1));
    if (go == nullptr) continue;
    exchangePetList[i] = std::make_unique<PetGridItem>();
    exchangePetList[i]->Init(go);
    go->SetActive(false);
  }
  ancientSilverValueLabel = GetChildControl<engine::UILabel>("RightContainer/ExchangeItemContainer/YSilverContainer/ValueLabel");
  ancientGoldValueLabel = GetChildControl<engine::UILabel>("RightContainer/ExchangeItemContainer/YGoldContainer/ValueLabel");
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(root, "RightContainer/ExchangeButton", [this] { OnExchangeClicked(); },
                                                                    MSG_RANK_PAY_EXCHANGE_RES, nullptr);
}

void RankPayExchangeUI::OnPreOpen() {
  HOTFIX_VOID(RankPayExchangeUI, OnPreOpen);
  BaseUI::OnPreOpen();
  PetMgr& pets = PetMgr::Instance();
  // Removing before adding keeps a single registration even if the window is opened again without
  // a close, so one sync runs the handler once.
  pets.OnBagPetInfoSyncAction.Remove(this, &RankPayExchangeUI::OnBagPetInfoSync);
  pets.OnBagPetInfoSyncAction.Add(this, &RankPayExchangeUI::OnBagPetInfoSync);
  Refresh();
}

void RankPayExchangeUI::OnPreClose() {
  HOTFIX_VOID(RankPayExchangeUI, OnPreClose);
  BaseUI::OnPreClose();
  PetMgr::Instance().OnBagPetInfoSyncAction.Remove(this, &RankPayExchangeUI::OnBagPetInfoSync);
}

void RankPayExchangeUI::Refresh() {
  if (allPetContainer) allPetContainer->Refresh();
  RefreshExchangePetList();
}

bool RankPayExchangeUI::IsSelect(std::uint64_t _petObjId) const {
  return std::any_of(selectPetInfoList.begin(), selectPetInfoList.end(),
                     [_petObjId](const RankPayExchangePetInfo& p) { return p.PetObjId == _petObjId; });
}

void RankPayExchangeUI::OnClickPetItem(PetGridItem* _item) {
  // The IsSelect test keeps object ids unique in the selection, so OnClickExchangeSlot can erase
  // the first match and be done.
  if (_item != nullptr && _item->GetPetInfo() && !IsSelect(_item->GetPetInfo()->petobjid()) && selectPetInfoList.size() < kMaxSelect) {
    // Only the clicked cell is marked, without a refresh of the left list, so the list stays where
    // the player scrolled it.
    _item->SetSelect(true);
    selectPetInfoList.push_back({_item->GetPetInfo()->petobjid(), _item->GetPetPos(), _item->GetPetExchangeConfig()});
  }
  RefreshExchangePetList();
}

void RankPayExchangeUI::OnClickExchangeSlot(PetGridItem* _item) {
  if (_item == nullptr || !_item->GetPetInfo()) return;
  const std::uint64_t id = _item->GetPetInfo()->petobjid();
  const auto it = std::find_if(selectPetInfoList.begin(), selectPetInfoList.end(), [id](const RankPayExchangePetInfo& p) { return p.PetObjId == id; });
  // Later picks move up by one: with 1, 4, 5 picked, dropping the second leaves 1, 5, and pet 5
  // takes over the second slot.
  if (it != selectPetInfoList.end()) selectPetInfoList.erase(it);
  // This has to follow the erase: the clicked item is the slot, not the left cell, and the left
  // cell loses its mark only when Refresh asks IsSelect again.
  if (allPetContainer) allPetContainer->Refresh();
  RefreshExchangePetList();
}

// Redraws all slots and sums the rows of the picks in one pass. Rows of 10/1, 20/0 and 30/2 give
// 60 silver and 3 gold; an empty selection gives 0 and 0.
void RankPayExchangeUI::RefreshExchangePetList() {
  std::uint32_t silver = 0;
  std::uint32_t gold = 0;
  for (std::size_t i = 0; i < kMaxSelect; ++i) {
    PetGridItem* slot = exchangePetList[i].get();
    if (i >= selectPetInfoList.size()) {
      if (slot != nullptr) slot->SetVisible(false);
      // The loop goes on past the last pick so that slots filled earlier are hidden too.
      continue;
    }
    const RankPayExchangePetInfo& picked = selectPetInfoList[i];
    PetInfoPtr pet = PetMgr::Instance().GetPetInfoByPetId(picked.PetObjId);
    // A picked pet gone from the store stops the refresh; the totals keep what they showed.
    if (!pet) return;
    // The amounts are added before the slot is checked, so a pick whose slot control is missing
    // still counts in the totals.
    if (picked.Config != nullptr) {
      silver += picked.Config->AncientSilver;
      gold += picked.Config->AncientGold;
    }
    if (slot == nullptr) continue;
    // A slot is drawn without the selected mark and with the star type, whatever type is chosen
    // for the left list.
    slot->Refresh(pet, picked.PetPos, picked.Config, false, static_cast<std::int32_t>(ePvpLeagueSortType::ePLST_Star),
                  [this](PetGridItem* item) { OnClickExchangeSlot(item); });
    slot->SetVisible(true);
  }
  SetText(ancientSilverValueLabel, std::to_string(silver));
  SetText(ancientGoldValueLabel, std::to_string(gold));
}

// Sends the positions in the order of picking, and nothing when none is picked. The selection is
// left as it is here; it goes when a bag sync arrives.
void RankPayExchangeUI::OnExchangeClicked() {
  std::vector<pb::MsgPetPosInfo> positions;
  for (const RankPayExchangePetInfo& picked : selectPetInfoList) {
    pb::MsgPetPosInfo pos;
    pos.set_container(static_cast<std::uint32_t>(picked.PetPos.ePCT));
    pos.set_posindex(picked.PetPos.index);
    positions.push_back(pos);
  }
  if (!positions.empty()) RankPayMgr::Instance().ReqRankPayExchange(positions);
}

void RankPayExchangeUI::OnBagPetInfoSync() {
  // The stored positions may no longer match the changed bag. Clearing comes first because both
  // redraws below read this list.
  selectPetInfoList.clear();
  RefreshExchangePetList();
  if (allPetContainer) allPetContainer->Refresh();
}
