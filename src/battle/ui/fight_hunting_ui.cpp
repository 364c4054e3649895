/*
 * Runs the battle screen for hunting fights: a speed button, the mud, bait and run-away commands,
 * and the wild pets' info. FightHuntingUI subscribes to the fight manager's events in Init and
 * drops them in Release; between the two, those events decide which parts are visible. Taps go the
 * other way, from the bottom widget straight to the command sender. The speed widget keeps its
 * current step in the name of its sprite and stores the chosen step in the local save, from which
 * the next hunting fight restores it.
 */
#include "battle/ui/fight_hunting_ui.h"

#include <algorithm>
#include <cctype>

#include "battle/command/fight_send_command_tool.h"
#include "battle/manager/fight_mgr.h"
#include "battle/object/pet_info.h"
#include "battle/object/pet_object.h"
#include "battle/room/fight_camp.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_command_ports.h"
#include "battle/ui/fight_pet_info_container.h"
#include "battle/ui/fight_ui_panels.h"
#include "config/tools/time_tool.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/unlock/function_token_mgr.h"
#include "pet/dex/pet_dex_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Null both when there is no fight manager and when it has no room, so callers need only one test.
FightRoom* CurrentRoom() { return FightMgr::HasInstance() ? FightMgr::Instance().GetFightRoom() : nullptr; }

// Gate for the fight events: in another kind of fight, or with no room, the handlers that ask this
// do nothing.
bool IsHuntingRoom() {
  const FightRoom* room = CurrentRoom();
  return room != nullptr && room->GetFightRoomType() == eFightRoomType::eFRT_Hunting;
}

// The hunting commands differ only in their type; the other arguments are the same for each of
// them.
void Send(eFightCommandType type) { FightSendCommandTool::SendFightUseCommandMsg(static_cast<std::uint32_t>(type), 1, 1, 0, 0, std::nullopt); }

std::string Upper(std::string s) {
  // The unsigned char parameter matters: std::toupper is undefined for negative values other than
  // EOF, which a plain char can hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

}  // namespace

FightHuntingTopLeftWidget::FightHuntingTopLeftWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // Button and sprite are two components of the same child; either may be absent, and later uses
  // test for that.
  speedButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "SpeedButton");
  speedSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "SpeedButton");
  if (speedButton) UILogicToolMgr::Instance().SetButtonEvent(speedButton.Get(), [this] { OnSpeedClicked(); });
}

// Settles on a step from 1 to 3 whatever is passed in. Step 3 needs the forever card, and without
// it the result is 1, not 2; unknown values such as 0 or 7 also give 1. What gets saved is the
// settled step, not the requested one.
void FightHuntingTopLeftWidget::SetSpeed(std::int32_t _step, bool _isSave) {
  std::int32_t step = 1;
  if (_step == 3 && FightCommandPorts::Instance().IsHaveForeverCard()) {
    step = 3;
  } else if (_step == 2) {
    step = 2;
  }
  // The settled step is at least 1 and at most 3, so step - 1 stays inside both tables.
  static constexpr const char* kSpeedSprites[] = {"X1", "X2", "X3"};
  if (speedSprite) speedSprite->spriteName = std::string(kSpeedSprites[step - 1]);
  TimeTool::SetTimeScale(kSpeedScales[step - 1]);
  if (_isSave) LocalSave::SetInt(LocalSaveDef::FIGHT_ADD_SPEED_VALUE, step);
}

// Does not save, so the player's stored choice survives for the next fight.
void FightHuntingTopLeftWidget::Reset() { SetSpeed(1, false); }

void FightHuntingTopLeftWidget::OnSystemFunctionUpdateAction() {
  if (!speedButton) return;
  engine::GameObject* go = speedButton->gameObject();
  go->SetActive(FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_Acclerate));
  go->transform()->SetLocalPosition(engine::Vector3(100.0f, -100.0f, 0.0f));
}

