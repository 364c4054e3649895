/*
 * Drives the main screen of the train challenge: it lists the opponents of the period, marks the
 * layers passed, picks the difficulty, and starts, continues, resets or sweeps a run. The server's
 * expedition info held by ExpeditionMgr is the source of nearly all that is shown, and Refresh
 * redraws from it. Clicks check their conditions on the client, show a hint or open a dialog, and
 * only then send a request through ExpeditionRunFlow. Replies come back as ExpeditionMgr events,
 * which unlock the begin button and either refresh the screen or empty the opponent list. The
 * chosen difficulty and the start-or-continue choice are the state shared between Refresh and the
 * clicks, so Refresh has to run with info present before the begin button does anything.
 */
#include "modes/train/ui/train_challenge_main_container.h"

#include <algorithm>

#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/describe_ui.h"
#include "modes/train/flow/expedition_run_flow.h"
#include "modes/train/manager/expedition_mgr.h"
#include "modes/train/ui/train_challenge_npc_grid_item.h"
#include "modes/train/ui/train_challenge_ui.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Does nothing when the reference resolves to no object, so callers can pass sprites that were
// never found.
void MainMapShow(const engine::ObjectRef<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// Reads the object's own flag and ignores its parents, unlike isShownInHierarchy. A missing object
// counts as hidden.
bool MainMapShown(const engine::ObjectRef<engine::GameObject>& go) {
  const engine::GameObject* g = go.Get();
  return g != nullptr && g->activeSelf();
}

void MainMapHint(const std::string& text) { UIDialogHooks::Instance().ShowHint(text); }

// A missing row reads as 0, so callers must make sense of 0: with a reset limit of 0, for
// instance, OnResetClick refuses every reset.
std::uint32_t MainMapConstant(const char* key, bool required) {
  const ConstValueConfig* row = ConstValueConfigMgr::Instance().GetConfig(key, required);
  return row != nullptr ? row->GetUIntValue() : 0u;
}

// The text before the first space: the date of a "date time" entry.
std::string MainMapDatePart(const std::optional<std::string>& text) {
  // Without a space, find returns npos and substr keeps the whole text, so an entry holding only a
  // date passes through unchanged.
  if (!text) return {};
  return text->substr(0, text->find(' '));
}

}  // namespace

// ---- TrainChallengeLevelWidget

TrainChallengeLevelWidget::TrainChallengeLevelWidget(engine::GameObject* _parentGO, engine::GameObject* _snakeSpriteGO)
    : parentGO(_parentGO), snakeSpriteGO(_snakeSpriteGO) {
  graySprite = EngineExtends::FindChildWithPath(_parentGO, "GraySprite");
  lightSprite = EngineExtends::FindChildWithPath(_parentGO, "LightSprite");
}

// The gray sprite is the inverse of the other two, so a layer shows either its passed look or its
// gray one. Calling it again with the same value changes nothing.
void TrainChallengeLevelWidget::SetPass(bool _pass) {
  MainMapShow(lightSprite, _pass);
  MainMapShow(snakeSpriteGO, _pass);
  MainMapShow(graySprite, !_pass);
}

// The pass state isn't stored in a field: it is read back from the light sprite that SetPass
// switches.
bool TrainChallengeLevelWidget::IsPass() const { return MainMapShown(lightSprite); }

// ---- TrainChallengeMainPatternContainer

TrainChallengeMainPatternContainer::TrainChallengeMainPatternContainer(engine::GameObject* _parentGO,
                                                                       std::function<void(eExpeditionDiffcultyType)> _onSelect)
    : parentGO(_parentGO), onSelect(std::move(_onSelect)) {
  // Without a parent the lock sprites stay empty and no button is wired, so there are no clicks to
  // handle.
  if (_parentGO == nullptr) return;
  easyLockSprite = EngineExtends::FindChildWithPath(_parentGO, "EasyLockSprite");
  hardLockSprite = EngineExtends::FindChildWithPath(_parentGO, "HardLockSprite");
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(_parentGO, "EasyButton", [this] { OnEasyClick(); });
  tool.SetButtonEvent(_parentGO, "HardButton", [this] { OnHardClick(); });
}

// Takes the number of difficulties open, counted from the easiest: 0 locks both, 1 opens easy
// only, 2 or more opens both. Refresh passes the passed difficulty plus 1, so a player who has
// passed none gets 1 and can play easy.
void TrainChallengeMainPatternContainer::SetDifficulty(std::int32_t _difficuly) {
  MainMapShow(easyLockSprite, _difficuly < 1);
  MainMapShow(hardLockSprite, _difficuly < 2);
}

