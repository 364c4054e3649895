/*
 * Fills and drives the hunting zone's entry screen from one stored message. ShowUI starts the
 * template load and sends the request; OnDayInfoResAction then copies the reply into msgRes, hands
 * it to the left, right and down containers, and makes the screen visible. An info push goes
 * through the same Refresh calls with the stored copy, so Refresh has to be repeatable at a time
 * when the screen is closed. The manager subscriptions last from OnInitUICtrl to Release or
 * destruction, while the item subscription lasts only from OnPreOpen to OnPreClose. Two small
 * information screens at the end stand apart from this flow.
 */
#include "modes/hunting/ui/hunting_zone_ui.h"

#include <algorithm>
#include <string>

#include "config/tables/charge_config.h"
#include "config/tables/gym_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "mainui/hud/describe_ui.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "modes/hunting/enter/hunting_zone_enter.h"
#include "modes/hunting/manager/hunting_zone_mgr.h"
#include "modes/hunting/ui/hunting_zone_catch_ui.h"
#include "net/manager/msg_sender.h"
#include "store/vip/vip_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_context_mgr.h"
#include "ui/widgets/ui_widget_hooks.h"

namespace {

// A reference that resolves to nothing is skipped, so a template lacking an optional child still
// lets the rest of a refresh run.
void SetActive(const engine::ObjectRef<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// An object that cannot be resolved counts as hidden. This reads the object's own flag and not its
// parents', so a panel can answer true while the whole screen is closed.
bool IsActive(const engine::ObjectRef<engine::GameObject>& go) {
  const engine::GameObject* g = go.Get();
  return g != nullptr && g->activeSelf();
}

void SetText(const engine::ObjectRef<engine::UILabel>& label, const std::string& text) {
  if (engine::UILabel* l = label.Get()) l->SetText(text);
}

// The three info panels' shared close: a blur button that hides its panel.
void HideOnBlur(engine::GameObject* panel) {
  if (panel == nullptr) return;
  // The callback keeps an ObjectRef and resolves it at the click instead of holding the raw panel
  // pointer, so a panel that no longer resolves is ignored.
  UILogicToolMgr::Instance().SetButtonEvent(panel, "BlurButton", [ref = engine::ObjectRef<engine::GameObject>(panel)] {
    if (engine::GameObject* p = ref.Get()) p->SetActive(false);
  });
}

}  // namespace

HuntingZoneLuckyWidget::HuntingZoneLuckyWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  progressBar = EngineExtends::GetChildControl<engine::UIProgressBar>(_parentGO, "LuckyProgressBar");
  progressLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LuckyProgressBar/Label");
  luckyDoubleSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "LuckyDoubleSprite");
}

void HuntingZoneLuckyWidget::Refresh(std::uint32_t huntingNumber, bool isDoubleLucky) {
  const std::uint32_t refreshCnt = ConstValueTool::GetUInValue("HuntingNumberRefreshCnt");
  // With a refresh count of 100, a counter of 150 gives n = 100, a full bar and "100/100"; a
  // counter of 30 gives 0.3 and "30/100".
  const std::uint32_t n = std::min(huntingNumber, refreshCnt);
  // A refresh count of 0 would divide by zero, so the bar is set empty and the label reads "0/0".
  if (engine::UIProgressBar* bar = progressBar.Get()) bar->SetValue(refreshCnt == 0 ? 0.0f : static_cast<float>(n) / static_cast<float>(refreshCnt));
  SetText(progressLabel, StringFormat("{0}/{1}", n, refreshCnt));
  if (engine::UISprite* mark = luckyDoubleSprite.Get()) mark->gameObject()->SetActive(isDoubleLucky);
}

HuntingZoneLeftContainer::HuntingZoneLeftContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  lendaryGO = EngineExtends::FindChildWithPath(_parentGO, "LendaryWidget");
  luckyGO = EngineExtends::FindChildWithPath(_parentGO, "LuckyContainer");
  luckyPetInfoGO = EngineExtends::FindChildWithPath(_parentGO, "LuckyContainer/LuckyPetInfoContainer");
  // The widgets take their roots from the lookups above, so those must stay first.
  luckyWidget = std::make_unique<HuntingZoneLuckyWidget>(luckyGO.Get());
  lendaryWidget = std::make_unique<HuntingZoneLendaryWidget>(lendaryGO.Get());
  HideOnBlur(luckyPetInfoGO.Get());
  SetActive(luckyPetInfoGO, false);
  // The callback holds a plain this, so the container must live as long as the button can be
  // clicked. The panel it opens is closed again by the blur button wired above.
  UILogicToolMgr::Instance().SetButtonEvent(luckyGO.Get(), "InfoButton", [this] { SetActive(luckyPetInfoGO, true); });
}