// Works out the step after the one pictured, ignoring letter case. With the card the cycle is 1,
// 2, 3, 1; without it, 1, 2, 1. A name that is not recognised, including an empty one, counts as
// X1 and leads to 2.
std::int32_t FightHuntingTopLeftWidget::NextSpeedStep(const std::string& _picture, bool _haveForeverCard) {
  const std::string name = Upper(_picture);
  const std::int32_t next = name == "X1" ? 2 : name == "X2" ? 3 : name == "X3" ? 4 : 2;
  // From X3, next is 4 and 4 % 3 = 1, which wraps round; from X2, next is 3 and 3 % 3 = 0, which
  // stands for step 3.
  if (_haveForeverCard) return next % 3 == 0 ? 3 : next % 3;
  // Odd and even pick between two steps: X2 gives 3, so 1; X3, left over from a time with the
  // card, gives 4, so 2.
  return next % 2 == 0 ? 2 : 1;
}

void FightHuntingTopLeftWidget::OnSpeedClicked() {
  // The sprite name is the only record of the current step here, so renaming the pictures in
  // SetSpeed would also break the cycle.
  const std::string picture = speedSprite ? speedSprite->spriteName : std::string();
  SetSpeed(NextSpeedStep(picture, FightCommandPorts::Instance().IsHaveForeverCard()), true);
}

FightHuntingBottomWidget::FightHuntingBottomWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  ballNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "CmdContainer/BallButton/DescLabel");
  leftZoneBall = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "CmdContainer/BallButton/BgSprite/LeftZoneBallLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // Mud and bait are never held back: each tap sends.
  tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "CmdContainer/ThrowMudButton", [] { Send(eFightCommandType::eFCT_ThrowMud); },
                                               MSG_UNKNOWN, nullptr);
  tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "CmdContainer/ThrowBaitButton", [] { Send(eFightCommandType::eFCT_ThrowBait); },
                                               MSG_UNKNOWN, nullptr);
  tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "CmdContainer/BallButton", [] {}, MSG_UNKNOWN, nullptr);
  // Unlike mud and bait, this button is tied to a message, the command result. The returned button
  // is kept so that SetRunAwayButtonVisible can hide it separately from the rest.
  runAwayButton = tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "RunAwayButton", [] { Send(eFightCommandType::eFCT_RunAway); },
                                                               MSG_FIGHT_COMMAND_RESULT_SYNC, nullptr);
}

void FightHuntingBottomWidget::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

void FightHuntingBottomWidget::SetRunAwayButtonVisible(bool _visible) {
  if (runAwayButton) runAwayButton->gameObject()->SetActive(_visible);
}

bool FightHuntingBottomWidget::IsVisible() const { return parentGO && parentGO->activeSelf(); }

FightHuntingUI::FightHuntingUI() = default;
FightHuntingUI::~FightHuntingUI() = default;

void FightHuntingUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  const auto child = [root](const char* path) { return EngineExtends::FindChildWithPath(root, path); };
  topLeftContainer = std::make_unique<FightHuntingTopLeftWidget>(child("TopLeftContainer"));
  bottomContainer = std::make_unique<FightHuntingBottomWidget>(child("BottomRightContainer"));
  ballBackButton = GetChildControl<engine::UIButton>("BallBackButton");
  if (ballBackButton) ballBackButton->onClick.Add([this] { OnBallBackClicked(); });
  petInfoContainer = std::make_unique<FightPetInfoContainer>(child("FightInfoContainer2"));
  // This is the same object that bottomContainer wraps, so SetExcepPetInfoVisible and
  // bottomContainer->SetVisible switch the same state and the last call wins.
  exceptPetInfoList = {child("BottomRightContainer")};
  // The mark sits below the pet info container, so it disappears along with it even while its own
  // flag is active.
  isCatchedSprite = GetChildControl<engine::UISprite>("FightInfoContainer2/IsCatchedSprite");
}

void FightHuntingUI::Init() {
  BaseUI::Init();
  // A repeated Init must not add the handlers twice, or each event would run them twice.
  if (subscribed) return;
  subscribed = true;
  FightMgr& fights = FightMgr::Instance();
  fights.OnPreStartFightAction.Add(this, &FightHuntingUI::OnPreStartFightAction);
  fights.OnReadyUseCommandAction.Add(this, &FightHuntingUI::OnReadyUseCommandAction);
  fights.OnSwitchRoomStateAction.Add(this, &FightHuntingUI::OnSwitchRoomState);
  fights.OnEndFightAction.Add(this, &FightHuntingUI::OnEndFightAction);
}

