/*
 * Runs the egg machine screen: a sliding row of machines, the buttons that choose one, and a top
 * bar with the point balance and featured reward. The screen owns the three containers and the
 * current type, and they call back into it to switch or draw. A switch slides the row first and
 * changes the current type when the slide ends; isAnimated blocks draws and further switches until
 * then. A draw passes the screen's checks, plays the machine's animation and only then sends its
 * request; the reply refreshes everything. Opening subscribes to the events and the clock, closing
 * undoes both.
 */
#include "activity/lottery/lottery_egg_ui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "activity/lottery/lottery_activity_ports.h"
#include "activity/lottery/lottery_egg_mgr.h"
#include "activity/lottery/lottery_mgr.h"
#include "activity/lottery/lottery_scene_mgr.h"
#include "config/tables/rune_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "core/util/math_tool.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/animation.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "mainui/main_ui_ports.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_preview_ui.h"
#include "activity/lottery/lottery_reward_ui.h"
#include "mainui/reward/reward_tool.h"
#include "mainui/reward/reward_ui.h"
#include "mainui/unlock/function_requests.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "net/values/value_mgr.h"
#include "proto/value.pb.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/common_rule_ui.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/effect/effect_template_components.h"
#include "ui/effect/effect_tool.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_mgr.h"
#include "world/sound/sound_mgr.h"

namespace {

namespace A = lottery_activity;
// The two waits of a draw, one after the other: the ball clip runs for the first, the opening clip
// for the second, so the request leaves about 1.85 seconds after the animation starts.
constexpr float kBallSeconds = 1.648f;
constexpr float kOpenSeconds = 0.2f;
constexpr std::int32_t kStoreLotteryCategory = 6;
constexpr auto kRuneEggFunc = eFunctionTokenType::eFTT_LotteryRuneEgg;

// The value records the use of the free draw: 0 means it is still there, anything else that it is
// spent.
bool FreeDrawAvailable() { return ValueMgr::Instance().GetValueNumber(pb::eVT_FreeLotteryEgg) == 0; }

std::uint64_t EggPoints() { return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_LotteryEggPoint); }

// The price of one or ten draws; none when the schedule's parameter is no price.
std::optional<std::uint64_t> Price(const LotteryActivityInfo& info, bool ten) { return MathTool::WholePrice(info.param1, ten ? 10u : 1u); }

// Like EggText below, does nothing when the reference holds no object, so a template that lacks a
// control loses that control and no more.
void EggShow(const engine::ObjectRef<engine::GameObject>& go, bool value) {
  if (engine::GameObject* g = go.Get()) g->SetActive(value);
}

void EggText(const engine::ObjectRef<engine::UILabel>& label, const std::string& text) {
  if (engine::UILabel* l = label.Get()) l->SetText(text);
}

void EggHint(const std::string& text) { UIDialogHooks::Instance().ShowHint(text); }

}  // namespace

// ---- one machine ----

LotteryEggMechine::LotteryEggMechine(LotteryEggUI& _ui, engine::GameObject* _parentGO, std::uint32_t _lotteryEggType)
    : ui(_ui), parentGO(_parentGO), lotteryEggType(_lotteryEggType) {
  // Controls are looked up once by their path under the machine's root and kept as references that
  // are checked at each use. The click handlers capture this, so the machine must live as long as
  // its buttons can be pressed.
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  oneButton = tools.SetButtonEvent(_parentGO, "Body/ButtonContainer/OneTime/Button", [this] { GoLotteryEgg(false); });
  tenButton = tools.SetButtonEvent(_parentGO, "Body/ButtonContainer/TenTime/Button", [this] { GoLotteryEgg(true); });
  oneCoin = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "Body/ButtonContainer/OneTime/Desc/CoinCost");
  tenCoin = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "Body/ButtonContainer/TenTime/Desc/CoinCost");
  freeLabel = EngineExtends::FindChildWithPath(_parentGO, "Body/ButtonContainer/OneTime/Desc/Free");
  freeBody = EngineExtends::FindChildWithPath(_parentGO, "Body/ButtonContainer/OneTime/FreeBody");
  remainTime = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "Body/ButtonContainer/OneTime/FreeBody/CounterLabel");
  openAnimation = EngineExtends::GetChildControl<engine::Animation>(_parentGO, "NewButton");
  ballAnimation = EngineExtends::GetChildControl<engine::Animation>(_parentGO, "BallContainer");
  if (engine::Animation* a = openAnimation.Get()) a->SetEnabled(true);
  if (engine::Animation* a = ballAnimation.Get()) a->SetEnabled(true);
  blurButton = EngineExtends::FindChildWithPath(_parentGO, "BlurButton");
  EggShow(blurButton, false);
}

