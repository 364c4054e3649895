/*
 * Lets the player pick a pet, an egg or a rune to hand in for a quest, with one screen for each.
 * ShowWithQuestId finds the open target through Take, fills the list with what fits and shows the
 * screen; a click on an entry leads to Choose, which sends the NPC command and hides the screen.
 * Choose works on the quest, target and NPC that Take stored, so nothing can be sent before a
 * successful Take. Entries are reused between showings by key: the object id for pets and eggs,
 * the bag index for runes.
 */
#include "quest/ui/quest_select_screens.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/tables/pet_config.h"
#include "core/services/pet_can_delete_check.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "config/tools/msg_cfg_tool.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "net/values/misc_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "quest/manager/quest_mgr.h"
#include "rune/manager/rune_mgr.h"
#include "rune/ui/rune_widget.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/common_bg_widget.h"
#include "ui/widgets/widget_tools.h"

using widget_tools::Child;
using widget_tools::SetActive;

namespace {

// Picks with this container value go through the additional team check in
// QuestSelectPetUI::Choose.
constexpr std::uint32_t kTeamContainer = 1;

// These three are handed to Take as plain function pointers, so each screen accepts only targets
// that its own list can answer.
bool IsRuneKind(eQuestTargetType _type) { return QuestRuneTool::IsGiveNpcRuneQuestTargetType(_type); }
bool IsEggKind(eQuestTargetType _type) { return QuestEggTool::IsGiveNpcEggQuestTargetType(_type); }
bool IsPetKind(eQuestTargetType _type) { return QuestPetTool::IsGiveNpcPetQuestTargetType(_type); }

// The pick is still the held record at its place and still among the target's candidates.
bool StillFits(const QuestSelectPetInfo& _pick, const std::vector<QuestSelectPetInfo>& _candidates) {
  for (const QuestSelectPetInfo& c : _candidates) {
    // Place and id must both match. A pet that moved keeps its id but not its place, and another
    // pet may now stand in the old place. The command to the server carries only the place, so a
    // stale one would name the wrong pet.
    if (c.container == _pick.container && c.posIndex == _pick.posIndex && c.petInfo != nullptr && _pick.petInfo != nullptr &&
        c.petInfo->petobjid() == _pick.petInfo->petobjid()) {
      return true;
    }
  }
  return false;
}

// The items whose keys leave the list are cleared before the list drops them.
template <class List, class Key>
void ClearDropped(List& _list, const std::vector<Key>& _keys) {
  // Only clears the items and leaves the list itself unchanged while it is walked; the removal is
  // left to DeleteNoInList, which the callers run next.
  for (const auto& [key, item] : _list.GetAllGridItem()) {
    if (std::find(_keys.begin(), _keys.end(), key) == _keys.end()) item->Clear();
  }
}

void ShowHint(const std::string& _msgId, const std::string& _name) {
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat(_msgId, _name));
}

}  // namespace

// The old quest and target are dropped first, so after a failure Choose finds no quest and
// returns. With a completed first target, a second of another kind and a fitting third, the third
// is taken.
bool QuestSelectScreenState::Take(std::uint32_t _questId, std::uint32_t _npcId, bool (*_isKind)(eQuestTargetType)) {
  questInfo = nullptr;
  questTargetInfo.reset();
  npcId = _npcId;
  QuestInfoPtr quest = QuestMgr::Instance().GetQuestInfo(_questId);
  if (quest == nullptr) return false;
  for (const auto& slot : quest->targetInfo) {
    // Empty slots and targets without a config are skipped before the type is read. Callers rely
    // on this: after a true result questTargetCfg is not null, and they use it unchecked.
    if (!slot || slot->isCompleted || slot->questTargetCfg == nullptr || !_isKind(slot->questTargetCfg->TargetType)) continue;
    questInfo = quest;
    // Stores a copy of the target as it is now; later progress written to the quest's own slot
    // does not show up in it.
    questTargetInfo = *slot;
    return true;
  }
  return false;
}

// ---- pets ----

