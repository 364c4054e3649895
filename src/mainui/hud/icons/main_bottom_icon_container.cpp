/*
 * Binds the icons of the bottom row and right column to their objects, decides which are shown,
 * and opens a screen on a click. An update first sets each icon's visibility from the unlocked
 * functions, then the layout pass hides what the current region forbids and packs the rest into
 * slots. The slot count decides whether the panel itself is shown. Red dots travel separately:
 * Refresh reads the current values, and OnChangeStateAction applies single changes.
 */
#include "mainui/hud/icons/main_bottom_icon_container.h"

#include "config/tables/achievement_config.h"
#include "config/tables/scene_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "guild/script/consortia_scripts.h"
#include "item/manager/item_mgr.h"
#include "mainui/hud/hints_ui.h"
#include "mainui/hud/icons/main_icon_ports.h"
#include "mainui/main_ui_ports.h"
#include "mainui/unlock/function_token_mgr.h"
#include "ui/dialog/redpoint_mgr.h"
#include "ui/dialog/system_tips_ui.h"
#include "ui/ui_mgr.h"

namespace {
using T = eMainBottomIconItemType;

bool Func(std::int32_t _id) { return FunctionTokenMgr::Instance().IsOpenSysFunc(static_cast<eFunctionTokenType>(_id)); }

struct BottomIconRow {
  T type;
  const char* path;
};
// Paths are relative to the object given to the constructor. A path that isn't found leaves its
// kind out of iconItemDict, so each lookup by kind has to allow for null.
constexpr BottomIconRow kBottomIcons[] = {
    {T::eMBIIT_Computer, "BottomPanel/Container/ComputerButton"}, {T::eMBIIT_Bag, "BottomPanel/Container/BagButton"},
    {T::eMBIIT_Research, "BottomPanel/Container/ResearchButton"}, {T::eMBIIT_Team, "BottomPanel/Container/TeamButton"},
    {T::eMBIIT_Consortia, "BottomPanel/Container/ConsortiaButton"}, {T::eMBIIT_Friend, "BottomPanel/Container/FriendButton"},
    {T::eMBIIT_Stylish, "BottomPanel/Container/StylishButton"},   {T::eMBIIT_RankList, "BottomPanel/Container/RankListButton"},
    {T::eMBIIT_Quest, "RightPanel/Container/QuestButton"},        {T::eMBIIT_Fight, "RightPanel/Container/FightButton"},
    {T::eMBIIT_League, "RightPanel/Container/LeagueButton"},
};
constexpr std::int32_t kConsortiaFunction = 20;
}  // namespace

MainBottomIconContainer::MainBottomIconContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  rightPanel = EngineExtends::FindChildWithPath(_parentGO, "RightPanel");
  bottomPanel = EngineExtends::FindChildWithPath(_parentGO, "BottomPanel");
  for (const BottomIconRow& row : kBottomIcons) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(_parentGO, row.path);
    if (go == nullptr) continue;
    const T type = row.type;
    // The click handler captures this container, so no click may arrive after it is destroyed.
    iconItemDict[type] = std::make_unique<MainBottomIconItem>(type, go, [this, type] { onIconClicked(type); });
  }
  ItemMgr::Instance().OnItemSyncAction.Add(this, &MainBottomIconContainer::OnItemSyncAction);
}

MainBottomIconContainer::~MainBottomIconContainer() {
  // The item manager may already be gone when the bar is torn down, so its existence is checked
  // before unsubscribing.
  if (ItemMgr::HasInstance()) ItemMgr::Instance().OnItemSyncAction.RemoveOwner(this);
}

MainBottomIconItem* MainBottomIconContainer::GetIconItem(eMainBottomIconItemType _type) const {
  const auto it = iconItemDict.find(_type);
  return it != iconItemDict.end() ? it->second.get() : nullptr;
}

// Sets visibility from the function unlocks alone. The layout pass may still hide the icon
// afterwards, so this has to run first.
void MainBottomIconContainer::setShown(eMainBottomIconItemType _type) {
  MainBottomIconItem* item = GetIconItem(_type);
  if (item == nullptr) return;
  bool shown = false;
  switch (_type) {
    case T::eMBIIT_Computer: shown = Func(1); break;
    case T::eMBIIT_Bag: shown = Func(2); break;
    case T::eMBIIT_Research: shown = Func(3); break;
    case T::eMBIIT_Team: shown = Func(76); break;
    // The guild icon is shown even while its function is locked; onIconClicked handles the locked
    // case.
    case T::eMBIIT_Consortia: shown = isConsortiaIconVisible(); break;
    case T::eMBIIT_Friend: shown = Func(7); break;
    case T::eMBIIT_Stylish: shown = Func(15); break;
    case T::eMBIIT_RankList: shown = Func(19); break;
    case T::eMBIIT_Quest: shown = Func(21); break;
    case T::eMBIIT_Fight: shown = Func(33); break;
    // One icon serves two functions, and either of them is enough to show it.
    case T::eMBIIT_League: shown = Func(17) || Func(18); break;
  }
  item->SetVisible(shown);
}

