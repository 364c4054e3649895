#pragma once
// The level-up screen: the new level and what it brought (stamina, fatigue, their maximums and
// the highest pet level, before, after and the gain). It fills itself on every level change while
// closed and waits in the main-scene open queue. A screen of the UI framework; main thread only.
#include <cstdint>
#include <string>

#include "proto/player.pb.h"
#include "ui/base_ui.h"

namespace engine {
class UILabel;
}

class PlayerChangeLvUI : public TBaseUI<PlayerChangeLvUI> {
 public:
  static constexpr std::int32_t kOpenPriority = 100;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  std::int32_t GetOpenPrority() override { return kOpenPriority; }

  void onPlayerChangeLvAction(const pb::MsgPlayerChangeLvSync& _msg);

  // The gain of a value: "+N", or "-N" when it fell (never a wrapped number).
  static std::string Gain(std::uint32_t _from, std::uint32_t _to);

 private:
  engine::UILabel* toLvLabel = nullptr;
  engine::UILabel* fromCurrentPowerLabel = nullptr;
  engine::UILabel* toCurrentPowerLabel = nullptr;
  engine::UILabel* addPowerValLabel = nullptr;
  engine::UILabel* fromMaxPowerLabel = nullptr;
  engine::UILabel* toMaxPowerLabel = nullptr;
  engine::UILabel* addMaxPowerValLabel = nullptr;
  engine::UILabel* fromMaxPetLvLabel = nullptr;
  engine::UILabel* toMaxPetLvLabel = nullptr;
  engine::UILabel* addMaxPetLvLabel = nullptr;
  engine::UILabel* fromMaxFatigueLabel = nullptr;
  engine::UILabel* toMaxFatigueLabel = nullptr;
  engine::UILabel* addMaxFatigueValLabel = nullptr;
  engine::UILabel* fromCurrentFatigueLabel = nullptr;
  engine::UILabel* toCurrentFatigueLabel = nullptr;
  engine::UILabel* addFatigueValLabel = nullptr;
  bool subscribed = false;
};