// Runs on opening, after a finished switch and after a draw reply. Without an activity of this
// type it stops after hiding the blur button, and the labels keep their earlier text.
void LotteryEggMechine::Refresh() {
  EggShow(blurButton, false);
  const auto info = LotteryActivityPorts::Instance().Info(lotteryEggType);
  if (!info) return;
  const std::optional<std::uint64_t> one = Price(*info, false);
  const std::optional<std::uint64_t> ten = Price(*info, true);
  // A missing price empties the label instead of showing 0, which would read as a free draw.
  EggText(oneCoin, one ? std::to_string(*one) : std::string());
  EggText(tenCoin, ten ? std::to_string(*ten) : std::string());
  for (const auto& b : {oneButton, tenButton}) {
    if (engine::UIButton* button = b.Get()) button->transform()->SetLocalScale(engine::Vector3::one());
  }
  setFreeState();
}

// Three cases come out of this. The pet machine with its free draw left shows the free label in
// place of the one-draw price; once that is used, it shows the price and a countdown. The other
// machines show the price and neither of the free parts.
void LotteryEggMechine::setFreeState() {
  const bool petEgg = lotteryEggType == A::eATYT_PetLotteryEgg;
  const bool free = petEgg && FreeDrawAvailable();
  const bool used = petEgg && !free;
  EggShow(freeBody, used);
  if (engine::UILabel* l = oneCoin.Get()) l->gameObject()->SetActive(!free);
  EggShow(freeLabel, free);
  if (used) {
    // Until the next midnight of the server's time on the device's wall clock.
    const std::uint32_t left = 86400u - ServerTimeMgr::Instance().GetDateTimeValue() % 86400u;
    char text[16];
    // The time left runs from 86400 at midnight itself, shown as "24:00:00", down to 1. At
    // 22:58:30 it is 3690 seconds, shown as "01:01:30". The remainders keep each part to two
    // digits, so the text fits its buffer.
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", left / 3600 % 100, left / 60 % 60, left % 60);
    EggText(remainTime, text);
  }
}

// Repeats the whole free state each second, not just the countdown, so the free label returns as
// soon as the value is 0 again.
void LotteryEggMechine::SecondChange() { setFreeState(); }

void LotteryEggMechine::SetPosition(float _x, float _y, float _z) {
  if (engine::GameObject* go = parentGO.Get()) go->transform()->SetLocalPosition(engine::Vector3(_x, _y, _z));
}

// A machine without its object reports the origin, so the slide can still compute with it.
engine::Vector3 LotteryEggMechine::GetPosition() const {
  engine::GameObject* go = parentGO.Get();
  return go != nullptr ? go->transform()->localPosition() : engine::Vector3::zero();
}

// Hands the animation to the screen as a callback, so nothing plays until the screen has accepted
// the draw. The screen in turn passes back the send action, which the animation runs at its end.
void LotteryEggMechine::GoLotteryEgg(bool _isTen) {
  ui.LotteryEggReq(lotteryEggType, _isTen, [this](std::function<void()> send) { playDrawAnimation(std::move(send)); });
}

// Plays the ball clip and sound, then the opening clip, then sends. The blur button stays visible
// for the whole sequence. The waits and the send do not depend on the clips: without the animation
// components the request still goes out at the same time.
void LotteryEggMechine::playDrawAnimation(SendAction _send) {
  EggShow(blurButton, true);
  if (engine::Animation* a = ballAnimation.Get()) a->Play("LotteryBall");
  SoundMgr::Instance().PlaySFX("UI_Lottery");
  // The delayed actions can outlive the machine. This weak reference expires with it, and each
  // action tests it before touching a member.
  std::weak_ptr<int> alive = life;
  // Mutable so that the send action can be moved on into the inner delay; in a const lambda the
  // move would quietly become a copy.
  CoDelegator::DelaySecondsAction(kBallSeconds, [this, alive, send = std::move(_send)]() mutable {
    if (alive.expired()) return;
    if (engine::Animation* a = openAnimation.Get()) {
      a->Play("LotteryOpen");
      EffectTool::PlayUIEffectOnce(a->gameObject(), "UI_LotteryOpen");
    }
    CoDelegator::DelaySecondsAction(kOpenSeconds, [this, alive, send = std::move(send)] {
      if (alive.expired()) return;
      send();
      EggShow(blurButton, false);
    });
  });
}

