/*
 * Runs the column of battle buttons for speed, auto mode, type chart, running away and surge, plus
 * the PvP countdown, and holds the escape rule that the pet switch list shares. The speed label
 * and the auto sprite double as state: the setters write them and the click handlers read them
 * back to find the next step. OnPreOpen registers the container for time events, which drive the
 * countdown, and OnPreClose or the destructor takes it off again. Speed and auto choices go to
 * local storage only when the caller asks for it. AutoFightButtonWidget is a separate small pair
 * of locked and unlocked buttons.
 */
#include "battle/ui/fight_top_left_container.h"

#include <fmt/format.h>

#include "battle/command/fight_send_command_tool.h"
#include "battle/manager/fight_mgr.h"
#include "battle/object/pet_info.h"
#include "battle/object/pet_object.h"
#include "battle/object/pet_object_modules.h"
#include "battle/room/fight_auto_room_module.h"
#include "battle/room/fight_camp.h"
#include "battle/room/fight_room.h"
#include "battle/tools/fight_tool.h"
#include "battle/ui/fight_command_ports.h"
#include "battle/ui/fight_info_ui.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/hints_ui.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/manager/net_mgr.h"
#include "proto/fight.pb.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/popup_attr_ui.h"
#include "ui/widgets/widget_tools.h"

namespace {

constexpr float kColumnX = 85.0f;
constexpr std::uint32_t kSurgeSpecies = 930;
constexpr std::uint32_t kSurgeSkill = 3907;

FightRoom* CurrentRoom() { return FightMgr::HasInstance() ? FightMgr::Instance().GetFightRoom() : nullptr; }

using widget_tools::SetActive;

// Tests the object's own active flag, so a button counts as shown even while a parent is hidden.
// The layout code depends on this.
template <class T>
bool IsShown(const engine::ObjectRef<T>& c) {
  return c && c->gameObject()->activeSelf();
}
template <class T>
void PlaceAt(const engine::ObjectRef<T>& c, float y) {
  if (c) c->gameObject()->transform()->SetLocalPosition(engine::Vector3(kColumnX, y, 0.0f));
}

void LogText(const std::string& key, const std::string& arg) {
  if (FightInfoUI* log = FightInfoUI::Instance()) log->AddTextByMsgCfg(key, arg);
}

std::string SpeciesName(const PetConfig* row) { return row != nullptr ? row->Name.value_or("") : std::string(); }

}  // namespace

// Decides whether a pet may leave the field, for running away and for switching. The order is the
// rule: a Ghost type leaves whatever else applies, then Shade Snare on the opposing side holds the
// pet, then its own trapping statuses do. Without a room or status module that check is skipped
// and the pet may go; a null pet may not.
bool FightCanPetEscape(const PetObject* _pet) {
  if (_pet == nullptr) return false;
  if (const PetConfig* row = _pet->GetPetCfg()) {
    // One Ghost entry is enough, so a pet with two types qualifies through either.
    for (const ePetAttributeType t : row->Type) {
      if (t == ePetAttributeType::ePAT_Ghost) return true;
    }
  }
  const FightRoom* room = _pet->GetFightRoom();
  // The camp comes from the pet itself, not from the player, so the rule works for a pet of either
  // side.
  const FightCamp* own = room != nullptr ? room->GetCampByType(_pet->GetCampType()) : nullptr;
  const FightCamp* other = own != nullptr ? own->GetOppositeCamp() : nullptr;
  if (other != nullptr && other->IsHaveAbility(static_cast<std::uint32_t>(ePetAbilityType::ePAT_Shade_Snare))) return false;
  if (const auto* statuses = _pet->GetObjectModule<PetFightStatusObjectModule>()) {
    if (statuses->IsConatain(ePetFightStatusType::ePFST_CantEscapa) || statuses->IsConatain(ePetFightStatusType::ePFST_Bound)) {
      return false;
    }
  }
  return true;
}

