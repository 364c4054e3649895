/*
 * Runs the tower screen: a tab per tower type and a grid with the layers of the selected tower.
 * Selecting a tab either replays the stored layer list or asks the server for it; both ways end in
 * onTowerInfoResAction, which rebuilds the grid, and each row then draws itself from the table and
 * from the cleared layer RuneTowerMgr holds. The selected tab has no field of its own but is read
 * back from the tabs' check sprites. The stored lists and their request times are dropped on
 * disconnect. Entering a row hands its layer info to the fight screen.
 */
#include "rune/tower/ui/rune_tower_ui.h"

#include <string>

#include "config/tables/quest_config.h"
#include "config/tables/rune_tower_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "login/login_mgr.h"
#include "mainui/hud/describe_ui.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "quest/manager/quest_mgr.h"
#include "rune/tower/rune_tower_fight_tool.h"
#include "rune/tower/rune_tower_mgr.h"
#include "rune/tower/ui/rune_tower_fight_ui.h"
#include "rune/tower/ui/rune_tower_rwd_ui.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_context_mgr.h"
#include "world/player/player_mgr.h"

namespace {

// Does nothing when the object is missing or gone, so callers need no null checks for absent
// layout nodes.
void TowerUiSetActive(const engine::ObjectRef<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

bool TowerUiIsActive(const engine::ObjectRef<engine::GameObject>& go) {
  const engine::GameObject* g = go.Get();
  return g != nullptr && g->activeSelf();
}

void TowerUiShowBox(const std::string& text) {
  if (MessageBoxUI* box = MessageBoxUI::Instance()) box->ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, text, nullptr, nullptr, true);
}

}  // namespace

// ---- RuneTowerTabWidget

RuneTowerTabWidget::RuneTowerTabWidget(engine::GameObject* _parentGO, std::uint32_t _tabType,
                                       std::function<void(std::uint32_t)> _onTabAction)
    : parentGO(_parentGO), tabType(_tabType), onTabAction(std::move(_onTabAction)) {
  if (_parentGO == nullptr) return;
  checkSprite = EngineExtends::FindChildWithPath(_parentGO, "CheckSprite");
  mainBgSprite = EngineExtends::FindChildWithPath(_parentGO, "MainBgSprite");
  lockWidget = EngineExtends::FindChildWithPath(_parentGO, "LockContainer");
  // The handler holds this, so the widget must stay at its address; RuneTowerUI keeps it behind a
  // unique_ptr, and growing the tab list does not move it.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { OnClick(); });
}

// Opening rows are keyed by rune type, so the lookup goes through the tower's first layer row: a
// first row with RuneType 6 leads to opening row 6. A tower without layer rows, or without a
// matching opening row, gives null, which IsOpenRule treats as closed.
const RuneTowerOpenConfig* RuneTowerTabWidget::GetOpenCfg(std::uint32_t _tabType) {
  const std::vector<const RuneTowerConfig*> rows = RuneTowerConfigMgr::Instance().GetRuneTowerCfg(_tabType);
  if (rows.empty() || rows.front() == nullptr) return nullptr;
  return RuneTowerOpenConfigMgr::Instance().GetConfig(rows.front()->RuneType);
}

// Takes the level and the quest answer from the caller, so the rule can be evaluated without the
// managers. An OpenLimit other than 1 and 2 opens the tower.
bool RuneTowerTabWidget::IsOpenRule(const RuneTowerOpenConfig* _open, std::int32_t _level,
                                    const std::function<bool(std::uint32_t)>& _isMainQuestFinished) {
  if (_open == nullptr) return false;
  // The quest is looked up only for a Param1 of 1 or more, which also keeps a negative value out
  // of the unsigned cast.
  if (_open->OpenLimit == 1) return _open->Param1 < 1 || _isMainQuestFinished(static_cast<std::uint32_t>(_open->Param1));
  if (_open->OpenLimit == 2) return _open->Param1 <= 0 || _level >= _open->Param1;
  return true;
}

