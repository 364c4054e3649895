#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/instance_registry.h"
#include "engine/core/process_global.h"

namespace engine {
namespace {
// Objects freed by the test reset run no OnDisable, so the list is cleared with them.
bool clearRecorded = false;
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  if (!clearRecorded) {
    clearRecorded = true;
    InstanceRegistry::Record([] {
      cameras.clear();
      clearRecorded = false;
    });
  }
  return cameras;
}
}  // namespace

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

Camera* Camera::main() {
  for (Camera* c : Enabled()) {
    if (c->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return Enabled(); }

RenderTexturePool& RenderTexturePool::Instance() { return ProcessGlobal<RenderTexturePool>(); }

std::shared_ptr<RenderTexture> RenderTexturePool::Get(std::int32_t width, std::int32_t height, std::int32_t depth) {
  auto it = std::find_if(free_.begin(), free_.end(), [&](const auto& t) {
    return t->width == width && t->height == height && t->depth == depth;
  });
  if (it != free_.end()) {
    auto texture = *it;
    free_.erase(it);
    return texture;
  }
  return std::make_shared<RenderTexture>(width, height, depth);
}

void RenderTexturePool::Release(const std::shared_ptr<RenderTexture>& texture) {
  if (texture && std::find(free_.begin(), free_.end(), texture) == free_.end()) free_.push_back(texture);
}

}  // namespace engine
