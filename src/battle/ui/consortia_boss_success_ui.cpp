/*
 * Fills a result panel from boss information and switches between its kill and
 * remaining-hit-points parts. The constructor looks the controls up by path under the parent
 * object, and ShowUI writes the texts and the bar before it makes the panel visible.
 */
#include "battle/ui/consortia_boss_success_ui.h"

#include <cmath>

#include "core/util/engine_extends.h"

ConsortiaBossSuccessUI::ConsortiaBossSuccessUI(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  engine::GameObject* root = _parentGO;
  // The paths must match the panel's object tree; ShowUI skips a control whose reference is empty.
  killBody = EngineExtends::FindChildWithPath(root, "BossContainer/KillBody");
  killDamageLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "BossContainer/KillBody/TitleSprite/NunLabel");
  unkillDamageBody = EngineExtends::FindChildWithPath(root, "BossContainer/UnkillDamage");
  unkillDamageLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "BossContainer/UnkillDamage/HarmLabel");
  remainHpSlider = EngineExtends::GetChildControl<engine::UISlider>(root, "BossContainer/UnkillDamage/Slider");
  remainPercentHpLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "BossContainer/UnkillDamage/Slider/HpNumLabel");
}

float ConsortiaBossSuccessUI::RemainRatio(std::uint32_t _cur, std::uint32_t _max) {
  // A ratio over no hit points is not a number: the bar shows empty instead.
  if (_max == 0) return 0.0f;
  // Cast before dividing: as integers, 30 of 40 would give 0 instead of 0.75.
  return static_cast<float>(_cur) / static_cast<float>(_max);
}

std::string ConsortiaBossSuccessUI::PercentText(float _ratio) {
  // nearbyint rounds halves to even in the default rounding mode.
  return std::to_string(static_cast<long long>(std::nearbyint(_ratio * 100.0f))) + "%";
}

void ConsortiaBossSuccessUI::ShowUI(const pb::MsgFightBossInfo* _bossInfo) {
  if (_bossInfo == nullptr) return;
  const std::string damage = std::to_string(_bossInfo->damagevalue());
  // Both labels get the damage, whichever part is shown.
  if (killDamageLabel) killDamageLabel->SetText(damage);
  if (unkillDamageLabel) unkillDamageLabel->SetText(damage);
  const float ratio = RemainRatio(_bossInfo->bosscurhp(), _bossInfo->bossmaxhp());
  if (remainHpSlider) remainHpSlider->SetValue(ratio);
  if (remainPercentHpLabel) remainPercentHpLabel->SetText(PercentText(ratio));
  // islastkill drives both parts in opposite ways, so one replaces the other when the panel is
  // reused.
  if (killBody) killBody->SetActive(_bossInfo->islastkill());
  if (unkillDamageBody) unkillDamageBody->SetActive(!_bossInfo->islastkill());
  SetVisible(true);
}

void ConsortiaBossSuccessUI::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

bool ConsortiaBossSuccessUI::IsVisible() const { return parentGO && parentGO->activeSelf(); }
