#pragma once
// Screen templates: a JSON description of an object tree with its child names, flags, local
// placement and components, built into live objects.
//
//   { "name": "LoginUI", "active": true, "layer": 5,
//     "position": [0, 0, 0], "scale": [1, 1, 1], "rotation": [0, 0, 0],
//     "components": [ { "type": "UIPanel", "depth": 2 }, { "type": "UISprite", "width": 64 } ],
//     "children": [ { "name": "StartButton", ... } ] }
//
// Every key of a node and of a component must be known: a misspelt field refuses the template
// instead of being silently ignored. Colours are [r, g, b] or [r, g, b, a] in 0..1; enumerations
// are given by member name. Components of other libraries join through RegisterComponent.
//
// "Animator" builds an animation controller from the named bool, float and trigger parameters
// and optionally its clips (with named events), states (the first is the default) and transitions
// on bool parameters:
//   {"type": "Animator", "controller": "hero", "bools": ["IsRun"], "floats": ["Time"],
//    "clips": [{"name": "run", "length": 0.8, "loop": true, "events": [{"function": "Run", "time": 0.2}]}],
//    "states": [{"name": "Idle", "clip": "idle"}, {"name": "Run", "clip": "run", "speed": 1}],
//    "transitions": [{"from": "Idle", "to": "Run", "if": ["IsRun"], "ifNot": ["IsBike"]}]}
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class UITemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The fields of one component, read by its builder; each read marks the key as known.
class UITemplateFields {
 public:
  explicit UITemplateFields(const nlohmann::json& obj) : obj_(obj) {}
  bool Has(const char* key) const { return obj_.contains(key); }
  void Float(const char* key, float& out);
  void Int(const char* key, std::int32_t& out);
  void Bool(const char* key, bool& out);
  void String(const char* key, std::string& out);
  void Vec2(const char* key, Vector2& out);
  void Vec3(const char* key, Vector3& out);
  void Colour(const char* key, Color& out);
  void StringList(const char* key, std::vector<std::string>& out);
  void FloatList(const char* key, std::vector<float>& out);
  // A list of objects, each read by `each`; a key of one that `each` leaves unread is refused.
  void ObjectList(const char* key, const std::function<void(UITemplateFields&)>& each);
  // One of the names; the index is stored through `out`.
  template <class E>
  void Enum(const char* key, E& out, std::initializer_list<const char*> names) {
    const nlohmann::json* v = Take(key);
    if (v == nullptr) return;
    if (!v->is_string()) throw UITemplateError(std::string("field '") + key + "' must be a name");
    const std::string s = v->get<std::string>();
    int i = 0;
    for (const char* n : names) {
      if (s == n) {
        out = static_cast<E>(i);
        return;
      }
      ++i;
    }
    throw UITemplateError(std::string("field '") + key + "' has no member '" + s + "'");
  }
  // The first key not read, if any ("type" excluded).
  std::optional<std::string> Unread() const;

 private:
  const nlohmann::json* Take(const char* key);
  const nlohmann::json& obj_;
  std::set<std::string> read_;
};

class UITemplate {
 public:
  using Builder = std::function<void(GameObject*, UITemplateFields&)>;

  // Adds a component type (replacing one of the same name).
  static void RegisterComponent(std::string type, Builder builder);
  static bool HasComponent(const std::string& type);
  // Adds one component of a registered type to an object that is not a template's (a scene's),
  // from the fields a template would give it beside "type"; throws UITemplateError for an unknown
  // type or field.
  static void AddComponent(GameObject* go, const std::string& type, const nlohmann::json& fields);

  // Builds the template under parent (local placement from the template, the parent's layer
  // unless the template gives one) and names its root "<name>(Clone)", as an instantiated copy
  // is named. Awake and OnEnable run once the tree is whole. Null, with a log line naming the
  // source, when the text is not a valid template; nothing is left behind then.
  static GameObject* Instantiate(std::string_view text, GameObject* parent, std::string_view source);
  // The error of a template text, or none when it builds.
  static std::optional<std::string> Check(std::string_view text);
};

}  // namespace engine
