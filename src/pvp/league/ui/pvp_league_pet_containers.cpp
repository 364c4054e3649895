/*
 * Draws the pets of the league match screen in two places and passes taps on them to the screen's
 * current handler. The team strip reads its pets from the screen, while the grid reads the bag and
 * team records from PetMgr and asks the screen just for the team's ids, to place its marks. A tap
 * on a pet redraws nothing by itself; a later Refresh shows the outcome. Grid order rests on
 * object names, so items are named from their sort keys before the grid is laid out. The screen is
 * held by raw pointer and has to outlive these objects.
 */
#include "pvp/league/ui/pvp_league_pet_containers.h"

#include <algorithm>

#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/script/hook_slot.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "fmt/format.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "pvp/league/ui/pvp_league_match_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

const engine::Vector3 kGridPanelPosition(-4.5f, -51.0f, 0.0f);
const engine::Vector2 kGridPanelClipOffset(3.0f, -57.0f);
constexpr std::uint32_t kFirstSlotName = 10000;

// fmt's "{:012}", written by hand: a long list names every item on each redraw.
std::string LeagueSortName(std::int64_t _key) {
  // Twelve digits are the limit of the hand-written path. A negative or longer key goes to fmt
  // instead, so the buffer below is not overrun; -5, for instance, becomes "-00000000005".
  if (_key < 0 || _key > 999999999999) return fmt::format("{:012}", _key);
  std::string name(12, '0');
  // Digits go in from the right over the zeros already there: 400500040 gives "000400500040", and
  // key 0 skips the loop and stays twelve zeros.
  for (std::size_t i = name.size(); _key != 0; _key /= 10) name[--i] = static_cast<char>('0' + _key % 10);
  return name;
}

// Null when there is no screen or the screen has no handler at the moment, so callers test the
// result before passing a tap on.
IPvpLeagueMatchHandler* Handler(PvpLeagueMatchUI* _ui) { return _ui != nullptr ? _ui->GetCurLeageMatchHandler() : nullptr; }

}  // namespace

// ---- team strip ----

PvpLeagueTeamPetIcon::PvpLeagueTeamPetIcon(engine::GameObject* _parentGO, PvpLeagueMatchUI* _matchUI)
    : parentGO(_parentGO), matchUI(_matchUI) {
  if (_parentGO == nullptr) return;
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, true);
  // The callback holds a raw this, so the icon must keep its address; the strip's vectors hold
  // icons by unique_ptr, and growing a vector does not move them.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { OnClick(); });
}

PvpLeagueTeamPetIcon::~PvpLeagueTeamPetIcon() = default;

void PvpLeagueTeamPetIcon::Refresh(const pb::MsgPetInfo& _pet, std::uint32_t _index) {
  // Copied because the strip passes elements of a local vector that is gone once its redraw ends.
  msgPetInfo = _pet;
  if (petIconWidget) petIconWidget->Refresh(std::make_shared<pb::MsgPetInfo>(_pet));
  if (engine::GameObject* go = parentGO.Get()) go->SetName(std::to_string(kFirstSlotName - _index));
}

void PvpLeagueTeamPetIcon::Clear() {
  // Dropping the pet also makes the emptied slot deaf to taps, as OnClick returns without one.
  msgPetInfo.reset();
  if (petIconWidget) petIconWidget->Clear();
}

void PvpLeagueTeamPetIcon::OnClick() {
  if (!msgPetInfo) return;
  if (IPvpLeagueMatchHandler* handler = Handler(matchUI)) handler->OnRemovePet(*msgPetInfo);
}

PvpLeaguePetTeamContainer::PvpLeaguePetTeamContainer(engine::GameObject* _parentGO, PvpLeagueMatchUI* _matchUI,
                                                     std::function<void()> _onChangePageAction)
    : parentGO(_parentGO), onChangePageAction(std::move(_onChangePageAction)), matchUI(_matchUI) {
  if (_parentGO == nullptr) return;
  teamTitleLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TitleLabel");
  // Object names count from 1 but the dictionary from 0: page 1, slot 1 is
  // "PetTeam1Container/Pet1Button" and lands at key 0, index 0.
  for (std::int32_t page = 1; page <= totalPage; ++page) {
    auto& icons = petTeamIconDict[page - 1];
    for (std::int32_t slot = 1; slot <= kIconsPerPage; ++slot) {
      const std::string path = fmt::format("PetTeamScrollView/Move/PetTeam{}Container/Pet{}Button", page, slot);
      icons.push_back(std::make_unique<PvpLeagueTeamPetIcon>(EngineExtends::FindChildWithPath(_parentGO, path), _matchUI));
    }
  }
}

