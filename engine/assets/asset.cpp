#include "engine/assets/asset.h"

namespace engine {

std::string_view AssetKindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Text:
      return "text";
    case AssetKind::Bytes:
      return "bytes";
    case AssetKind::Template:
      return "template";
    case AssetKind::SceneData:
      return "scene data";
  }
  return "unknown";
}

bool IsKnownAssetKind(uint8_t value) {
  return value >= static_cast<uint8_t>(AssetKind::Text) && value <= static_cast<uint8_t>(AssetKind::SceneData);
}

Asset::Asset(std::string name, AssetKind kind, std::shared_ptr<const std::string> data)
    : name_(std::move(name)), kind_(kind), data_(std::move(data)) {}

}  // namespace engine