// Has the same effect as SetDifficulty(0) and lasts until the next SetDifficulty, which each
// Refresh of the main container calls.
void TrainChallengeMainPatternContainer::Lock() {
  MainMapShow(easyLockSprite, true);
  MainMapShow(hardLockSprite, true);
}

bool TrainChallengeMainPatternContainer::IsEasyLocked() const { return MainMapShown(easyLockSprite); }
bool TrainChallengeMainPatternContainer::IsHardLocked() const { return MainMapShown(hardLockSprite); }

// The visible lock sprite is itself the lock state, so what the player sees and what the click
// allows can't differ.
void TrainChallengeMainPatternContainer::OnEasyClick() {
  if (IsEasyLocked()) {
    MainMapHint(MsgCfgTool::GetMsgByMsgId("TrainChallengeMainPatternContainer_0"));
    return;
  }
  if (onSelect) onSelect(eExpeditionDiffcultyType::eEDT_Normal);
}

void TrainChallengeMainPatternContainer::OnHardClick() {
  if (IsHardLocked()) {
    MainMapHint(MsgCfgTool::GetMsgByMsgId("TrainChallengeMainPatternContainer_0"));
    return;
  }
  // Only reports the choice. The main container may still refuse it in OnSelectDifficulty when a
  // run has already passed a layer.
  if (onSelect) onSelect(eExpeditionDiffcultyType::eEDT_Hell);
}

// ---- TrainChallengeMainContainer

TrainChallengeMainContainer::TrainChallengeMainContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO != nullptr) {
    npcGrid = std::make_unique<UIGridTemplate<std::uint32_t, TrainChallengeNpcGridItem>>(
        EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "RightContainer/NewScrollView/Grid"),
        EngineExtends::FindChildWithPath(_parentGO, "RightContainer/NewScrollView/ListWidget"), engine::UISorting::Alphabetic);
    // Scene objects are numbered from 1 while the vector starts at 0, so layer i sits at
    // levelWidgets[i - 1]. Refresh relies on this order.
    for (std::uint32_t i = 1; i <= kLayerCount; ++i) {
      levelWidgets.push_back(std::make_unique<TrainChallengeLevelWidget>(
          EngineExtends::FindChildWithPath(_parentGO, "LeftContainer/FigureContainer/Num" + std::to_string(i)),
          EngineExtends::FindChildWithPath(_parentGO, "LeftContainer/SnakeContainer/SnakeSprite" + std::to_string(i))));
    }
    dayResetTimesLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RightContainer/TopContainer/EverydayLabel");
    nowBgLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LeftContainer/NowBgLabel");
    bgDateLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LeftContainer/NowBgLabel/Label");
    beginButtonLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LeftContainer/BeginButton/NewLabel");
    infoContainer = EngineExtends::FindChildWithPath(_parentGO, "RightContainer/InfoContainer");
    patternContainer = std::make_unique<TrainChallengeMainPatternContainer>(
        EngineExtends::FindChildWithPath(_parentGO, "LeftContainer/PatternContainer"),
        [this](eExpeditionDiffcultyType type) { OnSelectDifficulty(type); });
    UILogicToolMgr& tool = UILogicToolMgr::Instance();
    embattleButton = tool.SetButtonEvent(_parentGO, "LeftContainer/EmbattleButton", [this] { OnEmbattleClick(); });
    beginButton = tool.SetButtonEvent(_parentGO, "LeftContainer/BeginButton", [this] { OnBeginClick(); });
    resetButton = tool.SetButtonEvent(_parentGO, "RightContainer/TopContainer/ResetButton", [this] { OnResetClick(); });
    tool.SetButtonEvent(_parentGO, "RightContainer/TopContainer/ExplainButton", [this] { OnExplainClick(); });
    // A plain button: the sweep's reply is the screen's business, not the button's.
    tool.SetButtonEvent(_parentGO, "LeftContainer/SweepButton", [this] { OnSweepClick(); });
  }
  // Runs even without a parent object, so the event handlers must cope with empty references and a
  // null grid. They do so through the checks in Refresh, EnableBeginButton and releaseNpcEntries.
  subscribe();
}

