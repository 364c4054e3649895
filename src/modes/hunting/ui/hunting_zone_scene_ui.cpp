/*
 * Runs the in-zone bar: a push from the zone manager is stored, refreshes the meets label and,
 * while the bar is open, shows or hides the legendary pet container. The container counts down on
 * second ticks and turns a button press into a walk, then a heartbeat, then the fight request.
 * Callbacks that finish later look the bar up again instead of holding a pointer to it. The
 * subscription to pushes starts in OnInitUICtrl and ends in Release or the destructor.
 */
#include "modes/hunting/ui/hunting_zone_scene_ui.h"

#include <memory>
#include <string>

#include "battle/manager/fight_mgr.h"
#include "config/tables/charge_config.h"
#include "config/tables/gym_config.h"
#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "modes/hunting/manager/hunting_zone_mgr.h"
#include "modes/hunting/ui/hunting_lendary_hosts.h"
#include "modes/hunting/ui/hunting_zone_catch_ui.h"
#include "modes/hunting/ui/hunting_zone_lendary_widget.h"
#include "net/manager/net_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "proto/login.pb.h"
#include "store/vip/vip_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_preview_widget.h"
#include "world/walk/auto_walk_mgr.h"

HuntingZoneSceneLendaryPetContainer::HuntingZoneSceneLendaryPetContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  leftTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LeftTimeContainer/TimeLabel");
  areaLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AreaContainer/AreaLabel");
  previewWidget = std::make_unique<ModelPreviewWidget>(EngineExtends::GetChildControl<engine::UITexture>(_parentGO, "PetTexture"));
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "LendaryButton", [this] { OnLendaryButton(); });
  // Hidden until a pet is shown; the template may leave it active.
  if (_parentGO != nullptr) _parentGO->SetActive(false);
}

HuntingZoneSceneLendaryPetContainer::~HuntingZoneSceneLendaryPetContainer() {
  // Registration follows the visible flag, so a hidden container has nothing to undo. HasInstance
  // keeps teardown from reaching for a time manager that is already gone.
  if (visible && TimeMgr::HasInstance()) TimeMgr::Instance().UnRegisterTimeModule(this);
}

void HuntingZoneSceneLendaryPetContainer::Show(const pb::MsgHuntingFiledLendaryPetInfo* _msgLendaryPetInfo) {
  if (_msgLendaryPetInfo == nullptr) return;
  msgLendaryPetInfo = *_msgLendaryPetInfo;
  const PetConfig* pet = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_msgLendaryPetInfo->petcfgid()));
  const HuntingAreaConfig* area = HuntingAreaConfigMgr::Instance().GetConfig(_msgLendaryPetInfo->huntingarea());
  if (pet == nullptr || area == nullptr) return;
  // The message carries a count of seconds, not an end time, so the moment it is shown is the base
  // of the countdown. It must be set before GetLeftTime is used for the label below.
  syncTime = ServerTimeMgr::Instance().GetServerTimestamp();
  if (engine::UILabel* label = areaLabel.Get()) label->SetText(area->Name.value_or(std::string()));
  if (engine::UILabel* label = leftTimeLabel.Get()) label->SetText(TimeTool::SecondsToTime_HourMinSec(GetLeftTime()));
  // Does nothing when a pet is already shown, so a repeated push renews the texts and model
  // without registering a second time. On the first showing it opens the preview before the model
  // is requested.
  SetVisible(true);
  previewInfo = std::make_unique<CreateModelPreviewInfo>(ePMT_Pet, _msgLendaryPetInfo->petcfgid(), 1, 0, 0);
  previewWidget->Refresh(*previewInfo, kModelScale);
}

void HuntingZoneSceneLendaryPetContainer::SetVisible(bool _visible) {
  // Keeps registering and unregistering, and the preview's open and close calls, strictly paired.
  if (visible == _visible) return;
  visible = _visible;
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
  if (_visible) {
    TimeMgr::Instance().RegisterTimeModule(this);
    previewWidget->OnPreOpen();
  } else {
    if (TimeMgr::HasInstance()) TimeMgr::Instance().UnRegisterTimeModule(this);
    previewWidget->OnPreClose();
    // Dropping the pet makes GetLeftTime return 0, turns the button into a no-op and lets a walk
    // or heartbeat still under way end without a fight request.
    msgLendaryPetInfo.reset();
  }
}

