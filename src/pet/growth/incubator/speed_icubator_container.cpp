/*
 * Runs two timed offers from stored end times. Refresh sets both ends from the server clock and
 * draws them; after that each second event works out the time left again, so nothing is counted
 * down in a variable. When an offer's time reaches 0, its label and the cover of its buy button
 * are hidden together, and they return with the next Refresh.
 */
#include "pet/growth/incubator/speed_icubator_container.h"

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/server_time_mgr.h"
#include "pet/growth/incubator/incubator_center_container.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

SpeedIcubatorContainer::SpeedIcubatorContainer(engine::GameObject* _parentGO, std::function<void()> _enterIncubatorUI)
    : parentGO(_parentGO) {
  // Without a root the references stay empty, and the methods that draw check each one before
  // using it.
  if (_parentGO == nullptr) return;
  diamond1Label = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ItemContainer1/BuyButton/Label");
  diamond2Label = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ItemContainer2/BuyButton/Label");
  item1LeftTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ItemContainer1/LeftTimeLabel");
  item2LeftTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ItemContainer2/LeftTimeLabel");
  unBuyItem1Sprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ItemContainer1/BuyButton/UnBuySprite");
  unBuyItem2Sprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ItemContainer2/BuyButton/UnBuySprite");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The buttons keep a pointer to this view, so it must live as long as they can be pressed.
  tools.SetButtonEvent(_parentGO, "ItemContainer1/BuyButton", [this] { onBuy(unBuyItem1Sprite); });
  tools.SetButtonEvent(_parentGO, "ItemContainer2/BuyButton", [this] { onBuy(unBuyItem2Sprite); });
  tools.SetButtonEvent(_parentGO, "BackButton", [enter = std::move(_enterIncubatorUI)] {
    if (enter) enter();
  });
}

engine::GameObject* SpeedIcubatorContainer::GetUnBuyItem1Sprite() const {
  engine::UISprite* s = unBuyItem1Sprite.Get();
  return s != nullptr ? s->gameObject() : nullptr;
}

engine::GameObject* SpeedIcubatorContainer::GetUnBuyItem2Sprite() const {
  engine::UISprite* s = unBuyItem2Sprite.Get();
  return s != nullptr ? s->gameObject() : nullptr;
}

// The fields hold end timestamps in spite of their names; the time left is worked out on each
// call.
std::uint32_t SpeedIcubatorContainer::getItem1LeftTime() const { return IncubatorLeftTime(item1LeftTime); }
std::uint32_t SpeedIcubatorContainer::getItem2LeftTime() const { return IncubatorLeftTime(item2LeftTime); }

void SpeedIcubatorContainer::Refresh() {
  if (engine::UILabel* label = diamond1Label.Get()) label->SetText(kItem1Price);
  if (engine::UILabel* label = diamond2Label.Get()) label->SetText(kItem2Price);
  // One reading serves both offers, so they start in the same second: at 1000 they end at 1020 and
  // 1005.
  const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
  item1LeftTime = now + IncubatorCenterContainer::kTemperateSeconds;
  item2LeftTime = now + IncubatorCenterContainer::kIntelligenceSeconds;
  setLeftTime();
}

void SpeedIcubatorContainer::setOffer(const engine::ObjectRef<engine::UILabel>& _label,
                                      const engine::ObjectRef<engine::UISprite>& _unBuy, std::uint32_t _left) {
  engine::UILabel* label = _label.Get();
  if (label == nullptr) return;
  const bool running = _left > 0;
  // Set before the early return below, because the text changes every second while the shown state
  // does not.
  if (running) label->SetText(IncubatorTimeText(_left));
  // The label's own flag stands for the cover too, so the two must start out in the same state.
  // The cover is touched only when the label changes.
  if (label->gameObject()->activeSelf() == running) return;
  label->gameObject()->SetActive(running);
  if (engine::UISprite* unBuy = _unBuy.Get()) unBuy->gameObject()->SetActive(running);
}

void SpeedIcubatorContainer::setLeftTime() {
  setOffer(item1LeftTimeLabel, unBuyItem1Sprite, getItem1LeftTime());
  setOffer(item2LeftTimeLabel, unBuyItem2Sprite, getItem2LeftTime());
}

void SpeedIcubatorContainer::OnTimeEvent(eTimeEventType _eTET) {
  if (_eTET == eTimeEventType::eTET_Second) setLeftTime();
}

void SpeedIcubatorContainer::SetVisable(bool _visible) {
  // Only the object is switched; the end times run on while the view is hidden.
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

// The press only reads whether the offer runs; no purchase is made.
void SpeedIcubatorContainer::onBuy(const engine::ObjectRef<engine::UISprite>& _unBuy) const {
  const engine::UISprite* unBuy = _unBuy.Get();
  (void)(unBuy != nullptr && unBuy->gameObject()->activeSelf());
}