QuestSelectPetTableItem::QuestSelectPetTableItem(QuestSelectPetUI* _screen) : screen(_screen) {}
// Defined here and not in the header, because the unique_ptr to PetIconWidget needs the complete
// type to delete it and the header only declares the class.
QuestSelectPetTableItem::~QuestSelectPetTableItem() = default;

void QuestSelectPetTableItem::Init(engine::GameObject* _parentGO) {
  ITableItemValue::Init(_parentGO);
  petIconWidget = std::make_unique<PetIconWidget>(Child(_parentGO, "PetButton"), false);
  lockSprite = Child(_parentGO, "PetButton/LockSprite");
  SetActive(lockSprite.Get(), false);
  petNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TitleLabel");
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LvLabel/NumberLabel");
  petStatusSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "StatusSprite");
  hpBar = EngineExtends::GetChildControl<engine::UIProgressBar>(_parentGO, "HpProgressBar");
  hpLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "HpProgressBar/HpLabel");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { OnClick(); });
}

// Both checks come before the pick is stored, so a pet without a config never becomes the pick of
// this row. A reused row is refilled in full, including the parts that Clear has hidden.
void QuestSelectPetTableItem::RefreshUI(const QuestSelectPetInfo& _info) {
  if (_info.petInfo == nullptr) return;
  const pb::MsgPetInfo& pet = *_info.petInfo;
  if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()), true) == nullptr) return;
  selectPetInfo = _info;
  if (petIconWidget) petIconWidget->Refresh(_info.petInfo);
  SetActive(lockSprite.Get(), pet.islock());
  if (engine::UILabel* name = petNameLabel.Get()) name->SetText(PetTool::GetPetName(&pet, true));
  if (engine::UILabel* lv = lvLabel.Get()) lv->SetText(std::to_string(pet.level()));
  if (engine::UISprite* status = petStatusSprite.Get()) {
    SetActive(status->gameObject(), true);
    // No health takes precedence over the status value, so a dead pet shows the death sprite
    // whatever status it carries.
    if (pet.hp() == 0) {
      CommonUITool::SetPetDeathDeathSprite(status);
    } else {
      CommonUITool::SetPetStatusSprite(status, static_cast<std::int32_t>(pet.status()));
    }
  }
  const std::uint32_t maxHp = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet);
  if (engine::UIProgressBar* bar = hpBar.Get()) {
    // A maximum of zero would divide by zero, so the bar is set empty instead. With 30 of 120 the
    // bar stands at 0.25 and the label reads 30/120.
    bar->SetValue(maxHp == 0 ? 0.0f : static_cast<float>(pet.hp()) / static_cast<float>(maxHp));
    SetActive(bar->gameObject(), true);
  }
  if (engine::UILabel* hp = hpLabel.Get()) hp->SetText(StringFormat("{0}/{1}", pet.hp(), maxHp));
  SetVisible(true);
}

// Dropping the pick makes OnClick do nothing until the next RefreshUI. The row object itself is
// not hidden here, only its status sprite, bar and lock.
void QuestSelectPetTableItem::Clear() {
  selectPetInfo.reset();
  if (petIconWidget) petIconWidget->Clear();
  for (engine::UILabel* label : {petNameLabel.Get(), lvLabel.Get(), hpLabel.Get()}) {
    if (label != nullptr) label->SetText("");
  }
  if (petStatusSprite) SetActive(petStatusSprite->gameObject(), false);
  if (hpBar) SetActive(hpBar->gameObject(), false);
  SetActive(lockSprite.Get(), false);
}

void QuestSelectPetTableItem::OnClick() {
  // A click on a locked pet ends here silently, without a hint. Choose tests the lock again
  // because it is public and can be called without a row.
  if (!selectPetInfo || selectPetInfo->petInfo == nullptr || selectPetInfo->petInfo->islock()) return;
  if (screen != nullptr) screen->Choose(*selectPetInfo);
}

void QuestSelectPetUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  auto* table = GetChildControl<engine::UITable>("PetContainer/PetScrollView/Table");
  engine::GameObject* row = Child(root, "PetContainer/PetScrollView/PetWidget");
  // Without the table or the row template petItemDict stays null, and ShowWithQuestId then returns
  // before it shows anything.
  if (table != nullptr && row != nullptr) petItemDict = std::make_unique<PetTable>(table, row);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void QuestSelectPetUI::ShowWithQuestId(std::uint32_t _questId, std::uint32_t _npcId) {
  // Comes first because petItemDict, tested on the next line, exists only once OnInitUICtrl has
  // run.
  CheckLoadResource();
  if (!Take(_questId, _npcId, &IsPetKind) || !petItemDict) return;
  const std::vector<QuestSelectPetInfo> candidates = QuestPetTool::GetAllQuestGiveNpcPet(*questTargetInfo);
  std::vector<std::uint64_t> keys;
  for (const QuestSelectPetInfo& c : candidates) keys.push_back(c.petInfo->petobjid());
  // Example: the table holds pets 11 and 12 and the new candidates are 12 and 13. Row 11 is
  // cleared here and removed by the next call, row 12 is kept and refilled, and 13 gets a new row.
  ClearDropped(*petItemDict, keys);
  petItemDict->DeleteNoInList(&keys);
  for (const QuestSelectPetInfo& c : candidates) {
    const std::uint64_t key = c.petInfo->petobjid();
    QuestSelectPetTableItem* item = petItemDict->GetValue(key);
    // The row keeps a raw pointer to this screen. That holds because the screen owns the table and
    // the table owns its rows.
    if (item == nullptr) item = petItemDict->Add(key, std::make_unique<QuestSelectPetTableItem>(this));
    if (item != nullptr) item->RefreshUI(c);
  }
  // The rows are laid out before the scroll position is set, since rows may have been added or
  // removed just above.
  petItemDict->RePositionNow();
  petItemDict->ScrollToPos({0, 300, 0}, {0, -325});
  SetVisible(true, false);
}

// The checks run from the pick itself to the team rule, the general delete rule and the fresh
// candidate list. The first one that fails ends the call, and nothing is sent.
void QuestSelectPetUI::Choose(const QuestSelectPetInfo& _pick) {
  if (_pick.petInfo == nullptr || _pick.petInfo->islock()) return;
  if (questInfo == nullptr || !questTargetInfo) return;
  const pb::MsgPetInfo& pet = *_pick.petInfo;
  if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()), true) == nullptr) return;
  const std::string name = PetTool::GetPetName(&pet, true);
  PetMgr& pets = PetMgr::Instance();
  // Asked only for pets in the team, and before the general check, so its hint is the one shown
  // when both would refuse.
  if (_pick.container == kTeamContainer && !pets.IsCanDeleteTeamPet(pet.petobjid())) {
    ShowHint("CantDeletePet1", name);
    return;
  }
  // The pet with this id skips only the general delete check; the team check above and the fit
  // check below still apply to it.
  if (pet.petobjid() != MiscMgr::Instance().GetFirstViipii()) {
    const ePetCanDeleteType why = pets.IsCanDeletePet(pet.petobjid());
    if (why != ePCDT_None) {
      // The hint is chosen by the reason's number: a reason of value 3 asks for the message
      // CantDeletePet3. A new reason therefore needs a message with its number.
      ShowHint("CantDeletePet" + std::to_string(static_cast<std::int32_t>(why)), name);
      return;
    }
  }
  // A push may have moved or changed the pet since the list was made.
  if (!StillFits(_pick, QuestPetTool::GetAllQuestGiveNpcPet(*questTargetInfo))) {
    ELOG_INFO("quests: pet {} no longer fits quest {}; the list is made again", pet.petobjid(), questInfo->questId);
    // Neither _pick nor pet may be read after this call. From a click _pick refers to the row's
    // own selectPetInfo, which the rebuild can clear or replace. If the target is no longer open,
    // Take fails, the list stays as it was and further picks do nothing.
    ShowWithQuestId(questInfo->questId, npcId);
    return;
  }
  // The pet is named to the server by container and position, not by its id, which is why the
  // place was checked just before.
  QuestMgr::Instance().NpcCommandReq(questTargetInfo->questTargetCfg->TargetType, questInfo->questId, npcId, _pick.container, _pick.posIndex);
  SetVisible(false, false);
}

