/*
 * Turns a JSON template into a tree of game objects. Instantiate and Check both go through Build,
 * which parses the text and lets BuildNode create the objects depth first; BuildComponent finds
 * the builder for a component's type in one shared table, made on first use. Builders read through
 * UITemplateFields, which records the keys they ask for, so a key nobody read is refused as
 * unknown. Errors travel up as exceptions and the partly built tree is destroyed. The root stays
 * inactive throughout and is switched on last, so component callbacks meet a finished tree.
 */
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_template_render.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/instance_registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/animator.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_drag_drop_item.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/minimap_kit.h"
#include "engine/ui/rotate.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_follow_target.h"
#include "engine/ui/ui_scroll_bar.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_typewriter.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/virtual_joystick.h"

namespace engine {

namespace {

using json = nlohmann::json;

const nlohmann::json& Number(const json& v, const char* key) {
  if (!v.is_number()) throw UITemplateError(std::string("field '") + key + "' must be a number");
  return v;
}

// Checks the shape before any number is read, and each entry through Number, so a text inside the
// list is refused under the field's own key. Equal limits ask for an exact count: 2 and 2 for a
// Vec2, while a colour passes 3 and 4.
std::vector<float> Floats(const json& v, const char* key, std::size_t minCount, std::size_t maxCount) {
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) {
    throw UITemplateError(std::string("field '") + key + "' must be a list of " + std::to_string(minCount) +
                          (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
  }
  std::vector<float> out;
  for (const json& e : v) out.push_back(Number(e, key).get<float>());
  return out;
}

void WidgetFields(UIWidget* w, UITemplateFields& f) {
  f.Int("depth", w->depth);
  f.Colour("color", w->color);
  // The local starts at 1 and is not the widget's own alpha, so without this test a template that
  // gives no alpha would still have 1 written to the widget.
  if (f.Has("alpha")) {
    float a = 1.0f;
    f.Float("alpha", a);
    w->SetAlpha(a);
  }
  f.Enum("pivot", w->pivot, {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"});
  // Size goes in through SetDimensions only, so both sides start from the present size and are set
  // together. A template that gives just the width keeps the height.
  std::int32_t width = w->width();
  std::int32_t height = w->height();
  f.Int("width", width);
  f.Int("height", height);
  w->SetDimensions(width, height);
}

void TweenFields(UITweener* t, UITemplateFields& f) {
  f.Enum("method", t->method, {"Linear", "EaseIn", "EaseOut", "EaseInOut"});
  f.Enum("style", t->style, {"Once", "Loop", "PingPong"});
  f.Bool("ignoreTimeScale", t->ignoreTimeScale);
  f.Float("delay", t->delay);
  f.Float("duration", t->duration);
  f.Int("tweenGroup", t->tweenGroup);
  // The curve as time, value pairs: [t0, v0, t1, v1, ...].
  std::vector<float> keys;
  f.FloatList("curve", keys);
  // The list [0, 0, 1, 1] becomes the keys (0, 0) and (1, 1). An odd count would leave a time
  // without a value and is refused. A missing or empty list keeps the tween's own curve.
  if (!keys.empty()) {
    if (keys.size() % 2 != 0) throw UITemplateError("field 'curve' must hold time and value pairs");
    std::vector<TweenCurve::Key> curve;
    for (std::size_t i = 0; i < keys.size(); i += 2) curve.push_back({keys[i], keys[i + 1]});
    t->animationCurve = TweenCurve(std::move(curve));
  }
  bool enabled = t->enabled();
  f.Bool("enabled", enabled);
  t->SetEnabled(enabled);
}

// A panel already on the object is filled in rather than doubled. For other types the lookup has
// no effect and AddComponent is called, so a node may list the same type more than once, such as
// several tweens.
template <class T>
T* Add(GameObject* go) {
  if (T* existing = go->GetComponent<T>(); existing != nullptr && std::is_same_v<T, UIPanel>) return existing;
  return go->AddComponent<T>();
}

// The map key is the text a template gives as "type". A builder adds its component and passes
// current members as the targets of the reads, so a field the template leaves out keeps the
// component's default. A field added to a component must be read here too, or templates that use
// it are refused as having an unknown field.
void RegisterBuiltIns(std::map<std::string, UITemplate::Builder>& m) {
  m["UIPanel"] = [](GameObject* go, UITemplateFields& f) {
    auto* p = Add<UIPanel>(go);
    f.Int("depth", p->depth);
    float a = p->alpha();
    f.Float("alpha", a);
    p->SetAlpha(a);
    f.Enum("clipping", p->clipping, {"None", "SoftClip", "ConstrainButDontClip"});
    f.Vec2("clipCenter", p->clipCenter);
    f.Vec2("clipSize", p->clipSize);
    f.Vec2("clipOffset", p->clipOffset);
  };
  m["UIWidget"] = [](GameObject* go, UITemplateFields& f) { WidgetFields(Add<UIWidget>(go), f); };
  m["UISprite"] = [](GameObject* go, UITemplateFields& f) {
    auto* s = Add<UISprite>(go);
    WidgetFields(s, f);
    f.Enum("spriteType", s->type, {"Simple", "Sliced", "Tiled", "Filled"});
    f.String("atlas", s->atlasName);
    f.String("spriteName", s->spriteName);
    f.Float("fillAmount", s->fillAmount);
    f.Bool("invert", s->invert);
  };
  m["UILabel"] = [](GameObject* go, UITemplateFields& f) {
    auto* l = Add<UILabel>(go);
    WidgetFields(l, f);
    std::string text;
    f.String("text", text);
    l->SetText(std::move(text));
    f.Bool("supportEncoding", l->supportEncoding);
    f.Int("fontSize", l->fontSize);
    f.Int("maxLineCount", l->maxLineCount);
    f.Enum("overflow", l->overflowMethod, {"ShrinkContent", "ClampContent", "ResizeFreely", "ResizeHeight"});
    l->SetText(l->text());  // sized once the font and overflow are known
  };
  m["UITexture"] = [](GameObject* go, UITemplateFields& f) {
    auto* t = Add<UITexture>(go);
    WidgetFields(t, f);
    f.String("mainTexture", t->mainTexture);
    f.String("shader", t->shader);
    // SetShader is called only when the template names a shader, so the material is otherwise left
    // as it was made.
    if (f.Has("materialShader")) {
      std::string name;
      f.String("materialShader", name);
      t->material.SetShader(std::move(name));
    }
  };
  m["MinimapController"] = [](GameObject* go, UITemplateFields& f) {
    auto* c = Add<MinimapController>(go);
    f.Float("border", c->border);
  };
  m["MiniMapView"] = [](GameObject* go, UITemplateFields& f) {
    auto* v = Add<MiniMapView>(go);
    f.Float("width", v->width);
    f.Float("height", v->height);
  };
  m["WorldMapView"] = [](GameObject* go, UITemplateFields& f) {
    auto* v = Add<WorldMapView>(go);
    f.Float("width", v->width);
    f.Float("height", v->height);
  };
  m["WorldMapClickArea"] = [](GameObject* go, UITemplateFields&) { Add<WorldMapClickArea>(go); };
  m["UIAnchor"] = [](GameObject* go, UITemplateFields& f) {
    auto* a = Add<UIAnchor>(go);
    f.Enum("side", a->side, {"TopLeft", "Top"});
    f.Vec2("pixelOffset", a->pixelOffset);
  };
  m["UIFollowTarget"] = [](GameObject* go, UITemplateFields& f) { f.Vec2("offset", Add<UIFollowTarget>(go)->offset); };
  m["Rotate"] = [](GameObject* go, UITemplateFields& f) {
    auto* r = Add<Rotate>(go);
    f.Vec3("axis", r->axis);
    f.Float("rate", r->rate);
  };
  m["UIAtlas"] = [](GameObject* go, UITemplateFields& f) {
    UIAtlas* atlas = Add<UIAtlas>(go);
    f.StringList("sprites", atlas->spriteNames);
    f.Int("textureWidth", atlas->textureWidth);
    f.Int("textureHeight", atlas->textureHeight);
    // The sprite names are read before the sizes because each size is checked against them. The
    // order of the keys in the template does not matter, as fields are looked up by name. An entry
    // must also have a positive width and height.
    f.ObjectList("sizes", [&](UITemplateFields& e) {
      UIAtlas::SpriteSize size;
      e.String("sprite", size.name);
      e.Int("width", size.width);
      e.Int("height", size.height);
      e.Int("x", size.x);
      e.Int("y", size.y);
      if (!atlas->HasSprite(size.name)) throw UITemplateError("atlas size for unknown sprite '" + size.name + "'");
      if (size.width <= 0 || size.height <= 0) throw UITemplateError("atlas size of '" + size.name + "' must be positive");
      atlas->spriteSizes.push_back(std::move(size));
    });
  };
  m["UICollider"] = [](GameObject* go, UITemplateFields& f) {
    auto* c = Add<UICollider>(go);
    f.Vec2("center", c->center);
    f.Vec2("size", c->size);
    // Enabled unless the template says otherwise, whatever state the new collider has.
    bool enabled = true;
    f.Bool("enabled", enabled);
    c->SetEnabled(enabled);
  };
  m["TypewriterEffect"] = [](GameObject* go, UITemplateFields& f) {
    f.Int("charsPerSecond", Add<TypewriterEffect>(go)->charsPerSecond);
  };
  m["UIDragDropItem"] = [](GameObject* go, UITemplateFields& f) {
    auto* d = Add<UIDragDropItem>(go);
    f.Enum("restriction", d->restriction, {"None", "Horizontal", "Vertical", "PressAndHold"});
    f.Bool("cloneOnDrag", d->cloneOnDrag);
    f.Float("pressAndHoldDelay", d->pressAndHoldDelay);
    f.Bool("interactable", d->interactable);
  };
  m["VirtualJoystick"] = [](GameObject* go, UITemplateFields& f) {
    auto* j = Add<VirtualJoystick>(go);
    f.Float("radius", j->radius);
    f.Float("deadZone", j->deadZone);
  };
  m["UIButton"] = [](GameObject* go, UITemplateFields& f) {
    auto* b = Add<UIButton>(go);
    f.String("tweenTarget", b->tweenTargetPath);
    f.Colour("hover", b->hover);
    f.Colour("pressed", b->pressed);
    f.Colour("disabledColor", b->disabledColor);
    f.String("normalSprite", b->normalSprite);
    f.String("pressedSprite", b->pressedSprite);
    f.String("disabledSprite", b->disabledSprite);
  };
  m["UIToggle"] = [](GameObject* go, UITemplateFields& f) {
    auto* t = Add<UIToggle>(go);
    f.Int("group", t->group);
    f.Bool("startsActive", t->startsActive);
    f.Bool("optionCanBeNone", t->optionCanBeNone);
    f.String("activeSprite", t->activeSpritePath);
  };
  // Shared by the progress bar and the slider, which is passed as a UIProgressBar. The step count
  // is read before SetValue runs, so the value is set with the template's steps already in place.
  auto bar = [](UIProgressBar* b, UITemplateFields& f) {
    f.String("foreground", b->foregroundPath);
    f.Int("numberOfSteps", b->numberOfSteps);
    float v = b->value();
    f.Float("value", v);
    b->SetValue(v);
  };
  m["UIProgressBar"] = [bar](GameObject* go, UITemplateFields& f) { bar(Add<UIProgressBar>(go), f); };
  m["UISlider"] = [bar](GameObject* go, UITemplateFields& f) {
    auto* s = Add<UISlider>(go);
    bar(s, f);
    f.Float("minValue", s->minValue);
    f.Float("maxValue", s->maxValue);
  };
  // Kept as a path and not looked up here: siblings are built in list order, so a scroll view
  // listed after the bar does not exist yet.
  m["UIScrollBar"] = [](GameObject* go, UITemplateFields& f) { f.String("scrollView", Add<UIScrollBar>(go)->scrollViewPath); };
  m["UIInput"] = [](GameObject* go, UITemplateFields& f) {
    auto* i = Add<UIInput>(go);
    f.Int("characterLimit", i->characterLimit);
    f.Enum("validation", i->validation, {"None", "Integer", "Alphanumeric"});
    f.Bool("multiLine", i->multiLine);
    f.String("label", i->labelPath);
    f.String("defaultText", i->defaultText);
  };
  m["UIScrollView"] = [](GameObject* go, UITemplateFields& f) {
    auto* s = Add<UIScrollView>(go);
    // Enum is given only the member and these names, so a name is tied to an enumerator by its
    // place in the list. Keep the same order as UIScrollView::Movement: Horizontal, Vertical,
    // Unrestricted.
    f.Enum("movement", s->movement, {"Horizontal", "Vertical", "Unrestricted"});
    f.Bool("restrictWithinPanel", s->restrictWithinPanel);
    f.Float("momentumAmount", s->momentumAmount);
  };
  m["UIGrid"] = [](GameObject* go, UITemplateFields& f) {
    auto* g = Add<UIGrid>(go);
    f.Enum("arrangement", g->arrangement, {"Horizontal", "Vertical"});
    f.Enum("sorting", g->sorting, {"None", "Alphabetic", "Horizontal", "Vertical", "Custom"});
    f.Float("cellWidth", g->cellWidth);
    f.Float("cellHeight", g->cellHeight);
    f.Int("maxPerLine", g->maxPerLine);
    f.Bool("hideInactive", g->hideInactive);
  };
  m["UITable"] = [](GameObject* go, UITemplateFields& f) {
    auto* t = Add<UITable>(go);
    f.Int("columns", t->columns);
    f.Enum("direction", t->direction, {"Down", "Up"});
    f.Enum("sorting", t->sorting, {"None", "Alphabetic", "Horizontal", "Vertical", "Custom"});
    f.Bool("hideInactive", t->hideInactive);
    f.Vec2("padding", t->padding);
  };
  m["TweenPosition"] = [](GameObject* go, UITemplateFields& f) {
    auto* t = Add<TweenPosition>(go);
    TweenFields(t, f);
    f.Vec3("from", t->from);
    f.Vec3("to", t->to);
    f.Bool("worldSpace", t->worldSpace);
  };
  m["TweenScale"] = [](GameObject* go, UITemplateFields& f) {
    auto* t = Add<TweenScale>(go);
    TweenFields(t, f);
    f.Vec3("from", t->from);
    f.Vec3("to", t->to);
  };
  m["TweenAlpha"] = [](GameObject* go, UITemplateFields& f) {
    auto* t = Add<TweenAlpha>(go);
    TweenFields(t, f);
    f.Float("from", t->from);
    f.Float("to", t->to);
  };
  m["TweenColor"] = [](GameObject* go, UITemplateFields& f) {
    auto* t = Add<TweenColor>(go);
    TweenFields(t, f);
    f.Colour("from", t->from);
    f.Colour("to", t->to);
  };
  m["TweenRotation"] = [](GameObject* go, UITemplateFields& f) {
    auto* t = Add<TweenRotation>(go);
    TweenFields(t, f);
    f.Vec3("from", t->from);
    f.Vec3("to", t->to);
  };
  m["UIEventListener"] = [](GameObject* go, UITemplateFields&) { Add<UIEventListener>(go); };
  m["UICamera"] = [](GameObject* go, UITemplateFields&) { Add<UICamera>(go); };
  // Fills a whole controller before the Animator is added, so a bad field throws while the object
  // still has no Animator, and SetController receives the complete set of parameters, clips,
  // states and transitions.
  m["Animator"] = [](GameObject* go, UITemplateFields& f) {
    auto controller = std::make_shared<AnimatorController>();
    f.String("controller", controller->name);
    const std::pair<const char*, AnimatorParameterType> kinds[] = {
        {"bools", AnimatorParameterType::Bool},
        {"floats", AnimatorParameterType::Float},
        {"triggers", AnimatorParameterType::Trigger},
    };
    // Each of the three lists holds plain names; the key they stand under gives the type.
    // "floats": ["speed"] adds one parameter named speed of type Float.
    for (const auto& [key, type] : kinds) {
      std::vector<std::string> names;
      f.StringList(key, names);
      for (std::string& n : names) controller->parameters.push_back({std::move(n), type});
    }
    f.ObjectList("clips", [&](UITemplateFields& c) {
      AnimationClip clip;
      c.String("name", clip.name);
      c.Float("length", clip.length);
      c.Bool("loop", clip.loop);
      // Events nest inside their clip and are collected before the clip is moved into the
      // controller; after that move the local clip must not be used.
      c.ObjectList("events", [&](UITemplateFields& e) {
        AnimationEvent event;
        e.String("function", event.functionName);
        e.Float("time", event.time);
        clip.events.push_back(std::move(event));
      });
      controller->animationClips.push_back(std::move(clip));
    });
    f.ObjectList("states", [&](UITemplateFields& st) {
      AnimatorState state;
      st.String("name", state.name);
      st.String("clip", state.clip);
      st.Float("speed", state.speed);
      controller->states.push_back(std::move(state));
    });
    f.ObjectList("transitions", [&](UITemplateFields& t) {
      AnimatorTransition transition;
      t.String("from", transition.from);
      t.String("to", transition.to);
      std::vector<std::string> on;
      std::vector<std::string> off;
      // Conditions are written as two name lists. "if": ["ready"] with "ifNot": ["busy"] gives an
      // If on ready followed by an IfNot on busy, both with a threshold of 0. Leaving out both
      // lists gives a transition without conditions.
      t.StringList("if", on);
      t.StringList("ifNot", off);
      for (std::string& n : on) transition.conditions.push_back({std::move(n), AnimatorCondition::Mode::If, 0.0f});
      for (std::string& n : off) transition.conditions.push_back({std::move(n), AnimatorCondition::Mode::IfNot, 0.0f});
      controller->transitions.push_back(std::move(transition));
    });
    go->AddComponent<Animator>()->SetController(std::move(controller));
  };
}

std::map<std::string, UITemplate::Builder>* builders = nullptr;

// Makes the table on the first call, built-in types first. The recorded function deletes it and
// clears the pointer, so a later call builds a new one; types added through RegisterComponent are
// then gone and have to be registered again. Do not hold the returned reference beyond that point.
std::map<std::string, UITemplate::Builder>& Builders() {
  if (builders == nullptr) {
    builders = new std::map<std::string, UITemplate::Builder>();
    RegisterBuiltIns(*builders);
    RegisterRenderTemplateComponents(*builders);
    InstanceRegistry::Record([] {
      delete builders;
      builders = nullptr;
    });
  }
  return *builders;
}

// Catches misspelt node fields before anything is created for the node. The list has to match what
// BuildNode reads: a new node field must be added in both places.
void CheckNodeKeys(const json& node) {
  static const std::set<std::string> known = {"name", "active", "layer", "tag", "position", "scale", "rotation", "components", "children"};
  for (auto it = node.begin(); it != node.end(); ++it) {
    if (!known.contains(it.key())) throw UITemplateError("unknown node field '" + it.key() + "'");
  }
}

// One component of a registered type on the object, its fields read as the type reads them.
void BuildComponent(GameObject* go, const std::string& type, const json& fields, const std::string& here) {
  auto it = Builders().find(type);
  if (it == Builders().end()) throw UITemplateError("unknown component '" + type + "' on '" + here + "'");
  UITemplateFields f(fields);
  // Builders know only the field at fault, so the type and the node's path are put in front here,
  // as in "UIGrid on 'Root/List': field 'cellWidth' must be a number".
  try {
    it->second(go, f);
  } catch (const UITemplateError& e) {
    throw UITemplateError(type + " on '" + here + "': " + e.what());
  }
  // Has to follow the builder, because a key counts as known only once it has been asked for.
  if (auto unread = f.Unread()) throw UITemplateError(type + " on '" + here + "': unknown field '" + *unread + "'");
}

// Builds one node's object (inactive at first) with its components and children.
GameObject* BuildNode(const json& node, GameObject* parent, const std::string& path, bool isRoot, GameObject** created) {
  if (!node.is_object()) throw UITemplateError("a node at '" + path + "' is not an object");
  CheckNodeKeys(node);
  if (!node.contains("name") || !node["name"].is_string() || node["name"].get<std::string>().empty()) {
    throw UITemplateError("a node below '" + path + "' has no name");
  }
  std::string name = node["name"].get<std::string>();
  // The slash separates names in object paths, so a name that holds one could not be told from two
  // levels.
  if (name.find('/') != std::string::npos) throw UITemplateError("node name '" + name + "' holds a '/'");
  const std::string here = path.empty() ? name : path + "/" + name;
  GameObject* go = GameObject::Create(isRoot ? name + "(Clone)" : name, parent);
  // Handed out at once, before any step below can throw, so that Build can destroy the tree. Only
  // the root needs this, as the other nodes hang below it.
  if (created != nullptr) *created = go;
  go->SetActive(false);  // callbacks wait until the tree is whole
  // A node starts on its parent's layer and the "layer" field may replace it. Since this happens
  // before the children are built, they take over the result: a node set to 8 passes 8 down until
  // a descendant names another.
  if (parent != nullptr) go->SetLayer(parent->layer());

  UITemplateFields nodeFields(node);
  bool active = true;
  std::int32_t layer = go->layer();
  std::string tag = go->tag();
  Vector3 pos;
  Vector3 scale = Vector3::one();
  Vector3 rot;
  nodeFields.Bool("active", active);
  nodeFields.Int("layer", layer);
  nodeFields.String("tag", tag);
  nodeFields.Vec3("position", pos);
  nodeFields.Vec3("scale", scale);
  nodeFields.Vec3("rotation", rot);
  go->SetLayer(layer);
  go->SetTag(tag);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalScale(scale);
  go->transform()->SetLocalEulerAngles(rot);

  if (node.contains("components")) {
    const json& comps = node["components"];
    if (!comps.is_array()) throw UITemplateError("'components' of '" + here + "' is not a list");
    for (const json& c : comps) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
        throw UITemplateError("a component of '" + here + "' has no type");
      }
      BuildComponent(go, c["type"].get<std::string>(), c, here);
    }
  }
  if (node.contains("children")) {
    const json& kids = node["children"];
    if (!kids.is_array()) throw UITemplateError("'children' of '" + here + "' is not a list");
    // Children come after the node's own components, so a builder cannot count on finding them and
    // stores paths instead.
    for (const json& k : kids) BuildNode(k, go, here, false, nullptr);
  }
  // A child may take its own state now, because the root above it is still inactive. The root's
  // state is left to the caller.
  if (!isRoot) go->SetActive(active);
  return go;
}

struct Built {
  GameObject* root;
  bool active;
};

Built Build(std::string_view text, GameObject* parent) {
  // The last argument turns parse exceptions off; bad text comes back as a discarded value, which
  // is turned into a template error below.
  json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) throw UITemplateError("not valid JSON");
  if (!doc.is_object()) throw UITemplateError("the template is not an object");
  GameObject* root = nullptr;
  try {
    BuildNode(doc, parent, "", true, &root);
  } catch (...) {
    // The partly built tree goes; the parent keeps what it had.
    if (root != nullptr) DestroyImmediate(root);
    throw;
  }
  // Read again from the document because BuildNode leaves the root inactive. A value that is not a
  // boolean was already refused there, so get cannot fail here, outside the try block.
  const bool active = !doc.contains("active") || doc["active"].get<bool>();
  return {root, active};
}

}  // namespace

// Null means the key is absent, and the typed readers then leave their target alone. An explicit
// JSON null is present: it counts as read and then fails the reader's type check. The key is
// recorded even when its value turns out to be bad.
const nlohmann::json* UITemplateFields::Take(const char* key) {
  auto it = obj_.find(key);
  if (it == obj_.end()) return nullptr;
  read_.insert(key);
  return &*it;
}

void UITemplateFields::Float(const char* key, float& out) {
  if (const json* v = Take(key)) out = Number(*v, key).get<float>();
}

// A number written as 5.0 is stored as a float by the JSON library and is refused. The value is
// read as 64 bits first, so 3000000000 is reported as out of range instead of wrapping to a
// negative number.
void UITemplateFields::Int(const char* key, std::int32_t& out) {
  if (const json* v = Take(key)) {
    if (!v->is_number_integer()) throw UITemplateError(std::string("field '") + key + "' must be a whole number");
    const auto n = v->get<std::int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) throw UITemplateError(std::string("field '") + key + "' is out of range");
    out = static_cast<std::int32_t>(n);
  }
}