// ---- the machine row ----

LotteryEggMechineContainer::LotteryEggMechineContainer(LotteryEggUI& _ui, engine::GameObject* _parentGO)
    : ui(_ui), parentGO(_parentGO) {
  // The children count from 1 and the list from 0, so "Mechine1" gets eggTypeList[0]. Machine,
  // button and type share one index throughout, so the order of the list must match the template.
  for (std::size_t i = 0; i < LotteryEggUI::eggTypeList.size(); ++i) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(_parentGO, "Mechine" + std::to_string(i + 1));
    lotteryEggMechineList.push_back(std::make_unique<LotteryEggMechine>(_ui, go, LotteryEggUI::eggTypeList[i]));
  }
}

LotteryEggMechine* LotteryEggMechineContainer::GetMechine(std::size_t _i) const {
  return _i < lotteryEggMechineList.size() ? lotteryEggMechineList[_i].get() : nullptr;
}

// Places the given type at the centre and the others by their distance in slots: with index 2
// chosen, machine 0 stands two slots to the left and machine 3 one to the right. An unknown type
// has index -1, which leaves the centre empty.
void LotteryEggMechineContainer::Refresh(std::uint32_t _eggType) {
  const int k = LotteryEggUI::IndexOf(_eggType);
  for (std::size_t i = 0; i < lotteryEggMechineList.size(); ++i) {
    lotteryEggMechineList[i]->Refresh();
    lotteryEggMechineList[i]->SetPosition(static_cast<float>(static_cast<int>(i) - k) * LotteryEggUI::kSlotWidth, 0, 0);
  }
}

void LotteryEggMechineContainer::SecondChange() {
  for (auto& m : lotteryEggMechineList) m->SecondChange();
}

// Stops a slide still under way before starting the next, as two would move the same machines. The
// finish callback of the stopped one is not called.
void LotteryEggMechineContainer::SwitchLotteryEggMechine(std::uint32_t _eggType, std::function<void(std::uint32_t)> _finish) {
  OnClose();
  motionCoroutine = CoDelegator::Coroutine(motion(_eggType, std::move(_finish)));
}

// Takes its arguments by value because the coroutine goes on after the caller has returned;
// references would dangle after the first wait.
engine::Routine LotteryEggMechineContainer::motion(std::uint32_t _target, std::function<void(std::uint32_t)> _finish) {
  co_await engine::EndOfFrame();
  // The screen still holds the old type here, as it changes only in the finish callback.
  const int from = LotteryEggUI::IndexOf(ui.GetLotteryEggType());
  const int to = LotteryEggUI::IndexOf(_target);
  // The time grows with the distance, so the row moves at the same speed for near and far targets:
  // one slot takes a fifth of kMoveSeconds, three slots three fifths. A switch to the current type
  // takes no time and skips the movement.
  const float duration = LotteryEggUI::kMoveSeconds * static_cast<float>(std::abs(from - to)) / 5.0f;
  std::vector<engine::Vector3> starts, ends;
  for (std::size_t i = 0; i < lotteryEggMechineList.size(); ++i) {
    // Starts from where the machines really stand and ends at the same slots that Refresh would
    // give them.
    starts.push_back(lotteryEggMechineList[i]->GetPosition());
    ends.emplace_back(static_cast<float>(static_cast<int>(i) - to) * LotteryEggUI::kSlotWidth, 0.0f, 0.0f);
  }
  const float start = engine::Time::time();
  for (;;) {
    const float elapsed = engine::Time::time() - start;
    // Leaves before the last step is drawn, so the row can stop just short of its slots. The
    // Refresh in OnAnimFinish then sets the exact positions.
    if (elapsed >= duration) break;
    const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    for (std::size_t i = 0; i < lotteryEggMechineList.size(); ++i) {
      // Linear between the two ends: at t = 0.5 a machine that moves from the centre to one slot
      // left stands half a slot left.
      const engine::Vector3 p = starts[i] + (ends[i] - starts[i]) * t;
      lotteryEggMechineList[i]->SetPosition(p.x, p.y, p.z);
    }
    co_await engine::EndOfFrame();
  }
  co_await engine::EndOfFrame();
  // Cleared before the callback, so that an OnClose reached from there would not try to stop the
  // routine that is just running.
  motionCoroutine.reset();
  if (_finish) _finish(_target);
}

