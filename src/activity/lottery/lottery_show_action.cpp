/*
 * Steps through a draw's rewards one at a time by moving index over the list the derived class
 * holds. Show() stores the list and the finish callback, the intro's timers lead to showRwdItem(),
 * and revealThen() waits before a lone reward goes to checkFinish() or one of several opens the
 * reward screen, whose closing comes back through OnCloseUIAction(). checkFinish() shows the next
 * reward or clears the state and runs the callback. showId changes with each clear(), so a delayed
 * reveal can tell that its show is over, while an index of kStopIndex or more marks a skip.
 */
#include "activity/lottery/lottery_show_action.h"

#include <utility>

#include "activity/lottery/lottery_activity_ports.h"
#include "assets/manager/local_asset_mgr.h"
#include "config/tables/pet_item_config.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/animator.h"
#include "engine/ui/ui_template.h"
#include "mainui/reward/reward_ui.h"
#include "ui/effect/effect_template_components.h"
#include "ui/ui_mgr.h"

namespace {

constexpr const char* kEffectFolder = "Lottery";
constexpr float kRevealSeconds = 2.0f;

// A missing root and a missing EffectPos child both give null, which loadSceneEffect() then takes
// as a null parent and so places the effect at the scene root.
engine::GameObject* EffectPoint(const char* root) {
  engine::GameObject* go = engine::GameObject::FindRoot(root);
  engine::Transform* point = go != nullptr ? go->transform()->Find("EffectPos") : nullptr;
  return point != nullptr ? point->gameObject() : nullptr;
}

engine::Animator* AnimatorOf(const char* root) {
  engine::GameObject* go = engine::GameObject::FindRoot(root);
  return go != nullptr ? go->GetComponent<engine::Animator>() : nullptr;
}

bool RewardScreenShowing() {
  RewardUI* ui = RewardUI::Instance();
  return ui != nullptr && ui->IsVisible();
}

void CloseRewardScreen() {
  if (RewardUI* ui = RewardUI::Instance()) ui->SetVisible(false, false);
}

}  // namespace

LotteryShowActionBase::LotteryShowActionBase() = default;

LotteryShowActionBase::~LotteryShowActionBase() {
  // Unsubscribes directly instead of through clear(), because clear() calls the pure virtual
  // ClearList() and the derived part is already destroyed here. HasInstance() keeps a late
  // destruction from reaching for a UIMgr that is gone.
  if (closeSubscribed && UIMgr::HasInstance()) UIMgr::Instance().OnCloseUIAction.Remove(this, &LotteryShowActionBase::OnCloseUIAction);
}

// Sets index to kStopIndex first, so the checkFinish() that follows counts past the list instead
// of showing the next reward: with three rewards index becomes 101 and the show ends. When closing
// the reward screen has already led there through OnCloseUIAction(), the list is empty and
// IsFinished() prevents a second pass.
void LotteryShowActionBase::Finish() {
  index = kStopIndex;
  if (RewardScreenShowing()) {
    CloseRewardScreen();
    // The screen-closed handler finishes a show that listens; one that does not ends here.
    if (!IsFinished()) checkFinish();
  } else {
    checkFinish();
  }
}

// Moves on by one reward. With two rewards, the first call takes index from 0 to 1 and shows the
// second; the next call makes it 2, the size of the list, and the show ends.
void LotteryShowActionBase::checkFinish() {
  ++index;
  if (index < static_cast<int>(Count())) {
    showRwdItem();
    return;
  }
  // The callback is moved out before clear() empties the member and runs last, when the sequencer
  // is idle again. It may therefore start another Show() without having the new state wiped.
  std::function<void()> finish = std::move(onFinishAction);
  clear();
  if (finish) finish();
}

// Drops the current show without running its callback. Raising showId makes reveals still waiting
// in revealThen() stale, so they cannot act on a list that is filled later.
void LotteryShowActionBase::clear() {
  onFinishAction = nullptr;
  index = 0;
  ClearList();
  ++showId;
  if (closeSubscribed) {
    UIMgr::Instance().OnCloseUIAction.Remove(this, &LotteryShowActionBase::OnCloseUIAction);
    closeSubscribed = false;
  }
}

void LotteryShowActionBase::subscribeClose() {
  // A second Add would register the handler twice, and one closed screen would then advance two
  // rewards.
  if (closeSubscribed) return;
  UIMgr::Instance().OnCloseUIAction.Add(this, &LotteryShowActionBase::OnCloseUIAction);
  closeSubscribed = true;
}