TrainChallengeMainContainer::~TrainChallengeMainContainer() {
  // Unsubscribes before the entries go, so that no manager event can reach a container that is
  // being torn down.
  Release();
  releaseNpcEntries();
}

// Each Add here needs its matching Remove in Release, since the manager would otherwise keep
// calling a destroyed container.
void TrainChallengeMainContainer::subscribe() {
  ExpeditionMgr& mgr = ExpeditionMgr::Instance();
  mgr.OnExpeditionInfoSync.Add(this, &TrainChallengeMainContainer::onInfoSync);
  mgr.OnExpeditionResetAction.Add(this, &TrainChallengeMainContainer::onResetRes);
  mgr.OnExpeditionBattleAction.Add(this, &TrainChallengeMainContainer::onBattleRes);
  mgr.OnExpeditionContinueBattleAction.Add(this, &TrainChallengeMainContainer::onContinueBattleRes);
  subscribed = true;
}

void TrainChallengeMainContainer::Release() {
  // The flag makes a second call harmless, as when the owner releases first and the destructor
  // follows. HasInstance is asked before Instance so that shutdown doesn't touch a manager that is
  // already gone.
  if (!subscribed || !ExpeditionMgr::HasInstance()) return;
  subscribed = false;
  ExpeditionMgr& mgr = ExpeditionMgr::Instance();
  mgr.OnExpeditionInfoSync.Remove(this, &TrainChallengeMainContainer::onInfoSync);
  mgr.OnExpeditionResetAction.Remove(this, &TrainChallengeMainContainer::onResetRes);
  mgr.OnExpeditionBattleAction.Remove(this, &TrainChallengeMainContainer::onBattleRes);
  mgr.OnExpeditionContinueBattleAction.Remove(this, &TrainChallengeMainContainer::onContinueBattleRes);
}

const TrainChallengeMainContainer::Constants& TrainChallengeMainContainer::GetConstants() {
  static ConfigDerived<Constants> constants;
  // The load version goes in with the builder so that the derived values are tied to the config
  // load they came from.
  return constants.Get(ConstValueConfigMgr::Instance().GetLoadVersion(), [] {
    Constants c;
    c.dayResetTimes = MainMapConstant("ExpeditionDayResetTimes", true);
    c.sweepCostDiamond = MainMapConstant("Expedition_Sweep_CostDiamond", false);
    c.sweepMinusMaxLayer = MainMapConstant("Expedition_Sweep_MinusMaxLayer", false);
    return c;
  });
}

// Works out the layer a sweep reaches and whether it is worth doing; a filled hint means refused.
// With a best layer of 30 and a minus of 10 the target is 20: a player at layer 19 may sweep, one
// at 20 or above gets the hint. With a best layer of 10 and the same minus, the hint names layer
// 11 as the one to pass first.
TrainChallengeMainContainer::SweepCheck TrainChallengeMainContainer::CheckSweep(std::uint32_t _pass, std::uint32_t _best,
                                                                               std::uint32_t _minus) {
  SweepCheck check;
  // Compared before the subtraction, so a low best layer never wraps into a high target.
  if (_best <= _minus) {
    check.hint = MsgCfgTool::GetMsgCfgFormat("Expedition_Need_PassOverLayer", static_cast<std::uint64_t>(_minus) + 1);
    return check;
  }
  check.target = _best - _minus;
  if (_pass >= check.target) check.hint = MsgCfgTool::GetMsgCfgFormat("Expedition_Sweep_MaxLayer", check.target, _pass);
  return check;
}

std::string TrainChallengeMainContainer::DateText(const ExpeditionConfig& _period) {
  return MainMapDatePart(_period.StartTime) + "\xE2\x80\x94" + MainMapDatePart(_period.EndTime);
}

// A type outside the three cases, such as eEDT_None, gives an empty string.
std::string TrainChallengeMainContainer::diffcultyToString(eExpeditionDiffcultyType _type) {
  switch (_type) {
    case eExpeditionDiffcultyType::eEDT_Normal: return MsgCfgTool::GetMsgByMsgId("TrainChallengeMainContainer_14");
    case eExpeditionDiffcultyType::eEDT_Hell: return MsgCfgTool::GetMsgByMsgId("Diffculty3");
    case eExpeditionDiffcultyType::eEDT_SuperHell: return MsgCfgTool::GetMsgByMsgId("TrainChallengeMainContainer_16");
    default: return {};
  }
}

void TrainChallengeMainContainer::SetActive(bool _active) { MainMapShow(parentGO, _active); }

