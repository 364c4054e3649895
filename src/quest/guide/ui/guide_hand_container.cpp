/*
 * Places the pointing hand and works out its glide from elapsed time. ShowUI stores the step's
 * positions and the start time, and each Run derives the place from those again.
 */
#include "quest/guide/ui/guide_hand_container.h"

#include "config/tables/guide_config.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"

void GuideHandContainer::ShowUI(const GuideConfig& _config) {
  if (!parentGO) return;
  HandPositionList = _config.HandPosition;
  engine::Transform* t = parentGO->transform();
  // With an empty list the object keeps the position it already had.
  if (!HandPositionList.empty()) t->SetLocalPosition(HandPositionList.front());
  handPosSetTime = engine::Time::time();
  t->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, _config.HandRotation));
  SetVisible(true);
}

void GuideHandContainer::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

bool GuideHandContainer::IsVisible() const { return parentGO && parentGO->activeSelf(); }

void GuideHandContainer::Run() {
  if (HandPositionList.size() != 2 || !IsVisible()) return;
  const float now = engine::Time::time();
  const float t = now - handPosSetTime;
  // Only the next Run sees the new start: this one still has t above 3, so Clamp01 yields 1 and
  // the hand stays at the second position.
  if (t > kCycleSeconds) handPosSetTime = now;
  parentGO->transform()->SetLocalPosition(engine::Vector3::Lerp(HandPositionList[0], HandPositionList[1], engine::Mathf::Clamp01(t * kGlideSpeed)));
}
