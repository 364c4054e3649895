/*
 * Runs the line-up panel of the train challenge, where the player sorts the held pets into a team
 * and a reserve. TrainChallengeEmbattleContainer owns the two id lists; the left part lists the
 * held pets and the right part shows the chosen ones under two tabs. A click in either part calls
 * back into the container, which changes a list and then refreshes both parts from it, so the
 * widgets hold no choice of their own. OnPreOpen starts with empty lists, and
 * SyncExpeditionPetData may then load the line-up of a run under way and block editing. Confirming
 * starts or continues the run.
 */
#include "modes/train/ui/train_challenge_embattle_container.h"

#include <algorithm>

#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "modes/train/flow/expedition_run_flow.h"
#include "modes/train/manager/expedition_mgr.h"
#include "modes/train/ui/train_challenge_ui.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// A reference that is empty or whose object is gone is passed over, so callers need not check for
// a child the prefab lacks.
void EmbattleShow(const engine::ObjectRef<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// Reads the object's own flag, so the answer stays true while a parent is hidden.
bool EmbattleShown(const engine::ObjectRef<engine::GameObject>& go) {
  const engine::GameObject* g = go.Get();
  return g != nullptr && g->activeSelf();
}

void EmbattleHint(const char* key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId(key)); }

// The pets of one container in container order, by reference into the store.
std::vector<std::pair<std::uint32_t, const PetInfoPtr*>> EmbattleContainerPets(const PetInfoDict& _dict) {
  std::vector<std::pair<std::uint32_t, const PetInfoPtr*>> out;
  out.reserve(_dict.Count());
  for (const auto& [index, pet] : _dict) {
    if (pet != nullptr) out.emplace_back(index, &pet);
  }
  // The dictionary promises no order, so the slots are sorted by index. The pointers in the result
  // lead into the store and last only until the store changes, so the list is for use on the spot.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

}  // namespace

// ---- TrainChallengePetIconWidget

TrainChallengePetIconWidget::TrainChallengePetIconWidget(engine::GameObject* _parentGO, bool _isCircle, std::function<void()> _onClick)
    : parentGO(_parentGO), onClick(std::move(_onClick)) {
  // Without a parent the widget stays inert: Refresh only records the pet, and IsActive and
  // IsDying answer false.
  if (_parentGO == nullptr) return;
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, _isCircle);
  dyingSprite = EngineExtends::FindChildWithPath(_parentGO, "DyingSprite");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { OnClick(); });
}

TrainChallengePetIconWidget::~TrainChallengePetIconWidget() = default;

// An empty slot also loses its dying mark. A new pet leaves the mark as it was, so a caller that
// shows pet health has to call SetDying itself.
void TrainChallengePetIconWidget::Refresh(std::shared_ptr<pb::MsgPetInfo> _petInfo) {
  petInfo = std::move(_petInfo);
  if (petIconWidget) {
    if (petInfo != nullptr) {
      petIconWidget->Refresh(petInfo);
    } else {
      petIconWidget->Clear();
    }
  }
  if (petInfo == nullptr) SetDying(false);
}

void TrainChallengePetIconWidget::SetDying(bool _dying) { EmbattleShow(dyingSprite, _dying); }

bool TrainChallengePetIconWidget::IsDying() const { return EmbattleShown(dyingSprite); }

void TrainChallengePetIconWidget::SetActive(bool _active) { EmbattleShow(parentGO, _active); }

bool TrainChallengePetIconWidget::IsActive() const { return EmbattleShown(parentGO); }

// A slot without a pet swallows the click, so the callback can count on a pet being shown.
void TrainChallengePetIconWidget::OnClick() {
  if (petInfo != nullptr && onClick) onClick();
}

// ---- TrainChallengeEmbattlePetGridItem

TrainChallengeEmbattlePetGridItem::TrainChallengeEmbattlePetGridItem() = default;
TrainChallengeEmbattlePetGridItem::~TrainChallengeEmbattlePetGridItem() = default;

