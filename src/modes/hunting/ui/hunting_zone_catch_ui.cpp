/*
 * Runs the quick-catch screen: a list of the hunting scene's species on the left, and on the right
 * the met pets, the balls with owned and needed counts, and the meet and catch buttons. Clicks
 * send requests through HuntingZoneMgr and do not change the display themselves; the manager's
 * events, an item sync or a value change make the right side read everything anew.
 * HuntingZoneCatchUI owns both sides and two groups of subscriptions, one for the time it is open
 * and one for the time it is loaded, which lets it reopen after a battle. Callbacks and the pop-in
 * routine hold raw pointers, so hooks and animation must end before their owner does.
 */
#include "modes/hunting/ui/hunting_zone_catch_ui.h"

#include <algorithm>
#include <utility>

#include "config/tables/charge_config.h"
#include "config/tables/gym_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/store_config.h"
#include "config/tables/text_config.h"
#include "config/tables/world_map_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/stage_mgr.h"
#include "core/services/co_delegator.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "mainui/hud/describe_ui.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "modes/hunting/manager/hunting_zone_mgr.h"
#include "modes/hunting/ui/hunting_catch_hosts.h"
#include "net/values/value_mgr.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "store/manager/store_tool.h"
#include "store/vip/vip_mgr.h"
#include "store/vip/vip_msg_box_ui_tool.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/effect/effect_tool.h"
#include "ui/ui_context_mgr.h"
#include "world/map/map_tool.h"

namespace {

// A reference that is empty or whose object is gone is skipped, so a layout without one of the
// named children still works. CatchText does the same for labels.
void CatchShow(const engine::ObjectRef<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// A missing object counts as hidden.
bool CatchShown(const engine::ObjectRef<engine::GameObject>& go) {
  const engine::GameObject* g = go.Get();
  return g != nullptr && g->activeSelf();
}

void CatchText(const engine::ObjectRef<engine::UILabel>& label, const std::string& text) {
  if (engine::UILabel* l = label.Get()) l->SetText(text);
}

const PetConfig* CatchPetRow(std::uint32_t petCfgId) { return PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(petCfgId)); }

// An open pet can still be fought or caught. The slot click, the meet button's warning and the
// catch button all use this one test.
bool IsOpen(const pb::MsgHuntingOneKeyMeetPetInfo& info) { return !info.isbattled() && !info.iscatched(); }

// The quick-catch row of the pet's rank, or null for a pet without a row or a rank without one.
const HuntingQuickCatchConfig* QuickCatchRowOf(std::uint32_t petCfgId) {
  const PetConfig* pet = CatchPetRow(petCfgId);
  return pet != nullptr ? HuntingQuickCatchConfigMgr::Instance().GetConfig(pet->Rank) : nullptr;
}

// Without a VIP row the allowance is 0. The catch button then sees 0 used >= 0 allowed and takes
// its used-up branch.
std::uint32_t TodayQuickAllowance() {
  const VipConfig* vip = VipMgr::Instance().GetCurVipCfg();
  return vip != nullptr ? vip->HuntingQuickCnt : 0;
}

std::uint32_t TodayQuickUsed() { return ValueMgr::Instance().GetValueNumber(pb::eValueType::eVT_HuntingQuick); }

}  // namespace

// ---- left: every pet of the zone scene ----

HZCatchTabPetItem::HZCatchTabPetItem(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  attr1 = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "AttrSprite1");
  attr2 = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "AttrSprite2");
  petIconWidget = std::make_unique<PetIconWidget>(EngineExtends::FindChildWithPath(_parentGO, "PetButton"), false);
}

HZCatchTabPetItem::~HZCatchTabPetItem() = default;