FightTopLeftContainer::FightTopLeftContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  speedButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "SpeedButton");
  speedLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SpeedButton/SpeedLabel1");
  autoButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "AutoButton");
  autoSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "AutoButton/Sprite1");
  autoLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AutoButton/NewLabel");
  runAwayButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "RunAwayButton");
  restrainButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "RestrainButton");
  surgeButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "SurgeButton");
  countDownGO = EngineExtends::FindChildWithPath(parentGO.Get(), "CountDownContainer");
  countDownTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "CountDownContainer/TimeLabel");
  // Starts hidden; OnTimeEvent shows it once there is time to count.
  SetActive(countDownGO.Get(), false);
  if (parentGO) {
    engine::Transform* t = parentGO->transform();
    engine::Vector3 p = t->localPosition();
    // Moves the column clear of the screen's unsafe left edge. The inset is added to the current
    // position, so this must run once per object; a second run would shift it again.
    p.x += engine::Screen::safeArea().x;
    t->SetLocalPosition(p);
  }
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (speedButton) tools.SetButtonEvent(speedButton.Get(), [this] { OnSpeedButtonClicked(); });
  if (autoButton) tools.SetButtonEvent(autoButton.Get(), [this] { OnAutoButtonClicked(); });
  if (restrainButton) tools.SetButtonEvent(restrainButton.Get(), [this] { OnRestrainButtonClicked(); });
  if (runAwayButton) {
    tools.SetButtonEvent_MsgCallbackResumeNormal(runAwayButton.Get(), [this] { OnRunAwayButtonClicked(); },
                                                 MSG_FIGHT_COMMAND_RESULT_SYNC, nullptr);
  }
  if (surgeButton) {
    tools.SetButtonEvent_MsgCallbackResumeNormal(surgeButton.Get(), [this] { OnSurgeButtonClicked(); }, MSG_UNKNOWN, nullptr);
  }
}

FightTopLeftContainer::~FightTopLeftContainer() {
  // Covers destruction without OnPreClose, after which TimeMgr would still hold a pointer to this
  // object. The HasInstance test allows for the manager going first at shutdown.
  if (registered && TimeMgr::HasInstance()) TimeMgr::Instance().UnRegisterTimeModule(this);
}

// Reduces any request to step 1, 2 or 3. Step 3 needs the forever card; without it a request for 3
// becomes 1, not 2, and so does any value outside the range.
void FightTopLeftContainer::SetSpeed(std::int32_t _speed, bool _isSave) {
  std::int32_t step = 1;
  if (_speed == 3 && FightCommandPorts::Instance().IsHaveForeverCard()) {
    step = 3;
  } else if (_speed == 2) {
    step = 2;
  }
  if (speedLabel) speedLabel->SetText(fmt::format("X{}", step));
  // Steps count from 1 and the table from 0. The clamping above keeps the index between 0 and 2.
  TimeTool::SetTimeScale(TimeTool::GetNormalTimeScale() * kSpeedScales[step - 1]);
  // Saves the step actually applied, so a refused 3 is stored as 1.
  if (_isSave) LocalSave::SetInt(LocalSaveDef::FIGHT_ADD_SPEED_VALUE, step);
}

void FightTopLeftContainer::SetAuto(bool _isAuto, bool _isSave) {
  if (autoSprite) {
    // OnAutoButtonClicked compares this name to learn the current mode, so the sprite must change
    // with every mode change.
    autoSprite->spriteName = _isAuto ? kAutoSprite : kManualSprite;
    autoSprite->MakePixelPerfect();
  }
  if (autoLabel) autoLabel->SetText(MsgCfgTool::GetMsgByMsgId(_isAuto ? "FightTopLeftContainer_1" : "FightTopLeftContainer_2"));
  FightRoom* room = CurrentRoom();
  if (room != nullptr) {
    // The display changes even without a room; the battle itself follows only when the room has
    // the auto module.
    if (auto* autoModule = room->GetRoomModule<FightAutoRoomModule>()) autoModule->SetIsAuto(_isAuto);
  }
  if (_isSave && !FightTool::IsAlwaysNotSaveAuto()) LocalSave::SetBool(LocalSaveDef::FIGHT_AUTO_MODE, _isAuto);
}

