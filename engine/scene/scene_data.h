#pragma once
// Scene content: a JSON document of root objects, their children and their components.
//
//   {"roots": [
//     {"name": "Main Camera", "active": true, "layer": 0, "tag": "MainCamera",
//      "position": [0, 1, -10], "euler": [10, 0, 0], "scale": [1, 1, 1],
//      "components": [{"type": "Camera", "fields": {"depth": 1}}],
//      "children": [ ... same shape ... ]}]}
//
// Every key but "name" is optional. Components are created by their registered type name; the
// fields object goes to the type's factory as it stands.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {

struct SceneComponentData {
  std::string type;
  nlohmann::json fields = nlohmann::json::object();
};

struct SceneObjectData {
  std::string name;
  bool active = true;
  std::int32_t layer = 0;
  std::string tag = "Untagged";
  Vector3 position{0.0f, 0.0f, 0.0f};
  Vector3 euler{0.0f, 0.0f, 0.0f};
  Vector3 scale{1.0f, 1.0f, 1.0f};
  std::vector<SceneComponentData> components;
  std::vector<SceneObjectData> children;
};

struct SceneData {
  std::vector<SceneObjectData> roots;

  // The document decoded and checked; throws SceneDataError naming the first fault (the path of
  // the offending node and what is wrong with it).
  static SceneData Parse(std::string_view text);
};

class SceneDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Factories of the component types scene content may name. The client registers its own types
// at start-up (and tests theirs); a type nobody registered is logged and left out of the object.
class SceneComponentTypes {
 public:
  // Adds the component to the object (inactive while the scene is being built) from its fields.
  // An exception from the factory is logged and leaves the component out.
  using Factory = std::function<void(GameObject& object, const nlohmann::json& fields)>;

  // A later registration of the same name replaces the earlier one.
  static void Register(std::string typeName, Factory factory);
  // Registers a component type built without fields.
  template <class T>
  static void Register(std::string typeName) {
    Register(std::move(typeName), [](GameObject& object, const nlohmann::json&) { object.AddComponent<T>(); });
  }
  static const Factory* Find(std::string_view typeName);
};

// The object a component field names by its path from a root ("Root/Child"), for a component
// that holds another object of the scene; none when the field is absent. The object must be built
// before the component (an earlier root, or an earlier part of the same tree): a path that names
// nothing throws, so the component is left out with a line naming the path.
GameObject* SceneObjectField(const nlohmann::json& fields, const char* key);

// Builds the scene's objects as roots of the world's active scene. Each root stays inactive until
// its whole tree is built, so Awake and OnEnable see complete objects. Returns the roots in order.
std::vector<GameObject*> BuildSceneObjects(const SceneData& data);

}  // namespace engine
