/*
 * Starts a requested shake and moves the object once per frame while intensity is left.
 */
#include "mainui/hud/screen_shake.h"

#include "engine/core/transform.h"

void ScreenShake::Shake() {
  originPosition = transform()->position();
  shakeIntensity = cameraIntensity ? cameraIntensity() : 0.0f;
  screenShake = false;
}

void ScreenShake::Step() {
  if (screenShake) Shake();
  if (shakeIntensity <= 0.0f) return;
  transform()->SetPosition(originPosition + engine::Random::insideUnitSphere() * shakeIntensity);
  // From 0.25 with decay 0.1, the radii are 0.25, 0.15 and 0.05.
  shakeIntensity -= shakeDecay;
}