void FightTopLeftContainer::SetRunAwayButtonVisible(bool _visible) {
  SetActive(runAwayButton, _visible);
  SetActive(surgeButton, _visible);
  SetActive(restrainButton, _visible);
  SetActive(surgeButton, false);
}

// Stacks the visible buttons in one column, 85 units apart. The auto button's state has to be set
// first, since the places below depend on it.
void FightTopLeftContainer::OnSystemFunctionUpdateAction() {
  const FunctionTokenMgr& tokens = FunctionTokenMgr::Instance();
  SetActive(autoButton, tokens.IsOpenSysFunc(eFunctionTokenType::eFTT_AutoFight));
  const bool autoShown = IsShown(autoButton);
  PlaceAt(speedButton, autoShown ? -160.0f : -75.0f);
  // Counts the shown buttons above the last two. With both shown n is 2, giving -245 and -330;
  // with only speed shown n is 1, giving -160 and -245, and speed itself moves up to -75.
  const float n = static_cast<float>((autoShown ? 1 : 0) + (IsShown(speedButton) ? 1 : 0));
  PlaceAt(restrainButton, -75.0f - 85.0f * n);
  PlaceAt(runAwayButton, -160.0f - 85.0f * n);
  if (FightMgr::HasInstance() && FightMgr::Instance().IsInFight()) {
    SetActive(surgeButton, tokens.IsOpenSysFunc(eFunctionTokenType::eFTT_Surge));
  }
  SetActive(surgeButton, false);
}

void FightTopLeftContainer::OnPreOpen() {
  // The flag keeps repeated opens from registering twice, and OnPreClose clears it so that the
  // next open registers again.
  if (!registered) {
    TimeMgr::Instance().RegisterTimeModule(this);
    registered = true;
  }
  if (FightTool::IsAlwaysNotSaveAuto()) SetAuto(false, true);
}

void FightTopLeftContainer::OnPreClose() {
  if (registered && TimeMgr::HasInstance()) TimeMgr::Instance().UnRegisterTimeModule(this);
  registered = false;
}

// Nothing is saved here, so the player's stored speed and auto choice survive the reset.
void FightTopLeftContainer::Reset() {
  SetSpeed(1, false);
  // Must follow SetSpeed, which sets the scale to a multiple of the normal battle scale. This puts
  // it at exactly 1.
  TimeTool::SetTimeScale(1.0f);
  SetAuto(false, false);
}

// The hour part is fixed text and minutes don't carry over: 125 seconds give 00:02:05 and 3600
// give 00:60:00.
std::string FightTopLeftContainer::CountDownText(std::uint32_t _seconds) {
  return fmt::format("00:{:02}:{:02}", _seconds / 60, _seconds % 60);
}

void FightTopLeftContainer::OnTimeEvent(eTimeEventType _eTET) {
  if (_eTET != eTimeEventType::eTET_Second) return;
  FightRoom* room = CurrentRoom();
  // Outside PvP, or without a room, the time left counts as 0, which hides the countdown through
  // the same branch as running out.
  const std::uint32_t left = room != nullptr && FightTool::IsPvpType(room) ? room->GetWaitingSeconds() : 0;
  if (left > 0) {
    // The text is set before the container is shown, so it doesn't appear with an old time.
    if (countDownTimeLabel) countDownTimeLabel->SetText(CountDownText(left));
    if (countDownGO && !countDownGO->activeSelf()) countDownGO->SetActive(true);
  } else if (countDownGO && countDownGO->activeSelf()) {
    countDownGO->SetActive(false);
  }
}