PvpLeaguePetTeamContainer::~PvpLeaguePetTeamContainer() = default;

// Draws the given page without storing it; a page out of range leaves the strip as it was.
void PvpLeaguePetTeamContainer::SetPageIndex(std::int32_t _page) {
  if (_page < 0 || _page >= totalPage) return;
  if (totalPage > 1 && canSelectTeamCount > 1) {
    if (engine::UILabel* title = teamTitleLabel.Get()) title->SetText(MsgCfgTool::GetMsgCfgFormat("PvpLeagueMatchUI_PetTeam", _page + 1));
  }
  refreshPetWidgetList(_page);
}

void PvpLeaguePetTeamContainer::refreshPetWidgetList(std::int32_t _page) {
  const auto it = petTeamIconDict.find(_page);
  if (it == petTeamIconDict.end()) return;
  // Slots are emptied first so that a shorter team leaves no old pets behind: four pets after six
  // fill slots 0 to 3 and leave 4 and 5 blank.
  for (auto& icon : it->second) icon->Clear();
  if (matchUI == nullptr) return;
  const std::vector<pb::MsgPetInfo> team = matchUI->GetTeamPetList(_page);
  for (std::size_t k = 0; k < team.size() && k < it->second.size(); ++k) it->second[k]->Refresh(team[k], static_cast<std::uint32_t>(k));
}

// Null for a page that was not built; otherwise the list stays owned by the container.
const std::vector<std::unique_ptr<PvpLeagueTeamPetIcon>>* PvpLeaguePetTeamContainer::GetTeamPetIconWidgetList(std::int32_t _page) const {
  const auto it = petTeamIconDict.find(_page);
  return it == petTeamIconDict.end() ? nullptr : &it->second;
}

void PvpLeaguePetTeamContainer::Refresh() {
  for (std::int32_t page = 0; page < canSelectTeamCount; ++page) refreshPetWidgetList(page);
  SetPageIndex(GetPageIndex());
}

// The strip is redrawn before the listener is told, so the listener finds the new icons in place.
void PvpLeaguePetTeamContainer::OnChangePageAction() {
  SetPageIndex(GetPageIndex());
  if (onChangePageAction) onChangePageAction();
}

// ---- all-pet grid ----

PvpLeaguePetGridItem::PvpLeaguePetGridItem(PvpLeagueMatchUI* _matchUI) : matchUI(_matchUI) {}
PvpLeaguePetGridItem::~PvpLeaguePetGridItem() = default;

void PvpLeaguePetGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  petIconWidget.emplace(_parentGO, false);
  selectedSprite = EngineExtends::FindChildWithPath(_parentGO, "SelectedSprite");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { OnClick(); });
}

// A smaller key comes first, so each value is subtracted from its top. Star 5, level 60 sorted by
// level gives (100 - 60) * 10000000 + 100 + 5 * 100000 - 60 = 400500040. With stars up to 10 and
// levels up to 100 the part after the primary lies between 0 and 1000100, too small to spill into
// the primary digits. The casts come before the subtraction because unsigned values would wrap.
std::int64_t PvpLeaguePetGridItem::SortKey(std::uint32_t _star, std::uint32_t _level, std::uint32_t _rank, ePvpLeagueSortType _sortType) {
  constexpr std::int64_t kPrimary = 10000000;
  std::int64_t primary = 0;
  switch (_sortType) {
    case ePvpLeagueSortType::ePLST_Star: primary = (10 - static_cast<std::int64_t>(_star)) * kPrimary; break;
    case ePvpLeagueSortType::ePLST_Level: primary = (100 - static_cast<std::int64_t>(_level)) * kPrimary; break;
    case ePvpLeagueSortType::ePLST_Quality: primary = (10 - static_cast<std::int64_t>(_rank)) * kPrimary; break;
  }
  return primary + 100 + (10 - static_cast<std::int64_t>(_star)) * 100000 - static_cast<std::int64_t>(_level);
}

