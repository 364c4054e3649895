#pragma once
// Materials as property bags: nothing is drawn, so a material is the named values a shader
// would read.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Material {
 public:
  using Value = std::variant<float, std::int32_t, Color, Vector3, std::string>;  // string: a texture name

  Material() = default;
  explicit Material(std::string shaderName) : shader_(std::move(shaderName)) {}

  std::string name;
  std::int32_t renderQueue = 2000;

  const std::string& shader() const { return shader_; }
  void SetShader(std::string shaderName) { shader_ = std::move(shaderName); }

  bool HasProperty(const std::string& property) const { return values_.count(property) != 0; }
  void SetFloat(const std::string& p, float v) { values_[p] = v; }
  void SetInt(const std::string& p, std::int32_t v) { values_[p] = v; }
  void SetColor(const std::string& p, const Color& v) { values_[p] = v; }
  void SetVector(const std::string& p, const Vector3& v) { values_[p] = v; }
  void SetTexture(const std::string& p, std::string textureName) { values_[p] = std::move(textureName); }
  // The stored value under a property, added (as the setters add it) when missing; assigning it
  // is the setter's write. For writers that set one property every frame: the reference stays
  // good while layoutStamp() answers the same, since only a copy or move onto this material
  // replaces its stored values, and no two materials of a run share a stamp.
  Value& Slot(const std::string& p) { return values_[p]; }
  std::uint64_t layoutStamp() const { return stamp_.value; }
  // The value under the property when it holds that kind, else the kind's zero.
  float GetFloat(const std::string& p) const { return Get<float>(p).value_or(0.0f); }
  std::int32_t GetInt(const std::string& p) const { return Get<std::int32_t>(p).value_or(0); }
  Color GetColor(const std::string& p) const { return Get<Color>(p).value_or(Color()); }
  Vector3 GetVector(const std::string& p) const { return Get<Vector3>(p).value_or(Vector3()); }
  std::string GetTexture(const std::string& p) const { return Get<std::string>(p).value_or(std::string()); }

  // Texture objects under a property ("_MainTex" is the main texture), kept beside the texture
  // names above; with each texture property's placement (offset and scale in uv units).
  void SetTextureObject(const std::string& p, std::shared_ptr<Texture> texture) { textures_[p] = std::move(texture); }
  std::shared_ptr<Texture> GetTextureObject(const std::string& p) const {
    auto it = textures_.find(p);
    return it != textures_.end() ? it->second : nullptr;
  }
  std::shared_ptr<Texture> mainTexture() const { return GetTextureObject(kMainTex); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTextureObject(kMainTex, std::move(texture)); }
  void SetTextureOffset(const std::string& p, Vector2 offset) { placement_[p].offset = offset; }
  void SetTextureScale(const std::string& p, Vector2 scale) { placement_[p].scale = scale; }
  Vector2 GetTextureOffset(const std::string& p) const {
    auto it = placement_.find(p);
    return it != placement_.end() ? it->second.offset : Vector2();
  }
  Vector2 GetTextureScale(const std::string& p) const {
    auto it = placement_.find(p);
    return it != placement_.end() ? it->second.scale : Vector2(1.0f, 1.0f);
  }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
  void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTex, offset); }
  static constexpr const char* kMainTex = "_MainTex";

  // Keyword switches of the shader.
  void EnableKeyword(const std::string& k) { keywords_[k] = true; }
  void DisableKeyword(const std::string& k) { keywords_.erase(k); }
  bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }

 private:
  template <class T>
  std::optional<T> Get(const std::string& p) const {
    auto it = values_.find(p);
    if (it == values_.end()) return std::nullopt;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
  }

  struct Placement {
    Vector2 offset{0.0f, 0.0f};
    Vector2 scale{1.0f, 1.0f};
  };
  // A new number for each material made, and for each copy or move onto one (the source of a
  // move loses its values too).
  struct Stamp {
    Stamp() = default;
    Stamp(const Stamp&) {}
    Stamp(Stamp&& o) noexcept { o.value = Next(); }
    Stamp& operator=(const Stamp&) {
      value = Next();
      return *this;
    }
    Stamp& operator=(Stamp&& o) noexcept {
      value = Next();
      o.value = Next();
      return *this;
    }
    static std::uint64_t Next() {
      static std::atomic<std::uint64_t> last{0};
      return last.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    std::uint64_t value = Next();
  };

  std::string shader_ = "Standard";
  std::map<std::string, Value> values_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::map<std::string, Placement> placement_;
  std::map<std::string, bool> keywords_;
  Stamp stamp_;
};

}  // namespace engine
