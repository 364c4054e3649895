/*
 * Runs the levelling of one rune: it draws the current and next stats, checks the costs, sends a
 * single or a ten-fold request and plays the answer outcome by outcome. Refresh stores groupId,
 * runeIndex and runeDataInfo, and the cost getters and OnPowerUpClick work from these. A click
 * puts the buttons in the stop state; the answer comes back through RuneMgr's actions, and playOne
 * or playTen restores the buttons at its end. Both coroutines watch breakAnimationFlag to cut
 * their waits short. The material container keeps the chosen odds item, whose id goes out with the
 * request.
 */
#include "rune/screens/rune_reinforce_ui.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "config/framework/reward_item.h"
#include "config/tables/item_config.h"
#include "config/tables/rune_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "mainui/reward/reward_item_widget.h"
#include "pet/manager/pet_mgr.h"
#include "proto/msg_types.h"
#include "rune/manager/rune_mgr.h"
#include "rune/screens/rune_reinforce_add_odds_item_container.h"
#include "rune/tools/rune_tool.h"
#include "rune/ui/rune_screen_hosts.h"
#include "rune/ui/rune_stats_groups.h"
#include "rune/ui/rune_widget.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// At level 14 the factor applies to the next value, and above 14 to the current one.
constexpr std::uint32_t kLevelFifteenFrom = 14;
constexpr float kLevelFifteenFactor = 1.2f;

void SetText(const engine::ObjectRef<engine::UILabel>& _label, const std::string& _text) {
  if (engine::UILabel* label = _label.Get()) label->SetText(_text);
}

void ReinforceHint(const char* _key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId(_key)); }

// Rows are keyed by the level to be reached, so a level 5 rune reads row 6. The result is null
// when the table has no such row, and callers must check it.
const RunePowerUpConfig* NextRow(const pb::MsgRuneDataInfo& _rune) {
  return RunePowerUpConfigMgr::Instance().GetConfig(_rune.lv() + 1);
}

}  // namespace

// Parts that are not found stay null and the other methods skip them, so a layout without some of
// them still works.
RuneReinforceMaterialContainer::RuneReinforceMaterialContainer(engine::GameObject* _parentGO) {
  if (_parentGO == nullptr) return;
  addOddsItemContainer = std::make_unique<RuneReinforceAddOddsItemContainer>(
      EngineExtends::FindChildWithPath(_parentGO, "AddOddsItemContainer"), [this](std::uint32_t id) { OnItemChosen(id); });
  if (engine::GameObject* go = EngineExtends::FindChildWithPath(_parentGO, "MaterialContainer/LeftContainer/DustRwdItemWidget")) {
    dustRwdItemWidget = std::make_unique<RewardItemWidget>(go, false);
  }
  if (engine::GameObject* go = EngineExtends::FindChildWithPath(_parentGO, "MaterialContainer/LeftContainer/GoldRwdItemWidget")) {
    goldRwdItemWidget = std::make_unique<RewardItemWidget>(go, false);
  }
  powerUpRateLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "MaterialContainer/LeftContainer/PowerUpRateLabel");
  addOddsButton = EngineExtends::FindChildWithPath(_parentGO, "MaterialContainer/RightContainer/AddOddsContainer/AddButton");
  addOddsItemGO = EngineExtends::FindChildWithPath(_parentGO, "MaterialContainer/RightContainer/AddOddsContainer/RwdItemWidget");
  if (engine::GameObject* go = addOddsItemGO.Get()) {
    addOddsItemRwdItemWidget = std::make_unique<RewardItemWidget>(go, false);
    addOddsItemRwdItemWidget->SetBtnClick([this] { ClearOddsItem(); });
    if (EngineExtends::FindChildWithPath(go, "CloseButton") != nullptr) {
      UILogicToolMgr::Instance().SetButtonEvent(go, "CloseButton", [this] { ClearOddsItem(); });
    }
  }
  addOddsLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "MaterialContainer/RightContainer/AddOddsLabel");
  if (addOddsButton) {
    UILogicToolMgr::Instance().SetButtonEvent(addOddsButton.Get(), "", [this] {
      if (addOddsItemContainer) addOddsItemContainer->SetVisible(true);
    });
  }
}