// ---- eggs ----

void QuestSelectEggGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  eggSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "EggSprite");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { OnClick(); });
}

void QuestSelectEggGridItem::RefreshUI(const QuestSelectPetInfo& _info) {
  // Unlike the pet row, the pick is stored before the config is looked up. The lookup only decides
  // whether the cell is made visible, and Choose repeats it before sending.
  selectPetInfo = _info;
  if (_info.petInfo != nullptr && PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_info.petInfo->petcfgid()), true) != nullptr) {
    SetVisible(true);
  }
}

void QuestSelectEggGridItem::OnClick() {
  if (selectPetInfo && screen != nullptr) screen->Choose(*selectPetInfo);
}

// Constructor and destructor are both defined here because CommonBgWidget is only declared in the
// header, and the unique_ptr member needs the complete type.
QuestSelectEggUI::QuestSelectEggUI() = default;
QuestSelectEggUI::~QuestSelectEggUI() = default;

void QuestSelectEggUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  commonBgWidget = std::make_unique<CommonBgWidget>(Child(root, "BgContainer"), this);
  auto* grid = GetChildControl<engine::UIGrid>("TopContainer/Scroll View/Grid");
  engine::GameObject* cell = Child(root, "TopContainer/Scroll View/EggButton");
  if (grid != nullptr && cell != nullptr) eggGridDict = std::make_unique<EggGrid>(grid, cell, engine::UISorting::Alphabetic);
}

void QuestSelectEggUI::ShowWithQuestId(std::uint32_t _questId, std::uint32_t _npcId) {
  CheckLoadResource();
  // A failed Take or a missing grid returns without touching the visibility, so a hidden screen
  // stays hidden.
  if (!Take(_questId, _npcId, &IsEggKind) || !eggGridDict) return;
  const std::vector<QuestSelectPetInfo> candidates = QuestEggTool::GetAllQuestGiveNpcEgg(*questTargetInfo);
  std::vector<std::uint64_t> keys;
  for (const QuestSelectPetInfo& c : candidates) keys.push_back(c.petInfo->petobjid());
  // Same order as for pets: clear what leaves, remove it, then refill or add by object id.
  // Clearing after the removal would no longer reach the dropped cells.
  ClearDropped(*eggGridDict, keys);
  eggGridDict->DeleteNoInList(keys);
  for (const QuestSelectPetInfo& c : candidates) {
    const std::uint64_t key = c.petInfo->petobjid();
    QuestSelectEggGridItem* item = eggGridDict->GetValue(key);
    if (item == nullptr) item = eggGridDict->Add(key, std::make_unique<QuestSelectEggGridItem>(this));
    if (item != nullptr) item->RefreshUI(c);
  }
  eggGridDict->RePositionNow();
  eggGridDict->SpringBegin({5, -126, 0}, 50);
  SetVisible(true, false);
}

void QuestSelectEggUI::Choose(const QuestSelectPetInfo& _pick) {
  if (_pick.petInfo == nullptr || questInfo == nullptr || !questTargetInfo) return;
  const pb::MsgPetInfo& egg = *_pick.petInfo;
  // The egg flag is read from the held record at the moment of the pick, so a record that is no
  // longer an egg is not sent.
  if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(egg.petcfgid()), true) == nullptr || !egg.isegg()) return;
  if (!StillFits(_pick, QuestEggTool::GetAllQuestGiveNpcEgg(*questTargetInfo))) {
    ELOG_INFO("quests: egg {} no longer fits quest {}; the list is made again", egg.petobjid(), questInfo->questId);
    // The rebuild may replace the cell's pick that _pick refers to, so the method returns right
    // after it.
    ShowWithQuestId(questInfo->questId, npcId);
    return;
  }
  QuestMgr::Instance().NpcCommandReq(questTargetInfo->questTargetCfg->TargetType, questInfo->questId, npcId, _pick.container, _pick.posIndex);
  SetVisible(false, false);
}