// For each panel the icons are set before the layout counts them. A panel's own active flag
// doesn't affect that count, so a panel that was switched off can come back on a later update.
void MainBottomIconContainer::OnSystemFunctionUpdateAction() {
  for (T type : {T::eMBIIT_Fight, T::eMBIIT_Quest, T::eMBIIT_League}) setShown(type);
  const bool column = layout(Right_Priority, true) > 0;
  if (engine::GameObject* panel = rightPanel.Get()) panel->SetActive(column);
  for (T type : Bottom_Priority) setShown(type);
  const bool row = layout(Bottom_Priority, false) > 0;
  if (engine::GameObject* panel = bottomPanel.Get()) panel->SetActive(row);
}

// Besides answering, this hides the icon: in a gym or repetition region only the pet and bag icons
// may stay. It never shows anything, so after leaving such a region the icons return only when
// setShown runs again.
bool MainBottomIconContainer::checkVisibleBottomTopIconItem(MainBottomIconItem* _item) const {
  if (_item->iconType == T::eMBIIT_Computer || _item->iconType == T::eMBIIT_Bag) return true;
  if (InGymOrRepetition()) {
    _item->SetVisible(false);
    return false;
  }
  return true;
}

// Packs the visible icons in priority order without gaps and returns how many there are. In the
// row, three visible icons get x = 100, -30 and -160; in the column they get y = -180, -30 and
// 120. A hidden or absent icon takes no slot.
template <std::size_t N>
std::int32_t MainBottomIconContainer::layout(const std::array<T, N>& _priority, bool _column) {
  std::int32_t slot = 0;
  for (T type : _priority) {
    MainBottomIconItem* item = GetIconItem(type);
    if (item == nullptr) continue;
    checkVisibleBottomTopIconItem(item);
    // The result of the check above isn't needed, because a forbidden icon has just been hidden.
    // IsVisible reads the icon's own flag, so icons under an inactive panel still count.
    if (!item->IsVisible()) continue;
    const float i = static_cast<float>(slot);
    if (_column) {
      item->SetLocalPosition(0.0f, -180.0f + 150.0f * i, 0.0f);
    } else {
      item->SetLocalPosition(100.0f - 130.0f * i, 0.0f, 0.0f);
    }
    ++slot;
  }
  return slot;
}

void MainBottomIconContainer::Refresh() {
  const RedpointMgr& red = RedpointMgr::Instance();
  if (MainBottomIconItem* item = GetIconItem(T::eMBIIT_Consortia)) item->SetRedPoint(red.GetValue(eRedpointType::Consortia));
  if (MainBottomIconItem* item = GetIconItem(T::eMBIIT_Bag)) item->SetRedPoint(red.GetValue(eRedpointType::Bag));
}

void MainBottomIconContainer::OnChangeStateAction(eRedpointType _type, bool _value) {
  if (_type == eRedpointType::Bag) {
    if (MainBottomIconItem* item = GetIconItem(T::eMBIIT_Bag)) item->SetRedPoint(_value);
  } else if (_type == eRedpointType::Consortia) {
    if (MainBottomIconItem* item = GetIconItem(T::eMBIIT_Consortia)) item->SetRedPoint(_value);
  }
}

// A dot on a hidden icon counts too.
bool MainBottomIconContainer::IsHaveRedPoint() const {
  for (const auto& [type, item] : iconItemDict) {
    if (item->IsHaveRedPoint()) return true;
  }
  return false;
}

void MainBottomIconContainer::onIconClicked(eMainBottomIconItemType _type) {
  // Without a pet in the team no screen opens from this bar; the player gets a tip instead.
  if (!MainUIPorts::Instance().HasTeamPet()) {
    SystemTipsUI::Instance()->ShowByFormatMsgId("StartGameNoGetFirstPet");
    return;
  }
  switch (_type) {
    case T::eMBIIT_Computer: MainIconScreenOpener::Open("PetNewUI"); break;
    case T::eMBIIT_Bag: MainIconScreenOpener::Open("BagUI", 1); break;
    case T::eMBIIT_Research: MainIconScreenOpener::Open("ResearchUI"); break;
    case T::eMBIIT_Team: MainIconScreenOpener::Open("PetTeamUI"); break;
    case T::eMBIIT_Consortia:
      // Three outcomes: an open function enters the guild, an open function whose script entry
      // fails gives a hint, and a locked one shows the unlock reminder from its config row, if
      // there is a row.
      if (FunctionTokenMgr::Instance().IsOpenSysFunc(static_cast<eFunctionTokenType>(kConsortiaFunction))) {
        // The guild is script code: without its entry the function is not open yet.
        if (!ConsortiaToolScript::EnterConsorita()) HintsUI::Instance()->ShowByMsgId("SystemNoOpen");
      } else if (auto row = FunctionUnlockConfigMgr::Instance().GetConfig(kConsortiaFunction)) {
        HintsUI::Instance()->ShowString(row->UnlockReminder.value_or(""));
      }
      break;
    case T::eMBIIT_Friend: MainIconScreenOpener::Open("FriendUI", 1); break;
    case T::eMBIIT_Stylish: MainIconScreenOpener::Open("DressUpUI"); break;
    case T::eMBIIT_RankList: MainIconScreenOpener::Open("RankUI", 1); break;
    case T::eMBIIT_Quest: MainIconScreenOpener::Open("QuestInfoUI", 2); break;
    case T::eMBIIT_Fight: MainIconScreenOpener::Open("ChallengeEnterUI"); break;
    case T::eMBIIT_League: MainIconScreenOpener::Open("LeagueEnterUI"); break;
  }
}