void HZCatchTabPetItem::Refresh(const PetAreaPetConfig& _row) {
  // This is a species, not a met pet, so star and level are fixed at 1 where HZCatchPetWidget
  // passes the real values.
  petIconWidget->Refresh(static_cast<std::int32_t>(_row.PetId), 1, 1, 0, false, 0);
  const PetConfig* pet = CatchPetRow(_row.PetId);
  // An unknown pet or an unset name writes an empty text, which also wipes the name of the pet
  // this reused item showed before.
  CatchText(nameLabel, pet != nullptr ? pet->Name.value_or(std::string()) : std::string());
  if (pet != nullptr && !pet->Type.empty()) PetTool::SetAttrSprite(attr1.Get(), pet->Type[0]);
  if (engine::UISprite* second = attr2.Get()) {
    // The second sprite is for a pet with two types. It is switched off for one type, since the
    // item may have shown a two-type pet earlier. Types past the second are not shown.
    const bool two = pet != nullptr && pet->Type.size() > 1;
    second->gameObject()->SetActive(two);
    if (two) PetTool::SetAttrSprite(second, pet->Type[1]);
  }
  // An earlier refresh may have hidden this item, so it has to be shown again explicitly.
  SetVisible(true);
}

void HZCatchTabPetItem::SetVisible(bool _visible) { CatchShow(parentGO, _visible); }

HuntingZoneCatchLeftContainer::HuntingZoneCatchLeftContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  itemPanel = EngineExtends::FindChildWithPath(_parentGO, "NewScrollView");
  itemGrid = EngineExtends::FindChildWithPath(_parentGO, "NewScrollView/TabContainer");
  itemTemplate = EngineExtends::FindChildWithPath(_parentGO, "NewScrollView/TabContainer/TabButton1");
  // The template is never a list entry itself; it stays hidden and Refresh copies it.
  CatchShow(itemTemplate, false);
}

HuntingZoneCatchLeftContainer::~HuntingZoneCatchLeftContainer() = default;

// Items are pooled: the list grows to the largest number of pets seen and never shrinks, and items
// left over are hidden. With five items and three pets, items four and five are hidden and shown
// is 3.
void HuntingZoneCatchLeftContainer::Refresh(bool _repos) {
  const MapTool::PetList pets = MapTool::GetAreaPetConfigList(SceneConfigMgr::Instance().GetConfig(kHuntingSceneId));
  engine::GameObject* templ = itemTemplate.Get();
  // Without a template nothing can be copied, so the loop must stop there or it would never end;
  // shown is then limited to the items that exist.
  while (catchPetItemList.size() < pets.size() && templ != nullptr) {
    engine::GameObject* copy = engine::Instantiate(*templ, itemGrid.Get());
    copy->SetName("Pet" + std::to_string(catchPetItemList.size() + 1));
    catchPetItemList.push_back(std::make_unique<HZCatchTabPetItem>(copy));
  }
  shown = std::min(pets.size(), catchPetItemList.size());
  for (std::size_t i = 0; i < catchPetItemList.size(); ++i) {
    // The list may hold null rows, and such a row hides its item.
    if (i < shown && pets[i] != nullptr) {
      catchPetItemList[i]->Refresh(*pets[i]);
    } else {
      catchPetItemList[i]->SetVisible(false);
    }
  }
  // The layout runs after the copies are made and shown or hidden, so it works on the final set.
  if (engine::GameObject* grid = itemGrid.Get()) {
    if (auto* g = grid->GetComponent<engine::UIGrid>()) g->Reposition();
  }
  // A caller that passes false keeps the player's scroll position.
  if (!_repos) return;
  if (engine::GameObject* panel = itemPanel.Get()) {
    // Position and clip offset together make up the scroll state. Resetting only one would leave
    // the list shifted against its window.
    panel->transform()->SetLocalPosition(engine::Vector3(-758, -48, 0));
    if (auto* p = panel->GetComponent<engine::UIPanel>()) p->clipOffset = engine::Vector2(0, 0);
  }
}

std::size_t HuntingZoneCatchLeftContainer::ShownCount() const { return shown; }

// ---- a met pet ----

