#pragma once
// A time-limited gift bag tied to one species: the species' and the bag's names, the bag's items
// and a countdown on server time; the screen closes itself when the offer ends. Its buy button
// opens the activity screen on its all-server gift bag tab; only while no such activity runs does
// it take the player to the store's gift bags on the bag that sells the offer (when one does).
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "core/services/time_mgr.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui_grid_template.h"

class PetExclusiveItemConfig;

class PetGiftBagUI : public TBaseUI<PetGiftBagUI>, public ITimeModule {
 public:
  static constexpr std::int32_t kAllServerGiftBagTab = 16;

  // "HH:mm:ss" of the seconds left, the hours wrapped at a day.
  static std::string FormatLeftTime(std::uint32_t _seconds);

  // _giftBagId: the store's gift bag that sells the offer, 0 for none.
  void ShowUI(std::uint32_t _petId, std::uint32_t _endTime, std::uint32_t _giftBagId = 0);
  std::uint32_t GetGiftBagId() const { return giftBagId; }
  void OnTimeEvent(eTimeEventType _eTET) override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void Release() override;

  UIGridTemplate<std::uint32_t, RewardItemGridWidget>* GetGrid() const { return giftBagGridItem.get(); }

 private:
  void RefreshTime();

  engine::ObjectRef<engine::UILabel> timeLabel;
  engine::ObjectRef<engine::UILabel> petNameLabel;
  engine::ObjectRef<engine::UILabel> giftBagNameLabel;
  std::unique_ptr<UIGridTemplate<std::uint32_t, RewardItemGridWidget>> giftBagGridItem;
  std::uint32_t leftTime = 0;
  std::uint32_t giftBagId = 0;
  const PetExclusiveItemConfig* config = nullptr;
  bool registered = false;
};