// Builds the object name by which the grid orders its items, with the best pet getting the
// smallest key. By level, a level 50 pet with 3 stars gives 500000000 + 100 + 700000 - 50 =
// 500700050, named 0500700050; level 60 gives 0400700040 and comes first. Stars settle equal
// levels. By star the same level 50 pet gives 70000000 + 100 + 700000 - 50, named 0070700050, and
// only the last term separates pets of equal stars, the higher level leading.
std::string TrainChallengeEmbattlePetGridItem::SortName(eTrainChallengeEmbattleSortType _sortType, std::uint32_t _level,
                                                        std::uint32_t _star) {
  // Both values become signed before the subtractions; in unsigned arithmetic a level above 100
  // would wrap round to a huge number.
  const std::int32_t level = static_cast<std::int32_t>(_level);
  const std::int32_t star = static_cast<std::int32_t>(_star);
  const std::int32_t a = _sortType == eTrainChallengeEmbattleSortType::eTCEST_Star ? (10 - star) * 10000000 : (100 - level) * 10000000;
  const std::int32_t key = a + 100 + (10 - star) * 100000 - level;
  // Names compare as text: ten digits keep a shorter key (level 91 and up) in its place.
  if (key < 0) return std::to_string(key);
  return StringFormat("{0:D10}", key);
}

void TrainChallengeEmbattlePetGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, false);
  lockSprite = EngineExtends::FindChildWithPath(_parentGO, "LockSprite");
  markSprite = EngineExtends::FindChildWithPath(_parentGO, "MarkSprite");
  maskSprite = EngineExtends::FindChildWithPath(_parentGO, "MaskSprite");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { OnClick(); });
}

void TrainChallengeEmbattlePetGridItem::Refresh(const std::shared_ptr<pb::MsgPetInfo>& _petInfo, PetContainerPos _petPos,
                                                eTrainChallengeEmbattleSortType _sortType) {
  // Stored before the early return below, because a pet can move to another slot and still look
  // the same, and a click reports this position.
  petPos = _petPos;
  std::optional<Shown> now;
  if (_petInfo != nullptr) {
    // The snapshot holds the message's address as well as the displayed fields. The address
    // catches a replaced message, the fields catch one changed in place. The sort type belongs to
    // it because the name depends on it.
    now = Shown{_petInfo.get(), _petInfo->petcfgid(), _petInfo->level(), _petInfo->star(), _petInfo->degree(), _petInfo->isshiny(), _sortType};
  }
  // A null pet gives no snapshot and so never takes this shortcut; its icon is refreshed every
  // time.
  if (now && shown == now) return;
  shown = now;
  petInfo = _petInfo;
  if (petIconWidget) petIconWidget->Refresh(petInfo);
  EmbattleShow(lockSprite, false);
  if (petInfo != nullptr) SetName(SortName(_sortType, petInfo->level(), petInfo->star()));
}

void TrainChallengeEmbattlePetGridItem::SetChosen(bool _chosen) { EmbattleShow(markSprite, _chosen); }
void TrainChallengeEmbattlePetGridItem::SetMask(bool _mask) { EmbattleShow(maskSprite, _mask); }
bool TrainChallengeEmbattlePetGridItem::IsChosen() const { return EmbattleShown(markSprite); }
bool TrainChallengeEmbattlePetGridItem::IsMasked() const { return EmbattleShown(maskSprite); }

// The mark sprite serves as the state: marked means remove, unmarked means add. A masked pet is
// marked too, so clicking it asks for a removal, and RemovePetPos ignores that because the pet is
// in the group not shown.
void TrainChallengeEmbattlePetGridItem::OnClick() {
  if (IsChosen()) {
    if (OnRemovePetPos) OnRemovePetPos(petPos);
  } else if (OnAddPetPos) {
    OnAddPetPos(petPos);
  }
}

// ---- TrainChallengeEmbattleSortContainer

