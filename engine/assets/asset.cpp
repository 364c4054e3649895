/*
 * Names the asset kinds, checks raw kind bytes and builds the asset object for an entry.
 * AssetBundle hands MakeAsset a kind the index parser has already checked and gets back the
 * matching subclass as a plain Asset pointer.
 */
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
    case AssetKind::AudioClip:
      return "audio clip";
    case AssetKind::Texture:
      return "texture";
  }
  return "unknown";
}

// The range test relies on the kinds having consecutive values: 1 to 6 pass, 0 and 7 do not. A
// kind added after Texture needs the upper bound moved.
bool IsKnownAssetKind(uint8_t value) {
  return value >= static_cast<uint8_t>(AssetKind::Text) && value <= static_cast<uint8_t>(AssetKind::Texture);
}

Asset::Asset(std::string name, AssetKind kind, std::shared_ptr<const std::string> data)
    : name_(std::move(name)), kind_(kind), data_(std::move(data)) {}

// The class built here must be one whose Accepts takes the kind, because LoadAsset<T> checks only
// Accepts before a static cast. Text and Bytes share TextAsset.
std::shared_ptr<Asset> MakeAsset(std::string name, AssetKind kind, std::shared_ptr<const std::string> data) {
  switch (kind) {
    case AssetKind::Template:
      return std::make_shared<TemplateAsset>(std::move(name), kind, std::move(data));
    case AssetKind::SceneData:
      return std::make_shared<SceneDataAsset>(std::move(name), kind, std::move(data));
    case AssetKind::AudioClip:
      return std::make_shared<AudioClipAsset>(std::move(name), kind, std::move(data));
    case AssetKind::Texture:
      return std::make_shared<TextureAsset>(std::move(name), kind, std::move(data));
    case AssetKind::Text:
    case AssetKind::Bytes:
      break;
  }
  return std::make_shared<TextAsset>(std::move(name), kind, std::move(data));
}

}  // namespace engine
