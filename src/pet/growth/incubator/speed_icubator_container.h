#pragma once
// The speed-up view of the incubator centre: two offers at fixed diamond prices, each with its
// time left. Offer 1 runs beside the temperate speed-up (20 s from a refresh), offer 2 beside the
// intelligence one (5 s); while an offer runs its time shows and its buy button is covered. The
// buy buttons do nothing. Owned by PetIncubatorCenterUI; main thread only.
#include <cstdint>
#include <functional>

#include "core/services/time_mgr.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class SpeedIcubatorContainer : public ITimeModule {
 public:
  static constexpr const char* kItem1Price = "199";
  static constexpr const char* kItem2Price = "999";

  // The back button returns to the incubator view.
  SpeedIcubatorContainer(engine::GameObject* _parentGO, std::function<void()> _enterIncubatorUI);

  void Refresh();
  void setLeftTime();
  void OnTimeEvent(eTimeEventType _eTET) override;
  std::uint32_t getItem1LeftTime() const;
  std::uint32_t getItem2LeftTime() const;
  void SetVisable(bool _visible);

  engine::UILabel* GetDiamond1Label() const { return diamond1Label.Get(); }
  engine::UILabel* GetDiamond2Label() const { return diamond2Label.Get(); }
  engine::UILabel* GetItem1LeftTimeLabel() const { return item1LeftTimeLabel.Get(); }
  engine::UILabel* GetItem2LeftTimeLabel() const { return item2LeftTimeLabel.Get(); }
  engine::GameObject* GetUnBuyItem1Sprite() const;
  engine::GameObject* GetUnBuyItem2Sprite() const;

 private:
  void setOffer(const engine::ObjectRef<engine::UILabel>& _label, const engine::ObjectRef<engine::UISprite>& _unBuy,
                std::uint32_t _left);
  void onBuy(const engine::ObjectRef<engine::UISprite>& _unBuy) const;

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> diamond1Label;
  engine::ObjectRef<engine::UILabel> diamond2Label;
  engine::ObjectRef<engine::UILabel> item1LeftTimeLabel;
  engine::ObjectRef<engine::UILabel> item2LeftTimeLabel;
  engine::ObjectRef<engine::UISprite> unBuyItem1Sprite;
  engine::ObjectRef<engine::UISprite> unBuyItem2Sprite;
  std::uint32_t item1LeftTime = 0;
  std::uint32_t item2LeftTime = 0;
};
