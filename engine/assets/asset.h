#pragma once
// Assets held in bundles. Every entry of a bundle is one typed asset; the payload stays the bytes
// the packer stored, and the subsystems that own a kind (screens, scenes) read those bytes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class AssetKind : uint8_t {
  Text = 1,
  Bytes = 2,
  Template = 3,
  SceneData = 4,
  AudioClip = 5,  // encoded sound, kept as packed (nothing plays in the headless engine)
  Texture = 6,    // encoded PNG or JPEG, decoded by the one who shows it
};

// Name of a kind for log lines; "unknown" for a value outside the enumeration.
std::string_view AssetKindName(AssetKind kind);
bool IsKnownAssetKind(uint8_t value);

class Asset {
 public:
  Asset(std::string name, AssetKind kind, std::shared_ptr<const std::string> data);
  virtual ~Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  const std::string& name() const { return name_; }
  AssetKind kind() const { return kind_; }
  // The stored payload, exactly as packed.
  const std::string& bytes() const { return *data_; }
  // True once the bundle it came from was unloaded together with its loaded objects.
  bool IsDestroyed() const { return destroyed_; }
  void MarkDestroyed() { destroyed_ = true; }

 private:
  std::string name_;
  AssetKind kind_;
  std::shared_ptr<const std::string> data_;
  bool destroyed_ = false;
};

// A text or raw-bytes entry (both are read as text assets, like table files and script files).
class TextAsset : public Asset {
 public:
  using Asset::Asset;
  static bool Accepts(AssetKind kind) { return kind == AssetKind::Text || kind == AssetKind::Bytes; }
  const std::string& text() const { return bytes(); }
};

// A scene-object template; the screen and world subsystems decode its payload.
class TemplateAsset : public Asset {
 public:
  using Asset::Asset;
  static bool Accepts(AssetKind kind) { return kind == AssetKind::Template; }
};

// The data a scene is built from; decoded by the scene subsystem.
class SceneDataAsset : public Asset {
 public:
  using Asset::Asset;
  static bool Accepts(AssetKind kind) { return kind == AssetKind::SceneData; }
};

// A sound clip: its encoded bytes, for the audio channels to play.
class AudioClipAsset : public Asset {
 public:
  using Asset::Asset;
  static bool Accepts(AssetKind kind) { return kind == AssetKind::AudioClip; }
};

// An image as packed; engine::Texture2D::Decode turns it into pixels.
class TextureAsset : public Asset {
 public:
  using Asset::Asset;
  static bool Accepts(AssetKind kind) { return kind == AssetKind::Texture; }
};

// The asset object of an entry's kind.
std::shared_ptr<Asset> MakeAsset(std::string name, AssetKind kind, std::shared_ptr<const std::string> data);

}  // namespace engine