// Also works with no slide under way. The machines stay where they are until the next Refresh
// places them.
void LotteryEggMechineContainer::OnClose() {
  if (motionCoroutine) engine::StopRoutine(*motionCoroutine);
  motionCoroutine.reset();
}

// ---- the machine buttons ----

LotteryEggBottomContainer::LotteryEggBottomContainer(LotteryEggUI& _ui, engine::GameObject* _parentGO) : ui(_ui), parentGO(_parentGO) {
  for (std::size_t i = 1; i <= LotteryEggUI::eggTypeList.size(); ++i) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(_parentGO, "Buttons/Button" + std::to_string(i));
    buttonList.push_back(CommonButtonWidget<engine::GameObject*>::Create(
        go, "", [this](engine::GameObject* clicked) { OnButtonClick(clicked); }, false));
  }
}

CommonButtonWidget<engine::GameObject*>* LotteryEggBottomContainer::GetButton(std::size_t _i) const {
  return _i < buttonList.size() ? buttonList[_i].get() : nullptr;
}

// Switches off the button of the shown machine and enables the others; an unknown type leaves them
// all enabled. The red points are cleared first, then the pet machine's is set again if it is due.
void LotteryEggBottomContainer::Refresh(std::uint32_t _eggType) {
  const int k = LotteryEggUI::IndexOf(_eggType);
  for (std::size_t i = 0; i < buttonList.size(); ++i) {
    buttonList[i]->SetEnabled(static_cast<int>(i) != k);
    buttonList[i]->ShowRedpoint(false);
  }
  refreshRedPoint();
}

// The pet machine is the one with a free draw, so no other button gets a red point. The index
// check covers a type list without it.
void LotteryEggBottomContainer::refreshRedPoint() {
  const int pet = LotteryEggUI::IndexOf(A::eATYT_PetLotteryEgg);
  if (pet >= 0 && static_cast<std::size_t>(pet) < buttonList.size()) buttonList[pet]->ShowRedpoint(FreeDrawAvailable());
}

void LotteryEggBottomContainer::SecondChange() { refreshRedPoint(); }

// Finds the machine from the clicked object's name: "Button3" leaves "3" and so picks
// eggTypeList[2]. Renaming the buttons in the template would therefore break the choice; a name
// that does not fit is ignored.
void LotteryEggBottomContainer::OnButtonClick(engine::GameObject* _clicked) {
  if (_clicked == nullptr) return;
  std::string rest = _clicked->name();
  if (const auto at = rest.find("Button"); at != std::string::npos) rest.erase(at, 6);
  // With one or two digits and nothing else left, std::stoi can neither throw nor overflow.
  if (rest.empty() || rest.size() > 2 || rest.find_first_not_of("0123456789") != std::string::npos) return;
  const int n = std::stoi(rest);
  if (n < 1 || n > static_cast<int>(LotteryEggUI::eggTypeList.size())) return;
  const std::uint32_t type = LotteryEggUI::eggTypeList[static_cast<std::size_t>(n - 1)];
  // The closed function shows its own reminder.
  if (type == A::eATYT_RuneLotteryEgg && !FunctionTokenTool::CheckFuncIsOpen(kRuneEggFunc)) return;
  SwitchLotteryEggMechine(type);
}

