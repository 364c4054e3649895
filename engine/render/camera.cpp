/*
 * Keeps the list of enabled cameras, runs a frame through a camera's image effects and recycles
 * render targets. OnEnable and OnDisable maintain the list that main and allCameras read, so its
 * order decides which tagged camera wins. A blit moves no pixels: it notes the source's name, the
 * shader and a count on the destination.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/instance_registry.h"
#include "engine/core/process_global.h"
#include "engine/core/screen.h"
#include "engine/render/material.h"

namespace engine {
namespace {
// Objects freed by the test reset run no OnDisable, so the list is cleared with them.
bool clearRecorded = false;
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  // The callback lowers the flag again, so the first use after a reset records a new one.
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

struct DeviceCaps {
  bool imageEffects = true;
};

bool SystemInfo::supportsImageEffects() { return ProcessGlobal<DeviceCaps>().imageEffects; }
void SystemInfo::SetSupportsImageEffects(bool supported) { ProcessGlobal<DeviceCaps>().imageEffects = supported; }

void Graphics::Blit(const RenderTexture& source, RenderTexture& destination, const Material* material) {
  destination.lastBlitSource = source.name;
  destination.lastBlitShader = material != nullptr ? material->shader() : std::string();
  ++destination.blitCount;
}

std::shared_ptr<RenderTexture> RenderTexture::ScreenSized(std::int32_t depth, RenderTextureFormat format) {
  return std::make_shared<RenderTexture>(Screen::width(), Screen::height(), depth, format);
}

void Camera::SetReplacementShader(std::string shaderName, std::string replacementTag) {
  replacementShader_ = std::move(shaderName);
  replacementTag_ = std::move(replacementTag);
}

void Camera::ResetReplacementShader() {
  replacementShader_.clear();
  replacementTag_.clear();
}

void Camera::RenderImage(RenderTexture& source, RenderTexture& destination) {
  // Held by reference and checked again at their turn, since one effect's code may destroy or
  // disable a later one.
  std::vector<ObjectRef<ImageEffect>> effects;
  for (ImageEffect* e : GetComponents<ImageEffect>()) {
    if (e->isActiveAndEnabled()) effects.emplace_back(e);
  }
  if (effects.empty()) {
    Graphics::Blit(source, destination);
    return;
  }
  // Between two effects the frame passes through a temporary target of the source's size.
  RenderTexture* from = &source;
  std::shared_ptr<RenderTexture> temp;
  for (std::size_t i = 0; i < effects.size(); ++i) {
    const bool last = i + 1 == effects.size();
    std::shared_ptr<RenderTexture> next;
    if (!last) {
      next = std::make_shared<RenderTexture>(source.width, source.height, 0);
      // Carries the frame's name along, so the last blit still reports the original source.
      next->name = source.name;
    }
    RenderTexture& to = last ? destination : *next;
    if (ImageEffect* e = effects[i].Get(); e != nullptr && e->isActiveAndEnabled()) {
      e->OnRenderImage(*from, to);
    } else {
      // An effect lost on the way still passes the frame on; otherwise the next one would read an
      // undrawn target.
      Graphics::Blit(*from, to);
    }
    // Three effects run source, first temporary, second temporary, destination. Replacing temp
    // drops the target just read, so from must be repointed straight after; it turns null only
    // after the last effect.
    temp = std::move(next);
    from = temp.get();
  }
}

Camera* Camera::main() {
  for (Camera* c : Enabled()) {
    if (c->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return Enabled(); }

RenderTexturePool& RenderTexturePool::Instance() { return ProcessGlobal<RenderTexturePool>(); }

// A reused texture leaves the free list, so it has one taker at a time, and keeps its earlier name
// and blit record.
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
  // A second entry for the same texture would hand it to two callers.
  if (texture && std::find(free_.begin(), free_.end(), texture) == free_.end()) free_.push_back(texture);
}

}  // namespace engine
