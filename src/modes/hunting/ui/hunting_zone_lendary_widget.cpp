/*
 * Shows one special pet of the hunting zone on a panel: name, stars, a 3D model and a countdown
 * that is either the time left or, for an activity pet, the time to its flight and then to its
 * next appearance. Show copies the server's message and notes the server time, and both countdowns
 * are worked out from that pair instead of being decremented. Becoming visible registers the
 * widget for time events, and each second event redraws the clocks or hides the panel once nothing
 * is left to count. Hiding drops the message, so a new Show is needed before the widget can
 * present a pet again.
 */
#include "modes/hunting/ui/hunting_zone_lendary_widget.h"

#include <string>

#include "config/tables/gym_config.h"
#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/server_time_mgr.h"
#include "pet/ui/info/pet_info_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_base_preview.h"
#include "world/preview/model_preview_widget.h"

namespace {

// Does nothing when the reference is empty, so a child absent from the template costs only its own
// display. LendaryText treats labels the same way.
void LendaryShow(const engine::ObjectRef<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

void LendaryText(const engine::ObjectRef<engine::UILabel>& label, const std::string& text) {
  if (engine::UILabel* l = label.Get()) l->SetText(text);
}

std::string LendaryLabelText(const engine::ObjectRef<engine::UILabel>& label) {
  const engine::UILabel* l = label.Get();
  return l != nullptr ? l->text() : std::string();
}

}  // namespace

// Seconds left of a span that was _seconds long at _syncTime. Both subtractions are guarded
// because the values are unsigned and would wrap: 100 s synced at 1000 gives 70 at 1030, 0 from
// 1100 on, and still 100 at 990, when the clock is behind the sync.
std::uint32_t HuntingCountDown(std::uint32_t _seconds, std::uint32_t _syncTime, std::uint32_t _now) {
  const std::uint32_t elapsed = _now >= _syncTime ? _now - _syncTime : 0;
  return _seconds > elapsed ? _seconds - elapsed : 0;
}

HuntingZoneLendaryWidget::HuntingZoneLendaryWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  leftTimeContainerGO = EngineExtends::FindChildWithPath(_parentGO, "LeftTimeContainer");
  leftTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LeftTimeContainer/TimeLabel");
  areaContainerGO = EngineExtends::FindChildWithPath(_parentGO, "AreaContainer");
  areaLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AreaContainer/AreaLabel");
  fleeTimeContainerGO = EngineExtends::FindChildWithPath(_parentGO, "FleeTimeContainer");
  fleeTimeTitleLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "FleeTimeContainer/TitleLabel");
  fleeTimeHLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "FleeTimeContainer/HTimeLabel");
  fleeTimeMLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "FleeTimeContainer/MTimeLabel");
  fleeTimeSLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "FleeTimeContainer/STimeLabel");
  appearTimeContainerGO = EngineExtends::FindChildWithPath(_parentGO, "AppearTimeContainer");
  appearTimeTitleLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AppearTimeContainer/TitleLabel");
  appearTimeHLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AppearTimeContainer/HTimeLabel");
  appearTimeMLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AppearTimeContainer/MTimeLabel");
  appearTimeSLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AppearTimeContainer/STimeLabel");
  petNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "InfoContainer/NameLabel");
  // The sprites are named from 1 to 5, so list entry 0 is StarSprite1.
  for (int i = 1; i <= 5; ++i) {
    starSpriteList.emplace_back(EngineExtends::FindChildWithPath(_parentGO, StringFormat("InfoContainer/StarContainer/StarSprite{0}", i)));
  }
  catchSprite = EngineExtends::FindChildWithPath(_parentGO, "CatchSprite");
  activitySprite = EngineExtends::FindChildWithPath(_parentGO, "ActivityTagSprite");
  previewWidget = std::make_unique<ModelPreviewWidget>(EngineExtends::GetChildControl<engine::UITexture>(_parentGO, "PetTexture"));
  // The handler reads msgRes when tapped, so it follows whichever pet was shown last and does
  // nothing while no pet is held or its id has no config row.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "InfoContainer/InfoButton", [this] {
    if (!msgRes || PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(msgRes->petcfgid())) == nullptr) return;
    if (PetInfoUI* info = PetInfoUI::Instance()) info->ShowUI(msgRes->petcfgid(), ePetType::ePT_Normal);
  });
  // Hides the object directly, since no time events are registered and no preview is open yet for
  // SetVisible to undo.
  LendaryShow(parentGO, false);
}