// Derives the next step from the label text, ignoring case because SetSpeed writes a capital X.
// Unknown or empty text is treated like X1. _showHint is always written, so the caller needn't
// preset it.
std::int32_t FightTopLeftContainer::NextSpeedStep(const std::string& _label, bool _hasForeverCard, bool& _showHint) {
  _showHint = false;
  std::string lower = _label;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::int32_t next = 2;
  if (lower == "x2") {
    next = 3;
  } else if (lower == "x3") {
    next = 4;
  }
  // With the card the steps run 1, 2, 3 and round again: X2 gives 3 % 3 = 0, read as step 3, and
  // X3 gives 4 % 3 = 1.
  if (_hasForeverCard) {
    const std::int32_t step = next % 3;
    return step == 0 ? 3 : step;
  }
  // Without the card only 1 and 2 alternate. X2 makes next 3, which is odd, so it returns 1; X1
  // makes it 2, which returns 2 and asks for the hint.
  if (next % 2 == 1) return 1;
  _showHint = true;
  return 2;
}

void FightTopLeftContainer::OnSpeedButtonClicked() {
  if (!FunctionTokenTool::CheckFuncIsOpen(eFunctionTokenType::eFTT_Acclerate)) return;
  FightRoom* room = CurrentRoom();
  if (room == nullptr) return;
  // PvP refuses the change with a hint and leaves both the label and the saved step untouched.
  if (FightTool::IsPvpType(room)) {
    if (HintsUI* hints = HintsUI::Instance()) hints->ShowByMsgId("PvpCantChangeSpeed");
    return;
  }
  bool hint = false;
  const std::int32_t step =
      NextSpeedStep(speedLabel ? speedLabel->text() : std::string(), FightCommandPorts::Instance().IsHaveForeverCard(), hint);
  if (hint) {
    if (HintsUI* hints = HintsUI::Instance()) hints->ShowByMsgId("FightTopLeftContainer_0");
  }
  SetSpeed(step, true);
}

void FightTopLeftContainer::OnAutoButtonClicked() {
  // A missing sprite counts as manual, so the click then turns auto on.
  const bool isAutoNow = autoSprite && autoSprite->spriteName == kAutoSprite;
  SetAuto(!isAutoNow, true);
}

void FightTopLeftContainer::OnRestrainButtonClicked() {
  FightRoom* room = CurrentRoom();
  const FightCamp* camp = room != nullptr ? room->GetCampByType(eFightCampType::eFCT_ACamp) : nullptr;
  const PetObject* pet = camp != nullptr ? camp->GetPetObjectByFightPos(1) : nullptr;
  if (pet == nullptr) return;
  const PetConfig* row = pet->GetPetCfg();
  // Opens the chart on the pet's first listed type only, or on Normal when the config row is
  // missing or lists none.
  const ePetAttributeType type = row != nullptr && !row->Type.empty() ? row->Type.front() : ePetAttributeType::ePAT_Normal;
  if (PopupAttrUI* popup = PopupAttrUI::Instance()) popup->ShowUI(type);
}

void FightTopLeftContainer::OnRunAwayButtonClicked() {
  FightRoom* room = CurrentRoom();
  if (room == nullptr) return;
  // Surrender comes before the escape rule, so a trapped pet doesn't prevent it. It is sent only
  // after the player confirms, whereas running away is sent at once.
  if (FightTool::IsCanSurrender(room)) {
    if (MessageBoxUI* box = MessageBoxUI::Instance()) {
      box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgByMsgId("Fight_Confirm_Surrender"),
                        [] { FightSendCommandTool::Surrender(); }, nullptr, true);
    }
    return;
  }
  const FightCamp* camp = room->GetPlayerCamp();
  const PetObject* pet = camp != nullptr ? camp->GetPetObjectByFightPos(FightMgr::Instance().GetSelectOurFightIndex()) : nullptr;
  if (pet == nullptr) return;
  if (FightCanPetEscape(pet)) {
    FightSendCommandTool::RunAway();
    return;
  }
  LogText("FightInfoUI_RunFail_5", pet->GetName(false));
}