void FightHuntingUI::Release() {
  // The handlers hold a raw this, so they have to go before the screen does. The manager may
  // already be gone by then, in which case there is nothing to remove them from.
  if (subscribed && FightMgr::HasInstance()) {
    FightMgr& fights = FightMgr::Instance();
    fights.OnPreStartFightAction.Remove(this, &FightHuntingUI::OnPreStartFightAction);
    fights.OnReadyUseCommandAction.Remove(this, &FightHuntingUI::OnReadyUseCommandAction);
    fights.OnSwitchRoomStateAction.Remove(this, &FightHuntingUI::OnSwitchRoomState);
    fights.OnEndFightAction.Remove(this, &FightHuntingUI::OnEndFightAction);
  }
  // Cleared so that a later Init subscribes again.
  subscribed = false;
  BaseUI::Release();
}

void FightHuntingUI::SetPetInfoVisible(bool _value) {
  if (petInfoContainer) petInfoContainer->SetVisible(_value);
}

void FightHuntingUI::SetExcepPetInfoVisible(bool _value) {
  for (const auto& go : exceptPetInfoList) {
    if (go) go->SetActive(_value);
  }
}

void FightHuntingUI::SetBallBackButtonVisible(bool _value) {
  if (ballBackButton) ballBackButton->gameObject()->SetActive(_value);
}

void FightHuntingUI::OnBallBackClicked() {
  // The hook is optional; with none set, only this screen's own buttons are put back.
  if (const auto& drop = FightUIPanelHosts::Instance().removeThrowBall) drop();
  if (bottomContainer) bottomContainer->SetVisible(true);
  SetBallBackButtonVisible(false);
}

void FightHuntingUI::RefreshUI() {
  FightRoom* room = CurrentRoom();
  if (room == nullptr) return;
  const FightCamp* wild = room->GetCampByType(eFightCampType::eFCT_BCamp);
  if (isCatchedSprite) {
    // Hidden first, so a mark from an earlier pet does not linger when a condition below fails or
    // the wild camp is missing.
    isCatchedSprite->gameObject()->SetActive(false);
    const PetInfo* first = wild != nullptr ? wild->GetPetInfoByFightPos(1) : nullptr;
    if (room->GetFightRoomType() == eFightRoomType::eFRT_FieldPet && first != nullptr &&
        PetDexMgr::Instance().IsHave(first->GetFightPet().petcfgid())) {
      isCatchedSprite->gameObject()->SetActive(true);
    }
  }
  if (wild == nullptr || !petInfoContainer) return;
  // Positions count from 1 up to pets per player times players: values of 2 and 1 give positions 1
  // and 2. A position without a pet is skipped.
  const auto positions = static_cast<std::uint32_t>(room->GetPetNumberType()) * static_cast<std::uint32_t>(room->GetPlayerNumberType());
  for (std::uint32_t pos = 1; pos <= positions; ++pos) {
    if (const PetObject* pet = wild->GetPetObjectByFightPos(pos)) petInfoContainer->FillPetInfo(pet);
  }
}

void FightHuntingUI::OnPreStartFightAction() {
  if (!IsHuntingRoom() || !topLeftContainer) return;
  // Restores the saved step, or 1 if none is saved, and writes back what SetSpeed settles on. A
  // saved 3 whose card is no longer held therefore becomes 1 in the save too.
  topLeftContainer->SetSpeed(LocalSave::GetInt(LocalSaveDef::FIGHT_ADD_SPEED_VALUE, 1), true);
}

// Brings back what OnSwitchRoomState hid. The pet info returns here only, as the switch to command
// selection does not show it.
void FightHuntingUI::OnReadyUseCommandAction() {
  if (!IsHuntingRoom()) return;
  SetVisible(true, false);
  if (bottomContainer) bottomContainer->SetVisible(true);
  SetPetInfoVisible(true);
  RefreshUI();
}

void FightHuntingUI::OnSwitchRoomState(eFightRoomState _state) {
  if (!IsHuntingRoom()) return;
  if (_state == eFightRoomState::eFRS_SelectCommand) {
    RefreshUI();
    if (bottomContainer) bottomContainer->SetVisible(true);
    return;
  }
  // In every state other than command selection the commands, the pet info and the ball-back
  // button are all hidden.
  SetExcepPetInfoVisible(false);
  SetPetInfoVisible(false);
  SetBallBackButtonVisible(false);
}

// Has no room check, so the screen is hidden even if the room is already gone when the event
// arrives.
void FightHuntingUI::OnEndFightAction() { SetVisible(false, false); }
