#pragma once
// The guild boss panel of the battle result screen: the damage the player dealt, then the kill
// banner when the player's hit killed the boss, else the boss's remaining hit points as a bar and
// a percentage. A plain panel the result screen builds once over its object and shows whenever
// the end-of-battle message carries boss information. Main thread only.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "proto/fight.pb.h"

namespace engine {
class GameObject;
}

class ConsortiaBossSuccessUI {
 public:
  explicit ConsortiaBossSuccessUI(engine::GameObject* _parentGO);

  // The remaining share as a whole percentage, halves to even; a boss without hit points is at 0.
  static float RemainRatio(std::uint32_t _cur, std::uint32_t _max);
  static std::string PercentText(float _ratio);

  // Nothing without information.
  void ShowUI(const pb::MsgFightBossInfo* _bossInfo);
  void SetVisible(bool _visible);
  bool IsVisible() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> killBody;
  engine::ObjectRef<engine::UILabel> killDamageLabel;
  engine::ObjectRef<engine::GameObject> unkillDamageBody;
  engine::ObjectRef<engine::UILabel> unkillDamageLabel;
  engine::ObjectRef<engine::UISlider> remainHpSlider;
  engine::ObjectRef<engine::UILabel> remainPercentHpLabel;
};