void UITemplateFields::Bool(const char* key, bool& out) {
  if (const json* v = Take(key)) {
    if (!v->is_boolean()) throw UITemplateError(std::string("field '") + key + "' must be true or false");
    out = v->get<bool>();
  }
}

void UITemplateFields::String(const char* key, std::string& out) {
  if (const json* v = Take(key)) {
    if (!v->is_string()) throw UITemplateError(std::string("field '") + key + "' must be a text");
    out = v->get<std::string>();
  }
}

void UITemplateFields::Vec2(const char* key, Vector2& out) {
  if (const json* v = Take(key)) {
    const auto f = Floats(*v, key, 2, 2);
    out = {f[0], f[1]};
  }
}

void UITemplateFields::Vec3(const char* key, Vector3& out) {
  if (const json* v = Take(key)) {
    const auto f = Floats(*v, key, 3, 3);
    out = {f[0], f[1], f[2]};
  }
}

void UITemplateFields::Colour(const char* key, Color& out) {
  if (const json* v = Take(key)) {
    const auto f = Floats(*v, key, 3, 4);
    // Three numbers mean an opaque colour: [1, 0.5, 0] gets an alpha of 1.
    out = Color(f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f);
  }
}

// The upper limit is the list's own length, so any length passes, an empty list included. For a
// value that is not a list the 0 is only a filler, as Floats refuses it by its type.
void UITemplateFields::FloatList(const char* key, std::vector<float>& out) {
  if (const json* v = Take(key)) out = Floats(*v, key, 0, v->is_array() ? v->size() : 0);
}