bool RuneTowerTabWidget::IsOpen(std::uint32_t _tabType) {
  return IsOpenRule(GetOpenCfg(_tabType), PlayerMgr::Instance().GetLevel(),
                    [](std::uint32_t quest) { return QuestMgr::Instance().IsMainQuestFinished(quest); });
}

// The lock is only as fresh as the last call; RuneTowerUI repeats it on opening, on player changes
// and on finished quests.
void RuneTowerTabWidget::Refresh() { TowerUiSetActive(lockWidget, !IsOpen()); }

bool RuneTowerTabWidget::IsSelected() const { return TowerUiIsActive(checkSprite); }

void RuneTowerTabWidget::SetSelected(bool _selected) { TowerUiSetActive(checkSprite, _selected); }

// Goes through the same conditions as IsOpenRule, in order to say which one failed. Change both
// together, or a tab could be shown without its lock and still refuse the click. A tower without
// an opening row ignores the click silently.
void RuneTowerTabWidget::OnClick() {
  const RuneTowerOpenConfig* open = GetOpenCfg(tabType);
  if (open == nullptr) return;
  if (open->OpenLimit == 1 && open->Param1 >= 1 &&
      !QuestMgr::Instance().IsMainQuestFinished(static_cast<std::uint32_t>(open->Param1))) {
    if (const QuestConfig* quest = QuestConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(open->Param1))) {
      TowerUiShowBox(MsgCfgTool::GetMsgCfgFormat("EvolveTrailUI_Unlock_FinishQuest", quest->Title.value_or("")));
    }
    return;
  }
  if (open->OpenLimit == 2 && open->Param1 > 0 && PlayerMgr::Instance().GetLevel() < open->Param1) {
    TowerUiShowBox(MsgCfgTool::GetMsgCfgFormat("EvolveTrailUI_Unlock_PlayerLv", open->Param1));
    return;
  }
  if (onTabAction) onTabAction(tabType);
}

// ---- RuneTowerLayerGridLeftWidget

RuneTowerLayerGridLeftWidget::RuneTowerLayerGridLeftWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  layerNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LayerNumberLabel");
  passedSprite = EngineExtends::FindChildWithPath(_parentGO, "PassSprite");
  powerfulEnemySprite = EngineExtends::FindChildWithPath(_parentGO, "PowerfulEnemySprite");
  lineSprite = EngineExtends::FindChildWithPath(_parentGO, "LineSprite");
}

void RuneTowerLayerGridLeftWidget::Refresh(std::uint32_t _layerNumber, std::uint32_t _maxLayer) {
  TowerUiSetActive(passedSprite, false);
  TowerUiSetActive(powerfulEnemySprite, false);
  TowerUiSetActive(lineSprite, false);
  if (engine::UILabel* label = layerNumberLabel.Get()) label->SetText(std::to_string(_layerNumber));
  TowerUiSetActive(passedSprite, _maxLayer >= _layerNumber);
  TowerUiSetActive(lineSprite, _layerNumber >= 1 && _layerNumber <= kLastLineLayer);
}

bool RuneTowerLayerGridLeftWidget::IsPassed() const { return TowerUiIsActive(passedSprite); }
bool RuneTowerLayerGridLeftWidget::HasLine() const { return TowerUiIsActive(lineSprite); }

// ---- RuneTowerLayerGridItem

void RuneTowerLayerGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  leftWidget = std::make_unique<RuneTowerLayerGridLeftWidget>(EngineExtends::FindChildWithPath(_parentGO, "LeftContainer"));
  rightTopWidget = EngineExtends::FindChildWithPath(_parentGO, "RightContainer/TopContainer");
  rightDownWidget = EngineExtends::FindChildWithPath(_parentGO, "RightContainer/DownContainer");
  rightLockWidget = EngineExtends::FindChildWithPath(_parentGO, "RightContainer/LockContainer");
  numberNpcLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RightContainer/TopContainer/NumberLabel");
  itemUpOddsSprite = EngineExtends::FindChildWithPath(_parentGO, "RightContainer/TopContainer/ItemUpOddsSprite");
  runeUpOddsSprite = EngineExtends::FindChildWithPath(_parentGO, "RightContainer/TopContainer/RuneUpOddsSprite");
  petAttrList.clear();
  petAttrDescList.clear();
  // Both lists grow in step, so one index names a sprite and its own label; Refresh relies on
  // that. The label node lies under the sprite node and is hidden along with it.
  for (int i = 1; i <= 3; ++i) {
    const std::string path = "RightContainer/DownContainer/RecommendAttrContainer/AttrSprite" + std::to_string(i);
    petAttrList.emplace_back(EngineExtends::GetChildControl<engine::UISprite>(_parentGO, path));
    petAttrDescList.emplace_back(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, path + "/AttrLabel"));
  }
  fightPowerLabel =
      EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RightContainer/DownContainer/RecommendFpContainer/FightPowerLabel");
  expLabel = EngineExtends::FindChildWithPath(_parentGO, "RightContainer/ExpLabel");
  enterButton = EngineExtends::FindChildWithPath(_parentGO, "RightContainer/EnterButton");
  lvLimitButton = EngineExtends::FindChildWithPath(_parentGO, "RightContainer/LvLimitButton");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "RightContainer/EnterButton", [this] { OnEnterClick(); });
  // The level-limit button has no action.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "RightContainer/LvLimitButton", [] {});
}

// Refresh starts from this blank state and switches on only what applies, which lets it return
// early for an unknown or locked layer without leaving old parts visible.
void RuneTowerLayerGridItem::hideAll() {
  TowerUiSetActive(itemUpOddsSprite, false);
  TowerUiSetActive(runeUpOddsSprite, false);
  TowerUiSetActive(rightTopWidget, false);
  TowerUiSetActive(rightDownWidget, false);
  TowerUiSetActive(rightLockWidget, false);
  TowerUiSetActive(expLabel, false);
  TowerUiSetActive(enterButton, false);
  TowerUiSetActive(lvLimitButton, false);
  for (const auto& attr : petAttrList) EngineExtends::SetActive(attr.Get(), false);
}