TrainChallengeEmbattleSortContainer::TrainChallengeEmbattleSortContainer(engine::GameObject* _parentGO, std::function<void()> _onSortChanged)
    : parentGO(_parentGO), onSortChanged(std::move(_onSortChanged)) {
  if (_parentGO == nullptr) return;
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(_parentGO, "LvButton", [this] { Select(eTrainChallengeEmbattleSortType::eTCEST_Level); });
  tool.SetButtonEvent(_parentGO, "StarButton", [this] { Select(eTrainChallengeEmbattleSortType::eTCEST_Star); });
}

void TrainChallengeEmbattleSortContainer::SetActive(bool _active) { EmbattleShow(parentGO, _active); }
bool TrainChallengeEmbattleSortContainer::IsActive() const { return EmbattleShown(parentGO); }

// The new type is stored before the callback because the left part's Refresh reads it back.
// Picking the current type only closes the list.
void TrainChallengeEmbattleSortContainer::Select(eTrainChallengeEmbattleSortType _sortType) {
  const bool changed = _sortType != sortType;
  sortType = _sortType;
  SetActive(false);
  if (changed && onSortChanged) onSortChanged();
}

// ---- TrainChallengeEmbattleTabContainer

TrainChallengeEmbattleTabContainer::TrainChallengeEmbattleTabContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  std::uint32_t index = 0;
  for (engine::Transform* child : _parentGO->transform()->children()) {
    engine::GameObject* tab = child != nullptr ? child->gameObject() : nullptr;
    // The index advances only for children that are real tabs, so it stays in step with the two
    // sprite vectors.
    if (tab == nullptr) continue;
    yesSprites.emplace_back(EngineExtends::FindChildWithPath(tab, "YesSprite"));
    noSprites.emplace_back(EngineExtends::FindChildWithPath(tab, "NoSprite"));
    // The index is captured by value; the loop variable goes on counting and is gone by the time
    // of a click.
    UILogicToolMgr::Instance().SetButtonEvent(tab, "", [this, index] { SetTabIndex(index); });
    ++index;
  }
}

// An index without a tab is ignored, which leaves the old tab in place. TabIndex is written before
// OnTabSwitch runs so that the handler sees the new tab. Choosing the current tab again still runs
// the handler.
void TrainChallengeEmbattleTabContainer::SetTabIndex(std::uint32_t _index) {
  if (_index >= yesSprites.size()) return;
  for (std::size_t i = 0; i < yesSprites.size(); ++i) {
    EmbattleShow(yesSprites[i], i == _index);
    EmbattleShow(noSprites[i], i != _index);
  }
  TabIndex = _index;
  if (OnTabSwitch) OnTabSwitch();
}

// ---- TrainChallengeEmbattleLeftContainer

TrainChallengeEmbattleLeftContainer::TrainChallengeEmbattleLeftContainer(engine::GameObject* _parentGO,
                                                                         TrainChallengeEmbattleContainer* _embattleContainer)
    : parentGO(_parentGO), embattleContainer(_embattleContainer) {
  if (_parentGO == nullptr) return;
  // Items are keyed by pet id, so a pet keeps its item when it moves between team and bag.
  // Alphabetic sorting makes the name from SortName decide the place.
  petGrid = std::make_unique<UIGridTemplate<std::uint64_t, TrainChallengeEmbattlePetGridItem>>(
      EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "NewScrollView/Grid"),
      EngineExtends::FindChildWithPath(_parentGO, "NewScrollView/PetButton"), engine::UISorting::Alphabetic);
  capacityLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "CapacityLabel");
  sortLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ScreenButton/NewLabel");
  sortContainer = std::make_unique<TrainChallengeEmbattleSortContainer>(EngineExtends::FindChildWithPath(_parentGO, "ScreenContainer"),
                                                                        [this] { Refresh(false); });
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "ScreenButton", [this] {
    if (sortContainer) sortContainer->SetActive(true);
  });
}

TrainChallengeEmbattleLeftContainer::~TrainChallengeEmbattleLeftContainer() = default;

