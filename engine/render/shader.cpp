/*
 * Keeps one process-wide table of shaders by name, which Register fills and Find looks up without
 * copying.
 */
#include "engine/render/shader.h"

#include "engine/core/process_global.h"

namespace engine {
namespace {
struct ShaderTable {
  std::map<std::string, Shader> byName;
};
}  // namespace

// The pointer leads into a std::map node, so registering other names leaves it valid; registering
// the same name again changes the shader it points to.
const Shader* Shader::Find(const std::string& name) {
  const auto& table = ProcessGlobal<ShaderTable>().byName;
  auto it = table.find(name);
  return it != table.end() ? &it->second : nullptr;
}

void Shader::Register(std::string name, std::map<std::string, std::string> tags) {
  Shader shader;
  shader.name = name;
  shader.tags = std::move(tags);
  ProcessGlobal<ShaderTable>().byName[std::move(name)] = std::move(shader);
}

std::string Shader::GetTag(const std::string& tag) const {
  auto it = tags.find(tag);
  return it != tags.end() ? it->second : std::string();
}

}  // namespace engine
