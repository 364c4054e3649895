#pragma once
// Shaders by name, as the device has them. Nothing is drawn, so a shader is its name and its
// tags (such as "RenderType"); a name the device lacks is not found, and whoever asked goes on
// without the effect.
#include <map>
#include <string>

namespace engine {

class Shader {
 public:
  std::string name;
  std::map<std::string, std::string> tags;

  // The shader of that name, or null when the device has none.
  static const Shader* Find(const std::string& name);
  // Makes a shader available (replacing one of the same name).
  static void Register(std::string name, std::map<std::string, std::string> tags = {});
  // The value of one tag; "" when the shader has no such tag.
  std::string GetTag(const std::string& tag) const;
};

}  // namespace engine