void PvpLeaguePetGridItem::Refresh(const std::shared_ptr<pb::MsgPetInfo>& _pet, bool _selected, ePvpLeagueSortType _sortType,
                                   bool _namesKept) {
  if (petInfo != _pet) petInfo = _pet;
  // Forgetting the name makes the next redraw with a pet compare against the object again instead
  // of taking the shortcut.
  if (!petInfo) {
    keyName.reset();
    return;
  }
  const pb::MsgPetInfo& pet = *petInfo;
  // The species' rank, kept while the species and the table stay the same.
  const PetConfigMgr& species = PetConfigMgr::Instance();
  const bool hooked = engine::script::HookRegistry::AnyFilled();
  // The cached rank holds for one species and one state of the table; a filled hook forces a fresh
  // read, since a replaced lookup may answer differently each time.
  if (hooked || !rankOf || rankOf->petCfgId != pet.petcfgid() || rankOf->rows != species.config.Changes()) {
    // Cleared before the lookup, so a species without a row leaves no rank of the previous pet
    // behind.
    rankOf.reset();
    const PetConfig* row = species.GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
    if (row == nullptr) {
      keyName.reset();
      return;
    }
    rankOf = SpeciesRank{pet.petcfgid(), species.config.Changes(), static_cast<std::uint32_t>(row->Rank)};
  }
  if (petIconWidget) petIconWidget->Refresh(petInfo);
  if (engine::GameObject* mark = selectedSprite.Get()) mark->SetActive(_selected);
  // Zero-padded, so the grid's order of names is the order of the keys as numbers.
  const std::int64_t key = SortKey(pet.star(), pet.level(), rankOf->rank, _sortType);
  // The shortcut needs an unchanged key as well as untouched cells: a new sort type or a gained
  // level changes the key and must still rename the object.
  if (_namesKept && !hooked && keyName && keyName->first == key) return;  // named so at the last redraw
  if (!keyName || keyName->first != key) keyName.emplace(key, LeagueSortName(key));
  const engine::GameObject* go = GetGameObject();
  // An object that already bears the name is left alone, unless hooks are filled, when a replaced
  // SetName still has to be called.
  if (go == nullptr || go->name() != keyName->second || hooked) SetName(keyName->second);
  if (hooked) keyName.reset();  // a replaced SetName may not have named it
}

// The mark's active state is the sole record of selection here, so the answer is as fresh as the
// last redraw; an item without a mark counts as not selected.
bool PvpLeaguePetGridItem::IsSelected() const {
  const engine::GameObject* mark = selectedSprite.Get();
  return mark != nullptr && mark->activeSelf();
}

void PvpLeaguePetGridItem::OnClick() {
  if (!petInfo) return;
  IPvpLeagueMatchHandler* handler = Handler(matchUI);
  if (handler == nullptr) return;
  if (IsSelected()) {
    handler->OnRemovePet(*petInfo);
  } else {
    handler->OnAddPet(*petInfo);
  }
}

PvpLeagueAllPetContainer::PvpLeagueAllPetContainer(engine::GameObject* _parentGO, PvpLeagueMatchUI* _matchUI)
    : parentGO(_parentGO), matchUI(_matchUI) {
  if (_parentGO == nullptr) return;
  sortLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SortTitleLabel/SortButton/SortLabel");
  sortContainer = std::make_unique<PvpLeagueSortContainer>(EngineExtends::FindChildWithPath(_parentGO, "SortTitleLabel/Container"),
                                                           [this](ePvpLeagueSortType t) { onPetSort(t); });
  // sortContainer is set just above, before this callback that dereferences it can run. The
  // callbacks capture this, so the container must not be moved once built.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "SortTitleLabel/SortButton", [this] { sortContainer->SetVisible(true); });
  auto* grid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "PetScrollView/Grid");
  engine::GameObject* cell = EngineExtends::FindChildWithPath(_parentGO, "PetScrollView/PetButton");
  if (grid != nullptr && cell != nullptr) {
    // Alphabetic sorting is what turns the zero-padded names into the order of the pets.
    allPetItemGrid = std::make_unique<UIGridTemplate<std::uint64_t, PvpLeaguePetGridItem>>(grid, cell, engine::UISorting::Alphabetic);
  }
}

