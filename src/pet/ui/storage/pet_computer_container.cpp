/*
 * Runs the pet storage panel: a scrolling grid of bag pets with filter and sort, an info panel, a
 * team panel and a batch release mode. Refresh filters the bag into petDict, has it sorted and
 * lays out the grid, which calls OnInitItem to fill a cell from its petDict index. Cells report
 * clicks to onSelectedPet, which acts by mode: plain, reinforce (isReinforce and needStar) or
 * batch release. Cells are reused while scrolling, so a pet is tracked by bag position or object
 * id and its cell is looked up when needed.
 */
#include "pet/ui/storage/pet_computer_container.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/tables/achievement_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/scene_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/services/messenger.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "net/manager/net_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_ports.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/convert/pet_new_convert_ui.h"
#include "pet/ui/storage/pet_computer_hosts.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_framework_hooks.h"
#include "ui/widgets/widget_tools.h"
#include "world/walk/walk_mgr.h"

namespace {

using widget_tools::SetActive;

// Without a hints port the text is dropped silently.
void Hint(const std::string& text) {
  if (const auto& hints = PetPorts::Instance().hints) hints->ShowHint(text, nullptr);
}

void OkBox(const std::string& msgKey) {
  MessageBoxUI::Instance()->ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, MsgCfgTool::GetMessage(msgKey), nullptr, nullptr, false);
}

}  // namespace

// _parentGO must not be null, as it is used at once. The button outside it is optional, and
// without the scroll view or cell template multiRowWrapContent stays null, which makes Refresh
// return early.
PetComputerContainer::PetComputerContainer(engine::GameObject* _parentGO, std::function<void()> _onCloseAction)
    : parentGO(_parentGO), onCloseAction(std::move(_onCloseAction)) {
  engine::GameObject* root = _parentGO;
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (engine::GameObject* outside = root->parent()) {
    computerButton = EngineExtends::GetChildControl<engine::UIButton>(outside, "ComputerButton");
    tools.SetButtonEvent(outside, "ComputerButton", [this] { OnComputerButton(); });
  }
  numberLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "CapacityTitleLabel/NumberLabel");
  petInfoContainer = CommonPetInfoContainer::BuildOn(EngineExtends::FindChildWithPath(root, "CommonPetInfoContainer"));
  auto* wrap = EngineExtends::GetChildControl<MultiRowWrapContent>(root, "PetScrollView/WrapContent");
  engine::GameObject* cell = EngineExtends::FindChildWithPath(root, "PetScrollView/PetButton");
  if (wrap != nullptr && cell != nullptr) {
    multiRowWrapContent = std::make_unique<Wrap>(wrap, cell, [this](engine::GameObject* go, std::int32_t, std::int32_t real) {
      OnInitItem(real, go);
    });
    // A fixed pool of kItems cells, keyed from 0, serves the whole bag. Each starts empty until
    // OnInitItem fills it.
    for (std::uint32_t k = 0; k < kItems; ++k) {
      auto item = std::make_unique<PetComputerGridItem>(
          [this](std::uint32_t pos, PetInfoPtr pet) { onSelectedPet(pos, std::move(pet)); },
          [this](std::uint32_t pos, PetInfoPtr pet) { onUnSelectedPet(pos, std::move(pet)); });
      if (PetComputerGridItem* added = multiRowWrapContent->Add(k, std::move(item))) added->Empty();
    }
  } else {
    ELOG_WARN("PetComputerContainer: no PetScrollView/WrapContent or item template");
  }
  batchReleaseButton = EngineExtends::FindChildWithPath(root, "BatchReleaseButton");
  okReleaseButton = EngineExtends::FindChildWithPath(root, "OKReleaseButton");
  batchConvertButton = EngineExtends::FindChildWithPath(root, "BatchConvertButton");
  selectSprite = EngineExtends::FindChildWithPath(root, "SelectSprite");
  SetActive(selectSprite, false);
  SetActive(batchReleaseButton, false);
  SetActive(batchConvertButton, true);
  // The first callback redraws and keeps the scroll position; the second also scrolls back to the
  // start.
  petFilterWidget = std::make_unique<PetFilterWidget>(root, [this] { Refresh(false); }, [this] { Refresh(true); });
  teamPetContainer = std::make_unique<TeamPetContainer>(EngineExtends::FindChildWithPath(root, "PetTeamContainer"), false,
                                                        [this](std::uint32_t pos) { RefrePetInfoContainer(ePCT_TeamContainer, pos); });
  tools.SetButtonEvent(root, "BgSprite/BgSprite/BlurButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "AddButton", [this] { OnAddButton(); }, MSG_PET_BAG_UNLOCK_RES, {});
  tools.SetButtonEvent(root, "BatchReleaseButton", [this] { EnterBatchRelease(); });
  tools.SetButtonEvent(root, "OKReleaseButton", [this] { OnOkRelease(); });
  tools.SetButtonEvent(root, "BatchConvertButton", [] { PetNewConvertUI::Instance()->ShowBatch(); });
  // The handler is bound to this object, so the destructor has to remove it with the same
  // arguments.
  NetMgr::Instance().RegMsgAction(MSG_PET_BAG_UNLOCK_RES, this, &PetComputerContainer::OnBagUnlockRes);
}