HZCatchPetWidget::HZCatchPetWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  iconWidget = std::make_unique<PetIconWidget>(_parentGO, false);
  killedObject = EngineExtends::FindChildWithPath(_parentGO, "KillSprite");
  catchedObject = EngineExtends::FindChildWithPath(_parentGO, "CatchSprite");
  // The action is made once but looks up the stored pet when it runs, so it sends the index of the
  // pet the slot shows at that moment. Before the first Refresh there is no pet and nothing is
  // sent.
  fightAction = UILogicToolMgr::Instance().CreateNetBlockLimitAction(
      [this] {
        if (msgHuntingOneKeyMeetPetInfo) HuntingZoneMgr::Instance().FightPetReq(msgHuntingOneKeyMeetPetInfo->index());
      },
      MSG_HUNTINGFIELD_FIGHTPET_REQ, HuntingZoneCatchRightContainer::kFightBlockSeconds);
  // Both this handler and the action capture the widget itself, so it must stay at its address;
  // the container therefore holds widgets by pointer.
  if (_parentGO != nullptr) UILogicToolMgr::Instance().SetButtonEvent(_parentGO->GetComponent<engine::UIButton>(), [this] { OnClick(); });
}

HZCatchPetWidget::~HZCatchPetWidget() = default;

void HZCatchPetWidget::Refresh(const pb::MsgHuntingOneKeyMeetPetInfo& _info) {
  // The slot keeps its own copy, because the manager hands its list out by value and the click
  // comes much later.
  msgHuntingOneKeyMeetPetInfo = _info;
  const PetConfig* pet = CatchPetRow(_info.petcfgid());
  iconWidget->Refresh(static_cast<std::int32_t>(_info.petcfgid()), pet != nullptr ? pet->PetStar : 0, _info.lv(), 0, false, 0);
  // A caught pet may also be marked as fought, and then the catch mark wins. Fought only gives the
  // kill mark and the mask; fought and caught gives the catch mark without a mask; neither gives
  // no mark at all.
  const bool killed = _info.isbattled() && !_info.iscatched();
  CatchShow(killedObject, killed);
  CatchShow(catchedObject, _info.iscatched());
  iconWidget->SetMask(killed);
  SetVisible(true);
}

void HZCatchPetWidget::Clear() { SetVisible(false); }

void HZCatchPetWidget::OnClick() {
  // Pets already fought or caught stay visible but do not react, so no fight request goes out for
  // them.
  if (!msgHuntingOneKeyMeetPetInfo || !IsOpen(*msgHuntingOneKeyMeetPetInfo)) return;
  fightAction();
}

// The rank comes from the pet table, purple for epic and orange for legendary. A slot never filled
// or a pet without a row is neither, so popIn plays nothing for it.
bool HZCatchPetWidget::IsEpicPet() const {
  const PetConfig* pet = msgHuntingOneKeyMeetPetInfo ? CatchPetRow(msgHuntingOneKeyMeetPetInfo->petcfgid()) : nullptr;
  return pet != nullptr && pet->Rank == ePetRank::ePR_Purple;
}

bool HZCatchPetWidget::IsLegendaryPet() const {
  const PetConfig* pet = msgHuntingOneKeyMeetPetInfo ? CatchPetRow(msgHuntingOneKeyMeetPetInfo->petcfgid()) : nullptr;
  return pet != nullptr && pet->Rank == ePetRank::ePR_Orange;
}

// The player returns the effect's length in seconds, which popIn adds to its pause. A negative
// result is raised to 0 so that it cannot shorten the pause.
float HZCatchPetWidget::EnableLegendEffect(const EffectPlayer& _play) { return std::max(0.0f, _play(parentGO.Get(), "UI_HuntingPetLegend")); }
float HZCatchPetWidget::EnableEpicEffect(const EffectPlayer& _play) { return std::max(0.0f, _play(parentGO.Get(), "UI_HuntingPetEpic")); }

void HZCatchPetWidget::ScaleAnimation(float _scale, float _duration) {
  if (engine::GameObject* go = parentGO.Get()) engine::TweenScale::Begin(go, _duration, engine::Vector3(_scale, _scale, _scale));
}

// Takes effect at once, unlike ScaleAnimation, which gets there over the given seconds.
void HZCatchPetWidget::SetScale(float _scale) {
  if (engine::GameObject* go = parentGO.Get()) go->transform()->SetLocalScale(engine::Vector3(_scale, _scale, _scale));
}