// Chooses one of three layouts. The activity's record is tested first, which is how it wins when
// both records are present. Each branch sets both panels' active state, so the result does not
// depend on which layout the previous reply left behind.
void HuntingZoneLeftContainer::Refresh(const pb::MsgHuntingFieldDayInfoRes* _msgRes) {
  if (_msgRes == nullptr) return;
  // The double mark waits for a decision on the reply's flag: the counter shows it off.
  if (_msgRes->has_atytlendarypetinfo()) {
    // The counter is only hidden here, not refreshed, so its bar and label keep their last values
    // until a later reply takes one of the other branches.
    SetActive(luckyGO, false);
    SetActive(lendaryGO, true);
    // The record is copied before Show, which gets the address of the member copy. That address
    // does not depend on how long the caller's reply lives, and the next refresh overwrites the
    // same storage.
    shownLendary = _msgRes->atytlendarypetinfo();
    shownAsActivity = true;
    lendaryWidget->Show(&*shownLendary, true, _msgRes->iscatched(), _msgRes->atyopenttimestamp());
  } else if (_msgRes->has_lendarypetinfo()) {
    SetActive(luckyGO, true);
    SetActive(lendaryGO, true);
    luckyWidget->Refresh(_msgRes->huntingnumber(), false);
    shownLendary = _msgRes->lendarypetinfo();
    shownAsActivity = false;
    lendaryWidget->Show(&*shownLendary, false, _msgRes->iscatched(), _msgRes->atyopenttimestamp());
  } else {
    // The widget is told to hide before its record is dropped below; shownLendary must be empty in
    // this layout because GetShownLendary reports null from it.
    lendaryWidget->SetVisible(false);
    SetActive(lendaryGO, false);
    SetActive(luckyGO, true);
    luckyWidget->Refresh(_msgRes->huntingnumber(), false);
    shownLendary.reset();
    shownAsActivity = false;
  }
}

bool HuntingZoneLeftContainer::IsLuckyShown() const { return IsActive(luckyGO); }
bool HuntingZoneLeftContainer::IsLendaryShown() const { return IsActive(lendaryGO); }

HuntingZonePetAreaInfoWidget::HuntingZonePetAreaInfoWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  huntingAreaLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AreaNameLabel");
  HideOnBlur(_parentGO);
  SetVisible(false);
}

// Positions the panel first, then chooses the text, and activates the panel last.
void HuntingZonePetAreaInfoWidget::ShowUI(std::uint32_t huntingAreaId, const engine::Vector3& localPos) {
  engine::GameObject* go = parentGO.Get();
  if (go == nullptr) return;
  go->transform()->SetLocalPosition(localPos);
  if (huntingAreaId == 0) {
    SetText(huntingAreaLabel, MsgCfgTool::GetMsgByMsgId("HuntingZoneUI_AllAreaPet"));
  } else {
    const HuntingAreaConfig* area = HuntingAreaConfigMgr::Instance().GetConfig(huntingAreaId);
    // Returning here skips the activation as well as the text: a hidden panel stays hidden, and
    // one already open keeps its earlier area name at the new position.
    if (area == nullptr) return;
    SetText(huntingAreaLabel, area->Name.value_or(std::string()));
  }
  go->SetActive(true);
}

void HuntingZonePetAreaInfoWidget::SetVisible(bool _visible) { SetActive(parentGO, _visible); }
bool HuntingZonePetAreaInfoWidget::IsVisible() const { return IsActive(parentGO); }

// The area panel is borrowed, not owned. Slots of one list can share it, and it must outlive their
// clicks; null is accepted and makes a click do nothing.
HuntingZonePetWidget::HuntingZonePetWidget(engine::GameObject* _parentGO, bool _isGoodPetWidget, HuntingZonePetAreaInfoWidget* _areaInfo)
    : parentGO(_parentGO), areaInfo(_areaInfo), isGoodPetWidget(_isGoodPetWidget) {
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  if (_parentGO != nullptr) UILogicToolMgr::Instance().SetButtonEvent(_parentGO->GetComponent<engine::UIButton>(), [this] { OnClick(); });
}

