#pragma once
// Keeps a mesh's renderer on a sorting layer and order; set once when it comes to life and again
// every frame where they differ, so shifts through `order` last.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/render/renderer.h"

class MeshSortingOrder : public engine::Behaviour {
 public:
  std::string layerName = "Default";
  std::int32_t order = 0;
  engine::Renderer* rend = nullptr;

 protected:
  void Awake() override {
    rend = GetComponent<engine::Renderer>();
    Apply();
  }
  void Update() override { Apply(); }

 private:
  void Apply() {
    if (rend == nullptr || rend->IsDestroyed()) return;
    if (rend->sortingLayerName != layerName) rend->sortingLayerName = layerName;
    if (rend->sortingOrder != order) rend->sortingOrder = order;
  }
};
