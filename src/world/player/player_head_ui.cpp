/*
 * Keeps the head panel in step with the player: the event handlers read the profile, fight power
 * and VIP type and write them into labels, sprites and the bar. Init and Release add and remove
 * the four subscriptions under one flag, while OnInitUICtrl binds the controls and the head
 * button. Events can arrive before the panel was ever shown, so each of the four handlers calls
 * CheckLoadResource before it touches a control. The clock is driven separately by the second
 * tick.
 */
#include "world/player/player_head_ui.h"

#include "ui/dialog/ui_logic_tool_mgr.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "config/tables/character_config.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "mainui/main_ui_ports.h"
#include "net/manager/server_time_mgr.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/system_tips_ui.h"
#include "ui/ui_mgr.h"
#include "world/player/player_mgr.h"

namespace {
std::string DigitSprite(std::uint32_t digit) { return "HDT_" + std::to_string(digit); }

// "2026/12/30 20:15:04".
std::string DateTimeText(std::chrono::local_seconds t) {
  // Splits the time at midnight: the whole days give the date, and the rest gives hours, minutes
  // and seconds.
  const auto day = std::chrono::floor<std::chrono::days>(t);
  const std::chrono::year_month_day ymd{day};
  const std::chrono::hh_mm_ss hms{t - day};
  // The count types of chrono differ between platforms, so each is cast to the long that %02ld
  // expects.
  char text[64];
  std::snprintf(text, sizeof text, "%04d/%02u/%02u %02ld:%02ld:%02ld", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<long>(hms.hours().count()), static_cast<long>(hms.minutes().count()),
                static_cast<long>(hms.seconds().count()));
  return text;
}
}  // namespace

void PlayerHeadUI::Init() {
  HOTFIX_VOID(PlayerHeadUI, Init);
  BaseUI::Init();
  // A second Init without a Release would otherwise add each handler twice and run it twice per
  // event.
  if (subscribed) return;
  subscribed = true;
  PlayerMgr::Instance().OnPlayerInfoChangeAction.Add(this, &PlayerHeadUI::onPlayerInfoChangeAction);
  PlayerMgr::Instance().OnChangeHeadImageResAction.Add(this, &PlayerHeadUI::onChangeHeadImageResAction);
  MainUIPorts::Instance().OnTeamPetInfoSyncAction.Add(this, &PlayerHeadUI::OnTeamPetInfoSyncAction);
  MainUIPorts::Instance().OnVipChangeAction.Add(this, &PlayerHeadUI::OnVipChangeAction);
}

void PlayerHeadUI::Release() {
  HOTFIX_VOID(PlayerHeadUI, Release);
  BaseUI::Release();
  // Mirrors Init: the base class is released in any case, but handlers are removed only if they
  // were added. A handler left behind would still be called on this object.
  if (!subscribed) return;
  subscribed = false;
  PlayerMgr::Instance().OnPlayerInfoChangeAction.Remove(this, &PlayerHeadUI::onPlayerInfoChangeAction);
  PlayerMgr::Instance().OnChangeHeadImageResAction.Remove(this, &PlayerHeadUI::onChangeHeadImageResAction);
  MainUIPorts::Instance().OnTeamPetInfoSyncAction.Remove(this, &PlayerHeadUI::OnTeamPetInfoSyncAction);
  MainUIPorts::Instance().OnVipChangeAction.Remove(this, &PlayerHeadUI::OnVipChangeAction);
}

void PlayerHeadUI::OnInitUICtrl() {
  HOTFIX_VOID(PlayerHeadUI, OnInitUICtrl);
  playerHeadSprite = GetChildControl<engine::UISprite>("Container/HeadSprite");
  lvLabel = GetChildControl<engine::UILabel>("Container/LvLabel");
  expProgress = GetChildControl<engine::UIProgressBar>("Container/ExpProgressBar");
  expNumLabel = GetChildControl<engine::UILabel>("Container/ExpProgressBar/ExpNumLabel");
  roleNameLabel = GetChildControl<engine::UILabel>("Container/RoleNameLabel");
  vipSprite = GetChildControl<engine::UISprite>("Container/VipSprite");
  vipNumSprite1 = GetChildControl<engine::UISprite>("Container/VipSprite/Sprite1");
  vipNumSprite2 = GetChildControl<engine::UISprite>("Container/VipSprite/Sprite2");
  roleFightPowerLabel = GetChildControl<engine::UILabel>("Container/RoleFightPowerLabel");
  serverTimeLabel = GetChildControl<engine::UILabel>("Container/ServerTimeLabel/TimeLabel");
  // Stands until the first team event brings a value.
  if (roleFightPowerLabel) roleFightPowerLabel->SetText("0");
  if (auto* head = GetChildControl<engine::UIButton>("Container/HeadButton")) {
    // Cleared first, so that binding the controls again leaves one handler and a tap opens one
    // screen.
    head->onClick.Clear();
    head->onClick.Add([this] { OnClickHead(); });
  }
}