void HuntingZonePetWidget::Refresh(std::uint32_t _huntingAreaId, std::uint32_t _petId) {
  // Kept for OnClick, which needs the area long after the reply has been processed.
  huntingAreaId = _huntingAreaId;
  const PetConfig* pet = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_petId));
  // A pet id without a config row is shown as the number itself, for example "20", while a row
  // without a name gives an empty label.
  SetText(nameLabel, pet != nullptr ? pet->Name.value_or(std::string()) : std::to_string(_petId));
  SetVisible(true);
}

void HuntingZonePetWidget::SetVisible(bool _visible) { SetActive(parentGO, _visible); }

void HuntingZonePetWidget::OnClick() {
  engine::GameObject* go = parentGO.Get();
  if (areaInfo == nullptr || go == nullptr) return;
  // The slot's local position is reused as the panel's local position, so the two line up only if
  // they share a parent space. For a slot at y = 100, the panel lands at -90 in the high-rate list
  // and at -82 in the normal one; x and z are unchanged.
  engine::Vector3 pos = go->transform()->localPosition();
  pos.y -= isGoodPetWidget ? kGoodAreaOffset : kNormalAreaOffset;
  areaInfo->ShowUI(huntingAreaId, pos);
}

HuntingZoneEncounterPetInfoWidget::HuntingZoneEncounterPetInfoWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  HideOnBlur(_parentGO);
  SetVisible(false);
}

void HuntingZoneEncounterPetInfoWidget::SetVisible(bool _visible) { SetActive(parentGO, _visible); }
bool HuntingZoneEncounterPetInfoWidget::IsVisible() const { return IsActive(parentGO); }

HuntingZoneRightContainer::HuntingZoneRightContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  openTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "HuntingInfoWidget/Info1Widget/OpenTimeWidget/NumberLabel");
  huntingTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "HuntingInfoWidget/Info1Widget/HuntingTimeWidget/NumberLabel");
  hightRatePetWidget = std::make_unique<HuntingZoneHightRatePetWidget>(EngineExtends::FindChildWithPath(_parentGO, "HighRatePetWidget"));
  lowRatePetWidget = std::make_unique<HuntingZoneLowRatePetWidget>(EngineExtends::FindChildWithPath(_parentGO, "LowRatePetWidget"));
}

void HuntingZoneRightContainer::Refresh(const pb::MsgHuntingFieldDayInfoRes* _msgRes) {
  if (_msgRes == nullptr) return;
  const auto& begin = _msgRes->begintime();
  const auto& end = _msgRes->endtime();
  // Two-digit fields keep the width steady: 9:05 to 22:30 becomes "09:05-22:30".
  SetText(openTimeLabel, StringFormat("{0:00}:{1:00}-{2:00}:{3:00}", begin.hour(), begin.minutes(), end.hour(), end.minutes()));
  const VipConfig* vip = VipMgr::Instance().GetCurVipCfg();
  // The allowance comes from the current VIP row and not from the reply, so it is read again at
  // each refresh. Without a row it shows 0.
  SetText(huntingTimeLabel, MsgCfgTool::GetMsgCfgFormat("ArenaNewUI_Value", vip != nullptr ? vip->HuntingCnt : 0u));
  hightRatePetWidget->Refresh(_msgRes);
  lowRatePetWidget->Refresh(_msgRes);
}

// Opening and closing are forwarded to the normal list alone; the high-rate list has no such
// hooks.
void HuntingZoneRightContainer::OnPreOpen() { lowRatePetWidget->OnPreOpen(); }
void HuntingZoneRightContainer::OnPreClose() { lowRatePetWidget->OnPreClose(); }

HuntingZoneDownContainer::HuntingZoneDownContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  enterTicketSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "CostItemWidget/CostItemSprite");
  enterTicketNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "CostItemWidget/CostItemNumberLabel");
  activityInfoButton = EngineExtends::FindChildWithPath(_parentGO, "ActivityInfoButton");
  // Hidden until a reply with the activity's record turns it on in Refresh.
  SetActive(activityInfoButton, false);
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(_parentGO, "DetailInfoButton", [] {
    if (SmallRuleUI* rules = SmallRuleUI::Instance()) rules->ShowUI(eRuleUIType::HuntZone);
  });
  tool.SetButtonEvent(_parentGO, "ActivityInfoButton", [] {
    if (HuntingActivityInfoUI* ui = HuntingActivityInfoUI::Instance()) ui->SetVisible(true, false);
  });
  tool.SetButtonEvent(_parentGO, "EnterButton", [this] { onEnterHuntingZone(); });
  tool.SetButtonEvent(_parentGO, "OneKeyButton", [] { HuntingZoneCatchUI::ShowUI(); });
}