// The function check comes before the activity check, so a locked machine does not also show the
// hint for a closed activity. The screen is asked to slide only when both pass.
void LotteryEggBottomContainer::SwitchLotteryEggMechine(std::uint32_t _eggType) {
  // The server refuses a draw of these machines by the same function.
  if (const auto function = FunctionOfEggMachine(_eggType); function && !FunctionTokenTool::CheckFuncIsOpen(*function)) return;
  if (!LotteryActivityPorts::Instance().IsOpen(_eggType)) {
    EggHint(MsgCfgTool::GetMsgByMsgId("LotteryEggBottomContainer_1"));
    return;
  }
  ui.SwitchLotteryEggMechine(_eggType);
}

// ---- the top bar ----

LotteryEggTopContainer::LotteryEggTopContainer(LotteryEggUI& _ui, engine::GameObject* _parentGO) : ui(_ui), parentGO(_parentGO) {
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "LotteryLineButton", [] {
    if (BaseUI* line = UIMgr::Instance().GetUI("LotteryLineUI")) line->SetVisible(true, false);
  });
  lotteryCoinLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LotteryCoinShow/LotteryEggCoinNum");
  tools.SetButtonEvent(_parentGO, "LotteryCoinShow/PlusButton", [] {
    // The slot is read at the click and not when the screen is built, so it may be filled later;
    // an empty one makes the button do nothing.
    if (const auto& buy = LotteryActivityPorts::Instance().showCurrencyPurchase) {
      buy(static_cast<std::uint32_t>(eCurrencyType::eCT_LotteryEggPoint), ConstValueTool::GetUInValue("DiamondConvertLotteryEggPoint"),
          [](std::uint32_t n) { LotteryEggMgr::Instance().ConvertEggPointReq(n); });
    }
  });
  limitObject = EngineExtends::FindChildWithPath(_parentGO, "LotteryEggLimit");
  limitTitle = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LotteryEggLimit/Title");
  limitTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LotteryEggLimit/Time");
  rareSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "LotteryEggLimit/RareSprite");
  itemNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LotteryEggLimit/ItemName");
  rewardItemWidget =
      std::make_unique<RewardItemWidget>(EngineExtends::FindChildWithPath(_parentGO, "LotteryEggLimit/RwdItemWidget"), false);
  tools.SetButtonEvent(_parentGO, "LotteryEggLimit/DescButton", [] {
    if (CommonRuleUI* rules = CommonRuleUI::Instance()) rules->ShowUI(eRuleUIType::LotteryEgg);
  });
  // Reads previewType at the click, so the preview belongs to the machine of the latest Refresh.
  tools.SetButtonEvent(_parentGO, "RewardPreview", [this] {
    if (RewardPreviewUI* preview = RewardPreviewUI::Instance()) {
      preview->Show(static_cast<std::int32_t>(previewType), LotteryEggMgr::Instance().GetPreviewDataList(previewType));
    }
  });
  switchButton = EngineExtends::FindChildWithPath(_parentGO, "SwitchButton");
  tools.SetButtonEvent(_parentGO, "SwitchButton", [] {
    if (BaseUI* convert = UIMgr::Instance().GetUI("ConvertDiamondUI")) convert->SetVisible(true, false);
  });
  tools.SetButtonEvent(_parentGO, "LotteryShopButton", [] {
    if (const auto& store = ApproachPorts::Instance().showStoreByCategoryType) store(kStoreLotteryCategory);
  });
}

LotteryEggTopContainer::~LotteryEggTopContainer() = default;

// Ranks run the opposite way to the preview tabs: 1 is "Normal" and 5 is "Secret". Any other rank
// has no sprite.
std::optional<const char*> LotteryEggTopContainer::RaritySprite(std::int32_t _rank) {
  static constexpr const char* kNames[] = {"Normal", "Rare", "Unique", "Legend", "Secret"};
  if (_rank < 1 || _rank > 5) return std::nullopt;
  return kNames[_rank - 1];
}

// The switch button appears only while the player holds lottery tokens; with the itemNumber slot
// empty it stays hidden.
void LotteryEggTopContainer::refreshBalance() {
  EggText(lotteryCoinLabel, std::to_string(EggPoints()));
  const auto& tokens = ApproachPorts::Instance().itemNumber;
  EggShow(switchButton, tokens && tokens(LotteryMgr::ITEM_TOKEN_ID) > 0);
}

