#pragma once
// The entry point of a real-money purchase of one charge row: checks that the channel may pay and
// hands the row to the platform SDK. It never decides that a payment succeeded: the outcome comes
// only from the server's charge pushes. Showing a row does not make the screen visible; its
// "BlurButton" hides it. A screen on the main thread.
#include <cstdint>
#include <memory>

#include "ui/base_ui.h"

class ChargeConfig;

class OfficialPayUI : public TBaseUI<OfficialPayUI> {
 public:
  void OnInitUICtrl() override;
  void ShowByChargeCfgId(std::uint32_t _chargeCfgId);
  // The row of the last purchase started, or null.
  const ChargeConfig* GetChargeCfg() const { return chargeCfg.get(); }

 private:
  std::shared_ptr<const ChargeConfig> chargeCfg;
};