void HuntingZoneDownContainer::Refresh(const pb::MsgHuntingFieldDayInfoRes* _msgRes) {
  if (_msgRes == nullptr) return;
  // Stored before the ticket lookup, so isInTime and the enter button work from the newest reply
  // even if the ticket has no config row. In that case the return below leaves the ticket display
  // and the activity button as they were.
  msgRes = *_msgRes;
  const ItemConfig* ticket = ItemConfigMgr::Instance().GetConfig(kTicketItemId);
  if (ticket == nullptr) return;
  UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(enterTicketSprite.Get(), ticket->AtlasId);
  // The second argument is a fixed 1, so two tickets in the bag fill the text with 2 and 1.
  SetText(enterTicketNumberLabel, MsgCfgTool::GetMsgCfgFormat("HuntingZoneDownContainer_0", ItemMgr::Instance().GetItemNumber(kTicketItemId), 1));
  SetActive(activityInfoButton, _msgRes->has_atytlendarypetinfo());
}

// Before the first reply there is nothing to point at and the shared check receives null.
// onEnterHuntingZone passes its message the same way.
bool HuntingZoneDownContainer::isInTime() const { return HuntingZoneEnter::IsInTime(msgRes ? &*msgRes : nullptr); }

void HuntingZoneDownContainer::onEnterHuntingZone() {
  HuntingZoneEnter::OnEnterHuntingZone(
      msgRes ? &*msgRes : nullptr,
      [] {
        // Looks the screen up when called instead of capturing this, so the callback does not
        // depend on this container still existing.
        if (HuntingZoneUI* ui = HuntingZoneUI::Instance()) ui->SetVisible(false, false);
      },
      &HuntingZoneUI::ShowUI);
}

// Constructor and destructor are defined here because the header only forward-declares
// MainUIBackWidget, and unique_ptr needs the complete type to delete it.
HuntingZoneUI::HuntingZoneUI() = default;
HuntingZoneUI::~HuntingZoneUI() { unsubscribe(); }

void HuntingZoneUI::ShowUI() {
  HuntingZoneUI* ui = Instance();
  if (ui == nullptr) return;
  // Loading comes before the request because the screen listens for the reply only once
  // OnInitUICtrl has subscribed.
  ui->CheckLoadResource();
  SendMsgThrough(HuntingZoneMgr::Instance().sender, MSG_HUNTINGFIELD_DAYINFO_REQ, pb::MsgHuntingFieldDayInfoReq());
}

// Builds the containers from the loaded template and subscribes last, so a message that arrives
// finds them ready to refresh.
void HuntingZoneUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(EngineExtends::FindChildWithPath(root, "BackContainer"), this, eCurrencyUIType::eCUIT_Normal);
  leftContainer = std::make_unique<HuntingZoneLeftContainer>(EngineExtends::FindChildWithPath(root, "LeftContainer"));
  rightContainer = std::make_unique<HuntingZoneRightContainer>(EngineExtends::FindChildWithPath(root, "RightContainer"));
  downContainer = std::make_unique<HuntingZoneDownContainer>(EngineExtends::FindChildWithPath(root, "DownContainer"));
  // Loaded, the screen follows every reply and push, open or not.
  subscribe();
}

void HuntingZoneUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  UIContextMgr::Instance().Push(this, nullptr);
  if (rightContainer) rightContainer->OnPreOpen();
  // The flag stops a second Add if the screen is opened again without a close in between.
  if (!itemSubscribed) {
    itemSubscribed = true;
    ItemMgr::Instance().OnItemSyncAction.Add(this, &HuntingZoneUI::OnItemSyncAction);
  }
}

void HuntingZoneUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
}

void HuntingZoneUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  if (rightContainer) rightContainer->OnPreClose();
  // HasInstance is asked first because the manager may already be gone at shutdown. The flag is
  // cleared either way, so a later opening subscribes again.
  if (itemSubscribed && ItemMgr::HasInstance()) ItemMgr::Instance().OnItemSyncAction.Remove(this, &HuntingZoneUI::OnItemSyncAction);
  itemSubscribed = false;
}

