/*
 * Turns scene JSON into plain data and then into game objects, in two separate stages. Parse
 * checks the structure and throws on the first mistake, so no objects exist yet when it fails.
 * BuildSceneObjects creates the trees and looks up each component's factory by type name in a
 * shared table, so the factories have to be registered before it runs. Problems with single
 * components are logged there and the build goes on.
 */
#include "engine/scene/scene_data.h"

#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/instance_registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {
namespace {

using json = nlohmann::json;

// The path tells where the mistake is, as in "/Level/Door: ...". Roots are read with an empty
// parent path, so each path starts with a slash.
[[noreturn]] void Fault(const std::string& path, const std::string& what) { throw SceneDataError(path + ": " + what); }

// A missing key gives the fallback, while a key that is present but malformed throws, so a typing
// error in a value is not hidden by the default.
Vector3 ReadVector3(const json& node, const char* key, Vector3 fallback, const std::string& path) {
  const auto it = node.find(key);
  if (it == node.end()) return fallback;
  if (!it->is_array() || it->size() != 3) Fault(path, std::string("\"") + key + "\" must be an array of 3 numbers");
  float v[3];
  for (std::size_t i = 0; i < 3; ++i) {
    if (!(*it)[i].is_number()) Fault(path, std::string("\"") + key + "\" must be an array of 3 numbers");
    v[i] = (*it)[i].get<float>();
  }
  return Vector3{v[0], v[1], v[2]};
}

// Reads one object and, by recursion, all below it. Optional keys that are absent keep the
// defaults of SceneObjectData, and keys not asked for here are ignored.
SceneObjectData ReadObject(const json& node, const std::string& parentPath) {
  if (!node.is_object()) Fault(parentPath, "an object entry must be a JSON object");
  SceneObjectData out;
  const auto name = node.find("name");
  // Reported under the parent's path, because without a name the object has no path of its own
  // yet.
  if (name == node.end() || !name->is_string()) Fault(parentPath, "an object needs a text \"name\"");
  out.name = name->get<std::string>();
  const std::string path = parentPath + "/" + out.name;
  if (const auto it = node.find("active"); it != node.end()) {
    if (!it->is_boolean()) Fault(path, "\"active\" must be true or false");
    out.active = it->get<bool>();
  }
  if (const auto it = node.find("layer"); it != node.end()) {
    // The range is tested in 64 bits before the value is narrowed, so 4294967297 is refused
    // instead of wrapping to layer 1.
    if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 31) Fault(path, "\"layer\" must be a whole number from 0 to 31");
    out.layer = it->get<std::int32_t>();
  }
  if (const auto it = node.find("tag"); it != node.end()) {
    if (!it->is_string()) Fault(path, "\"tag\" must be a text");
    out.tag = it->get<std::string>();
  }
  out.position = ReadVector3(node, "position", out.position, path);
  out.euler = ReadVector3(node, "euler", out.euler, path);
  out.scale = ReadVector3(node, "scale", out.scale, path);
  if (const auto it = node.find("components"); it != node.end()) {
    if (!it->is_array()) Fault(path, "\"components\" must be an array");
    for (const json& c : *it) {
      if (!c.is_object()) Fault(path, "a component entry must be a JSON object");
      const auto type = c.find("type");
      // Checks only that a type is given. Whether it is registered comes out in ApplyObject, so
      // data with an unknown type still parses.
      if (type == c.end() || !type->is_string() || type->get<std::string>().empty()) Fault(path, "a component needs a text \"type\"");
      SceneComponentData comp;
      comp.type = type->get<std::string>();
      if (const auto f = c.find("fields"); f != c.end()) {
        if (!f->is_object()) Fault(path, "the \"fields\" of component " + comp.type + " must be a JSON object");
        comp.fields = *f;
      }
      out.components.push_back(std::move(comp));
    }
  }
  if (const auto it = node.find("children"); it != node.end()) {
    if (!it->is_array()) Fault(path, "\"children\" must be an array");
    for (const json& child : *it) out.children.push_back(ReadObject(child, path));
  }
  return out;
}

struct TypeTable {
  // The transparent comparison lets Find search with a string_view without building a std::string.
  std::map<std::string, SceneComponentTypes::Factory, std::less<>> factories;
};

// Returns the pointer by reference so that Table can fill it and the clean-up can reset it.
TypeTable*& TablePtr() {
  static TypeTable* table = nullptr;
  return table;
}

TypeTable& Table() {
  TypeTable*& table = TablePtr();
  if (table == nullptr) {
    table = new TypeTable();
    // The pointer is nulled after the delete, so a later registration builds a new, empty table
    // and Find returns null until then.
    InstanceRegistry::Record([] {
      delete TablePtr();
      TablePtr() = nullptr;
    });
  }
  return *table;
}