bool TrainChallengeMainContainer::IsActive() const { return MainMapShown(parentGO); }

// Also counts the parents: the container can be active itself while the screen around it is
// closed, and then the event handlers skip the redraw.
bool TrainChallengeMainContainer::isShownInHierarchy() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeInHierarchy();
}

void TrainChallengeMainContainer::releaseNpcEntries() {
  if (npcGrid) npcGrid->RemoveAll();
}

// Frees only the list entries. The subscriptions stay, so replies arriving while the screen is
// closed still unlock the begin button.
void TrainChallengeMainContainer::OnPreClose() { releaseNpcEntries(); }

// Rebuilds the whole screen from the server's info. It can be called repeatedly, since the list is
// emptied before it is filled again.
void TrainChallengeMainContainer::Refresh() {
  MainMapShow(infoContainer, false);
  const std::uint32_t limit = GetConstants().dayResetTimes;
  const pb::MsgExpeditionInfoSync* info = ExpeditionMgr::Instance().GetExpeditionInfo();
  // Until the info arrives, the screen shows no opponents, no passed layers and both difficulties
  // locked. beginAction is left as it was, so the begin button stays without effect if no info has
  // ever come.
  if (info == nullptr) {
    releaseNpcEntries();
    for (const auto& mark : levelWidgets) mark->SetPass(false);
    if (patternContainer) patternContainer->SetDifficulty(0);
    return;
  }
  // The order matters: normal is only the fallback for a first opening, and the difficulty of a
  // run under way then overrides both it and the player's own choice. The opponent list below
  // depends on the result.
  if (diffcultyType == eExpeditionDiffcultyType::eEDT_None) diffcultyType = eExpeditionDiffcultyType::eEDT_Normal;
  if (info->diffculty() != 0) diffcultyType = static_cast<eExpeditionDiffcultyType>(info->diffculty());
  if (engine::UILabel* label = bgDateLabel.Get()) {
    const ExpeditionConfig* period = ExpeditionConfigMgr::Instance().GetConfig(info->timeperiod());
    label->SetText(period != nullptr ? DateText(*period) : std::string());
  }
  // Old entries go first, because the entries are keyed by opponent ID and the same IDs come back
  // when the period and difficulty haven't changed.
  releaseNpcEntries();
  if (npcGrid) {
    for (const ExpeditionNpcConfig* npc : ExpeditionNpcConfigMgr::Instance().GetExpeditionNpcCfgs(info->timeperiod(), diffcultyType)) {
      if (npc == nullptr) continue;
      TrainChallengeNpcGridItem* item = npcGrid->Add(npc->ID, std::make_unique<TrainChallengeNpcGridItem>());
      if (item == nullptr) continue;
      item->Refresh(*npc);
      // The callback keeps the ID rather than the row pointer and looks the row up again on each
      // click, so it doesn't depend on the row seen here staying in memory.
      const std::uint32_t id = npc->ID;
      item->SetAwardButtonClickCallback([this, id] {
        const ExpeditionNpcConfig* row = ExpeditionNpcConfigMgr::Instance().GetConfig(id);
        if (row != nullptr && OnNpcAwardButtonClick) OnNpcAwardButtonClick(*row);
      });
    }
    // Lays the entries out before the scroll is started, so that it moves over the new list and
    // not the old layout.
    npcGrid->RePositionNow();
    npcGrid->SpringBegin({61.0f, -361.0f, 0.0f}, 8.0f);
  }
  // A current level of 3 lights layers 1 to 3 and leaves the rest gray.
  for (std::uint32_t i = 1; i <= levelWidgets.size(); ++i) levelWidgets[i - 1]->SetPass(info->curlevel() >= i);
  if (patternContainer) patternContainer->SetDifficulty(static_cast<std::int32_t>(info->passdiffculty()) + 1);
  if (engine::UILabel* label = dayResetTimesLabel.Get()) {
    // More resets used than the limit (a lowered limit) reads 0 left, never a wrapped count.
    const std::uint32_t used = info->todayresetnumber();
    // With a limit of 3 and 1 used it shows 2 left of 3; with a limit lowered to 1 and 2 used, max
    // gives 2 and the result is 0.
    label->SetText(MsgCfgTool::GetMsgCfgFormat("TrainChallengeMainContainer_7", std::max(limit, used) - used, limit));
  }
  // A difficulty of 0 in the info means no run is under way. The label and beginAction are set
  // from the same value, so the button does what its text says.
  const bool running = info->diffculty() != 0;
  beginAction = running;
  if (engine::UILabel* label = beginButtonLabel.Get()) {
    label->SetText(MsgCfgTool::GetMsgByMsgId(running ? "TrainChallengeMainContainer_10" : "TrainChallengeMainContainer_8"));
  }
}