// Brings the list in line with the pets held and the two groups: it reuses or adds an item per
// pet, updates its marks, drops items of pets that are gone, and finally sorts. With _reposition
// the view also springs back to its starting place.
void TrainChallengeEmbattleLeftContainer::Refresh(bool _reposition) {
  const eTrainChallengeEmbattleSortType sortType =
      sortContainer ? sortContainer->GetSortType() : eTrainChallengeEmbattleSortType::eTCEST_Level;
  if (engine::UILabel* label = sortLabel.Get()) {
    label->SetText(MsgCfgTool::GetMsgByMsgId(sortType == eTrainChallengeEmbattleSortType::eTCEST_Star ? "PetUI_Computer_SortType3"
                                                                                                     : "PetUI_Computer_SortType2"));
  }
  // Each refresh closes the sort list, so it does not stay open over a list that has changed
  // beneath it.
  if (sortContainer) sortContainer->SetActive(false);
  if (!petGrid || embattleContainer == nullptr) return;
  // A new stamp marks this pass. Items that still carry an older stamp at the end belong to pets
  // that were not met.
  ++refreshStamp;
  PetMgr& pets = PetMgr::Instance();
  // Chosen for either group, masked when chosen for the tab not shown; the groups are short.
  const std::vector<std::uint64_t>& shownGroup = embattleContainer->GetPetIdList(embattleContainer->GetRightContainer() != nullptr
                                                                                     ? embattleContainer->GetRightContainer()->PetGroupIndex()
                                                                                     : 0u);
  const std::vector<std::uint64_t>& team = embattleContainer->GetPetIdList(0);
  const std::vector<std::uint64_t>& backup = embattleContainer->GetPetIdList(1);
  // Tells the groups apart by address, not by content, so GetPetIdList must hand out references to
  // the stored lists. With copies the comparison would always fail, and the mask would follow the
  // team on both tabs.
  const std::vector<std::uint64_t>& otherGroup = &shownGroup == &team ? backup : team;
  const auto holds = [](const std::vector<std::uint64_t>& ids, std::uint64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  std::size_t listed = 0;
  for (const ePetContainerType container : {ePCT_TeamContainer, ePCT_BagContainer}) {
    for (const auto& [index, pet] : EmbattleContainerPets(container == ePCT_TeamContainer ? pets.GetTeamAllPetInfo() : pets.GetBagAllPetInfo())) {
      // Eggs cannot be fielded, so they get no item and do not count towards the number shown.
      if ((*pet)->isegg()) continue;
      const std::uint64_t id = (*pet)->petobjid();
      TrainChallengeEmbattlePetGridItem* item = petGrid->GetValue(id);
      if (item == nullptr) {
        item = petGrid->Add(id, std::make_unique<TrainChallengeEmbattlePetGridItem>());
        if (item == nullptr) continue;
        // The callbacks are set once, when the item is made, and serve it through later refreshes.
        // The item passes its current position, so nothing about the slot is captured here.
        item->OnAddPetPos = [this](PetContainerPos p) { embattleContainer->AddPetPos(p); };
        item->OnRemovePetPos = [this](PetContainerPos p) { embattleContainer->RemovePetPos(p); };
      }
      ++listed;
      item->refreshStamp = refreshStamp;
      item->Refresh(*pet, PetContainerPos(container, index), sortType);
      // On the team tab a reserve pet is marked and masked, while a team pet is only marked; on
      // the reserve tab it is the other way round.
      item->SetChosen(holds(team, id) || holds(backup, id));
      item->SetMask(holds(otherGroup, id));
    }
  }
  // Pets no longer held (or hatched into eggs' places) leave the list; none in the usual pass.
  if (static_cast<std::size_t>(petGrid->GetCount()) != listed) {
    // Thirty items against 29 listed pets means one is stale. The ids are gathered first and
    // removed afterwards, because removing inside the loop would change the collection being
    // walked.
    std::vector<std::uint64_t> gone;
    for (const auto& [id, item] : petGrid->GetAllGridItem()) {
      if (item->refreshStamp != refreshStamp) gone.push_back(id);
    }
    for (const std::uint64_t id : gone) petGrid->Remove(id, false);
  }
  if (engine::UILabel* label = capacityLabel.Get()) {
    label->SetText(MsgCfgTool::GetMsgCfgFormat("TrainChallengeEmbattleLeftContainer_2", listed, kCapacity));
  }
  // Comes after the names are set and the stale items removed, since the layout depends on both.
  petGrid->RePositionNow();
  if (_reposition) petGrid->SpringBegin({-675.0f, -79.0f, 0.0f}, 50.0f);
}

// ---- TrainChallengeEmbattleRightContainer

TrainChallengeEmbattleRightContainer::TrainChallengeEmbattleRightContainer(engine::GameObject* _parentGO,
                                                                           TrainChallengeEmbattleContainer* _embattleContainer,
                                                                           std::uint32_t _totalPetNumber)
    : parentGO(_parentGO), embattleContainer(_embattleContainer), totalPetNumber(_totalPetNumber) {
  if (_parentGO == nullptr) return;
  tabContainer = std::make_unique<TrainChallengeEmbattleTabContainer>(EngineExtends::FindChildWithPath(_parentGO, "TabContainer"));
  tabContainer->OnTabSwitch = [this] { onTabSwitch(); };
  petNumLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetNumLabel");
  teamPetContainer = EngineExtends::FindChildWithPath(_parentGO, "PetContainer1");
  backupPetContainer = EngineExtends::FindChildWithPath(_parentGO, "PetContainer2");
  affirmButton = EngineExtends::FindChildWithPath(_parentGO, "AffirmButton");
  explainLabel = EngineExtends::FindChildWithPath(_parentGO, "ExplainLabel");
  for (std::size_t i = 0; i < kTeamSlots; ++i) {
    // Slot i shows entry i of the group's list, so the slot number can be passed to RemovePetAt as
    // the list index. The reserve slots below rely on the same match.
    teamPetIconWidgets.push_back(std::make_unique<TrainChallengePetIconWidget>(
        EngineExtends::FindChildWithPath(teamPetContainer.Get(), "PetButton" + std::to_string(i + 1)), true,
        [this, i] { embattleContainer->RemovePetAt(0, i); }));
  }
  const std::uint32_t backupLimit = TrainChallengeEmbattleContainer::BackupLimit(totalPetNumber);
  for (std::size_t j = 0; j < kBackupSlots; ++j) {
    auto widget = std::make_unique<TrainChallengePetIconWidget>(
        EngineExtends::FindChildWithPath(backupPetContainer.Get(), "Grid/PetButton" + std::to_string(j + 1)), false,
        [this, j] { embattleContainer->RemovePetAt(1, j); });
    // Reserve slots beyond the limit are hidden: with a limit of 4 the slots numbered 0 to 3 stay
    // visible.
    widget->SetActive(j < backupLimit);
    backupPetIconWidgets.push_back(std::move(widget));
  }
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "AffirmButton", [this] { OnAffirmClick(); });
}