void HuntingZoneSceneLendaryPetContainer::OnTimeEvent(eTimeEventType _eTET) {
  if (_eTET != eTimeEventType::eTET_Second) return;
  // Worked out anew from the server clock rather than decremented, so a missed tick causes no
  // drift. A pet shown with 3 seconds reads 2, then 1, and is hidden on the third tick.
  const std::uint32_t left = GetLeftTime();
  if (left == 0) {
    SetVisible(false);
    return;
  }
  if (engine::UILabel* label = leftTimeLabel.Get()) label->SetText(TimeTool::SecondsToTime_HourMinSec(left));
}

void HuntingZoneSceneLendaryPetContainer::OnLendaryButton() {
  if (!msgLendaryPetInfo) return;
  const HuntingAreaConfig* area = HuntingAreaConfigMgr::Instance().GetConfig(msgLendaryPetInfo->huntingarea());
  if (area == nullptr) return;
  // Copied because a push may replace or clear the message during the walk; the arrival compares
  // this id with the pet shown then.
  const std::uint32_t pet = msgLendaryPetInfo->petcfgid();
  // The bar may be released during the walk: its end finds the container anew.
  AutoWalkMgr::Instance().WalkToCurScenePosition(area->Position, [pet](bool _isFinished, bool) {
    HuntingZoneSceneUI* ui = HuntingZoneSceneUI::Instance();
    if (HuntingZoneSceneLendaryPetContainer* box = ui != nullptr ? ui->GetLendaryPetContainer() : nullptr) box->OnLendaryArrived(_isFinished, pet);
  });
}

void HuntingZoneSceneLendaryPetContainer::OnLendaryArrived(bool _isFinished, std::uint32_t _petCfgId) {
  // A walk cut short, or a pet that fled or was beaten on the way, starts no fight.
  if (!_isFinished || !msgLendaryPetInfo || msgLendaryPetInfo->petcfgid() != _petCfgId) return;
  // Without a host to take the request there is no point in sending the heartbeat.
  if (!HuntingLendaryHosts::Instance().gotoReq) return;
  // The heartbeat's time answer comes after any battle begin of the walk's reports: the request
  // is decided then. The bar may be gone by then, so the answer finds it anew.
  auto token = std::make_shared<NetMsgAction::Token>(0);
  *token = NetMgr::Instance().RegMsgAction(MSG_SERVER_TIME_STAMP_SYNC, [token, pet = _petCfgId](NetMsgData) {
    // The token is known only once RegMsgAction has returned, after this handler was built, so
    // both share it through a pointer. Unregistering at once makes one answer decide one arrival.
    NetMgr::Instance().UnRegMsgAction(MSG_SERVER_TIME_STAMP_SYNC, *token);
    if (FightMgr::Instance().GetFightRoom() != nullptr) {
      ELOG_INFO("hunting: a battle is open on arrival; the legendary pet {} is not asked for", pet);
      return;
    }
    HuntingZoneSceneUI* ui = HuntingZoneSceneUI::Instance();
    HuntingZoneSceneLendaryPetContainer* box = ui != nullptr ? ui->GetLendaryPetContainer() : nullptr;
    // Checked again because the pet may have fled or been replaced between the arrival and the
    // answer.
    if (box == nullptr || !box->msgLendaryPetInfo || box->msgLendaryPetInfo->petcfgid() != pet) return;
    // Read again rather than captured, since the host may have been cleared during the wait.
    if (const auto& gotoReq = HuntingLendaryHosts::Instance().gotoReq) gotoReq(pet);
  });
  // Sent only after the handler is registered, so the answer finds it in place.
  NetMgr::Instance().SendMsg(MSG_HEARTBEAT, pb::HeartBeat());
}

std::uint32_t HuntingZoneSceneLendaryPetContainer::GetLeftTime() const {
  if (!msgLendaryPetInfo) return 0;
  // A count of 60 taken at server second 1000 gives 45 at second 1015.
  return HuntingCountDown(msgLendaryPetInfo->lefttime(), syncTime, ServerTimeMgr::Instance().GetServerTimestamp());
}