void HZCatchPetWidget::SetVisible(bool _visible) { CatchShow(parentGO, _visible); }
bool HZCatchPetWidget::IsVisible() const { return CatchShown(parentGO); }
bool HZCatchPetWidget::IsKilledShown() const { return CatchShown(killedObject); }
bool HZCatchPetWidget::IsCatchedShown() const { return CatchShown(catchedObject); }

// ---- a ball ----

HZCatchBallWidget::HZCatchBallWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  iconSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "BallSprite");
  itemNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NumLabel");
  plusButon = EngineExtends::FindChildWithPath(_parentGO, "AddButton");
}

// PreOpen calls this each time the screen opens, so bound makes sure the plus button is hooked
// once. The handler reads itemId when clicked and so follows a later change of ball.
void HZCatchBallWidget::SetItemId(std::uint32_t _itemId) {
  itemId = _itemId;
  if (!bound) {
    bound = true;
    UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "AddButton", [this] { OnPlusButton(); });
  }
  Refresh();
}

// With two pets whose rank costs 2 of this ball and one whose rank costs 3 of it, the result is 7.
// Pets without a quick-catch row add nothing.
std::uint32_t HZCatchBallWidget::NeedNumber() const {
  // Every pet whose rank costs this ball counts, fought and caught ones too: the catch button
  // asks for the same total, so two ranks on one ball add up here as well.
  std::uint32_t n = 0;
  for (const pb::MsgHuntingOneKeyMeetPetInfo& info : HuntingZoneMgr::Instance().GetPetInfoList()) {
    const HuntingQuickCatchConfig* row = QuickCatchRowOf(info.petcfgid());
    if (row != nullptr && row->CostItemId == itemId) n += row->CostItemNumber;
  }
  return n;
}

void HZCatchBallWidget::Refresh() {
  const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(itemId);
  const HuntingQuickCatchConfig* row = HuntingQuickCatchConfigMgr::GetConfigByItemId(itemId);
  // A ball needs both an item row for its icon and a quick-catch row that uses it. If either is
  // missing the slot is left blank but keeps its place.
  if (item == nullptr || row == nullptr) {
    if (engine::UISprite* s = iconSprite.Get()) s->gameObject()->SetActive(false);
    CatchText(itemNumberLabel, std::string());
    return;
  }
  if (engine::UISprite* s = iconSprite.Get()) {
    // Switched on again because an earlier refresh may have hidden the icon.
    s->gameObject()->SetActive(true);
    UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(s, item->AtlasId);
  }
  // The text takes the owned number first, then the needed one.
  CatchText(itemNumberLabel, MsgCfgTool::GetMsgCfgFormat("HZCatchBallWidget_1", ItemMgr::Instance().GetItemNumber(itemId), NeedNumber()));
}

// Looks for a way to buy this ball. The first store row that sells it, is not a daily random
// offer, is unlocked and has had its NPC talked to is used, and the search ends there. The hint
// appears only if no row passes.
void HZCatchBallWidget::OnPlusButton() {
  const auto& rows = StoreConfigMgr::Instance().config;
  for (const auto& entry : rows) {
    const StoreConfig& row = *entry.second;
    if (row.DailyRandom != 0 || row.ItemId != itemId) continue;
    if (!StoreTool::IsStoreUnlock(row.UnlockType, row.Param1)) continue;
    HuntingCatchHosts& hosts = HuntingCatchHosts::Instance();
    // An NPC id of 0 means that the row needs no talk. With the host callback unset every other id
    // counts as not talked to, and the row is passed over.
    if (row.IsUnlockTalkNpcId != 0 && !hosts.IsNpcItemStoreTalked(row.IsUnlockTalkNpcId)) continue;
    // A matching row ends the search even if no buy dialog is hooked up; the click then does
    // nothing and shows no hint.
    if (hosts.showStoreBuy) hosts.showStoreBuy(row.ID);
    return;
  }
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("HZCatchBallWidget_0"));
}

// ---- right: the met pets, the balls and the buttons ----