TrainChallengeEmbattleRightContainer::~TrainChallengeEmbattleRightContainer() = default;

void TrainChallengeEmbattleRightContainer::SetTabIndex(std::uint32_t _index) {
  if (tabContainer) tabContainer->SetTabIndex(_index);
}

// Shows the group of the new tab and then refreshes the whole panel, because the masks in the left
// part depend on which tab is open.
void TrainChallengeEmbattleRightContainer::onTabSwitch() {
  const bool team = PetGroupIndex() == 0;
  EmbattleShow(teamPetContainer, team);
  EmbattleShow(backupPetContainer, !team);
  if (embattleContainer != nullptr) embattleContainer->Refresh(false);
}

// With _resettab the panel returns to the team tab; otherwise it redraws the tab that is open.
// Both groups' slots are filled each time, so a tab switch never reveals old pets.
void TrainChallengeEmbattleRightContainer::Refresh(bool _resettab) {
  if (embattleContainer == nullptr) return;
  // The tab switch refreshes the whole panel, this one included, so it comes first and alone.
  if (_resettab && tabContainer && tabContainer->GetTabCount() > 0 && PetGroupIndex() != 0) {
    SetTabIndex(0);
    // SetTabIndex has already come back through onTabSwitch and the container to this method with
    // _resettab false, so the slots are filled and going on would repeat the work. The false also
    // ends the recursion.
    return;
  }
  if (_resettab && tabContainer && tabContainer->GetTabCount() > 0) {
    EmbattleShow(teamPetContainer, true);
    EmbattleShow(backupPetContainer, false);
  }
  PetMgr& pets = PetMgr::Instance();
  const auto fill = [&pets](const std::vector<std::unique_ptr<TrainChallengePetIconWidget>>& slots, const std::vector<std::uint64_t>& ids) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
      // Slots past the end of the list get null, which clears whatever pet they showed before.
      slots[i]->Refresh(i < ids.size() ? pets.GetPetInfoByPetId(ids[i]) : nullptr);
    }
  };
  fill(teamPetIconWidgets, embattleContainer->GetPetIdList(0));
  fill(backupPetIconWidgets, embattleContainer->GetPetIdList(1));
  if (engine::UILabel* label = petNumLabel.Get()) {
    if (PetGroupIndex() == 0) {
      label->SetText(StringFormat("{0}/6", embattleContainer->GetPetIdList(0).size()));
    } else {
      label->SetText(StringFormat("{0}/{1}", embattleContainer->GetPetIdList(1).size(),
                                  TrainChallengeEmbattleContainer::BackupLimit(totalPetNumber)));
    }
  }
}