void TrainChallengeMainContainer::OnBeginClick() {
  // Empty until the first Refresh that had info, since before that it isn't known whether a click
  // should start or continue.
  if (!beginAction) return;
  if (*beginAction) {
    continueRun();
  } else {
    begin();
  }
}

void TrainChallengeMainContainer::begin() {
  TrainChallengeUI* ui = TrainChallengeUI::Instance();
  if (ui == nullptr) return;
  // Group 0 needs at least one pet. Without one, the click leads to the same view as
  // OnEmbattleClick opens, and no request is sent.
  if (ui->GetPetContainerPosesByPetGroupIndex(0).empty()) {
    ui->ShowUI(1);
    return;
  }
  const pb::MsgExpeditionBattleReq req = ui->GetBattlePackage();
  ui->RegisterReturnToMainScene();
  // The IDs are copied out of the message into the vectors that BattleReq takes. The lambda below
  // may hold them by reference because sendRunRequest calls it before returning.
  const std::vector<std::uint64_t> team(req.petteamid().begin(), req.petteamid().end());
  const std::vector<std::uint64_t> backup(req.backuppetid().begin(), req.backuppetid().end());
  const std::uint32_t difficulty = static_cast<std::uint32_t>(diffcultyType);
  sendRunRequest([&] { return ExpeditionRunFlow::Instance().BattleReq(difficulty, team, backup); });
}

// Picks up the run under way, unless its last layer is already passed or no pet can fight. Both
// checks come before the request, so a refusal leaves the begin button enabled.
void TrainChallengeMainContainer::continueRun() {
  ExpeditionMgr& mgr = ExpeditionMgr::Instance();
  const pb::MsgExpeditionInfoSync* info = mgr.GetExpeditionInfo();
  if (info != nullptr && info->curlevel() == kLayerCount) {
    MainMapHint(MsgCfgTool::GetMsgByMsgId("TrainChallengeMainContainer_11"));
    return;
  }
  const pb::MsgExpeditionPetDataSync* pets = mgr.GetExpeditionPetData();
  // One pet with health left is enough: health values of 0, 0 and 35 pass, while all zeros or an
  // empty list do not.
  const bool anyAlive = pets != nullptr && std::any_of(pets->petdata().begin(), pets->petdata().end(),
                                                       [](const pb::MsgExpeditionPetData& p) { return p.curhp() != 0; });
  // Without a pet state there is nothing to fight with either: the same hint.
  if (!anyAlive) {
    MainMapHint(MsgCfgTool::GetMsgByMsgId("TrainChallengeMainContainer_12"));
    return;
  }
  if (TrainChallengeUI* ui = TrainChallengeUI::Instance()) ui->RegisterReturnToMainScene();
  sendRunRequest([] { return ExpeditionRunFlow::Instance().ContinueBattleReq(); });
}

// Shared by begin and continueRun. The callback returns a value when the client refused the
// request and nothing when it was sent.
void TrainChallengeMainContainer::sendRunRequest(const std::function<std::optional<std::string>()>& _send) {
  // Disabled before sending, so a second click can't send the request twice, and an unlock that
  // happens during the call isn't undone afterwards. After a sent request, the battle reply, the
  // continue reply or an info sync enables it again.
  if (engine::UIButton* button = beginButton.Get()) button->SetIsEnabled(false);
  // A request the client refused never gets a reply: the button comes back at once.
  if (_send()) EnableBeginButton();
}

void TrainChallengeMainContainer::EnableBeginButton() {
  if (engine::UIButton* button = beginButton.Get()) button->SetIsEnabled(true);
}

void TrainChallengeMainContainer::OnEmbattleClick() {
  TrainChallengeUI* ui = TrainChallengeUI::Instance();
  if (ui == nullptr) return;
  const pb::MsgExpeditionPetDataSync* pets = ExpeditionMgr::Instance().GetExpeditionPetData();
  // The formation opens from here only while group 0 is empty and the server holds no pet state
  // for a run. Either one alone is enough for the hint.
  if (!ui->GetPetContainerPosesByPetGroupIndex(0).empty() || (pets != nullptr && pets->petdata_size() > 0)) {
    MainMapHint(MsgCfgTool::GetMsgByMsgId("TrainChallengeMainContainer_1"));
    return;
  }
  ui->ShowUI(1);
}