void LotteryShowActionBase::OnCloseUIAction(BaseUI* _ui) {
  // Other windows raise the same event, and the reward screen can also close after the show has
  // ended; neither may advance index.
  if (IsFinished() || _ui == nullptr || _ui != RewardUI::Instance()) return;
  if (RewardScreenShowing()) CloseRewardScreen();
  checkFinish();
}

// Guards the action by the sequencer's lifetime: life dies with the object, the weak pointer
// expires and a captured this is never used. Ending a show does not cancel the action, so a step
// that depends on its show has to compare showId itself.
void LotteryShowActionBase::Later(float _seconds, std::function<void()> _action) {
  std::weak_ptr<int> alive = life;
  CoDelegator::DelaySecondsAction(_seconds, [alive, action = std::move(_action)] {
    if (!alive.expired()) action();
  });
}

// The effect is hidden before the show is checked, so it disappears even after a skip. ObjectRef
// allows for an effect destroyed during the wait, and a null effect leaves just the delay. The
// next step runs if showId is unchanged and index is below kStopIndex.
void LotteryShowActionBase::revealThen(engine::GameObject* _effect, std::function<void()> _next) {
  engine::ObjectRef<engine::GameObject> effect(_effect);
  const std::uint64_t id = showId;
  Later(kRevealSeconds, [this, effect, id, next = std::move(_next)] {
    if (engine::GameObject* go = effect.Get()) go->SetActive(false);
    if (id != showId || index >= kStopIndex) return;
    next();
  });
}

engine::GameObject* LotteryShowActionBase::loadSceneEffect(const std::string& _effectName, engine::GameObject* _parent) {
  LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadSceneEffect(kEffectFolder, _effectName);
  if (!asset) {
    ELOG_WARN("lottery: no scene effect {}/{}", kEffectFolder, _effectName);
    return nullptr;
  }
  RegisterEffectTemplateComponents();
  engine::GameObject* go = engine::UITemplate::Instantiate(asset->bytes(), _parent, std::string("effect/scene/") + kEffectFolder);
  if (go != nullptr) go->SetName(_effectName);
  return go;
}

engine::GameObject* LotteryShowActionBase::getCameraEffectGo() { return EffectPoint("YaoJiangJiCamera"); }

engine::GameObject* LotteryShowActionBase::getModelsEffectGo() { return EffectPoint("Models"); }

// ---- the line show ----

void LotteryEffectShowAction::Show(const std::vector<pb::MsgLotteryRewardItem>& _rewards, std::function<void()> _onFinishAction) {
  // Comes first so that a show still running is dropped and showId is already the new one when
  // playLotteryEfx() captures it.
  clear();
  lotteryRwdItemList = _rewards;
  if (lotteryRwdItemList.empty()) {
    if (_onFinishAction) _onFinishAction();
    return;
  }
  if (BaseUI* pass = UIMgr::Instance().GetUI("LotteryPassUI")) pass->SetVisible(true, false);
  subscribeClose();
  onFinishAction = std::move(_onFinishAction);
  playLotteryEfx();
}

// Timeline from the start: the shake at 0 s, the mouth at 2.0, the ball at 2.15, the camera mask
// at 2.45 and the first reward at 2.95. The delays all count from this call, not from each other,
// so moving one step does not shift the rest.
void LotteryEffectShowAction::playLotteryEfx() {
  const bool several = lotteryRwdItemList.size() > 1;
  // front() needs a non-empty list, which Show() makes sure of. The good flag matters for a single
  // draw alone; several rewards share one fly effect.
  const bool good = !several && lotteryRwdItemList.front().isgoodreward();
  if (engine::Animator* machine = getYaoJiangJiAnimator()) machine->SetTrigger(several ? "ShakeTen" : "ShakeSingle");
  Later(2.0f, [] {
    if (engine::Animator* mouth = getYaoJiangJiMouseAnimator()) mouth->SetTrigger("Open");
  });
  const std::string fly = several ? "LotteryFlyTen" : good ? "LotteryFlySingleGoldOrb" : "LotteryFlySinglePlainOrb";
  Later(2.15f, [this, fly] { loadSceneEffect(fly, getModelsEffectGo()); });
  Later(2.45f, [this] { loadSceneEffect("YaoJiangJiCameraMask", getCameraEffectGo()); });
  const std::uint64_t id = showId;
  Later(2.95f, [this, id] {
    // A skip or a new Show() during the 2.95 s must not let this old timer reveal a reward.
    if (id == showId && index < kStopIndex) showRwdItem();
  });
}