// The confirm button and the explanation trade places: a line-up loaded from a run under way can
// only be looked at.
void TrainChallengeEmbattleRightContainer::SetSyncMode(bool _syncMode) {
  EmbattleShow(affirmButton, !_syncMode);
  EmbattleShow(explainLabel, _syncMode);
}

bool TrainChallengeEmbattleRightContainer::IsAffirmShown() const { return EmbattleShown(affirmButton); }
bool TrainChallengeEmbattleRightContainer::IsExplainShown() const { return EmbattleShown(explainLabel); }

// Confirms the line-up. A team without pets is refused with a hint even when the reserve has some.
// After that the screen returns to its first page, and either a running challenge is continued or
// a new one is started with the chosen groups.
void TrainChallengeEmbattleRightContainer::OnAffirmClick() {
  if (embattleContainer == nullptr) return;
  if (embattleContainer->GetPetIdList(0).empty()) {
    EmbattleHint("TrainChallengeEmbattleRightContainer_0");
    return;
  }
  TrainChallengeUI* ui = TrainChallengeUI::Instance();
  if (ui == nullptr) return;
  // The request is built from the groups before the main map's refresh can touch them.
  const pb::MsgExpeditionBattleReq req = ui->GetBattlePackage();
  ui->ShowUI(0);
  const pb::MsgExpeditionInfoSync* info = ExpeditionMgr::Instance().GetExpeditionInfo();
  if (info == nullptr) {
    // No challenge record yet: the server could not place the request, so nothing goes out.
    EmbattleHint("TrainChallengeMainContainer_2");
    return;
  }
  ui->RegisterReturnToMainScene();
  // A difficulty other than 0 means a run is under way. The server already has its line-up, so the
  // continue request carries no pets and the groups built above go unused.
  if (info->diffculty() != 0) {
    ExpeditionRunFlow::Instance().ContinueBattleReq();
    return;
  }
  std::vector<std::uint64_t> team(req.petteamid().begin(), req.petteamid().end());
  std::vector<std::uint64_t> backup(req.backuppetid().begin(), req.backuppetid().end());
  ExpeditionRunFlow::Instance().BattleReq(req.diffculty(), team, backup);
}

// ---- TrainChallengeEmbattleContainer