PetComputerContainer::~PetComputerContainer() {
  // The network manager may already be gone at shutdown; asking first avoids using it then.
  if (NetMgr::HasInstance()) {
    NetMgr::Instance().UnRegMsgAction(MSG_PET_BAG_UNLOCK_RES, this, &PetComputerContainer::OnBagUnlockRes);
  }
}

// Looks at the root's own active flag only, so a hidden ancestor does not count as hidden here.
bool PetComputerContainer::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

// The mode has no flag of its own: the active state of selectSprite is the mode. Code that shows
// or hides that sprite also switches the mode, and without the sprite it is never on.
bool PetComputerContainer::IsBatchRelease() const {
  const engine::GameObject* mark = selectSprite.Get();
  return mark != nullptr && mark->activeSelf();
}

// A snapshot of raw pointers in the grid's own order; the grid keeps ownership, so the list is for
// immediate use.
std::vector<PetComputerGridItem*> PetComputerContainer::Items() const {
  std::vector<PetComputerGridItem*> items;
  if (multiRowWrapContent) {
    for (const auto& [key, item] : multiRowWrapContent->GetAllItem()) items.push_back(item.get());
  }
  return items;
}

void PetComputerContainer::Refresh(bool _reposition) {
  if (!IsVisible() || !multiRowWrapContent) return;
  // Runs before the cells are refilled, while they still match the chosen bag positions that have
  // to be unchecked.
  LeaveBatchRelease();
  const PetInfoDict& bag = PetMgr::Instance().GetBagAllPetInfo();
  // A bag holds few species: each one's row and filter answer are looked up once per redraw,
  // unless a script replaces either step.
  const bool memo = HOTFIX_SLOT_(PetConfigMgr, "__Hotfix_GetConfig").target == nullptr &&
                    HOTFIX_SLOT_(PetFilterWidget, "__Hotfix_Filter_0").target == nullptr;
  constexpr std::uint32_t kMemo = 4096;
  std::vector<std::int8_t> passes(memo ? kMemo : 0, -1);  // by species id: -1 not asked yet
  const auto listed = [&](const pb::MsgPetInfo& pet) {
    const auto ask = [&] {
      const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
      return species != nullptr && petFilterWidget->Filter(species);
    };
    // Species ids from 4096 up fall outside the table and are asked again for each pet.
    if (!memo || pet.petcfgid() >= kMemo) return ask();
    std::int8_t& pass = passes[pet.petcfgid()];
    if (pass < 0) pass = ask() ? 1 : 0;
    return pass == 1;
  };
  // Points at the bag's own entries rather than copying them, so it is valid only while the bag is
  // unchanged, which holds within this call.
  std::vector<std::pair<std::uint32_t, const PetInfoPtr*>> now;
  now.reserve(bag.Count());
  for (const auto& [pos, pet] : bag) {
    if (pet == nullptr || !listed(*pet)) continue;
    now.emplace_back(pos, &pet);
  }
  std::vector<std::uint32_t> order;
  TakeListed(now, order);
  // An empty order means petDict was rebuilt in bag order and is sorted directly. Otherwise
  // petDict kept its old order, and order gives the bag sequence as indices into it.
  if (order.empty()) {
    petFilterWidget->SortPets(petDict);
  } else {
    petFilterWidget->SortPets(petDict, order);
  }
  std::vector<std::uint32_t> keep;
  // Keys up to the smaller of kItems and the number of listed pets: three pets keep keys 0, 1 and
  // 2.
  for (std::uint32_t k = 0; k < kItems && k < petDict.size(); ++k) keep.push_back(k);
  multiRowWrapContent->DeleteNoInList(keep);
  if (engine::UILabel* label = numberLabel.Get()) {
    // The first number counts the pets that passed the filter, not the whole bag: 12 matches in a
    // bag of capacity 100 show "12/100".
    label->SetText(std::to_string(petDict.size()) + "/" + std::to_string(PetMgr::Instance().GetBagCapacity()));
  }
  multiRowWrapContent->SetRowRange(static_cast<std::int32_t>(petDict.size()));
  if (_reposition) {
    multiRowWrapContent->ScrollToPos(engine::Vector3(-37.0f, 51.0f, 0.0f), engine::Vector2(0.0f, 0.0f));
    multiRowWrapContent->RePositionNow();
  }
  multiRowWrapContent->RefreshItems(firstTime);
  for (PetComputerGridItem* item : Items()) item->SetCheck(false);
}