// Shows the balance for every machine, but the featured block only if the activity names a reward.
// Remembering the type comes first because the early return below must not leave the preview on
// the previous machine.
void LotteryEggTopContainer::Refresh(std::uint32_t _eggType) {
  previewType = _eggType;
  refreshBalance();
  const LotteryActivityPorts& ports = LotteryActivityPorts::Instance();
  const auto info = ports.Info(_eggType);
  // Tests for a positive value before the cast, since converting a negative float to an unsigned
  // integer is undefined. A missing activity also ends up as 0.
  const std::uint32_t featured = info && info->param2 > 0 ? static_cast<std::uint32_t>(info->param2) : 0u;
  EggShow(limitObject, featured != 0);
  if (featured == 0) return;
  EggText(limitTitle, MsgCfgTool::GetMsgByMsgId("LotteryEggTopContainer_0"));
  // Only the perfect machine shows its period, such as "05.01-05.07". Reading info is fine here
  // because a featured id other than 0 can come only from an existing activity.
  EggText(limitTimeLabel, _eggType == A::eATYT_PerfectLotteryEgg
                           ? TimeTool::FormatLocal(info->startTimestamp, "MM.dd") + "-" + TimeTool::FormatLocal(info->endTimestamp, "MM.dd")
                           : std::string());
  std::optional<pb::MsgActivityRewardItem> reward;
  // There is no break, so the last entry wins if several carry the featured id.
  for (const auto& r : ports.RewardItems(_eggType, 0)) {
    if (r.atyrwdid() == featured) reward = r;
  }
  std::optional<std::int32_t> rank;
  // Rune rewards are shown through their capsule, which supplies both the stars for the name and
  // the rarity. Other machines go through the first thing of the reward.
  if (reward && _eggType == A::eATYT_RuneLotteryEgg) {
    if (const RuneCapsuleConfig* capsule = rewardItemWidget->ShowRuneItem(*reward)) {
      EggText(itemNameLabel, std::to_string(capsule->RuneStar) + MsgCfgTool::GetMsgByMsgId("LotteryEggTopContainer_1"));
      rank = static_cast<std::int32_t>(capsule->Rare);
    }
  } else if (reward && reward->atythingrwditem_size() > 0) {
    if (const auto item = ports.ThingToRewardItem(reward->atythingrwditem(0))) {
      rewardItemWidget->ShowRewardItem(*item);
      EggText(itemNameLabel, RewardTool::GetRewardName(*item));
      rank = LotteryRewardUI::GetRank(*item);
    }
  }
  // A featured reward of no known rarity shows its name alone.
  const auto sprite = rank ? RaritySprite(*rank) : std::nullopt;
  if (engine::UISprite* s = rareSprite.Get()) {
    // Hides the sprite when there is no rank, so that the rarity of a machine shown before does
    // not stay behind.
    s->gameObject()->SetActive(sprite.has_value());
    if (sprite) s->spriteName = *sprite;
  }
}

// The number is not needed: the balance and the token count are read afresh. The token conversion
// calls this too, with 0.
void LotteryEggTopContainer::OnConvertRes(std::uint32_t) { refreshBalance(); }

// ---- the screen ----

// The machines' clips are animation components of the template.
LotteryEggUI::LotteryEggUI() { RegisterEffectTemplateComponents(); }
LotteryEggUI::~LotteryEggUI() {
  // Covers a screen destroyed while open, which would leave the clock with a dangling pointer. At
  // shutdown the clock may be gone first, hence the instance check.
  if (subscribed && TimeMgr::HasInstance()) TimeMgr::Instance().UnRegisterTimeModule(this);
}

// Turns a type into its place in the row. Callers have to reckon with -1 for a type that is not in
// the list.
int LotteryEggUI::IndexOf(std::uint32_t _eggType) {
  for (std::size_t i = 0; i < eggTypeList.size(); ++i) {
    if (eggTypeList[i] == _eggType) return static_cast<int>(i);
  }
  return -1;
}

void LotteryEggUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(EngineExtends::FindChildWithPath(root, "BackContainer"), this,
                                                  eCurrencyUIType::eCUIT_LotteryStorePoint);
  mechineContainer = std::make_unique<LotteryEggMechineContainer>(*this, EngineExtends::FindChildWithPath(root, "MechineContainer"));
  bottomContainer = std::make_unique<LotteryEggBottomContainer>(*this, EngineExtends::FindChildWithPath(root, "BottomContainer"));
  topContainer = std::make_unique<LotteryEggTopContainer>(*this, EngineExtends::FindChildWithPath(root, "TopContainer"));
}