HuntingZoneLendaryWidget::~HuntingZoneLendaryWidget() {
  // The widget is registered exactly while it is visible. HasInstance keeps a late destruction
  // from reaching for a time manager that is already gone.
  if (visible && TimeMgr::HasInstance()) TimeMgr::Instance().UnRegisterTimeModule(this);
}

// Fills the panel and makes it visible; it may be called again while visible to change the pet. A
// null message leaves everything as it was.
void HuntingZoneLendaryWidget::Show(const pb::MsgHuntingFiledLendaryPetInfo* _msgRes, bool isAtvtLendary, bool isCatched,
                                    std::uint32_t _atyOpentTimestamp) {
  if (_msgRes == nullptr) return;
  // A copy, so the caller's message need not outlive this call.
  msgRes = *_msgRes;
  atyOpentTimestamp = _atyOpentTimestamp;
  isActivityLendaryPet = isAtvtLendary;
  const PetConfig* pet = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_msgRes->petcfgid()));
  if (pet == nullptr) return;
  // Both countdowns start here, so the message's left time counts as the seconds remaining at the
  // moment of this call.
  syncTime = ServerTimeMgr::Instance().GetServerTimestamp();
  const std::string name = pet->Name.value_or(std::string());
  // For an activity pet only the titles are set here; refreshTimeLabels decides which of the flee
  // and appear containers is visible, so that they never show together.
  if (isActivityLendaryPet) {
    LendaryShow(leftTimeContainerGO, false);
    LendaryShow(areaContainerGO, false);
    LendaryText(fleeTimeTitleLabel, MsgCfgTool::GetMsgCfgFormat("HuntingZoneLendaryWidget_0", name));
    LendaryText(appearTimeTitleLabel, MsgCfgTool::GetMsgCfgFormat("HuntingZoneLendaryWidget_1", name));
  } else {
    LendaryShow(fleeTimeContainerGO, false);
    LendaryShow(appearTimeContainerGO, false);
    LendaryShow(leftTimeContainerGO, true);
    LendaryShow(areaContainerGO, true);
    if (_msgRes->huntingarea() != 0) {
      const HuntingAreaConfig* area = HuntingAreaConfigMgr::Instance().GetConfig(_msgRes->huntingarea());
      if (engine::UILabel* label = areaLabel.Get()) {
        // An area id without a config row hides the label instead of leaving the previous pet's
        // area on it.
        label->gameObject()->SetActive(area != nullptr);
        if (area != nullptr) label->SetText(area->Name.value_or(std::string()));
      }
    }
  }
  LendaryText(petNameLabel, name);
  // Draws the clocks now instead of at the next second event. It needs the message, syncTime and
  // the activity flag set above.
  refreshTimeLabels();
  setStar(pet->PetStar);
  SetVisible(true);
  LendaryShow(catchSprite, isCatched);
  LendaryShow(activitySprite, isActivityLendaryPet);
  // Has to follow SetVisible, which paints a newly shown model white and would undo the gray of a
  // caught pet. When the panel was already visible, SetVisible returns early and this call alone
  // changes the model.
  refreshPet3dWidget(isCatched ? engine::Color::gray() : engine::Color::white());
}

void HuntingZoneLendaryWidget::SetVisible(bool _visible) {
  // Keeps registration and preview opening paired with their counterparts when the same state is
  // asked for twice.
  if (visible == _visible) return;
  visible = _visible;
  LendaryShow(parentGO, _visible);
  if (_visible) {
    TimeMgr::Instance().RegisterTimeModule(this);
    previewWidget->OnPreOpen();
    refreshPet3dWidget(engine::Color::white());
  } else {
    if (TimeMgr::HasInstance()) TimeMgr::Instance().UnRegisterTimeModule(this);
    previewWidget->OnPreClose();
    // From here GetLeftTime gives 0 and the info button does nothing.
    msgRes.reset();
  }
}

bool HuntingZoneLendaryWidget::IsVisible() const { return visible; }

// An ordinary pet is hidden as soon as its left time is 0, whatever the appearance time says.
void HuntingZoneLendaryWidget::OnTimeEvent(eTimeEventType _eTET) {
  if (_eTET != eTimeEventType::eTET_Second) return;
  // An activity pet that fled stays while its next appearance counts down.
  if (GetLeftTime() > 0 || (isActivityLendaryPet && GetAppearTime() > 0)) {
    refreshTimeLabels();
  } else {
    // This unregisters the widget during its own event and drops msgRes, so nothing after it
    // should rely on the pet.
    SetVisible(false);
  }
}