void RuneTowerLayerGridItem::Refresh(const pb::MsgRuneTowerLayerInfo& _info) {
  HOTFIX_VOID(RuneTowerLayerGridItem, Refresh, _info);
  hideAll();
  // Cleared before any early return: OnEnterClick needs both, so a row that is unknown or locked
  // cannot open the fight screen.
  runeTowerCfg = nullptr;
  msgTowerLayerInfo.reset();
  const RuneTowerConfig* row = RuneTowerConfigMgr::Instance().GetConfig(_info.towerid());
  if (row == nullptr) return;
  runeTowerCfg = row;
  const std::uint32_t maxLayer = RuneTowerMgr::Instance().GetTowerTypeMaxLayer(row->Type);
  if (leftWidget) leftWidget->Refresh(row->Layer, maxLayer);
  // The grid sorts by object name. With kNameBase added, layer 2 becomes 10002 and sorts before
  // layer 10 as 10010; bare numbers would put 10 before 2.
  SetName(std::to_string(row->Layer + kNameBase));
  // Compared in 64 bits: a cleared layer at the top of the range cannot wrap into "locked".
  if (static_cast<std::uint64_t>(row->Layer) > static_cast<std::uint64_t>(maxLayer) + 1) {
    TowerUiSetActive(rightLockWidget, true);
    return;
  }
  TowerUiSetActive(rightTopWidget, true);
  TowerUiSetActive(rightDownWidget, true);
  msgTowerLayerInfo = _info;
  // Either flag brings in the alternative line-up, which then feeds both the guard count and a
  // computed power.
  const bool alternative = _info.isitemupodds() || _info.isruneupodds();
  const std::vector<const RuneTowerNpcConfig*> lineUp =
      RuneTowerNpcConfigMgr::Instance().GetRuneTowerNpcCfg(row->Type, row->Layer, alternative);
  if (engine::UILabel* label = numberNpcLabel.Get()) {
    label->SetText(MsgCfgTool::GetMsgCfgFormat("RuneTowerUI_NpcNumber", lineUp.size()));
  }
  TowerUiSetActive(itemUpOddsSprite, _info.isitemupodds());
  if (_info.isruneupodds()) {
    TowerUiSetActive(itemUpOddsSprite, false);
    TowerUiSetActive(runeUpOddsSprite, true);
  }
  // Attributes beyond the three slots are not shown, and unused slots stay hidden from hideAll. A
  // row with 11 and 12 fills the first two slots.
  for (std::size_t i = 0; i < row->RecomAttribute.size() && i < petAttrList.size(); ++i) {
    const std::uint32_t attr = row->RecomAttribute[i];
    if (engine::UISprite* sprite = petAttrList[i].Get()) {
      sprite->spriteName = "PetAttr" + std::to_string(attr);
      sprite->gameObject()->SetActive(true);
    }
    if (engine::UILabel* label = petAttrDescList[i].Get()) {
      label->SetText(MsgCfgTool::GetMsgByMsgId("AttributeNameType_" + std::to_string(attr)));
    }
  }
  TowerUiSetActive(enterButton, true);
  // A table power of 1 or more is shown as it is; zero or less means it is worked out from the
  // line-up chosen above.
  const std::uint32_t power = row->RecomCombatPower >= 1 ? static_cast<std::uint32_t>(row->RecomCombatPower)
                                                         : RuneTowerFightTool::GetRecommendFightPower(lineUp);
  if (engine::UILabel* label = fightPowerLabel.Get()) label->SetText(std::to_string(power));
}

void RuneTowerLayerGridItem::OnEnterClick() {
  if (runeTowerCfg == nullptr || !msgTowerLayerInfo) return;
  // Read again: a push may have moved the cleared layer since the row was drawn.
  const std::uint64_t maxLayer = RuneTowerMgr::Instance().GetTowerTypeMaxLayer(runeTowerCfg->Type);
  // maxLayer is 64 bits wide, so adding 1 to 4294967295 does not wrap to 0.
  if (runeTowerCfg->Layer > maxLayer + 1) return;
  if (RuneTowerFightUI* fight = RuneTowerFightUI::Instance()) fight->Show(&*msgTowerLayerInfo);
}

bool RuneTowerLayerGridItem::IsLocked() const { return TowerUiIsActive(rightLockWidget); }
bool RuneTowerLayerGridItem::IsEnterShown() const { return TowerUiIsActive(enterButton); }

// ---- RuneTowerUI

RuneTowerUI::RuneTowerUI() { LoginMgr::Instance().OnDisConnecAction.Add(this, &RuneTowerUI::OnDisConnecAction); }

// The disconnect handler stays registered for the screen's whole life, so stored lists are dropped
// even while it is closed. HasInstance keeps teardown from calling on a manager that is already
// gone.
RuneTowerUI::~RuneTowerUI() {
  unsubscribe();
  if (LoginMgr::HasInstance()) LoginMgr::Instance().OnDisConnecAction.Remove(this, &RuneTowerUI::OnDisConnecAction);
}

void RuneTowerUI::ShowUI(std::uint32_t _tabType) {
  HOTFIX_VOID(RuneTowerUI, ShowUI, _tabType);
  CheckLoadResource();
  SetVisible(true, false);
  // OnPreOpen only knows the tab already marked, so the requested one has to be selected here.
  onTabClicked(_tabType);
}

std::uint32_t RuneTowerUI::GetTabType() const {
  for (const auto& tab : tabWidgetList) {
    if (tab->IsSelected()) return tab->GetTabType();
  }
  return 1;
}