RuneReinforceMaterialContainer::~RuneReinforceMaterialContainer() = default;

// An odds item chosen during an earlier opening is dropped, so it cannot slip into a new request.
void RuneReinforceMaterialContainer::OnOpen() { ClearOddsItem(); }

void RuneReinforceMaterialContainer::RefreshRune(const pb::MsgRuneDataInfo& _rune, std::uint32_t _dust, std::uint32_t _gold) {
  if (_rune.lv() > kLevelFifteenFrom) return;
  const RunePowerUpConfig* row = NextRow(_rune);
  if (row == nullptr) return;
  // A redraw drops the chosen odds item, so after a successful attempt the player has to choose
  // again.
  ClearOddsItem();
  if (dustRwdItemWidget) {
    dustRwdItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, kRuneStarDustId, _dust, 0));
    // Written after ShowRewardItem to replace the plain cost with held and needed: 120 held
    // against a cost of 80 reads "120/80".
    dustRwdItemWidget->SetNumberString(fmt::format("{}/{}", ItemMgr::Instance().GetItemNumber(kRuneStarDustId), _dust));
  }
  if (goldRwdItemWidget) goldRwdItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Gold, 0, _gold, 0));
  // Rate is a fraction and the cast cuts decimals: 0.5 reads "50%", 0.125 reads "12%".
  SetText(powerUpRateLabel, fmt::format("{}%", static_cast<std::int32_t>(row->Rate * 100.0f)));
}

// Both checks come before the first change, so a refused choice leaves the earlier one, its
// display and its id untouched.
void RuneReinforceMaterialContainer::OnItemChosen(std::uint32_t _itemId) {
  if (ItemMgr::Instance().GetItemNumber(_itemId) == 0) return;
  const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(_itemId);
  if (row == nullptr) return;
  if (engine::GameObject* go = addOddsButton.Get()) go->SetActive(false);
  if (engine::GameObject* go = addOddsItemGO.Get()) go->SetActive(true);
  if (addOddsItemRwdItemWidget) {
    addOddsItemRwdItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, _itemId, 1, 0));
    addOddsItemRwdItemWidget->SetNumberString(std::to_string(ItemMgr::Instance().GetItemNumber(_itemId)));
  }
  // Param1 is shown as a percentage without scaling, unlike Rate: 10 reads "+10%".
  SetText(addOddsLabel, fmt::format("+{}%", static_cast<std::int32_t>(row->Param1)));
  addOddsItemId = _itemId;
}

void RuneReinforceMaterialContainer::ClearOddsItem() {
  if (engine::GameObject* go = addOddsButton.Get()) go->SetActive(true);
  if (engine::GameObject* go = addOddsItemGO.Get()) go->SetActive(false);
  SetText(addOddsLabel, "");
  // An id of 0 stands for no odds item, and OnPowerUpClick sends it as such.
  addOddsItemId = 0;
}

RuneReinforceBtnContainer::RuneReinforceBtnContainer(engine::GameObject* _parentGO) {
  if (_parentGO == nullptr) return;
  powerUpButton = EngineExtends::FindChildWithPath(_parentGO, "ReinforceButton");
  tenPowerUpButton = EngineExtends::FindChildWithPath(_parentGO, "TenReinforceButton");
  stopPowerUpButton = EngineExtends::FindChildWithPath(_parentGO, "StopButton");
}