void UITemplateFields::StringList(const char* key, std::vector<std::string>& out) {
  if (const json* v = Take(key)) {
    if (!v->is_array()) throw UITemplateError(std::string("field '") + key + "' must be a list of texts");
    // A given list replaces the default entries rather than adding to them, so an empty list
    // clears them.
    out.clear();
    for (const json& e : *v) {
      if (!e.is_string()) throw UITemplateError(std::string("field '") + key + "' must be a list of texts");
      out.push_back(e.get<std::string>());
    }
  }
}

void UITemplateFields::ObjectList(const char* key, const std::function<void(UITemplateFields&)>& each) {
  const json* v = Take(key);
  if (v == nullptr) return;
  if (!v->is_array()) throw UITemplateError(std::string("field '") + key + "' must be a list of objects");
  for (const json& e : *v) {
    if (!e.is_object()) throw UITemplateError(std::string("field '") + key + "' must be a list of objects");
    // Each entry gets its own record of read keys, so the callback must read every field an entry
    // may hold. An entry is checked after the callback has run, when its result may already be
    // stored; the exception then abandons the whole build.
    UITemplateFields fields(e);
    each(fields);
    if (auto unread = fields.Unread()) {
      throw UITemplateError(std::string("field '") + key + "' has an entry with unknown field '" + *unread + "'");
    }
  }
}