TrainChallengeEmbattleContainer::TrainChallengeEmbattleContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  const ConstValueConfig* total = ConstValueConfigMgr::Instance().GetConfig("ExpeditionPetTeam_TotalPetNumber", true);
  // Read before the right part is built, which takes the number for its reserve slots. Without the
  // config row the total is 0 and the reserve holds no pets.
  totalPetNumber = total != nullptr ? total->GetUIntValue() : 0u;
  // Without a parent both parts stay null, which is why the methods below test them before use.
  if (_parentGO == nullptr) return;
  leftContainer = std::make_unique<TrainChallengeEmbattleLeftContainer>(EngineExtends::FindChildWithPath(_parentGO, "LeftContainer"), this);
  rightContainer =
      std::make_unique<TrainChallengeEmbattleRightContainer>(EngineExtends::FindChildWithPath(_parentGO, "RightContainer"), this, totalPetNumber);
}

TrainChallengeEmbattleContainer::~TrainChallengeEmbattleContainer() = default;

// The reserve gets what the total leaves after a full team: a total of kTeamMax + 4 gives 4. The
// comparison comes first because the numbers are unsigned, and a total below kTeamMax would
// otherwise wrap round to a huge limit.
std::uint32_t TrainChallengeEmbattleContainer::BackupLimit(std::uint32_t _totalPetNumber) {
  return _totalPetNumber > kTeamMax ? _totalPetNumber - kTeamMax : 0u;
}

// Answers 0 or 1 whatever the tab index is, so the result can index petIdList directly; a panel
// without its right part counts as showing the team.
std::uint32_t TrainChallengeEmbattleContainer::currentGroup() const {
  return rightContainer && rightContainer->PetGroupIndex() != 0 ? 1u : 0u;
}

// Clears the last visit's choice and makes the panel editable again. It redraws no pets, so a
// Refresh has to follow, and SyncExpeditionPetData must come after it or its lists would be wiped.
void TrainChallengeEmbattleContainer::OnPreOpen() {
  petIdList[0].clear();
  petIdList[1].clear();
  syncMode = false;
  if (rightContainer) rightContainer->SetSyncMode(false);
}

// The left part goes first and may still see the reserve tab when _reposition is true. If the
// right part then returns to the team tab, that switch refreshes the left part a second time with
// the right masks.
void TrainChallengeEmbattleContainer::Refresh(bool _reposition) {
  if (leftContainer) leftContainer->Refresh(_reposition);
  if (rightContainer) rightContainer->Refresh(_reposition);
}

void TrainChallengeEmbattleContainer::SetActive(bool _active) { EmbattleShow(parentGO, _active); }
bool TrainChallengeEmbattleContainer::IsActive() const { return EmbattleShown(parentGO); }

// Adds the pet at a position to the group of the open tab. With the team full it moves on to the
// reserve tab and adds there, so a player can keep clicking from the first pet to the last. A full
// reserve or a pet that is already represented ends in a hint and leaves the lists as they were.
void TrainChallengeEmbattleContainer::AddPetPos(PetContainerPos _pos) {
  if (syncMode) return;
  if (currentGroup() == 0 && petIdList[0].size() >= kTeamMax) {
    // The switch refreshes the panel; the pet then goes to the reserve.
    if (rightContainer) rightContainer->SetTabIndex(1);
    // The group is still 0 if there is no second tab to switch to; adding now would push the team
    // over its limit.
    if (currentGroup() == 0) return;
  }
  if (currentGroup() == 1 && petIdList[1].size() >= BackupLimit(totalPetNumber)) {
    EmbattleHint("TrainChallengeEmbattleContainer_0");
    return;
  }
  PetMgr& pets = PetMgr::Instance();
  const PetInfoPtr pet = pets.GetPetPosInfo(_pos);
  // The position may have been emptied or given to an egg since the list was drawn, so the pet is
  // looked up afresh.
  if (pet == nullptr || pet->isegg()) return;
  for (const auto& group : petIdList) {
    for (const std::uint64_t id : group) {
      const PetInfoPtr other = pets.GetPetInfoByPetId(id);
      // Two pets with the same petcfgid may not both be chosen, in whichever group they are. The
      // id is compared by itself as well, so an entry whose pet can no longer be looked up still
      // blocks its own repeat.
      if (id == pet->petobjid() || (other != nullptr && other->petcfgid() == pet->petcfgid())) {
        EmbattleHint("TrainChallengeEmbattleContainer_1");
        return;
      }
    }
  }
  // The group is asked for again because the switch above may have changed it.
  petIdList[currentGroup()].push_back(pet->petobjid());
  Refresh(false);
}