// The stop state is read back from the stop button itself, with no separate flag. The button must
// be active and, if it has a UIButton, enabled; without that component being active is enough.
// OnTeamPetInfoSync uses this to tell whether a request or its playback is under way.
bool RuneReinforceBtnContainer::IsStopState() const {
  const engine::GameObject* stop = stopPowerUpButton.Get();
  if (stop == nullptr || !stop->activeSelf()) return false;
  const engine::UIButton* button = stop->GetComponent<engine::UIButton>();
  return button == nullptr || button->isEnabled();
}

// The stop button and the two request buttons swap places, so no second request can be clicked
// while the stop state lasts.
void RuneReinforceBtnContainer::SetStopState(bool _stop) {
  if (engine::GameObject* go = powerUpButton.Get()) go->SetActive(!_stop);
  if (engine::GameObject* go = tenPowerUpButton.Get()) go->SetActive(!_stop);
  if (engine::GameObject* go = stopPowerUpButton.Get()) go->SetActive(_stop);
}

RuneReinforceUI::RuneReinforceUI() = default;
// Drops the handlers even if OnPreClose did not run, since a later call would reach a destroyed
// screen. PetMgr is asked for first, so that tearing down does not create it anew.
RuneReinforceUI::~RuneReinforceUI() {
  RuneMgr::Instance().OnPowerUpResAction.RemoveOwner(this);
  RuneMgr::Instance().OnPowerUpResTenAction.RemoveOwner(this);
  if (PetMgr::HasInstance()) PetMgr::Instance().OnTeamPetInfoSyncAction.RemoveOwner(this);
}

void RuneReinforceUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  runeContainer = EngineExtends::FindChildWithPath(root, "LContainer/RuneContainer");
  if (engine::GameObject* go = EngineExtends::FindChildWithPath(root, "LContainer/RuneContainer/RuneButton")) {
    runeWidget = std::make_unique<RuneWidget>(go, nullptr, true);
  }
  runeNameLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "LContainer/NameContainer/NameLabel");
  mainStats = std::make_unique<RuneMainStats>(
      EngineExtends::FindChildWithPath(root, "RContainer/TopContainer/AttrContainer/MainStatsContainer"));
  // A line object is created even when its path is not found, because Refresh uses the lines
  // without a null check.
  for (std::size_t i = 0; i < subStatsList.size(); ++i) {
    subStatsList[i] = std::make_unique<RuneSubStats>(EngineExtends::FindChildWithPath(
        root, fmt::format("RContainer/TopContainer/AttrContainer/AttrContainer/AttrContainer{}", i + 1)));
  }
  addAttrLabel = EngineExtends::FindChildWithPath(root, "RContainer/TopContainer/AttrContainer/AttrContainer/AddAttrLabel");
  materialContainer = std::make_unique<RuneReinforceMaterialContainer>(
      EngineExtends::FindChildWithPath(root, "RContainer/TopContainer/MaterialContainer"));
  engine::GameObject* buttons = EngineExtends::FindChildWithPath(root, "RContainer/ButtonContainer");
  btnContainer = std::make_unique<RuneReinforceBtnContainer>(buttons);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (buttons != nullptr) {
    // Both request buttons are registered with the message that answers them. OnPowerUpClick
    // therefore has to report through MarkRequestRefused when it returns without sending, as no
    // answer will come.
    tools.SetButtonEvent_MsgCallbackResumeNormal(buttons, "ReinforceButton", [this] { OnPowerUpClick(false); },
                                                 MSG_RUNE_POWERUP_RES, nullptr);
    tools.SetButtonEvent_MsgCallbackResumeNormal(buttons, "TenReinforceButton", [this] { OnPowerUpClick(true); },
                                                 MSG_RUNE_POWERUP_TEN_RES, nullptr);
    if (EngineExtends::FindChildWithPath(buttons, "StopButton") != nullptr) {
      tools.SetButtonEvent(buttons, "StopButton", [this] { BreakAnimation(); });
    }
  }
  if (engine::GameObject* material = EngineExtends::FindChildWithPath(root, "RContainer/TopContainer/MaterialContainer")) {
    if (EngineExtends::FindChildWithPath(material, "ConvertButton") != nullptr) {
      tools.SetButtonEvent(material, "ConvertButton", [] {
        // The convert screen is opened through a host callback, which may be unset; the click then
        // does nothing.
        if (const auto& show = RuneScreenHosts::Instance().showConvert) show();
      });
    }
  }
  const auto close = [this] {
    BreakAnimation();
    SetVisible(false, false);
  };
  for (const char* path : {"BgContainer/CloseButton", "BgContainer/BlurButton"}) {
    if (EngineExtends::FindChildWithPath(root, path) != nullptr) tools.SetButtonEvent(root, path, close);
  }
}

void RuneReinforceUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (materialContainer) materialContainer->OnOpen();
  if (btnContainer) btnContainer->SetStopState(false);
  // A flag left over from an earlier break would make the next playback skip its waits.
  breakAnimationFlag = false;
  // Opening again without a close in between must not add the handlers twice, or one answer would
  // be played twice.
  if (!subscribed) {
    subscribed = true;
    PetMgr::Instance().OnTeamPetInfoSyncAction.Add(this, &RuneReinforceUI::OnTeamPetInfoSync);
    RuneMgr::Instance().OnPowerUpResAction.Add(this, &RuneReinforceUI::OnPowerUpRes);
    RuneMgr::Instance().OnPowerUpResTenAction.Add(this, &RuneReinforceUI::OnPowerUpTenRes);
  }
}

void RuneReinforceUI::OnPreClose() {
  BaseUI::OnPreClose();
  // Reset together with the removals, so that the next OnPreOpen subscribes again. An answer that
  // arrives while the screen is closed starts no playback.
  subscribed = false;
  PetMgr::Instance().OnTeamPetInfoSyncAction.Remove(this, &RuneReinforceUI::OnTeamPetInfoSync);
  RuneMgr::Instance().OnPowerUpResAction.Remove(this, &RuneReinforceUI::OnPowerUpRes);
  RuneMgr::Instance().OnPowerUpResTenAction.Remove(this, &RuneReinforceUI::OnPowerUpTenRes);
}

void RuneReinforceUI::ShowUI(std::uint64_t _groupId, std::uint32_t _index, const pb::MsgRuneDataInfo& _rune) {
  CheckLoadResource();
  SetVisible(true, false);
  // Refresh comes last because it needs the sub stat lines that OnInitUICtrl creates.
  Refresh(_groupId, _index, _rune);
}

// Without a rune, or without a row for the next level, the result is kOutOfRangeCost rather than
// 0, so a missing row does not read as a free attempt. Otherwise the row's cost depends on the
// rune's star.
std::uint32_t RuneReinforceUI::GetCostGold() const {
  const RunePowerUpConfig* row = runeDataInfo ? NextRow(*runeDataInfo) : nullptr;
  return row == nullptr ? kOutOfRangeCost : row->GetStarCost(runeDataInfo->star());
}

std::uint32_t RuneReinforceUI::GetCostDuskNumber() const {
  const RunePowerUpConfig* row = runeDataInfo ? NextRow(*runeDataInfo) : nullptr;
  return row == nullptr ? kOutOfRangeCost : row->GetDustNumber(runeDataInfo->star());
}

bool RuneReinforceUI::IsAddAttrShown() const {
  const engine::GameObject* go = addAttrLabel.Get();
  return go != nullptr && go->activeSelf();
}

// Stat types below 7 are plain numbers, the others percentages, and the raised value is rounded
// down. Type 3 with 101 gives 121.2 and reads "+121"; type 8 with 12 gives 14.4 and reads "+14%".
std::string RuneReinforceUI::LevelFifteenText(std::uint32_t _statsType, float _value) {
  const auto shown = static_cast<std::int32_t>(std::floor(_value * kLevelFifteenFactor));
  return _statsType < 7 ? fmt::format("+{}", shown) : fmt::format("+{}%", shown);
}