// Brings petDict in line with _now and reports which way it went: a filled _order if the same
// records are still held, an empty one if petDict was replaced or nothing is listed.
void PetComputerContainer::TakeListed(const std::vector<std::pair<std::uint32_t, const PetInfoPtr*>>& _now,
                                      std::vector<std::uint32_t>& _order) {
  // A sort change lists the same pets: the held entries stay where they are and the sort takes
  // them in bag order through their indices, so the records' shared counts are not touched and no
  // entry moves twice (positions are unique in the bag).
  _order.clear();
  bool same = _now.size() == petDict.size() && !_now.empty();
  std::uint32_t top = 0;
  if (same) {
    for (const auto& entry : petDict) top = std::max(top, entry.first);
    // Caps the table's size by the number of pets: with 100 pets the highest position may be 1424,
    // and beyond that the list is rebuilt.
    same = top <= 4 * petDict.size() + 1024;  // else the position table would be too big to fill
  }
  if (same) {
    // With held entries (7, A), (3, B) and a bag listing (3, B), (7, A), at[7] is 0 and at[3] is
    // 1, so _order becomes 1, 0.
    std::vector<std::int32_t> at(std::size_t{top} + 1, -1);  // by position: the held entry's index
    for (std::size_t j = 0; j < petDict.size(); ++j) at[petDict[j].first] = static_cast<std::int32_t>(j);
    _order.reserve(_now.size());
    for (const auto& [pos, pet] : _now) {
      // Compares record pointers, not contents: a pet edited in place still counts as the same,
      // while a replaced record forces a rebuild. With equal sizes and unique positions, finding
      // every entry proves that both sets match.
      if (pos > top || at[pos] < 0 || petDict[static_cast<std::size_t>(at[pos])].second != *pet) {
        same = false;
        break;
      }
      _order.push_back(static_cast<std::uint32_t>(at[pos]));
    }
    if (same) return;
    // A mismatch can come after some indices were pushed; left in, they would make Refresh sort
    // with a partial order.
    _order.clear();
  }
  std::vector<std::pair<std::uint32_t, PetInfoPtr>> listed;
  listed.reserve(_now.size());
  for (const auto& [pos, pet] : _now) listed.emplace_back(pos, *pet);
  petDict = std::move(listed);
}