HuntingZoneCatchRightContainer::HuntingZoneCatchRightContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // The child names count from 1 and the lists from 0, so PetButton1 is catchPetList[0], and
  // Widget1 is the ball with kBallItemIds[0]. A new ball id therefore needs a matching widget in
  // the layout.
  for (std::size_t i = 1; i <= kPetSlots; ++i) {
    catchPetList.push_back(std::make_unique<HZCatchPetWidget>(EngineExtends::FindChildWithPath(_parentGO, StringFormat("PetContainer/PetButton{0}", i))));
  }
  for (std::size_t i = 1; i <= std::size(kBallItemIds); ++i) {
    catchBallList.push_back(std::make_unique<HZCatchBallWidget>(EngineExtends::FindChildWithPath(_parentGO, StringFormat("BallContainer/Widget{0}", i))));
  }
  onekeyMeetHint = EngineExtends::FindChildWithPath(_parentGO, "BlackSprite");
  onekeyMeetButton = EngineExtends::FindChildWithPath(_parentGO, "DownContainer/BlueButton");
  onekeyCatchButton = EngineExtends::FindChildWithPath(_parentGO, "DownContainer/YellowButton");
  couponCount = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DownContainer/TicketSprite/Label");
  remainCountLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DownContainer/NumLabel");
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  // These two actions capture nothing and reach the manager when they run. Each is tied to its own
  // request type and block time.
  meetAction = tool.CreateNetBlockLimitAction([] { HuntingZoneMgr::Instance().OneKeyMeetReq(); }, MSG_HUNTINGFIELD_ONEKEYMEET_REQ, kMeetBlockSeconds);
  catchAction = tool.CreateNetBlockLimitAction([] { HuntingZoneMgr::Instance().OneKeyCatchPetReq(); }, MSG_HUNTINGFIELD_ONEKEYCATCH_REQ,
                                               kCatchBlockSeconds);
  // popIn plays its effects through this function and waits for the seconds it returns, so a
  // replacement must return a length too.
  effectPlayer = [](engine::GameObject* go, const std::string& name) { return EffectTool::PlayUIEffectOnce(go, name); };
  tool.SetButtonEvent(_parentGO, "DownContainer/BlueButton", [this] { OnOneKeyMeetButton(); });
  tool.SetButtonEvent(_parentGO, "DownContainer/YellowButton", [this] { OnOneKeyCatchButton(); });
  tool.SetButtonEvent(_parentGO, "BgContainer/HelpButton", [] {
    if (SmallRuleUI* rules = SmallRuleUI::Instance()) rules->ShowUI(eRuleUIType::HuntingQuick);
  });
}

// The routine works on this object's slots; left running, it would resume after they are
// destroyed.
HuntingZoneCatchRightContainer::~HuntingZoneCatchRightContainer() { StopAnimation(); }

// The balls have no item id until this has run, so it has to come before the first Refresh.
void HuntingZoneCatchRightContainer::PreOpen() {
  for (std::size_t i = 0; i < catchBallList.size(); ++i) catchBallList[i]->SetItemId(kBallItemIds[i]);
}

// Redraws the right side from the managers' present state. The met pets fill the slots in set
// order; slots without a pet are cleared, and pets beyond the last slot are not shown.
void HuntingZoneCatchRightContainer::Refresh(bool _playerAnim) {
  const std::vector<pb::MsgHuntingOneKeyMeetPetInfo> set = HuntingZoneMgr::Instance().GetPetInfoList();
  for (std::size_t i = 0; i < catchPetList.size(); ++i) {
    if (i < set.size()) {
      catchPetList[i]->Refresh(set[i]);
    } else {
      catchPetList[i]->Clear();
    }
  }
  // The hint covers the empty state and goes as soon as one pet is in the set.
  CatchShow(onekeyMeetHint, set.empty());
  for (auto& ball : catchBallList) ball->Refresh();
  // The 1 is the price of one meet in tickets, matching the button's test for at least one.
  CatchText(couponCount, StringFormat("{0}/{1}", ItemMgr::Instance().GetItemNumber(kTicketItemId), 1));
  const std::uint32_t allowance = TodayQuickAllowance();
  const std::uint32_t used = TodayQuickUsed();
  // Both numbers are unsigned, so the comparison guards the subtraction. An allowance of 5 with 2
  // used shows 3/5; with 7 used it shows 0/5, where a plain 5 - 7 would wrap to a huge number.
  CatchText(remainCountLabel, StringFormat("{0}/{1}", used < allowance ? allowance - used : 0u, allowance));
  // A routine still running is ended first, or two of them would scale the same slots, or the old
  // one would go on after the plain scales are set.
  StopAnimation();
  if (_playerAnim) {
    animation = CoDelegator::Coroutine(popIn());
  } else {
    for (auto& slot : catchPetList) slot->SetScale(1.5f);
  }
}