// The argument is ignored because Refresh asks the sort container, which therefore has to hold the
// new type before it calls back. Passing false keeps the scroll position.
void PvpLeagueAllPetContainer::onPetSort(ePvpLeagueSortType /*_sortType*/) { Refresh(false); }

void PvpLeagueAllPetContainer::Refresh(bool _reposition) {
  const ePvpLeagueSortType sort = sortContainer ? sortContainer->GetSortType() : ePvpLeagueSortType::ePLST_Level;
  if (engine::UILabel* label = sortLabel.Get()) {
    label->SetText(MsgCfgTool::GetMsgCfgFormat(fmt::format("PetUI_Computer_SortType{}", static_cast<std::int32_t>(sort))));
  }
  if (!allPetItemGrid) return;
  PetMgr& pets = PetMgr::Instance();
  std::vector<std::uint64_t> ids;
  // The store's records, in the order of ids; the store is not changed while the list is drawn.
  std::vector<const PetInfoPtr*> held;
  ids.reserve(pets.GetBagAllPetInfo().Count() + pets.GetTeamAllPetInfo().Count());
  held.reserve(ids.capacity());
  for (const PetInfoDict* dict : {&pets.GetBagAllPetInfo(), &pets.GetTeamAllPetInfo()}) {
    for (const auto& [pos, pet] : *dict) {
      if (!pet || pet->isegg()) continue;
      ids.push_back(pet->petobjid());
      held.push_back(&pet);
    }
  }
  // Must precede the begin() below, since removing items could invalidate the iterator.
  allPetItemGrid->DeleteNoInList(ids);
  const std::vector<std::uint64_t> team = matchUI != nullptr ? matchUI->GetCurTeamPetIds() : std::vector<std::uint64_t>{};
  // Each record refreshed as a lookup by id refreshes it; a replaced lookup is asked pet by pet.
  const bool hooked = engine::script::HookRegistry::AnyFilled();
  // No cell renamed since the last redraw left them: each item's own last name still stands.
  const engine::Transform* cells = allPetItemGrid->GetUIGrid() != nullptr ? allPetItemGrid->GetUIGrid()->transform() : nullptr;
  const bool namesKept = cells != nullptr && namedCells && *namedCells == cells->childChanges();
  // Cleared for the length of the redraw, so leaving the loop early makes the next redraw check
  // each name again.
  namedCells.reset();
  PetInfoPtr looked;
  // The items were made in the order of the pets, so the map is mostly walked in step with them
  // rather than looked up; until the first item is added.
  const auto& items = allPetItemGrid->GetAllGridItem();
  auto inStep = items.begin();
  bool added = false;
  for (std::size_t k = 0; k < ids.size(); ++k) {
    if (hooked) looked = pets.GetPetInfoByPetId(ids[k]);
    const PetInfoPtr& pet = hooked ? looked : *held[k];
    if (!pet) return;
    if (!hooked) pets.RefreshHeld(*pet);
    PvpLeaguePetGridItem* item = nullptr;
    // A mismatch falls back to lookup and leaves the iterator waiting. With items 7, 3, 9 and pets
    // 7, 9, 3, pet 7 matches, 9 is looked up, and 3 matches again.
    if (!added && inStep != items.end() && inStep->first == pet->petobjid()) {
      item = inStep->second.get();
      ++inStep;
    } else {
      item = allPetItemGrid->GetValue(pet->petobjid());
    }
    if (item == nullptr) {
      item = allPetItemGrid->Add(pet->petobjid(), std::make_unique<PvpLeaguePetGridItem>(matchUI));
      added = true;
    }
    if (item == nullptr) continue;
    const bool selected = std::find(team.begin(), team.end(), pet->petobjid()) != team.end();
    item->Refresh(pet, selected, sort, namesKept);
  }
  // Stamped after the loop so that this redraw's own additions and renames are included; an
  // earlier stamp would make them look like outside changes next time.
  if (cells != nullptr) namedCells = cells->childChanges();
  if (_reposition) allPetItemGrid->ScrollToPos(kGridPanelPosition, kGridPanelClipOffset);
  // Laid out last, once the items bear their new names.
  allPetItemGrid->RePositionNow();
}