// Tells whether reaching the next level should be announced as adding a sub stat: at levels
// divisible by 3 except 15, if the rune has fewer sub stats than the level divided by 3. Next
// level 6 with one sub stat gives 1 < 2 and is announced; with two it is not.
bool RuneReinforceUI::AnnouncesSubStat(std::uint32_t _nextLevel, std::size_t _subStats) {
  return _nextLevel != 15 && _nextLevel % 3 == 0 && _subStats < _nextLevel / 3;
}

// Redraws the whole screen for one rune. The order matters: the members are stored first because
// the cost getters read them, and the level 14 and 15 texts come last because they overwrite
// labels written earlier.
void RuneReinforceUI::Refresh(std::uint64_t _groupId, std::uint32_t _index, const pb::MsgRuneDataInfo& _rune) {
  groupId = _groupId;
  runeIndex = _index;
  runeDataInfo = _rune;
  const pb::MsgRuneDataInfo rune = _rune;
  if (runeWidget) runeWidget->Refresh(rune);
  SetText(runeNameLabel, RuneTool::GetRuneName(rune));
  const std::uint32_t maxLv = RuneTool::GetRuneReinforceMaxLv(rune.star());
  const auto type = static_cast<eRuneStatsType>(rune.mainstats().statstype());
  const float value = rune.mainstats().statsvalue();
  if (mainStats) {
    SetText(mainStats->nameLabel, RuneTool::GetRuneStatsName(type));
    SetText(mainStats->curLabel, RuneTool::GetRuneStatsValue(type, value));
  }
  const RunePrimaryStatsConfig* primary = RunePrimaryStatsConfigMgr::Instance().GetConfig(type);
  const RunePrimaryStarConfigInfo* star = primary ? primary->GetStarInfo(rune.star()) : nullptr;
  if (rune.lv() < maxLv) {
    // Without the stat's growth the next value is unknown: the redraw ends here.
    if (star == nullptr) return;
    if (mainStats) {
      // Growth stops at the star's maximum: 90 plus 8 with a maximum of 95 shows 95.
      SetText(mainStats->nextLabel, RuneTool::GetRuneStatsValue(type, std::min(value + star->addValue, star->maxValue)));
      mainStats->SetNextVisible(true);
    }
  } else if (mainStats) {
    mainStats->SetNextVisible(false);
  }
  // Hidden first, so that a rune with fewer sub stats does not keep lines of the one shown before.
  for (const auto& line : subStatsList) line->SetVisible(false);
  for (int i = 0; i < rune.substats_size() && i < static_cast<int>(subStatsList.size()); ++i) {
    const pb::MsgRuneStatsInfo& sub = rune.substats(i);
    const auto subType = static_cast<eRuneStatsType>(sub.statstype());
    RuneSubStats& line = *subStatsList[static_cast<std::size_t>(i)];
    SetText(line.nameLabel, RuneTool::GetRuneStatsName(subType));
    SetText(line.curLabel, RuneTool::GetRuneStatsValue(subType, sub.statsvalue()));
    line.SetVisible(true);
  }
  if (engine::GameObject* notice = addAttrLabel.Get()) {
    const bool shown = AnnouncesSubStat(rune.lv() + 1, static_cast<std::size_t>(rune.substats_size()));
    notice->SetActive(shown);
    // The notice moves down 40 units per sub stat held, to follow the last shown line: with two it
    // sits at 165 - 80 = 85.
    if (shown) notice->transform()->SetLocalPosition(engine::Vector3{0.0f, 165.0f - 40.0f * static_cast<float>(rune.substats_size()), 0.0f});
  }
  if (materialContainer) materialContainer->RefreshRune(rune, GetCostDuskNumber(), GetCostGold());
  if (!mainStats) return;
  if (rune.lv() > kLevelFifteenFrom) {
    mainStats->SetNextVisible(false);
    SetText(mainStats->curLabel, LevelFifteenText(rune.mainstats().statstype(), value));
  } else if (rune.lv() == kLevelFifteenFrom && star != nullptr) {
    // The cap is applied before the factor, so the shown number can exceed maxValue: 90 plus 8
    // under a maximum of 100 is 98, times 1.2 is 117.6, shown as "+117" for a plain stat.
    SetText(mainStats->nextLabel, LevelFifteenText(rune.mainstats().statstype(), std::min(value + star->addValue, star->maxValue)));
    mainStats->SetNextVisible(true);
  }
}