void HuntingZoneCatchRightContainer::StopAnimation() {
  // Only a running routine is stopped; one that has finished just has its handle dropped. Calling
  // this with no animation does nothing.
  if (animation && animation->IsRunning()) engine::StopRoutine(*animation);
  animation.reset();
}

// Lets the pets pop up one after the other: each slot grows past its size to 1.7, then settles at
// the resting 1.5 that Refresh sets without animation. A plain slot takes 0.15 + 0.05 = 0.2 times
// kSpeedFactor, so without effects the third one starts 0.4 times kSpeedFactor after the first.
engine::Routine HuntingZoneCatchRightContainer::popIn() {
  // All slots shrink to nothing before the first one grows; otherwise the later pets would be seen
  // before their turn.
  for (auto& slot : catchPetList) slot->SetScale(0.0f);
  for (auto& slot : catchPetList) {
    slot->ScaleAnimation(1.7f, 0.1f * kSpeedFactor);
    // The wait is longer than the tween before it, 0.15 against 0.1 and below 0.05 against 0.03,
    // so the first tween is over before the next begins on the same slot.
    co_await engine::WaitSeconds(0.15f * kSpeedFactor);
    slot->ScaleAnimation(1.5f, 0.03f * kSpeedFactor);
    co_await engine::WaitSeconds(0.05f * kSpeedFactor);
    // The next slot waits until the effect is over. An effect of 2 seconds holds the row for 2
    // seconds plus 0.1 times kSpeedFactor.
    if (slot->IsLegendaryPet()) co_await engine::WaitSeconds(slot->EnableLegendEffect(effectPlayer) + 0.1f * kSpeedFactor);
    if (slot->IsEpicPet()) co_await engine::WaitSeconds(slot->EnableEpicEffect(effectPlayer) + 0.1f * kSpeedFactor);
  }
}

void HuntingZoneCatchRightContainer::OnOneKeyMeetButton() {
  // The ticket is checked first, so a player without one is not asked to confirm something that
  // cannot happen.
  if (ItemMgr::Instance().GetItemNumber(kTicketItemId) == 0) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("HuntingZoneCatchRightContainer_0"));
    return;
  }
  const std::vector<pb::MsgHuntingOneKeyMeetPetInfo> set = HuntingZoneMgr::Instance().GetPetInfoList();
  // The reply replaces the whole set, so open pets would be lost. The player has to agree first;
  // if all are fought or caught, or the set is empty, the request goes out directly.
  if (std::any_of(set.begin(), set.end(), IsOpen)) {
    MessageBoxUI* box = MessageBoxUI::Instance();
    // Without a message box nobody can agree, so nothing is sent.
    if (box == nullptr) return;
    box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgByMsgId("HuntingZoneCatchRightContainer_1"), [this] { meetAction(); },
                      nullptr, true);
    return;
  }
  meetAction();
}