// Sets everything but the name and the active state, which the callers handle. Components are
// added in the order of the data, so a factory can rely on those listed before its own.
void ApplyObject(GameObject& go, const SceneObjectData& data) {
  go.SetLayer(data.layer);
  go.SetTag(data.tag);
  Transform* t = go.transform();
  t->SetLocalPosition(data.position);
  t->SetLocalEulerAngles(data.euler);
  t->SetLocalScale(data.scale);
  for (const SceneComponentData& comp : data.components) {
    const SceneComponentTypes::Factory* factory = SceneComponentTypes::Find(comp.type);
    if (factory == nullptr) {
      ELOG_ERROR("scene object '{}': component type '{}' is not registered, left out", data.name, comp.type);
      continue;
    }
    // A factory that throws costs only its own component: the remaining ones still run, and
    // whatever it had already added to the object is not undone here.
    try {
      (*factory)(go, comp.fields);
    } catch (const std::exception& e) {
      ELOG_ERROR("scene object '{}': component '{}' refused its fields: {}", data.name, comp.type, e.what());
    }
  }
}

// Works depth first: a child gets its components and its whole subtree before the next sibling is
// created. This order decides which objects a factory can already find.
void BuildChildren(GameObject& parent, const SceneObjectData& data) {
  for (const SceneObjectData& childData : data.children) {
    GameObject* child = GameObject::Create(childData.name, &parent);
    child->SetActive(childData.active);
    ApplyObject(*child, childData);
    BuildChildren(*child, childData);
  }
}

}  // namespace

SceneData SceneData::Parse(std::string_view text) {
  // With exceptions switched off, a syntax error yields a discarded value, which the next line
  // turns into a SceneDataError like the other faults.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) throw SceneDataError("the scene content is not valid JSON");
  if (!doc.is_object()) throw SceneDataError("the scene content must be a JSON object");
  SceneData out;
  const auto roots = doc.find("roots");
  if (roots == doc.end() || !roots->is_array()) throw SceneDataError("the scene content needs a \"roots\" array");
  for (const json& root : *roots) out.roots.push_back(ReadObject(root, ""));
  return out;
}

void SceneComponentTypes::Register(std::string typeName, Factory factory) {
  if (typeName.empty() || !factory) {
    ELOG_ERROR("scene component types: a registration needs a name and a factory");
    return;
  }
  // A second registration under the same name replaces the first.
  Table().factories.insert_or_assign(std::move(typeName), std::move(factory));
}

// Reads the pointer directly, so a lookup does not create the table. Map nodes do not move, so the
// result stays valid through later registrations, until the table is deleted.
const SceneComponentTypes::Factory* SceneComponentTypes::Find(std::string_view typeName) {
  TypeTable* table = TablePtr();
  if (table == nullptr) return nullptr;
  const auto it = table->factories.find(typeName);
  return it != table->factories.end() ? &it->second : nullptr;
}

// Works in two passes: every tree is built under an inactive root, and only then are the roots
// woken in data order. Code that runs on waking can therefore find the objects of later roots too.
std::vector<GameObject*> BuildSceneObjects(const SceneData& data) {
  std::vector<GameObject*> roots;
  roots.reserve(data.roots.size());
  for (const SceneObjectData& rootData : data.roots) {
    GameObject* root = GameObject::Create(rootData.name);
    root->SetActive(false);  // children and components stay asleep until the tree is whole
    ApplyObject(*root, rootData);
    BuildChildren(*root, rootData);
    roots.push_back(root);
  }
  for (std::size_t i = 0; i < roots.size(); ++i) {
    // Waking one root can run code that destroys a later one, so each is checked when its turn
    // comes. A root marked inactive in the data stays asleep.
    if (data.roots[i].active && IsPresent(roots[i])) roots[i]->SetActive(true);
  }
  return roots;
}

// Resolves a path that starts with a root's name and has no leading slash. For "Level/Door/Handle"
// the slash is at 5, so the root is "Level" and "Door/Handle" is searched below it; without a
// slash the root itself is the answer. An absent key gives null, so the caller can treat the field
// as optional.
GameObject* SceneObjectField(const nlohmann::json& fields, const char* key) {
  const auto it = fields.find(key);
  if (it == fields.end()) return nullptr;
  if (!it->is_string()) throw std::invalid_argument(std::string(key) + " must be an object path");
  const std::string path = it->get<std::string>();
  const std::size_t slash = path.find('/');
  GameObject* root = GameObject::FindRoot(path.substr(0, slash));
  Transform* found = nullptr;
  if (root != nullptr) found = slash == std::string::npos ? root->transform() : root->transform()->Find(path.substr(slash + 1));
  // During a build, only objects created so far can be found: ancestors, earlier siblings with
  // their subtrees, and earlier roots. Thrown inside a factory, this is caught by ApplyObject and
  // logged as refused fields.
  if (found == nullptr) throw std::invalid_argument(std::string(key) + ": no object at " + path + " before this one");
  return found->gameObject();
}

}  // namespace engine