// Each registration here has its counterpart in OnPreClose. The containers must exist already, as
// topContainer itself is registered as a listener.
void LotteryEggUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  TimeMgr::Instance().RegisterTimeModule(this);
  subscribed = true;
  LotteryEggMgr& egg = LotteryEggMgr::Instance();
  egg.OnDrawResAction.Add(this, &LotteryEggUI::OnDrawRes);
  egg.OnConvertResAction.Add(topContainer.get(), &LotteryEggTopContainer::OnConvertRes);
  egg.OnTokenConvertSuccess.Add(this, &LotteryEggUI::OnConvertLotteryTokenSuccess);
  UIContextMgr::Instance().Push(this, [this] { SetVisible(true, false); });
  // The machines stand in the lottery scene.
  LotterySceneMgr::EnterLotteryStage();
  // Choose first, then refresh: the containers lay themselves out around the chosen type.
  AutoChooseType();
  Refresh();
}

void LotteryEggUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
}

// Stops the slide before releasing the lock, and removes the listeners with the same object
// pointers that were added. If one stayed, the next opening would add it a second time.
void LotteryEggUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  TimeMgr::Instance().UnRegisterTimeModule(this);
  subscribed = false;
  if (mechineContainer) mechineContainer->OnClose();
  // A switch stopped half way never finishes: the kept screen must not stay locked.
  isAnimated = false;
  LotteryEggMgr& egg = LotteryEggMgr::Instance();
  egg.OnDrawResAction.Remove(this, &LotteryEggUI::OnDrawRes);
  egg.OnConvertResAction.Remove(topContainer.get(), &LotteryEggTopContainer::OnConvertRes);
  egg.OnTokenConvertSuccess.Remove(this, &LotteryEggUI::OnConvertLotteryTokenSuccess);
}

// Only the once-a-second event matters here; it drives the countdown and the pet machine's red
// point.
void LotteryEggUI::OnTimeEvent(eTimeEventType _eTET) {
  if (_eTET != eTimeEventType::eTET_Second) return;
  if (mechineContainer) mechineContainer->SecondChange();
  if (bottomContainer) bottomContainer->SecondChange();
}

void LotteryEggUI::Refresh() {
  if (mechineContainer) mechineContainer->Refresh(curLotteryEggType);
  if (bottomContainer) bottomContainer->Refresh(curLotteryEggType);
  if (topContainer) topContainer->Refresh(curLotteryEggType);
}

// The perfect machine comes first when open, then the TM machine during the guide, then the first
// open one in list order. If none is open, the type from before stays.
void LotteryEggUI::AutoChooseType() {
  const LotteryActivityPorts& ports = LotteryActivityPorts::Instance();
  if (ports.IsOpen(A::eATYT_PerfectLotteryEgg)) {
    curLotteryEggType = A::eATYT_PerfectLotteryEgg;
    return;
  }
  if (MainUIPorts::Instance().IsGuiding() && ports.IsOpen(A::eATYT_TMLotteryEgg)) {
    curLotteryEggType = A::eATYT_TMLotteryEgg;
    return;
  }
  for (const std::uint32_t type : eggTypeList) {
    if (ports.IsOpen(type)) {
      curLotteryEggType = type;
      return;
    }
  }
}

// The drawn numbers are not used here. The reply is the signal to read prices, free draw and
// balance again, since the draw may have changed them.
void LotteryEggUI::OnDrawRes(const pb::MsgLotteryEggDrawRes&) { Refresh(); }

void LotteryEggUI::OnConvertLotteryTokenSuccess(std::uint32_t _diamonds) {
  if (topContainer) topContainer->OnConvertRes(0);
  if (RewardUI* screen = RewardUI::Instance()) screen->ShowRewardUI({RewardItem(eRewardItemType::eRTT_Diamond, 0, _diamonds, 0)}, true, nullptr);
}