// Checks the day's allowance, then the balls, then whether a pet is left to catch. The first check
// that fails shows its own message and ends the click; the request goes out only when all three
// pass.
void HuntingZoneCatchRightContainer::OnOneKeyCatchButton() {
  const std::uint32_t allowance = TodayQuickAllowance();
  if (TodayQuickUsed() >= allowance) {
    const VipConfig* maxVip = VipMsgBoxUITool::GetMaxVipCfg();
    // The box is given the present allowance and that of the highest VIP row, or 0 without one.
    // Its callback hides this screen and looks it up when it runs, so it holds no pointer to a
    // screen that may be gone. If the box does not show, a plain hint takes its place.
    const bool shown = VipMsgBoxUITool::ShowVipMsgBox(allowance, maxVip != nullptr ? maxVip->HuntingQuickCnt : 0, [] {
      if (HuntingZoneCatchUI* ui = HuntingZoneCatchUI::Instance()) ui->SetVisible(false, false);
    });
    if (!shown) UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("HuntingZoneCatchRightContainer_2"));
    return;
  }
  // One total per ball, in the order the balls first occur.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> need;
  bool anyOpen = false;
  for (const pb::MsgHuntingOneKeyMeetPetInfo& info : HuntingZoneMgr::Instance().GetPetInfoList()) {
    // Tested before the row lookup, so an open pet without a quick-catch row still counts as open
    // although it adds no cost.
    anyOpen = anyOpen || IsOpen(info);
    const HuntingQuickCatchConfig* row = QuickCatchRowOf(info.petcfgid());
    if (row == nullptr) continue;
    // Ranks that share a ball are added up. Tested one by one, costs of 2 and 3 would both pass
    // with 3 balls owned, although 5 are needed.
    auto it = std::find_if(need.begin(), need.end(), [row](const auto& n) { return n.first == row->CostItemId; });
    if (it == need.end()) {
      need.emplace_back(row->CostItemId, row->CostItemNumber);
    } else {
      it->second += row->CostItemNumber;
    }
  }
  for (const auto& [ball, count] : need) {
    if (ItemMgr::Instance().GetItemNumber(ball) < count) {
      UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("HuntingZoneCatchRightContainer_3"));
      return;
    }
  }
  // Comes after the ball check, so a set with no open pet but too few balls gets the ball hint. An
  // empty set needs no balls and ends here.
  if (!anyOpen) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("HuntingZoneCatchRightContainer_4"));
    return;
  }
  catchAction();
}

// ---- the screen ----

HuntingZoneCatchUI::HuntingZoneCatchUI() = default;
// Covers a screen destroyed without Release. The flags turn a repeated call into a no-op.
HuntingZoneCatchUI::~HuntingZoneCatchUI() {
  unsubscribeOpen();
  unsubscribeFight();
}

// Also the way back in: the context stack and the return from battle both call it. Without an
// instance it does nothing.
void HuntingZoneCatchUI::ShowUI() {
  if (HuntingZoneCatchUI* ui = Instance()) ui->SetVisible(true, false);
}

void HuntingZoneCatchUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(EngineExtends::FindChildWithPath(root, "BgContainer"), this, eCurrencyUIType::eCUIT_Normal);
  leftContainer = std::make_unique<HuntingZoneCatchLeftContainer>(EngineExtends::FindChildWithPath(root, "LeftContainer"));
  rightContainer = std::make_unique<HuntingZoneCatchRightContainer>(EngineExtends::FindChildWithPath(root, "RightContainer"));
  // The fight hook stays while the screen is loaded, so a fight started here comes back to it.
  if (!fightSubscribed) {
    // The flag keeps a second run of this method from hooking twice. The two hooks belong
    // together: the fight event sets the pending mark and the stage switch uses it up.
    fightSubscribed = true;
    HuntingZoneMgr::Instance().OnFightPetAction.Add(this, &HuntingZoneCatchUI::OnFightPetAction);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &HuntingZoneCatchUI::onStageSwitched);
  }
}

void HuntingZoneCatchUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  // Gives the balls their item ids and must stay ahead of the Refresh at the end.
  if (rightContainer) rightContainer->PreOpen();
  // These events matter only while the screen is open. What changes while it is closed is picked
  // up by the Refresh below.
  if (!openSubscribed) {
    openSubscribed = true;
    HuntingZoneMgr& mgr = HuntingZoneMgr::Instance();
    mgr.OnOneKeyMeetPetAction.Add(this, &HuntingZoneCatchUI::OnOneKeyMeetPetAction);
    mgr.OnOneKeyCatchAction.Add(this, &HuntingZoneCatchUI::OnOneKeyCatchAction);
    // Item and value changes share the catch handler, since they alter the same things: ball and
    // ticket counts and the quick catches left today.
    ItemMgr::Instance().OnItemSyncAction.Add(this, &HuntingZoneCatchUI::OnOneKeyCatchAction);
    ValueMgr::Instance().OnValueChangeAction.Add(this, &HuntingZoneCatchUI::OnOneKeyCatchAction);
  }
  UIContextMgr::Instance().Push(this, [] { ShowUI(); });
  // Opening scrolls the left list back to its start and shows the pets at full size without the
  // pop-in.
  Refresh(true);
}

void HuntingZoneCatchUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
}

// Drops only the hooks for the open screen. The fight hooks stay, because the return from a battle
// has to reach a closed screen.
void HuntingZoneCatchUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  if (rightContainer) rightContainer->StopAnimation();
  unsubscribeOpen();
}

void HuntingZoneCatchUI::Release() {
  BaseUI::Release();
  // The hooks go before the containers, so no event arrives while they are being taken apart.
  unsubscribeOpen();
  unsubscribeFight();
  rightContainer.reset();
  leftContainer.reset();
  backWidget.reset();
}

void HuntingZoneCatchUI::unsubscribeOpen() {
  if (!openSubscribed) return;
  openSubscribed = false;
  // Each manager is asked for only if it still exists, as the screen may outlive it at shutdown.
  if (HuntingZoneMgr::HasInstance()) {
    HuntingZoneMgr::Instance().OnOneKeyMeetPetAction.Remove(this, &HuntingZoneCatchUI::OnOneKeyMeetPetAction);
    HuntingZoneMgr::Instance().OnOneKeyCatchAction.Remove(this, &HuntingZoneCatchUI::OnOneKeyCatchAction);
  }
  if (ItemMgr::HasInstance()) ItemMgr::Instance().OnItemSyncAction.Remove(this, &HuntingZoneCatchUI::OnOneKeyCatchAction);
  if (ValueMgr::HasInstance()) ValueMgr::Instance().OnValueChangeAction.Remove(this, &HuntingZoneCatchUI::OnOneKeyCatchAction);
}

void HuntingZoneCatchUI::unsubscribeFight() {
  if (!fightSubscribed) return;
  fightSubscribed = false;
  if (HuntingZoneMgr::HasInstance()) HuntingZoneMgr::Instance().OnFightPetAction.Remove(this, &HuntingZoneCatchUI::OnFightPetAction);
  if (StageMgr::HasInstance()) StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &HuntingZoneCatchUI::onStageSwitched);
}

void HuntingZoneCatchUI::Refresh(bool _reposition) {
  if (leftContainer) leftContainer->Refresh(_reposition);
  if (rightContainer) rightContainer->Refresh(false);
}

void HuntingZoneCatchUI::OnOneKeyMeetPetAction() {
  // New pets came in by reply or push, so they pop in one by one. The species list on the left
  // does not depend on them and is not rebuilt.
  if (rightContainer) rightContainer->Refresh(true);
}

void HuntingZoneCatchUI::OnOneKeyCatchAction() {
  // Only marks and counts have changed, so the slots are redrawn without the pop-in; one still
  // running is cut short.
  if (rightContainer) rightContainer->Refresh(false);
}

void HuntingZoneCatchUI::OnFightPetAction(std::uint32_t /*_index*/) {
  // Not the return manager's step: the zone is a room scene, where that step waits for a normal
  // one and would open this screen in the town after the zone is left.
  fightReturnPending = true;
}

void HuntingZoneCatchUI::onStageSwitched(eGameStage _current, eGameStage /*_last*/) {
  // The switch into the battle is not the main stage and leaves the mark standing; the switch back
  // to main uses it. A return to main without a fight started from the zone opens nothing.
  if (_current != eGS_Main || !fightReturnPending) return;
  // Cleared before the zone is checked, so a stay that ended in battle leaves no mark behind to
  // open the screen at some later return to main.
  fightReturnPending = false;
  // A stay that ended during the battle left the zone: nothing to come back to.
  if (HuntingZoneMgr::HasInstance() && HuntingZoneMgr::Instance().IsInHuntingZone()) ShowUI();
}