HuntingZoneSceneUI::HuntingZoneSceneUI() = default;
// Covers a bar destroyed without Release; after Release the subscribed flag makes this a no-op.
HuntingZoneSceneUI::~HuntingZoneSceneUI() { unsubscribe(); }

void HuntingZoneSceneUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  leftTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "LeftTimeContainer/NumberLabel");
  lendaryPetContainer = std::make_unique<HuntingZoneSceneLendaryPetContainer>(EngineExtends::FindChildWithPath(root, "LendaryPetContainer"));
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(root, "ExitButton", [] {
    MessageBoxUI* box = MessageBoxUI::Instance();
    if (box == nullptr) return;
    // Leaving takes a confirmation: Exit runs only from the first callback, and the second answer
    // has none.
    box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgByMsgId("HuntingZoneSceneUI_Exit"),
                      [] { HuntingZoneMgr::Instance().Exit(); }, nullptr, true);
  });
  // The one-key meet and catch need the zone, so the bar opens them from inside it.
  tool.SetButtonEvent(root, "CatchButton", [] { HuntingZoneCatchUI::ShowUI(); });
  // The flag keeps a repeated initialisation from adding the handler twice.
  if (!subscribed) {
    subscribed = true;
    HuntingZoneMgr::Instance().OnInfoUpdateAction.Add(this, &HuntingZoneSceneUI::OnInfoUpdateAction);
    // The bar is made on its first opening, after the entry's push it must show.
    if (const pb::MsgHuntingFieldInfoSync* last = HuntingZoneMgr::Instance().GetInfoSync()) msgInfoSync = *last;
  }
}

void HuntingZoneSceneUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // The count comes from the manager, so the label is right even if no push has been stored.
  refreshMeets();
  if (!lendaryPetContainer) return;
  if (msgInfoSync && msgInfoSync->has_lendarypetinfo()) {
    lendaryPetContainer->Show(&msgInfoSync->lendarypetinfo());
  } else {
    lendaryPetContainer->SetVisible(false);
  }
}

void HuntingZoneSceneUI::OnPreClose() {
  BaseUI::OnPreClose();
  // Ends the second ticks while the bar is closed; msgInfoSync stays for the next opening.
  if (lendaryPetContainer) lendaryPetContainer->SetVisible(false);
}

void HuntingZoneSceneUI::Release() {
  BaseUI::Release();
  // Pushes are cut off before the container they would update is destroyed. Its destructor then
  // unregisters it from the time manager if it is still visible.
  unsubscribe();
  lendaryPetContainer.reset();
}

void HuntingZoneSceneUI::unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  if (HuntingZoneMgr::HasInstance()) HuntingZoneMgr::Instance().OnInfoUpdateAction.Remove(this, &HuntingZoneSceneUI::OnInfoUpdateAction);
}

void HuntingZoneSceneUI::refreshMeets() {
  const VipConfig* vip = VipMgr::Instance().GetCurVipCfg();
  const std::uint32_t allowance = vip != nullptr ? vip->HuntingCnt : 0;
  const std::uint32_t met = HuntingZoneMgr::Instance().GetMeetPetCnt();
  // The values are unsigned and the meets may exceed the allowance: 7 of 10 leaves 3, while 12 of
  // 10 would wrap around without the comparison and gives 0. With no VIP config the label reads
  // "0/0".
  const std::uint32_t left = met < allowance ? allowance - met : 0;
  if (engine::UILabel* label = leftTimeLabel.Get()) label->SetText(StringFormat("{0}/{1}", left, allowance));
}

void HuntingZoneSceneUI::OnInfoUpdateAction(const pb::MsgHuntingFieldInfoSync& _msg) {
  // Stored before the visibility check, so a push that arrives while the bar is closed is not
  // lost.
  msgInfoSync = _msg;
  refreshMeets();
  // Closed, the bar keeps the push for its next opening rather than count down unseen.
  if (!lendaryPetContainer || !IsVisible()) return;
  if (_msg.has_lendarypetinfo()) {
    lendaryPetContainer->Show(&_msg.lendarypetinfo());
  } else {
    // A push without a legendary pet means none is in the zone now, so one still counting down is
    // removed.
    lendaryPetContainer->SetVisible(false);
  }
}