// Called by the grid when a cell takes on a new index. Indices outside petDict are normal when
// there are fewer pets than cells; such a cell is emptied and hidden.
void PetComputerContainer::OnInitItem(std::int32_t _realIndex, engine::GameObject* _go) {
  PetComputerGridItem* item = multiRowWrapContent ? multiRowWrapContent->GetValueByGameObject(_go) : nullptr;
  if (item == nullptr) return;
  if (_realIndex >= 0 && static_cast<std::size_t>(_realIndex) < petDict.size()) {
    const auto& [pos, pet] = petDict[static_cast<std::size_t>(_realIndex)];
    item->Refresh(pos, pet, ePetUIComputerSortType::ePUICST_Level);
    // An item filled after the star-up greying (scrolled in, or the first layout's next frame)
    // keeps to the mode, not to its fresh enabled state.
    if (isReinforce && item->GetMsgPetInfo() != nullptr) item->SetEnable(pet->star() == needStar && !pet->isegg());
    item->SetVisible(true);
    item->SetCheck(pet->petobjid() == selectPetObjId);
  } else {
    item->Clear();
    item->SetVisible(false);
  }
}

// Matches by object id, so the mark follows the pet even if sorting moves it to another cell.
void PetComputerContainer::MarkSelected() {
  for (PetComputerGridItem* item : Items()) {
    item->SetCheck(item->GetMsgPetInfo() != nullptr && item->GetMsgPetInfo()->petobjid() == selectPetObjId);
  }
}

void PetComputerContainer::onSelectedPet(std::uint32_t _bagPos, PetInfoPtr _petInfo) {
  if (_petInfo == nullptr) return;
  // Through the store: the record is held, and its kept fight power reads the extra values.
  PetMgr::Instance().RefreshHeld(*_petInfo);
  selectPetObjId = _petInfo->petobjid();
  PetComputerHosts& hosts = PetComputerHosts::Instance();
  if (!IsBatchRelease()) {
    // Outside batch mode there must be no choice left over, or a later release would include it.
    batchReleaseDict.clear();
    if (isReinforce) {
      // The host is told before the marks are drawn here, and after them in plain mode, so a host
      // that changes the marks is overruled only in reinforce mode.
      if (hosts.reinforceBagPetClicked) hosts.reinforceBagPetClicked(_bagPos, _petInfo);
      MarkSelected();
    } else {
      MarkSelected();
      if (hosts.selectPetInfo) hosts.selectPetInfo(ePCT_BagContainer, _bagPos);
    }
    return;
  }
  // In batch mode a click also shows the pet's details, even when the pet then turns out not to be
  // releasable.
  RefrePetInfoContainer(ePCT_BagContainer, _bagPos);
  PetComputerGridItem* item = ItemOf(_bagPos);
  // Locked pets are refused without a message; other refusals show a hint whose key ends in the
  // refusal's number, so each such value needs its own text.
  if (_petInfo->islock()) {
    if (item != nullptr) item->SetCheck(false);
    return;
  }
  const ePetCanDeleteType refusal = PetMgr::Instance().IsCanDeletePet(_petInfo->petobjid());
  if (refusal != ePCDT_None) {
    Hint(MsgCfgTool::GetMsgCfgFormat("CantReleasePet" + std::to_string(static_cast<std::int32_t>(refusal)),
                                     PetTool::GetPetName(_petInfo.get(), true)));
    if (item != nullptr) item->SetCheck(false);
    return;
  }
  // A second click on a chosen pet takes it out again.
  if (IsChosen(_bagPos)) {
    Unchoose(_bagPos);
    return;
  }
  const bool rune = _petInfo->runedata_size() > 0;
  const bool held = _petInfo->carryitemid() != 0;
  // A pet with both runes and a carried item gets the combined warning; one with neither is chosen
  // without asking.
  const char* warning = rune && held ? "PetUI_Computer_ReleasePet_Rune_Item"
                        : rune       ? "PetUI_Computer_ReleasePet_Rune"
                        : held       ? "PetUI_Computer_ReleasePet_Item"
                                     : nullptr;
  // May run later from the message box, so it looks the cell up again by position, as scrolling
  // may have given it to another pet. The check before push_back keeps a position from being
  // listed twice.
  auto choose = [this, _bagPos] {
    if (PetComputerGridItem* chosen = ItemOf(_bagPos)) chosen->SetCheck(true);
    if (!IsChosen(_bagPos)) batchReleaseDict.push_back(_bagPos);
  };
  if (warning == nullptr) {
    choose();
    return;
  }
  MessageBoxUI::Instance()->ShowMsgBoxUI(
      eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat(warning, PetTool::GetPetName(_petInfo.get(), true)), choose,
      [this, _bagPos] { Unchoose(_bagPos); },
      false);
}

