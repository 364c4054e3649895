#pragma once
// The rod model in the player's hand: built under a parent node from "model/prop/<model>", its
// animator on the child "Fish". Parameters 2 and 3 are the better rods; any other is the plain one.
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/render/animator.h"

class FishRodObject {
 public:
  FishRodObject(engine::GameObject* parent, std::uint32_t rodParam);
  ~FishRodObject() { Release(); }
  FishRodObject(const FishRodObject&) = delete;
  FishRodObject& operator=(const FishRodObject&) = delete;

  static std::string ModelName(std::uint32_t rodParam);

  void Trigger(const std::string& name);
  // Destroys the model; a second call does nothing.
  void Release();

  engine::GameObject* GetGameObject() const { return fishRodGO.Get(); }
  engine::Animator* GetAnimator() const { return fishRodAnimator.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> fishRodGO;
  engine::ObjectRef<engine::Animator> fishRodAnimator;
};