// Checks level, then dust, then gold, and the first failure decides the hint. The stop state goes
// on before the checks, and refuse takes it back.
void RuneReinforceUI::OnPowerUpClick(bool _ten) {
  if (btnContainer) btnContainer->SetStopState(true);
  if (!runeDataInfo) {
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  const std::uint32_t maxLv = RuneTool::GetRuneReinforceMaxLv(runeDataInfo->star());
  // Undoes the click in full: the player sees the reason, the request buttons return, and the
  // button logic learns that nothing was sent.
  const auto refuse = [this](const std::string& _hint) {
    UIDialogHooks::Instance().ShowHint(_hint);
    if (btnContainer) btnContainer->SetStopState(false);
    UILogicToolMgr::Instance().MarkRequestRefused();
  };
  if (runeDataInfo->lv() >= maxLv) {
    refuse(MsgCfgTool::GetMsgCfgFormat("RuneReinforceUI_FullLevel", runeDataInfo->star(), maxLv));
    return;
  }
  if (ItemMgr::Instance().GetItemNumber(RuneReinforceMaterialContainer::kRuneStarDustId) < GetCostDuskNumber()) {
    refuse(MsgCfgTool::GetMsgByMsgId("RuneReinforceUI_DuskNoEnought"));
    return;
  }
  // 64-bit on both sides: a missing row's cost never wraps into an affordable one.
  if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold) < static_cast<std::uint64_t>(GetCostGold())) {
    refuse(MsgCfgTool::GetMsgByMsgId("LackGold"));
    return;
  }
  // The rune is named by its group and slot, not by its own id, so both must match what Refresh
  // stored last.
  pb::MsgRunePosInfo pos;
  pos.set_groupid(groupId);
  pos.set_slotindex(runeIndex);
  const std::uint32_t odds = materialContainer ? materialContainer->GetAddOddsItemId() : 0;
  if (_ten) {
    RuneMgr::Instance().PowerUpRuneTen(pos, odds);
  } else {
    RuneMgr::Instance().PowerUpRune(pos, odds);
  }
}

// Creates the effect under the rune and reports how long it lasts. The result may be null, and
// without the duration hook the time is 0, so the callers' wait loops end at once.
engine::GameObject* RuneReinforceUI::makeEffect(float& _duration) {
  engine::GameObject* effect = UILogicToolMgr::Instance().GetUIEffect(kEffectName, kEffectName);
  if (effect != nullptr) {
    if (engine::GameObject* parent = runeContainer.Get()) effect->transform()->SetParent(parent->transform(), false);
  }
  // Without the effect the outcomes still come one at a time, as long as the effect would last.
  const auto& duration = UIDialogHooks::Instance().effectMaxDuration;
  _duration = duration ? duration(effect) : 0.0f;
  return effect;
}

// Shows one outcome. A failure, or a success without a record, gives the failure hint and leaves
// the drawn rune as it is; a success redraws from the record, which also renews the costs for the
// next click.
void RuneReinforceUI::showAttempt(bool _success, const pb::MsgRuneDataInfo* _rune, std::uint32_t _slotIndex) {
  if (!_success || _rune == nullptr) {
    ReinforceHint("RuneReinforceUI_Failed");
    return;
  }
  ReinforceHint("RuneReinforceUI_Success");
  const pb::MsgRuneDataInfo rune = *_rune;
  Refresh(rune.groupid(), _slotIndex, rune);
}