// Sends the surge request if the battle's limit, the pet and its held item allow it. Each refusal
// in the limit and item checks that has a message goes to the log; a missing or fainted pet ends
// silently.
void FightTopLeftContainer::OnSurgeButtonClicked() {
  FightRoom* room = CurrentRoom();
  if (room == nullptr) return;
  const FightCamp* camp = room->GetPlayerCamp();
  // One surge per camp, unless the room's rules lift the limit.
  if (!FightTool::IsUnlimitSurge(room) && camp != nullptr && camp->IsSurge()) {
    if (FightInfoUI* log = FightInfoUI::Instance()) log->AddTextByMsgCfg("FightSurge_OneTime");
    return;
  }
  const PetObject* pet = camp != nullptr ? camp->GetPetObjectByFightPos(1) : nullptr;
  if (pet == nullptr || pet->IsDeath()) return;
  const PetInfo* info = pet->GetPetInfo();
  const PetConfig* species = pet->GetPetCfg();
  const auto send = [] {
    pb::MsgFightSurgeReq req;
    req.set_fightposindex(1);
    NetMgr::Instance().SendMsg(MSG_FIGHT_SURGE_REQ, req);
  };
  // This species surges through a known skill instead of a stone, so it is settled here and its
  // held item is never looked at.
  if (info->GetFightPet().petcfgid() == kSurgeSpecies) {
    if (info->IsHaveSkillId(kSurgeSkill)) {
      send();
    } else {
      LogText("FightSurge_NeedSkill", SpeciesName(species));
    }
    return;
  }
  const ItemConfig* item = nullptr;
  if (info->GetItemId() != 0) {
    item = ItemConfigMgr::Instance().GetConfig(info->GetItemId());
    // A held item without a config row ends the attempt silently, while holding no item at all
    // goes on to the message about the missing stone.
    if (item == nullptr) return;
  }
  const bool isStone = item != nullptr && (item->ItemType == eItemType::eIT_SurgeStone || item->ItemType == eItemType::eIT_OnceSurgeStone);
  // A stone's first parameter names the species it works for. A stone for another species gets its
  // own message, so the player can tell a wrong stone from none.
  if (isStone && static_cast<std::uint32_t>(static_cast<std::int32_t>(item->Param1)) == info->GetFightPet().petcfgid()) {
    send();
  } else if (isStone) {
    LogText("FightSurge_NoSpeficPetSurgeStone", SpeciesName(species));
  } else {
    LogText("FightSurge_NoSurgeStone", SpeciesName(species));
  }
}

AutoFightButtonWidget::AutoFightButtonWidget(engine::GameObject* _parentGO)
    : parentGO(_parentGO),
      autoFightButton(EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "AutoFightButton")),
      lockAutoFightButton(EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "LockAutoFightButton")) {}

// Shows exactly one of the two buttons, provided both exist in the template.
void AutoFightButtonWidget::SetLock(bool _isLock) {
  SetActive(lockAutoFightButton, _isLock);
  SetActive(autoFightButton, !_isLock);
}

void AutoFightButtonWidget::SetAutoBtnClickedAction(std::function<void()> _action) {
  if (!autoFightButton) return;
  // Clearing first makes this a replacement: setting an action again doesn't leave the earlier one
  // firing as well.
  autoFightButton->onClick.Clear();
  autoFightButton->onClick.Add(std::move(_action));
}

void AutoFightButtonWidget::SetLockAutoBtnClickedAction(std::function<void()> _action) {
  if (!lockAutoFightButton) return;
  lockAutoFightButton->onClick.Clear();
  lockAutoFightButton->onClick.Add(std::move(_action));
}