void PetComputerContainer::onUnSelectedPet(std::uint32_t _bagPos, PetInfoPtr) {
  if (IsBatchRelease() && IsChosen(_bagPos)) Unchoose(_bagPos);
}

bool PetComputerContainer::IsChosen(std::uint32_t _bagPos) const {
  return std::find(batchReleaseDict.begin(), batchReleaseDict.end(), _bagPos) != batchReleaseDict.end();
}

// The position is dropped even when no cell shows the pet, so a choice that was scrolled out of
// view can still be undone.
void PetComputerContainer::Unchoose(std::uint32_t _bagPos) {
  if (PetComputerGridItem* item = ItemOf(_bagPos)) item->SetCheck(false);
  std::erase(batchReleaseDict, _bagPos);
}

// Null is a normal answer: only pets that currently have a cell are found. Cells without a pet are
// skipped, so their index is not compared.
PetComputerGridItem* PetComputerContainer::ItemOf(std::uint32_t _bagPos) const {
  for (PetComputerGridItem* item : Items()) {
    if (item->GetMsgPetInfo() != nullptr && item->GetPetIndex() == _bagPos) return item;
  }
  return nullptr;
}

void PetComputerContainer::SetVisible(bool _visible, bool _byReinforce) {
  // Set before the redraw below, because OnInitItem reads it to decide which cells are enabled.
  isReinforce = _byReinforce;
  LeaveBatchRelease();
  petFilterWidget->Reset();
  engine::GameObject* root = parentGO.Get();
  engine::GameObject* bg = EngineExtends::FindChildWithPath(root, "BgSprite/BgSprite");
  const bool plain = _visible && !_byReinforce;
  if (bg != nullptr) bg->SetActive(plain);
  if (!plain) {
    SetActive(batchReleaseButton, false);
    SetActive(okReleaseButton, false);
  }
  petInfoContainer->SetVisable(plain);
  // Must come before Refresh, which does nothing while the root is inactive.
  root->SetActive(_visible);
  if (_visible) Refresh(true);
  if (engine::UIButton* button = computerButton.Get()) {
    button->SetState(engine::UIButton::State::Normal);
    button->SetIsEnabled(true);
  }
  if (engine::GameObject* outside = root->parent()) outside->transform()->SetLocalPosition(engine::Vector3(460.0f, 20.0f, 0.0f));
  // Resets the mode's star and the selection on each call; ShowByReinforce relies on running after
  // this to put its own star in.
  needStar = 1;
  selectPetObjId = 0;
  if (!_visible && onCloseAction) onCloseAction();
  Messenger::Broadcast(MsgEventType::PETNEWUI_COMPUTER_VISIBLE_STATE, _visible);
  if (_visible && teamPetContainer) teamPetContainer->Refresh();
}