void RuneTowerUI::OnInitUICtrl() {
  HOTFIX_VOID(RuneTowerUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(EngineExtends::FindChildWithPath(root, "BackContainer"), this,
                                                  eCurrencyUIType::eCUIT_Normal);
  tabWidgetList.clear();
  // Tabs are added in order from type 1, so the front of the list is tower 1, which the fallback
  // in onTabClicked relies on.
  for (std::uint32_t t = 1; t <= kTabCount; ++t) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(root, "TabContainer/TabScrollView/Grid/Tower" + std::to_string(t));
    tabWidgetList.push_back(std::make_unique<RuneTowerTabWidget>(go, t, [this](std::uint32_t type) { onTabClicked(type); }));
  }
  // Left null when a layout node is missing; the code that uses the grid checks for that.
  layerGrid.reset();
  auto* grid = GetChildControl<engine::UIGrid>("TowerContainer/LayerScrollView/Grid");
  engine::GameObject* row = EngineExtends::FindChildWithPath(root, "TowerContainer/LayerScrollView/LayerWidget");
  if (grid != nullptr && row != nullptr) {
    layerGrid = std::make_unique<UIGridTemplate<std::uint32_t, RuneTowerLayerGridItem>>(grid, row, engine::UISorting::Alphabetic);
  } else {
    ELOG_WARN("RuneTowerUI: no TowerContainer/LayerScrollView/Grid or LayerWidget");
  }
  titleLabel = GetChildControl<engine::UILabel>("TowerContainer/TopContainer/TitleLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "TowerContainer/TopContainer/TipButton", [this] { onRuleClicked(); });
  tools.SetButtonEvent(root, "TowerContainer/TopContainer/RwdInfoContainer/RwdButton", [this] { onRwdClicked(); });
}

void RuneTowerUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  refreshTabs();
  if (!subscribed) {
    subscribed = true;
    RuneTowerMgr::Instance().OnTowerInfoResAction.Add(this, &RuneTowerUI::onTowerInfoResAction);
    PlayerMgr::Instance().OnPlayerInfoChangeAction.Add(this, &RuneTowerUI::refreshTabs);
    QuestMgr::Instance().OnQuestFinishedAction.Add(this, &RuneTowerUI::onQuestFinished);
  }
  // Opened by name (a quest's go action, the play driver) the screen shows its current tab too.
  const std::uint32_t tab = GetTabType();
  onTabClicked(tab);
  // The callback keeps the tab number and looks the screen up again instead of holding this, so it
  // does not depend on this object still existing.
  UIContextMgr::Instance().Push(this, [tab] {
    if (RuneTowerUI* ui = RuneTowerUI::Instance()) ui->ShowUI(tab);
  });
}

void RuneTowerUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
}

void RuneTowerUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  unsubscribe();
}

void RuneTowerUI::Release() {
  unsubscribe();
  BaseUI::Release();
}

// Called from closing, releasing and destruction; the flag makes the later calls do nothing.
void RuneTowerUI::unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  if (RuneTowerMgr::HasInstance()) RuneTowerMgr::Instance().OnTowerInfoResAction.Remove(this, &RuneTowerUI::onTowerInfoResAction);
  if (PlayerMgr::HasInstance()) PlayerMgr::Instance().OnPlayerInfoChangeAction.Remove(this, &RuneTowerUI::refreshTabs);
  if (QuestMgr::HasInstance()) QuestMgr::Instance().OnQuestFinishedAction.Remove(this, &RuneTowerUI::onQuestFinished);
}

void RuneTowerUI::onQuestFinished(QuestInfoPtr) { refreshTabs(); }

void RuneTowerUI::refreshTabs() {
  for (const auto& tab : tabWidgetList) tab->Refresh();
}