// An answer without a rune record or an attempt is the server's refusal: nothing was tried or paid.
void RuneReinforceUI::OnPowerUpRes(const pb::MsgRunePowerUpRes& _res) {
  if (_res.has_runedata()) CoDelegator::Coroutine(playOne(_res));
}
void RuneReinforceUI::OnPowerUpTenRes(const pb::MsgRunePowerUpTenRes& _res) {
  if (_res.success_size() != 0) CoDelegator::Coroutine(playTen(_res));
}

// The message is taken by value because the coroutine outlives the handler's call, and a reference
// could dangle after the first wait.
engine::Routine RuneReinforceUI::playOne(pb::MsgRunePowerUpRes _res) {
  float duration = 0.0f;
  engine::ObjectRef<engine::GameObject> effect(makeEffect(duration));
  if (btnContainer) btnContainer->SetStopState(true);
  float elapsed = 0.0f;
  // The flag is looked at once per frame, so a break ends the wait on the next frame, and the
  // outcome is still shown.
  while (elapsed < duration && !breakAnimationFlag) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  // The reference is tested because the effect may have been destroyed during the wait.
  if (effect) engine::Destroy(effect.Get());
  showAttempt(_res.success(), _res.has_runedata() ? &_res.runedata() : nullptr, _res.posinfo().slotindex());
  // Cleared after use, so one break does not also cut the next playback.
  breakAnimationFlag = false;
  if (btnContainer) btnContainer->SetStopState(false);
}

// Plays the attempts in order, one effect length apart. The break flag is cleared only after the
// loop, so a break during the third of ten attempts shows that outcome and the other seven without
// further waiting.
engine::Routine RuneReinforceUI::playTen(pb::MsgRunePowerUpTenRes _res) {
  float duration = 0.0f;
  engine::ObjectRef<engine::GameObject> effect(makeEffect(duration));
  if (btnContainer) btnContainer->SetStopState(true);
  for (int i = 0; i < _res.success_size(); ++i) {
    float elapsed = 0.0f;
    while (elapsed < duration && !breakAnimationFlag) {
      co_await engine::NextFrame();
      elapsed += engine::Time::deltaTime();
    }
    if (engine::GameObject* go = effect.Get()) {
      // Switching the object off and on starts the effect over for the next attempt.
      go->SetActive(false);
      go->SetActive(true);
    }
    // Outcome i belongs to record i; where the records run out, null is passed and the attempt
    // shows as failed.
    showAttempt(_res.success(i), i < _res.runedata_size() ? &_res.runedata(i) : nullptr, _res.posinfo().slotindex());
  }
  breakAnimationFlag = false;
  if (btnContainer) btnContainer->SetStopState(false);
  if (effect) engine::Destroy(effect.Get());
}

void RuneReinforceUI::OnTeamPetInfoSync() {
  // A groupId of 0 or an index of 7 and up is not looked up as a team pet's slot. Slots count from
  // 1 in GetRuneDataInfo, so index 0 asks for slot 1 and index 6 for slot 7.
  if (groupId != 0 && runeIndex < 7) {
    const PetInfoPtr pet = PetMgr::Instance().GetTeamPetInfoByPetId(groupId);
    const pb::MsgRuneDataInfo* rune = pet ? RuneTool::GetRuneDataInfo(pet.get(), runeIndex + 1) : nullptr;
    if (rune != nullptr) {
      runeDataInfo = *rune;
      // In the stop state the new data is stored but not drawn, because a redraw would give the
      // result away before its effect has played; showAttempt draws a success in its turn.
      if (!(btnContainer && btnContainer->IsStopState())) {
        const pb::MsgRuneDataInfo copy = *rune;
        Refresh(groupId, runeIndex, copy);
      }
      return;
    }
  }
  // The rune left the line-up, or a bag rune is shown: the screen closes, as it always has.
  SetVisible(false, false);
}