// SetVisible goes first, since it enables the computer button, sets the plain position and resets
// needStar, all of which are then overridden here.
void PetComputerContainer::ShowByReinforce(std::uint32_t _star) {
  SetVisible(true, true);
  if (engine::UIButton* button = computerButton.Get()) button->SetIsEnabled(false);
  if (engine::GameObject* outside = parentGO.Get()->parent()) {
    outside->transform()->SetLocalPosition(engine::Vector3(-322.0f, -5.0f, 0.0f));
  }
  isReinforce = true;
  needStar = _star;
  for (PetComputerGridItem* item : Items()) {
    const auto& pet = item->GetMsgPetInfo();
    if (pet != nullptr && PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->petcfgid())) != nullptr) {
      // With _star 3, a three-star pet can be picked, while a three-star egg or a four-star pet is
      // greyed out.
      item->SetEnable(pet->star() == needStar && !pet->isegg());
    } else {
      item->Clear();
    }
  }
}

void PetComputerContainer::RefreshTeamContainer() {
  if (teamPetContainer) teamPetContainer->Refresh();
}

void PetComputerContainer::onTeamInfoUpdate() {
  RefreshTeamContainer();
  petInfoContainer->onTeamInfoUpdate();
}

// Also the target of the team panel's click callback. Only a team pet moves the team panel's
// selection; showing a bag pet leaves it as it was.
void PetComputerContainer::RefrePetInfoContainer(ePetContainerType _type, std::uint32_t _index) {
  petInfoContainer->Refresh(_type, _index);
  if (_type == ePCT_TeamContainer && teamPetContainer) teamPetContainer->SetSelect(_index);
}

void PetComputerContainer::OnSystemFunctionUpdateAction() {
  const auto& functions = PetPorts::Instance().functions;
  // Without a functions port the computer counts as closed and its button is hidden.
  const bool open = functions != nullptr && functions->IsFunctionOpen(eFunctionTokenType::eFTT_Computer);
  if (engine::UIButton* button = computerButton.Get()) button->gameObject()->SetActive(open);
}

// Clears the mark only: unlike Unchoose, it leaves batchReleaseDict alone. Positions missing from
// petDict are ignored, even if a cell still carries them.
void PetComputerContainer::UnCheck(std::uint32_t _bagPos) {
  const bool listed = std::any_of(petDict.begin(), petDict.end(), [_bagPos](const auto& e) { return e.first == _bagPos; });
  if (!listed) return;
  if (PetComputerGridItem* item = ItemOf(_bagPos)) item->SetCheck(false);
}

// Counts cells, not bag positions. The result 0 means either the first cell or no checked cell, so
// it cannot tell the two apart.
std::uint32_t PetComputerContainer::GetSelectIndex() const {
  std::uint32_t n = 0;
  for (PetComputerGridItem* item : Items()) {
    if (item->IsCheck()) return n;
    ++n;
  }
  return 0;
}

PetComputerGridItem* PetComputerContainer::GetFirstGridItem() const {
  for (PetComputerGridItem* item : Items()) {
    if (item->GetMsgPetInfo() != nullptr) return item;
  }
  return nullptr;
}

// Searches the cells only, so a pet that is in the bag but scrolled out of view gives null.
PetComputerGridItem* PetComputerContainer::GetPetItemByCfgId(std::uint32_t _petCfgId) const {
  for (PetComputerGridItem* item : Items()) {
    if (item->GetMsgPetInfo() != nullptr && item->GetMsgPetInfo()->petcfgid() == _petCfgId) return item;
  }
  return nullptr;
}

// _n counts from 1: with cells of species 201, 5 and 201, _n = 2 returns the third cell. Fewer
// matches than _n give null.
engine::GameObject* PetComputerContainer::GetTotemsWidget(std::int32_t _n) const {
  constexpr std::uint32_t kTotemSpecies = 201;
  std::int32_t count = 0;
  for (PetComputerGridItem* item : Items()) {
    const auto& pet = item->GetMsgPetInfo();
    if (pet != nullptr && pet->petcfgid() == kTotemSpecies) ++count;
    if (count == _n) return item->GetGameObject();
  }
  return nullptr;
}