std::uint32_t HuntingZoneLendaryWidget::GetLeftTime() const {
  if (!msgRes) return 0;
  return HuntingCountDown(msgRes->lefttime(), syncTime, ServerTimeMgr::Instance().GetServerTimestamp());
}

// Counts atyOpentTimestamp down as a number of seconds from syncTime; 0 means there is no next
// appearance to wait for.
std::uint32_t HuntingZoneLendaryWidget::GetAppearTime() const {
  if (atyOpentTimestamp == 0) return 0;
  return HuntingCountDown(atyOpentTimestamp, syncTime, ServerTimeMgr::Instance().GetServerTimestamp());
}

void HuntingZoneLendaryWidget::refreshTimeLabels() {
  // Splits seconds over three labels padded to two digits: 3725 gives 01, 02 and 05. Hours do not
  // roll over into days, so 90000 starts with 25.
  const auto clock = [](std::uint32_t seconds, const engine::ObjectRef<engine::UILabel>& h, const engine::ObjectRef<engine::UILabel>& m,
                        const engine::ObjectRef<engine::UILabel>& s) {
    LendaryText(h, StringFormat("{0:00}", seconds / 3600));
    LendaryText(m, StringFormat("{0:00}", seconds / 60 % 60));
    LendaryText(s, StringFormat("{0:00}", seconds % 60));
  };
  const std::uint32_t left = GetLeftTime();
  if (!isActivityLendaryPet) {
    LendaryText(leftTimeLabel, TimeTool::SecondsToTime_HourMinSec(left));
    return;
  }
  // The flight is counted first, and the appearance takes over only when it reaches 0. With both
  // at 0 neither container is shown.
  if (left > 0) {
    LendaryShow(fleeTimeContainerGO, true);
    LendaryShow(appearTimeContainerGO, false);
    clock(left, fleeTimeHLabel, fleeTimeMLabel, fleeTimeSLabel);
    return;
  }
  LendaryShow(fleeTimeContainerGO, false);
  const std::uint32_t appear = GetAppearTime();
  LendaryShow(appearTimeContainerGO, appear > 0);
  if (appear > 0) clock(appear, appearTimeHLabel, appearTimeMLabel, appearTimeSLabel);
}

void HuntingZoneLendaryWidget::setStar(std::uint32_t _count) {
  // Lights the first _count stars and turns the others off, so a reused panel keeps none from the
  // last pet; a count above the list's size lights them all.
  for (std::size_t i = 0; i < starSpriteList.size(); ++i) LendaryShow(starSpriteList[i], i < _count);
}

// Builds a new description of the model for the current pet and keeps it in previewInfo, where
// GetModelColor reads it. Without a message it leaves the old model alone.
void HuntingZoneLendaryWidget::refreshPet3dWidget(engine::Color _color) {
  if (!msgRes) return;
  previewInfo = std::make_unique<CreateModelPreviewInfo>(ePMT_Pet, msgRes->petcfgid(), 1, 0, 0);
  previewInfo->maxSize = kModelMaxSize;
  previewInfo->color = _color;
  previewWidget->Refresh(*previewInfo, kModelScale);
  // The colour is also set on the preview object itself, if there is one at this point.
  if (ModelBasePreview* preview = previewWidget->GetModleBasePreview()) preview->SetColor(_color);
}

engine::GameObject* HuntingZoneLendaryWidget::GetCatchMark() const { return catchSprite.Get(); }

// Reads the labels, not the countdowns, so it gives what was last drawn even if that container is
// hidden now.
std::string HuntingZoneLendaryWidget::ClockText(bool _appear) const {
  if (_appear) return LendaryLabelText(appearTimeHLabel) + ":" + LendaryLabelText(appearTimeMLabel) + ":" + LendaryLabelText(appearTimeSLabel);
  return LendaryLabelText(fleeTimeHLabel) + ":" + LendaryLabelText(fleeTimeMLabel) + ":" + LendaryLabelText(fleeTimeSLabel);
}

std::size_t HuntingZoneLendaryWidget::ShownStars() const {
  std::size_t n = 0;
  for (const auto& star : starSpriteList) {
    // Looks at each star's own flag, so the count holds even while the whole panel is hidden.
    if (const engine::GameObject* g = star.Get(); g != nullptr && g->activeSelf()) ++n;
  }
  return n;
}

// Empty until a first model was described. Hiding does not clear it, so the last colour remains
// readable.
std::optional<engine::Color> HuntingZoneLendaryWidget::GetModelColor() const {
  if (!previewInfo) return std::nullopt;
  return previewInfo->color;
}
