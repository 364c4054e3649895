#pragma once
// A time-limited gift bag tied to one species: the species' and the bag's names, the bag's items
// and a countdown on server time; the screen closes itself when the offer ends, and its buy button
// opens the activity screen's all-server gift bag tab. Main thread only.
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

  void ShowUI(std::uint32_t _petId, std::uint32_t _endTime);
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
  const PetExclusiveItemConfig* config = nullptr;
  bool registered = false;
};
