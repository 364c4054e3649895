#pragma once
// The incubator centre: the incubator view and the speed-up view, one shown at a time. Every
// opening refreshes both (the states and times they set themselves) and makes both time modules
// until the screen closes. It sends no request and handles no message; no screen opens it yet.
// Main thread only.
#include <memory>

#include "pet/growth/incubator/incubator_center_container.h"
#include "pet/growth/incubator/speed_icubator_container.h"
#include "ui/base_ui.h"

class PetIncubatorCenterUI : public TBaseUI<PetIncubatorCenterUI> {
 public:
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void Release() override;

  void refresh();
  void EnterIncubatorCenterUI();
  void EnterSpeedIncubatorUI();

  IncubatorCenterContainer* GetIncubatorCenterContainer() const { return incubatorCenterContainer.get(); }
  SpeedIcubatorContainer* GetSpeedIncubatorContainer() const { return speedIncubatorContainer.get(); }

 private:
  void Unregister();

  std::unique_ptr<IncubatorCenterContainer> incubatorCenterContainer;
  std::unique_ptr<SpeedIcubatorContainer> speedIncubatorContainer;
  bool registered = false;
};