void TrainChallengeMainContainer::OnResetClick() {
  const pb::MsgExpeditionInfoSync* info = ExpeditionMgr::Instance().GetExpeditionInfo();
  // From the limit up: a count above a lowered limit is refused too.
  if (info == nullptr || info->todayresetnumber() >= GetConstants().dayResetTimes) {
    MainMapHint(MsgCfgTool::GetMsgByMsgId("TrainChallengeMainContainer_2"));
    return;
  }
  MessageBoxUI* box = MessageBoxUI::Instance();
  if (box == nullptr) return;
  const std::string text = MsgCfgTool::GetMsgByMsgId("TrainChallengeMainContainer_3");
  // The request goes out only on confirmation, and the screen changes only when the reply reaches
  // onResetRes or a new info sync arrives.
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, text, text, MsgCfgTool::GetMsgByMsgId("TrainChallengeMainContainer_5"),
                    MsgCfgTool::GetMsgByMsgId("TirqSDKAPIPayMgr_12"), [] { ExpeditionRunFlow::Instance().ResetReq(); }, nullptr, true);
}

void TrainChallengeMainContainer::OnSweepClick() {
  const Constants& constants = GetConstants();
  ExpeditionMgr& mgr = ExpeditionMgr::Instance();
  // The target depends on the selected difficulty, because the best layer is looked up for it,
  // while the current layer comes from the run itself.
  const SweepCheck check = CheckSweep(mgr.GetPassLevel(), mgr.GetMaxLayer(diffcultyType), constants.sweepMinusMaxLayer);
  if (check.hint) {
    MainMapHint(*check.hint);
    return;
  }
  MessageBoxUI* box = MessageBoxUI::Instance();
  if (box == nullptr) return;
  // Copied so that the price in the question and the price checked on confirming are the same
  // number.
  const std::uint32_t cost = constants.sweepCostDiamond;
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("Expedition_Sweep_Confirm", cost, check.target),
                    [this, cost] {
                      // The balance is checked on confirming and not when the box opens, so
                      // diamonds gained or spent in between count.
                      if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < cost) {
                        MainMapHint(MsgCfgTool::GetMsgByMsgId("LackDiamond"));
                        return;
                      }
                      ExpeditionRunFlow::Instance().SweepReq(static_cast<std::uint32_t>(diffcultyType));
                    },
                    nullptr, true);
}

void TrainChallengeMainContainer::OnExplainClick() {
  if (SmallRuleUI* rule = SmallRuleUI::Instance()) rule->ShowUIByValue(kRuleType);
}

void TrainChallengeMainContainer::OnSelectDifficulty(eExpeditionDiffcultyType _type) {
  const pb::MsgExpeditionInfoSync* info = ExpeditionMgr::Instance().GetExpeditionInfo();
  if (info == nullptr) return;
  // Once a layer has been passed the difficulty is fixed, and a click on the other one only brings
  // the hint.
  if (info->curlevel() != 0) {
    MainMapHint(MsgCfgTool::GetMsgByMsgId("TrainChallengeMainContainer_0"));
    return;
  }
  // Set before Refresh, which picks the opponents by it. If the info already names a difficulty,
  // Refresh puts that one back.
  diffcultyType = _type;
  Refresh();
}

void TrainChallengeMainContainer::onInfoSync(const pb::MsgExpeditionInfoSync&) {
  // Done even when the screen is hidden, so the button isn't found disabled on the next opening.
  // The redraw can wait, as it works from the manager's stored info.
  EnableBeginButton();
  if (isShownInHierarchy()) Refresh();
}

void TrainChallengeMainContainer::onResetRes(const pb::MsgExpeditionResetRes&) {
  if (isShownInHierarchy()) Refresh();
}

// The list is emptied here and filled again by the next Refresh.
void TrainChallengeMainContainer::onBattleRes(const pb::MsgExpeditionBattleRes&) {
  EnableBeginButton();
  releaseNpcEntries();
}

void TrainChallengeMainContainer::onContinueBattleRes(const pb::MsgExpeditionContinueBattleRes&) {
  EnableBeginButton();
  releaseNpcEntries();
}