void PetComputerContainer::OnComputerButton() {
  if (WalkMgr::Instance().IsInSceneType(eRegionLogicType::eRLT_Gym)) {
    Hint(MsgCfgTool::GetMsgByMsgId("PetUI_InGym_NoOpenComputer"));
    return;
  }
  // The sound belongs to opening only, so it is decided before SetVisible flips the state.
  if (!IsVisible()) {
    if (const auto& sfx = UIFrameworkHooks::Instance().playSFX) sfx("SFX_OPEN_COMPUTER");
  }
  SetVisible(!IsVisible(), false);
}

void PetComputerContainer::OnAddButton() {
  PetMgr& pets = PetMgr::Instance();
  if (pets.GetBagCapacity() >= pets.GetMaxBagCapacity()) {
    OkBox("PetComputerContainer_0");
    return;
  }
  const std::uint32_t cost = ConstValueTool::GetUInValue("PetBagUnlock_CostDiamond");
  const std::uint32_t grid = ConstValueTool::GetUInValue("PetBagUnlock_GetGrid");
  MessageBoxUI::Instance()->ShowMsgBoxUI(
      eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("PetComputerContainer_1", cost, grid),
      [cost] {
        // The balance is read when the player confirms, not when the box opens, since it may
        // change in between. No holdings port is treated as too few diamonds.
        const auto& holdings = PetPorts::Instance().holdings;
        if (holdings != nullptr && holdings->GetDiamond() >= cost) {
          PetMgr::Instance().PetBagUnlcokReq();
        } else {
          // Put off by a frame so that the new box opens after this box's callback has returned.
          CoDelegator::DelayFrameAction([] { OkBox("HonorPvpUI_LackDiamond"); });
        }
      },
      nullptr, false);
}

// Rewrites the capacity label and keeps the scroll position; while the panel is hidden Refresh
// ignores the call.
void PetComputerContainer::OnBagUnlockRes(NetMsgData) { Refresh(false); }

void PetComputerContainer::EnterBatchRelease() {
  // Drops earlier choices first. It also hides selectSprite, so it has to run before the line that
  // turns the mode on.
  LeaveBatchRelease();
  SetActive(selectSprite, true);
  SetActive(batchReleaseButton, false);
  SetActive(okReleaseButton, true);
  for (PetComputerGridItem* item : Items()) item->SetCheck(false);
}

void PetComputerContainer::OnOkRelease() {
  if (batchReleaseDict.empty()) {
    LeaveBatchRelease();
    return;
  }
  // The box keeps its own copy of the positions, so a Refresh that clears batchReleaseDict while
  // it is open does not change what is confirmed.
  std::vector<PetContainerPos> positions;
  for (const std::uint32_t pos : batchReleaseDict) positions.emplace_back(ePCT_BagContainer, pos);
  MessageBoxUI::Instance()->ShowMsgBoxUI(
      eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMessage("PetUI_Computer_BatchReleasePet"),
      [this, positions] {
        PetMgr::Instance().BatchReleasePet(positions);
        LeaveBatchRelease();
      },
      [this] { LeaveBatchRelease(); }, false);
}

// Can be called at any time, also when the mode is off. The marks are cleared before the list,
// because the list is what tells which cells to uncheck.
void PetComputerContainer::LeaveBatchRelease() {
  SetActive(selectSprite, false);
  SetActive(okReleaseButton, false);
  if (batchReleaseDict.empty()) return;
  for (const std::uint32_t pos : batchReleaseDict) {
    if (PetComputerGridItem* shown = ItemOf(pos)) shown->SetCheck(false);
  }
  batchReleaseDict.clear();
}