// Reports one key, the first in the object's order, and none when everything was read. "type" is
// passed over because it sits among the component's fields but is read by BuildNode, not by the
// builder.
std::optional<std::string> UITemplateFields::Unread() const {
  for (auto it = obj_.begin(); it != obj_.end(); ++it) {
    if (it.key() != "type" && !read_.contains(it.key())) return it.key();
  }
  return std::nullopt;
}

// The built-ins are in the table before the new entry goes in, so registering a name that exists
// replaces its builder, built-in ones included.
void UITemplate::RegisterComponent(std::string type, Builder builder) { Builders()[std::move(type)] = std::move(builder); }

bool UITemplate::HasComponent(const std::string& type) { return Builders().contains(type); }

void UITemplate::AddComponent(GameObject* go, const std::string& type, const nlohmann::json& fields) {
  if (!fields.is_object()) throw UITemplateError("the fields of " + type + " are not an object");
  // Marks where the new components begin, since a builder may add more than one. On refusal they
  // go from the last down to this index: with 2 before and 4 after, index 3 and then 2 are
  // destroyed, and the earlier ones keep their places.
  const std::size_t before = go->componentCount();
  try {
    BuildComponent(go, type, fields, go->name());
  } catch (const UITemplateError&) {
    // A refused component is left out whole, as a refused template leaves nothing behind.
    for (std::size_t i = go->componentCount(); i > before; --i) DestroyImmediate(go->GetComponentAt(i - 1));
    throw;
  }
}

// A refused template is logged under the source name, which serves no other purpose, and gives
// null, so callers have to test the result.
GameObject* UITemplate::Instantiate(std::string_view text, GameObject* parent, std::string_view source) {
  try {
    Built b = Build(text, parent);
    b.root->SetActive(b.active);
    return b.root;
  } catch (const std::exception& e) {
    ELOG_ERROR("ui template '{}' refused: {}", std::string(source), e.what());
    return nullptr;
  }
}

// Builds the real tree without a parent and destroys it again, so a template is held to the same
// rules as in Instantiate, with no second set to keep in step. The tree is never activated. No
// value means the template is accepted; otherwise the text says why not.
std::optional<std::string> UITemplate::Check(std::string_view text) {
  try {
    Built b = Build(text, nullptr);
    DestroyImmediate(b.root);
    return std::nullopt;
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
}

}  // namespace engine