// Rewrites picture, level, name and experience together, as the event does not say which of them
// changed. Experience is measured against the row of the next level, not of the current one.
void PlayerHeadUI::onPlayerInfoChangeAction() {
  HOTFIX_VOID(PlayerHeadUI, onPlayerInfoChangeAction);
  CheckLoadResource();
  const PlayerMgr& player = PlayerMgr::Instance();
  CommonUITool::SetPlayerHeadSprite(playerHeadSprite.Get(), player.GetHeadImage());
  // Signed, so the range test below can turn away a negative level before the cast to unsigned
  // would make it huge.
  const std::int32_t level = player.GetLevel();
  if (lvLabel) lvLabel->SetText(std::to_string(level));
  if (roleNameLabel) roleNameLabel->SetText(player.GetRoleName());
  // The top level, a missing next row and a row without experience all read as full.
  const CharacterConfig* next = level >= 0 && static_cast<std::uint32_t>(level) < CharacterConfig::MAX_LV
                                    ? CharacterConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(level) + 1)
                                    : nullptr;
  // At level 1 with 100 experience and a level 2 row asking 400, the bar stands at 0.25 and the
  // text reads "100/400". The test for 0 also keeps the division below from a zero divisor.
  if (next != nullptr && next->Exp != 0) {
    const std::int64_t exp = player.GetExp();
    if (expProgress) expProgress->SetValue(static_cast<float>(exp) / static_cast<float>(next->Exp));
    if (expNumLabel) expNumLabel->SetText(std::to_string(exp) + "/" + std::to_string(next->Exp));
  } else {
    if (expProgress) expProgress->SetValue(1.0f);
    if (expNumLabel) expNumLabel->SetText("MAX");
  }
}

// The profile raises no info change for a new head picture, so the panel follows the answer.
void PlayerHeadUI::onChangeHeadImageResAction(const pb::MsgPlayerChangeHeadImageRes& _msg) {
  CheckLoadResource();
  // Uses the picture named in the answer itself, so it does not depend on whether the manager has
  // stored it yet.
  CommonUITool::SetPlayerHeadSprite(playerHeadSprite.Get(), _msg.headimage());
}

// The event carries no value, so the current power is read from the port.
void PlayerHeadUI::OnTeamPetInfoSyncAction() {
  HOTFIX_VOID(PlayerHeadUI, OnTeamPetInfoSyncAction);
  CheckLoadResource();
  if (roleFightPowerLabel) roleFightPowerLabel->SetText(std::to_string(MainUIPorts::Instance().GetFightPower()));
}

// Writes the VIP type as one or two digit sprites. Both sprites must be bound, since even a single
// digit has to empty the second one.
void PlayerHeadUI::OnVipChangeAction() {
  HOTFIX_VOID(PlayerHeadUI, OnVipChangeAction);
  CheckLoadResource();
  if (!vipNumSprite1 || !vipNumSprite2) return;
  const std::uint32_t vip = MainUIPorts::Instance().GetCurVipType();
  // The digits' atlas, named by the template, carries each digit's own size.
  for (engine::UISprite* digit : {vipNumSprite1.Get(), vipNumSprite2.Get()}) {
    // The atlas has to be in place before MakePixelPerfect, which takes the size from the picture
    // in it. It is fetched only while the sprite has none.
    if (digit->atlas == nullptr && !digit->atlasName.empty()) digit->SetAtlas(UILogicToolMgr::Instance().GetAtlas(digit->atlasName));
  }
  if (vip < 10) {
    vipNumSprite1->spriteName = DigitSprite(vip);
    // An empty name shows no picture; the sprite keeps its last size, as there is nothing to
    // measure.
    vipNumSprite2->spriteName.clear();
    vipNumSprite1->MakePixelPerfect();
  } else {
    // Type 12 gives 12 / 10 = 1 and 12 % 10 = 2. The names are set before the sizing, which works
    // on the current picture.
    vipNumSprite1->spriteName = DigitSprite(vip / 10);
    vipNumSprite2->spriteName = DigitSprite(vip % 10);
    vipNumSprite1->MakePixelPerfect();
    vipNumSprite2->MakePixelPerfect();
  }
}

void PlayerHeadUI::OnTimeEvent(eTimeEventType _eTET) {
  HOTFIX_VOID(PlayerHeadUI, OnTimeEvent, _eTET);
  // Other ticks are ignored, and so are seconds that pass before the label is bound.
  if (_eTET != eTimeEventType::eTET_Second || !serverTimeLabel) return;
  serverTimeLabel->SetText(DateTimeText(ServerTimeMgr::Instance().GetDateTime()));
}

// The team is asked on each tap, so the first pet changes the outcome without any event. With a
// pet but no player screen to be had, the tap does nothing.
void PlayerHeadUI::OnClickHead() {
  if (MainUIPorts::Instance().HasTeamPet()) {
    if (BaseUI* info = UIMgr::Instance().GetUI("PlayerInfoUI")) info->SetVisible(true, false);
    return;
  }
  if (SystemTipsUI* tips = SystemTipsUI::Instance()) tips->ShowByFormatMsgId("StartGameNoGetFirstPet");
}