void LotteryEffectShowAction::showRwdItem() {
  if (index >= static_cast<int>(lotteryRwdItemList.size())) {
    checkFinish();
    return;
  }
  // A copy, because the delayed step below outlives this call and captures the reward by value.
  const pb::MsgLotteryRewardItem reward = lotteryRwdItemList[static_cast<std::size_t>(index)];
  const char* effect = isPetRwdItem(reward) ? "LotteryEggNormal" : reward.isgoodreward() ? "LotteryGoldOrb" : "LotteryPlainOrb";
  engine::GameObject* shown = loadSceneEffect(effect, nullptr);
  revealThen(shown, [this, reward] {
    // A lone reward ends the show after its effect, without the reward screen. With several, the
    // screen opens and the show waits until OnCloseUIAction() hears it close.
    if (lotteryRwdItemList.size() < 2) {
      checkFinish();
      return;
    }
    RewardUI* screen = RewardUI::Instance();
    if (screen == nullptr) return;
    if (reward.has_runedata()) {
      screen->ShowRewardUI({}, &reward.runedata(), true, nullptr);
    } else {
      screen->ShowRewardUI({RewardItem(static_cast<eRewardItemType>(reward.rwditemtype()), reward.param1(), reward.param2(), 0)},
                           true, nullptr);
    }
  });
}

// True for a pet item whose config row exists and is not an egg; an unknown id counts as no pet
// and gets an orb effect.
bool LotteryEffectShowAction::isPetRwdItem(const pb::MsgLotteryRewardItem& _reward) {
  if (_reward.rwditemtype() != static_cast<std::uint32_t>(eRewardItemType::eRTT_PetItem)) return false;
  const PetItemConfig* row = PetItemConfigMgr::Instance().GetConfig(_reward.param1());
  return row != nullptr && !row->IsEgg;
}

engine::Animator* LotteryEffectShowAction::getYaoJiangJiAnimator() { return AnimatorOf("YaoJiangJi"); }

engine::Animator* LotteryEffectShowAction::getYaoJiangJiMouseAnimator() { return AnimatorOf("YaoJiangJiMouse"); }

engine::GameObject* LotteryEffectShowAction::loadSceneEffect(const std::string& _effectName, engine::Vector3 _position,
                                                             engine::Quaternion _rotation) {
  // Two arguments select the base class overload, visible here through the using declaration in
  // the class.
  engine::GameObject* go = loadSceneEffect(_effectName, nullptr);
  if (go != nullptr) {
    go->transform()->SetPosition(_position);
    go->transform()->SetRotation(_rotation);
  }
  return go;
}

// ---- the egg show ----

void LotteryEggEfxShowAction::Show(const std::vector<pb::MsgActivityThingRewardItem>&, std::function<void()> _onFinishAction) {
  // The egg draw goes straight to its result screen: nothing is kept or shown.
  clear();
  // The callback runs after clear(), and an earlier show's callback is dropped rather than run.
  if (_onFinishAction) _onFinishAction();
}

void LotteryEggEfxShowAction::playLotteryEfx() {
  loadSceneEffect("YaoJiangJiCameraMask", getCameraEffectGo());
  // The same test as index < kStopIndex: nothing is revealed once a skip was asked for.
  if (index <= kStopIndex - 1) showRwdItem();
}

// Follows the line show's steps, but the reward has to be converted first: ThingToRewardItem() may
// yield nothing, and then no screen opens.
void LotteryEggEfxShowAction::showRwdItem() {
  if (index >= static_cast<int>(lotteryRwdItemList.size())) {
    checkFinish();
    return;
  }
  const pb::MsgActivityThingRewardItem reward = lotteryRwdItemList[static_cast<std::size_t>(index)];
  engine::GameObject* shown = loadSceneEffect(isPetRwdItem(reward) ? "LotteryEggNormal" : "LotteryCatchball", nullptr);
  revealThen(shown, [this, reward] {
    if (lotteryRwdItemList.size() < 2) {
      checkFinish();
      return;
    }
    RewardUI* screen = RewardUI::Instance();
    const auto item = LotteryActivityPorts::Instance().ThingToRewardItem(reward);
    if (screen != nullptr && item) screen->ShowRewardUI({*item}, true, nullptr);
  });
}

bool LotteryEggEfxShowAction::isPetRwdItem(const pb::MsgActivityThingRewardItem& _reward) {
  // Decides by the type number alone, without the config lookup the line show makes.
  return _reward.atythingrwdtype() == 5 || _reward.atythingrwdtype() == 7;
}