// Signed distance in the row: a target two places further on gives plus two slot widths, one place
// back gives minus one.
float LotteryEggUI::GetMoveDistance(std::uint32_t _target) const {
  return static_cast<float>(IndexOf(_target) - IndexOf(curLotteryEggType)) * kSlotWidth;
}

// The lock is held until OnAnimFinish or OnPreClose releases it. The buttons show the target at
// once, while curLotteryEggType keeps the old machine, from which the slide measures its length.
void LotteryEggUI::SwitchLotteryEggMechine(std::uint32_t _eggType) {
  if (isAnimated) return;
  isAnimated = true;
  if (bottomContainer) bottomContainer->Refresh(_eggType);
  mechineContainer->SwitchLotteryEggMechine(_eggType, [this](std::uint32_t type) { OnAnimFinish(type); });
}

// The type must change before Refresh, or the row would jump back to the old machine.
void LotteryEggUI::OnAnimFinish(std::uint32_t _eggType) {
  curLotteryEggType = _eggType;
  isAnimated = false;
  Refresh();
}

// Decides whether a draw may start, in this order: no slide under way, activity present, free
// draw, price known, enough points, and for ten draws the player's consent. Each failed step ends
// the request before the animation, so nothing has been sent.
void LotteryEggUI::LotteryEggReq(std::uint32_t _eggType, bool _isTen, std::function<void(std::function<void()>)> _drawAnimation) {
  if (isAnimated) return;
  const auto info = LotteryActivityPorts::Instance().Info(_eggType);
  if (!info) {
    // A machine without its activity is not open: nothing is drawn.
    EggHint(MsgCfgTool::GetMsgByMsgId("LotteryEggBottomContainer_1"));
    return;
  }
  // Captures plain values and not the screen, because it runs only after the animation's delays.
  auto send = [_eggType, _isTen] { LotteryEggMgr::Instance().DrawReq(_eggType, _isTen); };
  // Comes before the price checks, so a free draw needs neither a price nor points. Ten draws are
  // never free, even on the pet machine.
  if (!_isTen && _eggType == A::eATYT_PetLotteryEgg && FreeDrawAvailable()) {
    _drawAnimation(send);
    return;
  }
  const std::optional<std::uint64_t> priced = Price(*info, _isTen);
  if (!priced) {
    // A machine without a price cannot be paid for: nothing is drawn.
    EggHint(MsgCfgTool::GetMsgByMsgId("LotteryEggBottomContainer_1"));
    return;
  }
  const std::uint64_t price = *priced;
  const std::uint64_t points = EggPoints();
  // With 60 points and a price of 100 the purchase opens instead. The draw is not resumed
  // afterwards; the player presses the button again.
  if (points < price) {
    // Capped before narrowing: a price of 5000000000 becomes 4294967295 rather than a small
    // wrapped number.
    BuyLotteryEggCoin(points, static_cast<std::uint32_t>(std::min<std::uint64_t>(price, UINT32_MAX)));
    return;
  }
  if (_isTen) {
    // The animation starts from the box's confirm action. Without a box there is nobody to ask,
    // and no draw takes place.
    if (MessageBoxUI* box = MessageBoxUI::Instance()) {
      box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("LotteryEggUI_0", price),
                        [anim = std::move(_drawAnimation), send] { anim(send); }, nullptr, true);
    }
    return;
  }
  _drawAnimation(send);
}

// Neither amount is used: the dialog lets the player choose how many points to buy, and its
// confirm sends the conversion. The new balance shows once OnConvertResAction reaches the top bar.
void LotteryEggUI::BuyLotteryEggCoin(std::uint64_t, std::uint32_t) {
  const std::uint32_t rate = ConstValueTool::GetUInValue("DiamondConvertLotteryEggPoint");
  // A rate of 0 means there is no price in diamonds to offer, so a hint replaces the dialog.
  if (rate == 0) {
    EggHint(MsgCfgTool::GetMsgByMsgId("LotteryEggUI_3"));
    return;
  }
  if (const auto& buy = LotteryActivityPorts::Instance().showCurrencyPurchase) {
    buy(static_cast<std::uint32_t>(eCurrencyType::eCT_LotteryEggPoint), rate,
        [](std::uint32_t n) { LotteryEggMgr::Instance().ConvertEggPointReq(n); });
  }
}