void RuneTowerUI::onTabClicked(std::uint32_t _tabType) {
  HOTFIX_VOID(RuneTowerUI, onTabClicked, _tabType);
  bool selected = false;
  for (const auto& tab : tabWidgetList) {
    const bool on = tab->GetTabType() == _tabType && tab->IsOpen();
    tab->SetSelected(on);
    selected = selected || on;
  }
  std::uint32_t type = _tabType;
  // Afterwards type and the marked tab agree, which matters because onTowerInfoResAction compares
  // the answer with the marked tab.
  if (!selected) {
    type = 1;
    if (!tabWidgetList.empty()) tabWidgetList.front()->SetSelected(true);
  }
  const float now = engine::Time::time();
  const auto sent = towerTypeSendMsgTimeDict.find(type);
  // The age counts from sending, not from the answer, and replaying does not renew it. With
  // kCacheSeconds at 10, a click at 9 s replays and one at 11 s asks. If the answer is still on
  // its way, nothing is drawn and no second request goes out.
  if (sent != towerTypeSendMsgTimeDict.end() && now - sent->second <= kCacheSeconds) {
    const auto cached = towerInfoDict.find(type);
    if (cached != towerInfoDict.end()) {
      // A copy, because onTowerInfoResAction writes to towerInfoDict under the same key while it
      // still reads its argument.
      const pb::MsgRuneTowerTowerInfoRes copy = cached->second;
      onTowerInfoResAction(copy);
    }
    return;
  }
  pb::MsgRuneTowerTowerInfoReq req;
  req.set_towertype(type);
  NetMgr::Instance().SendMsg(MSG_RUNETOWER_TOWER_INFO_REQ, req);
  towerTypeSendMsgTimeDict[type] = now;
}

void RuneTowerUI::onTowerInfoResAction(const pb::MsgRuneTowerTowerInfoRes& _msg) {
  HOTFIX_VOID(RuneTowerUI, onTowerInfoResAction, _msg);
  // An answer that arrives after a switch to another tab is dropped and not stored.
  if (_msg.towertype() != GetTabType()) return;
  if (layerGrid) layerGrid->RemoveAll();
  if (engine::UILabel* title = titleLabel.Get()) {
    title->SetText(MsgCfgTool::GetMsgByMsgId("RuneTower_Name" + std::to_string(_msg.towertype())));
  }
  for (const pb::MsgRuneTowerLayerInfo& layer : _msg.towerlayerinfo()) {
    const RuneTowerConfig* row = RuneTowerConfigMgr::Instance().GetConfig(layer.towerid());
    // Gives up on the whole list: rows drawn before this one stay, but the list is neither stored
    // nor made the shown one.
    if (row == nullptr) {
      ELOG_WARN("RuneTowerUI: tower {} lists layer row {}, which the table lacks", _msg.towertype(), layer.towerid());
      return;
    }
    if (!layerGrid) continue;
    // A layer row listed twice in one message finds its item again and is redrawn with the later
    // entry.
    RuneTowerLayerGridItem* item = layerGrid->GetValue(row->ID);
    if (item == nullptr) item = layerGrid->Add(row->ID, std::make_unique<RuneTowerLayerGridItem>());
    if (item != nullptr) item->Refresh(layer);
  }
  // Has to follow the loop, since Refresh sets the names the order depends on.
  if (layerGrid) layerGrid->RePositionNow();
  towerInfoDict[_msg.towertype()] = _msg;
  msgTowerInfoRes = _msg;
}

void RuneTowerUI::OnDisConnecAction() {
  // The times must go as well as the lists: a fresh time without a list would suppress the next
  // request.
  towerTypeSendMsgTimeDict.clear();
  towerInfoDict.clear();
  msgTowerInfoRes.reset();
}

void RuneTowerUI::onRuleClicked() {
  if (SmallRuleUI* rule = SmallRuleUI::Instance()) rule->ShowUI(eRuleUIType::RuneTower);
}

void RuneTowerUI::onRwdClicked() {
  // Uses the tower of the last complete list, so the button does nothing until one has arrived.
  if (!msgTowerInfoRes) return;
  if (RuneTowerRwdUI* rwd = RuneTowerRwdUI::Instance()) rwd->ShowUI(msgTowerInfoRes->towertype());
}
