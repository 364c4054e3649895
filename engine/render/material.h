#pragma once
// Materials as property bags: nothing is drawn, so a material is the named values a shader
// would read.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/math.h"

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
  // The value under the property when it holds that kind, else the kind's zero.
  float GetFloat(const std::string& p) const { return Get<float>(p).value_or(0.0f); }
  std::int32_t GetInt(const std::string& p) const { return Get<std::int32_t>(p).value_or(0); }
  Color GetColor(const std::string& p) const { return Get<Color>(p).value_or(Color()); }
  Vector3 GetVector(const std::string& p) const { return Get<Vector3>(p).value_or(Vector3()); }
  std::string GetTexture(const std::string& p) const { return Get<std::string>(p).value_or(std::string()); }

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

  std::string shader_ = "Standard";
  std::map<std::string, Value> values_;
  std::map<std::string, bool> keywords_;
};

}  // namespace engine
