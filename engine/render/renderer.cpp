#include "engine/render/renderer.h"

#include "engine/core/game_object.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      enabled(other.enabled),
      sortingLayerName(other.sortingLayerName),
      sortingOrder(other.sortingOrder),
      kind_(other.kind_),
      shared_(other.shared_) {
  // A clone shares the original's materials until it asks for its own.
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  shared_ = std::move(materials);
  ownCopies_ = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (shared_.empty()) {
    shared_.push_back(std::move(material));
  } else {
    shared_.front() = std::move(material);
  }
  ownCopies_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  if (!ownCopies_) {
    for (auto& m : shared_) {
      if (m) {
        auto copy = std::make_shared<Material>(*m);
        copy->name = m->name + " (Instance)";
        m = std::move(copy);
      }
    }
    ownCopies_ = true;
  }
  return shared_;
}

Material* Renderer::material() {
  const auto& list = materials();
  return list.empty() ? nullptr : list.front().get();
}

}  // namespace engine

void engine::Renderer::SetEnabledInHierarchy(GameObject* root, bool value) {
  if (root == nullptr) return;
  for (Renderer* r : root->GetComponentsInChildren<Renderer>(true)) r->enabled = value;
}