// ---- runes ----

QuestSelectRuneGridItem::QuestSelectRuneGridItem(QuestSelectRuneUI* _screen) : screen(_screen) {}
QuestSelectRuneGridItem::~QuestSelectRuneGridItem() = default;

void QuestSelectRuneGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  // The rune passed by the widget is ignored; the index stored by the last RefreshUI is used,
  // because Choose and the server's command work with the bag index. The callback may hold this,
  // as the item owns the widget.
  runeWidget = std::make_unique<RuneWidget>(_parentGO, [this](const pb::MsgRuneDataInfo&) {
    if (screen != nullptr) screen->Choose(index);
  }, false);
}

void QuestSelectRuneGridItem::RefreshUI(std::uint32_t _index, const pb::MsgRuneDataInfo& _rune) {
  index = _index;
  runeDataInfo = _rune;
  if (runeWidget) {
    // Cleared before the refill so that a reused cell keeps nothing of the rune it showed before.
    runeWidget->Clear();
    runeWidget->Refresh(_rune);
  }
}

void QuestSelectRuneGridItem::Clear() {
  index = 0;
  runeDataInfo.reset();
  if (runeWidget) runeWidget->Clear();
}

QuestSelectRuneUI::QuestSelectRuneUI() = default;
QuestSelectRuneUI::~QuestSelectRuneUI() = default;

void QuestSelectRuneUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  commonBgWidget = std::make_unique<CommonBgWidget>(Child(root, "BgContainer"), this);
  auto* grid = GetChildControl<engine::UIGrid>("TopContainer/Scroll View/Grid");
  engine::GameObject* cell = Child(root, "TopContainer/Scroll View/RuneButton");
  if (grid != nullptr && cell != nullptr) runeGridDict = std::make_unique<RuneGrid>(grid, cell, engine::UISorting::Alphabetic);
}

void QuestSelectRuneUI::ShowWithQuestId(std::uint32_t _questId, std::uint32_t _npcId) {
  CheckLoadResource();
  if (!Take(_questId, _npcId, &IsRuneKind) || !runeGridDict) return;
  const QuestTargetConfig& target = *questTargetInfo->questTargetCfg;
  std::vector<std::uint32_t> keys;
  for (const auto& [index, entry] : RuneMgr::Instance().GetAllRuneData()) {
    const pb::MsgRuneDataInfo& rune = entry.runedata();
    // Param1 is the rune type and Param2 the position, where 0 accepts any. With Param1 4 and
    // Param2 0 all runes of type 4 are listed; with Param2 2 only those of type 4 at position 2.
    if (rune.runetype() == target.Param1 && (target.Param2 == 0 || rune.pos() == target.Param2)) keys.push_back(index);
  }
  ClearDropped(*runeGridDict, keys);
  runeGridDict->DeleteNoInList(keys);
  for (const std::uint32_t index : keys) {
    QuestSelectRuneGridItem* item = runeGridDict->GetValue(index);
    if (item == nullptr) item = runeGridDict->Add(index, std::make_unique<QuestSelectRuneGridItem>(this));
    // The keys were collected from this same map a few lines above, so at() finds each of them.
    // Code put in between must not remove runes, or at() would throw.
    if (item != nullptr) item->RefreshUI(index, RuneMgr::Instance().GetAllRuneData().at(index).runedata());
  }
  runeGridDict->RePositionNow();
  runeGridDict->ScrollToPos({5, -128, 0}, {0, 125});
  SetVisible(true, false);
}

void QuestSelectRuneUI::Choose(std::uint32_t _bagIndex) {
  // The kind is tested once more because the command below takes its type from the stored target.
  if (questInfo == nullptr || !questTargetInfo || !IsRuneKind(questTargetInfo->questTargetCfg->TargetType)) return;
  // A rune has no container and position pair: its bag index goes where pets and eggs send the
  // container, and the position argument is 0.
  QuestMgr::Instance().NpcCommandReq(questTargetInfo->questTargetCfg->TargetType, questInfo->questId, npcId, _bagIndex, 0);
  SetVisible(false, false);
}