void HuntingZoneUI::Release() {
  BaseUI::Release();
  // Listeners go before the containers they refresh. The handlers also test each container for
  // null.
  unsubscribe();
  leftContainer.reset();
  rightContainer.reset();
  downContainer.reset();
  backWidget.reset();
}

void HuntingZoneUI::subscribe() {
  if (subscribed) return;
  subscribed = true;
  HuntingZoneMgr::Instance().OnDayInfoResAction.Add(this, &HuntingZoneUI::OnDayInfoResAction);
  HuntingZoneMgr::Instance().OnInfoUpdateAction.Add(this, &HuntingZoneUI::OnInfoUpdateAction);
}

// Can be called repeatedly: Release and the destructor both use it, and the flags turn the second
// call into a no-op. The item part stands before the subscribed test, whose early return would
// otherwise skip it.
void HuntingZoneUI::unsubscribe() {
  if (itemSubscribed && ItemMgr::HasInstance()) ItemMgr::Instance().OnItemSyncAction.Remove(this, &HuntingZoneUI::OnItemSyncAction);
  itemSubscribed = false;
  if (!subscribed) return;
  subscribed = false;
  if (!HuntingZoneMgr::HasInstance()) return;
  HuntingZoneMgr::Instance().OnDayInfoResAction.Remove(this, &HuntingZoneUI::OnDayInfoResAction);
  HuntingZoneMgr::Instance().OnInfoUpdateAction.Remove(this, &HuntingZoneUI::OnInfoUpdateAction);
}

void HuntingZoneUI::OnDayInfoResAction(const pb::MsgHuntingFieldDayInfoRes& _msg) {
  // The copy is what later pushes redraw from. The containers are filled before SetVisible, so the
  // screen does not open with the previous day's values.
  msgRes = _msg;
  if (leftContainer) leftContainer->Refresh(&*msgRes);
  if (rightContainer) rightContainer->Refresh(&*msgRes);
  if (downContainer) downContainer->Refresh(&*msgRes);
  SetVisible(true, false);
}

// The push is only a signal and its fields are not read. Redrawing the stored reply still picks up
// values looked up live, such as the ticket count and the VIP allowance. Before the first reply
// there is nothing to draw, and a push never opens the screen.
void HuntingZoneUI::OnInfoUpdateAction(const pb::MsgHuntingFieldInfoSync& /*_msg*/) {
  if (!msgRes) return;
  if (leftContainer) leftContainer->Refresh(&*msgRes);
  if (rightContainer) rightContainer->Refresh(&*msgRes);
  if (downContainer) downContainer->Refresh(&*msgRes);
}

void HuntingZoneUI::OnItemSyncAction() {
  if (msgRes && rightContainer) rightContainer->Refresh(&*msgRes);
}

void HuntingActivityInfoUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  const auto close = [this] { SetVisible(false, false); };
  tool.SetButtonEvent(root, "BgContainer/CloseButton", close);
  tool.SetButtonEvent(root, "BgContainer/BlurButton", close);
  tool.SetButtonEvent(root, "ADDescButton", [] {
    UIWidgetHooks& hooks = UIWidgetHooks::Instance();
    // The hook is optional; with none installed the click does nothing.
    if (!hooks.activityDetailInfoReq) return;
    hooks.activityDetailInfoReq(kHuntingActivityType, [](const std::string& desc) {
      // The display hook is looked up when the description arrives, not at the click, so the one
      // installed at that moment is used, and an empty one is skipped.
      if (auto& show = UIWidgetHooks::Instance().showActivityDesc) show(desc);
    });
  });
}

void HuntingInfoUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  const auto close = [this] { SetVisible(false, false); };
  tool.SetButtonEvent(root, "BgContainer/CloseButton", close);
  tool.SetButtonEvent(root, "BgContainer/BlurButton", close);
}

void HuntingInfoUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (engine::GameObject* view = EngineExtends::FindChildWithPath(parentGO.Get(), "DetailContainer/ScrollView")) {
    // Springs the scroll view back to its zero position after opening, so a page scrolled down
    // earlier starts from the top again.
    engine::SpringPanel::Begin(view, engine::Vector3::zero(), 50.0f);
  }
}