// Searches only the group of the open tab, so a click on a masked pet, which belongs to the other
// group, changes nothing.
void TrainChallengeEmbattleContainer::RemovePetPos(PetContainerPos _pos) {
  if (syncMode) return;
  const PetInfoPtr pet = PetMgr::Instance().GetPetPosInfo(_pos);
  if (pet == nullptr) return;
  std::vector<std::uint64_t>& group = petIdList[currentGroup()];
  const auto it = std::find(group.begin(), group.end(), pet->petobjid());
  if (it == group.end()) return;
  group.erase(it);
  Refresh(false);
}

// Takes the group from the caller and not from the open tab, since each slot knows which group it
// shows. An index past the end is a click on an empty slot and is ignored.
void TrainChallengeEmbattleContainer::RemovePetAt(std::uint32_t _group, std::size_t _index) {
  if (syncMode || _group > 1) return;
  std::vector<std::uint64_t>& group = petIdList[_group];
  if (_index >= group.size()) return;
  group.erase(group.begin() + static_cast<std::ptrdiff_t>(_index));
  Refresh(false);
}

bool TrainChallengeEmbattleContainer::IsPetPosInAnotherPetGroup(PetContainerPos _pos) const {
  const PetInfoPtr pet = PetMgr::Instance().GetPetPosInfo(_pos);
  if (pet == nullptr) return false;
  const std::vector<std::uint64_t>& other = petIdList[currentGroup() == 0 ? 1 : 0];
  return std::find(other.begin(), other.end(), pet->petobjid()) != other.end();
}

// The result runs parallel to the group's list: entry i belongs to pet i, and a pet without a
// position keeps its place as an empty entry. A group above 1 gives an empty result.
std::vector<std::optional<PetContainerPos>> TrainChallengeEmbattleContainer::GetPetContainerPosesByPetGroupIndex(std::uint32_t _group) const {
  std::vector<std::optional<PetContainerPos>> out;
  if (_group > 1) return out;
  const PetMgr& pets = PetMgr::Instance();
  for (const std::uint64_t id : petIdList[_group]) out.push_back(pets.GetPetContainerPosByPetId(id));
  return out;
}

std::unordered_map<PetContainerPos, std::uint64_t> TrainChallengeEmbattleContainer::GetPetAllContainerPos() const {
  std::unordered_map<PetContainerPos, std::uint64_t> out;
  const PetMgr& pets = PetMgr::Instance();
  for (const auto& group : petIdList) {
    for (const std::uint64_t id : group) {
      // Here a pet without a position is left out, because the position is the key.
      if (const std::optional<PetContainerPos> pos = pets.GetPetContainerPosByPetId(id)) out.emplace(*pos, id);
    }
  }
  return out;
}

// Loads the line-up of the run under way and locks the panel against edits until the next
// OnPreOpen. Without a pet push it leaves the lists and the lock alone. Nothing is redrawn except
// the button and the explanation, so the caller has to refresh afterwards.
void TrainChallengeEmbattleContainer::SyncExpeditionPetData() {
  const pb::MsgExpeditionPetDataSync* data = ExpeditionMgr::Instance().GetExpeditionPetData();
  if (data == nullptr) return;
  petIdList[0].assign(data->petteamid().begin(), data->petteamid().end());
  petIdList[1].clear();
  for (const pb::MsgExpeditionPetData& pet : data->petdata()) {
    // The push names the team by id but not the reserve, so the reserve is whatever else has pet
    // data: a team of {1, 2} with data for 1, 2 and 3 gives a reserve of {3}. The team list
    // therefore has to be filled first.
    if (std::find(petIdList[0].begin(), petIdList[0].end(), pet.petid()) == petIdList[0].end()) petIdList[1].push_back(pet.petid());
  }
  syncMode = true;
  if (rightContainer) rightContainer->SetSyncMode(true);
}
