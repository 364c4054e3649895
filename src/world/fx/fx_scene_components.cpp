/*
 * Turns data into visual effect components through two registries keyed by type name. For scenes,
 * a registered function receives a game object and its JSON fields, adds a component and fills its
 * members through the typed readers at the top. For screen templates, a smaller set of the same
 * components is registered with functions that hand their members to the template's field reader.
 * Registration has to happen before content naming these types is built, and a field of the wrong
 * type throws while the object is built, not at registration.
 */
#include "world/fx/fx_scene_components.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/util/mesh_sorting_order.h"
#include "engine/core/game_object.h"
#include "engine/render/animation.h"
#include "engine/render/material.h"
#include "engine/render/projector.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_data.h"
#include "engine/ui/rotate.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_template.h"
#include "world/fx/material_animators.h"
#include "world/fx/motion_blur_effects.h"
#include "world/fx/motion_components.h"
#include "world/fx/shadow_projector.h"
#include "world/fx/sprite_blink.h"

namespace {

// An absent key yields the fallback, but a key present with the wrong type throws, and an explicit
// null counts as the wrong type. Whole numbers pass too, so both 2 and 2.5 are accepted. When `f`
// is not a JSON object, find returns end() and the fallback is used.
float FxFloat(const nlohmann::json& f, const char* key, float fallback) {
  const auto it = f.find(key);
  if (it == f.end()) return fallback;
  if (!it->is_number()) throw std::invalid_argument(std::string(key) + " must be a number");
  return it->get<float>();
}

// Stricter than FxFloat: nlohmann::json keeps 8 and 8.0 as different number types, so 8 is
// accepted while 8.0 throws.
std::int32_t FxInt(const nlohmann::json& f, const char* key, std::int32_t fallback) {
  const auto it = f.find(key);
  if (it == f.end()) return fallback;
  if (!it->is_number_integer()) throw std::invalid_argument(std::string(key) + " must be a whole number");
  return it->get<std::int32_t>();
}

bool FxBool(const nlohmann::json& f, const char* key, bool fallback) {
  const auto it = f.find(key);
  if (it == f.end()) return fallback;
  if (!it->is_boolean()) throw std::invalid_argument(std::string(key) + " must be true or false");
  return it->get<bool>();
}

std::string FxText(const nlohmann::json& f, const char* key, const std::string& fallback) {
  const auto it = f.find(key);
  if (it == f.end()) return fallback;
  if (!it->is_string()) throw std::invalid_argument(std::string(key) + " must be a text");
  return it->get<std::string>();
}

// An array of `n` numbers.
std::vector<float> FxNumbers(const nlohmann::json& f, const char* key, std::size_t n) {
  const auto it = f.find(key);
  // The empty result stands for an absent key. That is unambiguous only while `n` is above zero,
  // because an array of any other length throws below; the callers pass 2, 3 and 4.
  if (it == f.end()) return {};
  if (!it->is_array() || it->size() != n) throw std::invalid_argument(std::string(key) + " must hold " + std::to_string(n) + " numbers");
  std::vector<float> out;
  for (const auto& v : *it) {
    if (!v.is_number()) throw std::invalid_argument(std::string(key) + " must hold numbers");
    out.push_back(v.get<float>());
  }
  return out;
}

engine::Vector2 FxVec2(const nlohmann::json& f, const char* key, engine::Vector2 fallback) {
  const std::vector<float> v = FxNumbers(f, key, 2);
  return v.empty() ? fallback : engine::Vector2(v[0], v[1]);
}

engine::Vector3 FxVec3(const nlohmann::json& f, const char* key, engine::Vector3 fallback) {
  const std::vector<float> v = FxNumbers(f, key, 3);
  return v.empty() ? fallback : engine::Vector3(v[0], v[1], v[2]);
}

// Alpha is required: [1, 0, 0] throws instead of being read as opaque red.
engine::Color FxColor(const nlohmann::json& f, const char* key, engine::Color fallback) {
  const std::vector<float> v = FxNumbers(f, key, 4);
  return v.empty() ? fallback : engine::Color(v[0], v[1], v[2], v[3]);
}

// `T` needs the float members xSpeed and ySpeed. ScrollUV inherits both from WaterfallUV, so one
// body serves the two types.
template <class T>
void FxRegisterUv(const char* type) {
  engine::SceneComponentTypes::Register(type, [](engine::GameObject& go, const nlohmann::json& f) {
    auto* c = go.AddComponent<T>();
    c->xSpeed = FxFloat(f, "xSpeed", c->xSpeed);
    c->ySpeed = FxFloat(f, "ySpeed", c->ySpeed);
  });
}

}  // namespace

void RegisterFxShaders() { engine::Shader::Register(MotionBlurEffects::kShaderName, {{"RenderType", "Opaque"}}); }

// The registered names are the contract with scene data and need not match the class:
// "MeshRenderer" attaches engine::Renderer. Where a function passes the new component's own member
// as the fallback, the default stays in the class definition and a field left out of the JSON is
// written back unchanged.
void RegisterFxSceneComponents() {
  using engine::SceneComponentTypes;
  using Json = nlohmann::json;
  SceneComponentTypes::Register("MotionBlurEffects", [](engine::GameObject& go, const Json& f) {
    auto* c = go.AddComponent<MotionBlurEffects>();
    c->IterationNumber = FxFloat(f, "IterationNumber", c->IterationNumber);
    c->Intensity = FxFloat(f, "Intensity", c->Intensity);
    c->OffsetX = FxFloat(f, "OffsetX", c->OffsetX);
    c->OffsetY = FxFloat(f, "OffsetY", c->OffsetY);
  });
  SceneComponentTypes::Register("SpriteBlink", [](engine::GameObject& go, const Json& f) {
    auto* c = go.AddComponent<SpriteBlink>();
    // Without this key eyePaths stays as the component made it. Paths are appended in list order
    // and checked one at a time, so a wrong entry throws after the ones ahead of it were stored.
    if (const auto it = f.find("eyes"); it != f.end()) {
      if (!it->is_array()) throw std::invalid_argument("eyes must be a list of paths");
      for (const auto& p : *it) {
        if (!p.is_string()) throw std::invalid_argument("eyes must be a list of paths");
        c->eyePaths.push_back(p.get<std::string>());
      }
    }
    c->isOpen = FxBool(f, "isOpen", c->isOpen);
    c->speed = FxFloat(f, "speed", c->speed);
  });
  SceneComponentTypes::Register("ShadowProjector", [](engine::GameObject& go, const Json& f) {
    // The right side of an assignment is evaluated first (C++17), so a wrong shadowReplaceShader
    // throws before the component is added. In functions that add the component in a statement of
    // its own, a wrong field leaves it attached.
    go.AddComponent<ShadowProjector>()->shadowReplaceShader = FxText(f, "shadowReplaceShader", "");
  });
  SceneComponentTypes::Register("LavaCtrl", [](engine::GameObject& go, const Json& f) {
    auto* c = go.AddComponent<LavaCtrl>();
    // With no fields given the defaults are 8 by 8 tiles, 64 sprites and 26 frames per second, so
    // one pass over the sheet takes 64 / 26, about 2.5 seconds. Setting only framesPerSecond to 32
    // makes that 2 seconds.
    c->uvAnimationTileX = FxInt(f, "uvAnimationTileX", c->uvAnimationTileX);
    c->uvAnimationTileY = FxInt(f, "uvAnimationTileY", c->uvAnimationTileY);
    c->spriteCount = FxInt(f, "spriteCount", c->spriteCount);
    c->framesPerSecond = FxInt(f, "framesPerSecond", c->framesPerSecond);
    c->textureSize = FxVec2(f, "textureSize", c->textureSize);
    c->scrollSpeed = FxVec2(f, "scrollSpeed", c->scrollSpeed);
  });
  SceneComponentTypes::Register("AnimatedTextureUVs", [](engine::GameObject& go, const Json& f) {
    auto* c = go.AddComponent<AnimatedTextureUVs>();
    c->uvTileX = FxInt(f, "uvTileX", c->uvTileX);
    c->uvTileY = FxInt(f, "uvTileY", c->uvTileY);
    // A whole number here, so 12.5 throws, while framesPerSecond of UVAnimationSequence is a float
    // and accepts it.
    c->fps = FxInt(f, "fps", c->fps);
  });
  SceneComponentTypes::Register("UVAnimationSequence", [](engine::GameObject& go, const Json& f) {
    auto* c = go.AddComponent<UVAnimationSequence>();
    c->uvTileX = FxInt(f, "uvTileX", c->uvTileX);
    c->uvTileY = FxInt(f, "uvTileY", c->uvTileY);
    c->framesPerSecond = FxFloat(f, "framesPerSecond", c->framesPerSecond);
  });
  // No field function is needed, because ScaleTexcoord works out its values from the sprite beside
  // it in Awake.
  SceneComponentTypes::Register<ScaleTexcoord>("ScaleTexcoord");
  FxRegisterUv<WaterfallUV>("WaterfallUV");
  FxRegisterUv<ScrollUV>("ScrollUV");
  // RegisterFxTemplateComponents lists the same seven fields for templates; a field added to only
  // one of the two lists cannot be set from the other kind of data.
  SceneComponentTypes::Register("AutoScaler", [](engine::GameObject& go, const Json& f) {
    auto* c = go.AddComponent<AutoScaler>();
    c->changeColor = FxBool(f, "changeColor", c->changeColor);
    c->blackColor = FxColor(f, "blackColor", c->blackColor);
    c->CenterPoint = FxVec3(f, "CenterPoint", c->CenterPoint);
    c->MaxScale = FxFloat(f, "MaxScale", c->MaxScale);
    c->MinScale = FxFloat(f, "MinScale", c->MinScale);
    c->MaxHeight = FxFloat(f, "MaxHeight", c->MaxHeight);
    c->StandardDistance = FxFloat(f, "StandardDistance", c->StandardDistance);
  });
  SceneComponentTypes::Register("Vortex", [](engine::GameObject& go, const Json& f) {
    auto* c = go.AddComponent<Vortex>();
    c->direction = FxVec3(f, "direction", c->direction);
    c->strength = FxFloat(f, "strength", c->strength);
    c->useCurve = FxBool(f, "useCurve", c->useCurve);
  });
  SceneComponentTypes::Register("RotateUtility", [](engine::GameObject& go, const Json& f) {
    auto* c = go.AddComponent<RotateUtility>();
    c->xSpeed = FxFloat(f, "xSpeed", c->xSpeed);
    c->ySpeed = FxFloat(f, "ySpeed", c->ySpeed);
    c->zSpeed = FxFloat(f, "zSpeed", c->zSpeed);
  });
  SceneComponentTypes::Register("Rotate", [](engine::GameObject& go, const Json& f) {
    auto* c = go.AddComponent<engine::Rotate>();
    c->axis = FxVec3(f, "axis", c->axis);
    c->rate = FxFloat(f, "rate", c->rate);
  });
  SceneComponentTypes::Register("ParticleDelay", [](engine::GameObject& go, const Json& f) {
    // The fallback is a literal zero, not the member's own value, so leaving delayTime out sets
    // the delay to 0 whatever the class default is.
    go.AddComponent<ParticleDelay>()->delayTime = FxFloat(f, "delayTime", 0.0f);
  });
  SceneComponentTypes::Register("AnimationDelay", [](engine::GameObject& go, const Json& f) {
    go.AddComponent<AnimationDelay>()->delayTime = FxFloat(f, "delayTime", 0.0f);
  });
  SceneComponentTypes::Register("TweenLoopDelay", [](engine::GameObject& go, const Json& f) {
    auto* c = go.AddComponent<TweenLoopDelay>();
    c->loopIntervalSeconds = FxFloat(f, "loopIntervalSeconds", c->loopIntervalSeconds);
  });
  SceneComponentTypes::Register<TweenCtrl>("TweenCtrl");
  SceneComponentTypes::Register("MeshSortingOrder", [](engine::GameObject& go, const Json& f) {
    auto* c = go.AddComponent<MeshSortingOrder>();
    c->layerName = FxText(f, "layerName", c->layerName);
    c->order = FxInt(f, "order", c->order);
  });
  SceneComponentTypes::Register("AddChildRenderSort", [](engine::GameObject& go, const Json& f) {
    auto* c = go.AddComponent<AddChildRenderSort>();
    c->layerName = FxText(f, "layerName", c->layerName);
    c->order = FxInt(f, "order", c->order);
  });
  SceneComponentTypes::Register("LogoAdapter", [](engine::GameObject& go, const Json& f) {
    auto* c = go.AddComponent<LogoAdapter>();
    c->ratioX = FxFloat(f, "ratioX", c->ratioX);
    c->ratioY = FxFloat(f, "ratioY", c->ratioY);
  });
  SceneComponentTypes::Register("ExampleScript", [](engine::GameObject& go, const Json& f) {
    // Capturing `f` by reference is enough because the lambda is used only during this call. A
    // null object gives a null slider, whereas an object without a slider is an error that names
    // it.
    const auto slider = [&f](const char* key) -> engine::UISlider* {
      engine::GameObject* at = engine::SceneObjectField(f, key);
      if (at == nullptr) return nullptr;
      auto* s = at->GetComponent<engine::UISlider>();
      if (s == nullptr) throw std::invalid_argument(std::string(key) + ": no slider on " + at->name());
      return s;
    };
    // Both lookups come before AddComponent, so a failed one throws without leaving a
    // half-configured ExampleScript on the object.
    engine::UISlider* height = slider("heightSlider");
    engine::UISlider* depth = slider("depthSlider");
    auto* c = go.AddComponent<ExampleScript>();
    c->heightSlider = height;
    c->depthSlider = depth;
  });
  // The engine's own UI pieces a scene holds (the quarry's camera tuning sliders), with the fields
  // a screen template gives them.
  for (const char* type : {"UIPanel", "UIWidget", "UISprite", "UILabel", "UICollider", "UISlider"}) {
    // The captured std::string gives each stored function its own copy of the name, so one body
    // serves all the listed types after the loop has ended.
    SceneComponentTypes::Register(type, [type = std::string(type)](engine::GameObject& go, const Json& f) {
      engine::UITemplate::AddComponent(&go, type, f);
    });
  }
  // What the animators above drive in scenery: a plain mesh renderer with one material of the
  // named shader and texture, and a particle system.
  SceneComponentTypes::Register("MeshRenderer", [](engine::GameObject& go, const Json& f) {
    // A new material is made on each call, so two objects with the same shader and texture names
    // do not share one, and animating the offset of one leaves the other alone.
    auto material = std::make_shared<engine::Material>(FxText(f, "shader", "Scene/Unlit"));
    material->SetTexture(engine::Material::kMainTex, FxText(f, "texture", ""));
    go.AddComponent<engine::Renderer>()->SetSharedMaterial(std::move(material));
  });
  SceneComponentTypes::Register("ParticleSystem", [](engine::GameObject& go, const Json& f) {
    auto* c = go.AddComponent<engine::ParticleSystem>();
    c->duration = FxFloat(f, "duration", c->duration);
    c->startDelay = FxFloat(f, "startDelay", c->startDelay);
    c->startLifetime = FxFloat(f, "startLifetime", c->startLifetime);
    c->loop = FxBool(f, "loop", c->loop);
  });
  // The single-clip animation `AnimationDelay` starts, and the projector `ShadowProjector` throws
  // its texture through.
  SceneComponentTypes::Register("Animation", [](engine::GameObject& go, const Json& f) {
    auto* c = go.AddComponent<engine::Animation>();
    // Either key is enough to replace the clip, and the other then takes its own fallback:
    // {"length": 2} makes a clip of length 2 with an empty name. With neither key the component
    // keeps the clip it was created with.
    if (f.contains("clip") || f.contains("length")) c->clip = engine::AnimationClip{FxText(f, "clip", ""), FxFloat(f, "length", 0.0f), false, {}};
  });
  SceneComponentTypes::Register("Projector", [](engine::GameObject& go, const Json& f) {
    auto* c = go.AddComponent<engine::Projector>();
    c->orthographic = FxBool(f, "orthographic", c->orthographic);
    c->orthographicSize = FxFloat(f, "orthographicSize", c->orthographicSize);
    c->farClipPlane = FxFloat(f, "farClipPlane", c->farClipPlane);
    c->material = std::make_shared<engine::Material>(FxText(f, "shader", "Projector/Multiply"));
  });
}

void RegisterFxTemplateComponents() {
  using engine::UITemplate;
  using Fields = engine::UITemplateFields;
  // AutoScaler stands for the whole group: these types are registered together, so finding it
  // means an earlier call has done the work. Registering that one name elsewhere first would make
  // this return before adding the other six.
  if (UITemplate::HasComponent("AutoScaler")) return;
  UITemplate::RegisterComponent("ScaleTexcoord", [](engine::GameObject* go, Fields&) { go->AddComponent<ScaleTexcoord>(); });
  UITemplate::RegisterComponent("AutoScaler", [](engine::GameObject* go, Fields& f) {
    auto* c = go->AddComponent<AutoScaler>();
    // The members are passed as destinations, so there is no returned value to assign as in the
    // scene functions. The keys repeat the scene spelling, which lets both kinds of data use the
    // same names.
    f.Bool("changeColor", c->changeColor);
    f.Colour("blackColor", c->blackColor);
    f.Vec3("CenterPoint", c->CenterPoint);
    f.Float("MaxScale", c->MaxScale);
    f.Float("MinScale", c->MinScale);
    f.Float("MaxHeight", c->MaxHeight);
    f.Float("StandardDistance", c->StandardDistance);
  });
  UITemplate::RegisterComponent("AnimationDelay", [](engine::GameObject* go, Fields& f) {
    f.Float("delayTime", go->AddComponent<AnimationDelay>()->delayTime);
  });
  UITemplate::RegisterComponent("TweenLoopDelay", [](engine::GameObject* go, Fields& f) {
    f.Float("loopIntervalSeconds", go->AddComponent<TweenLoopDelay>()->loopIntervalSeconds);
  });
  UITemplate::RegisterComponent("TweenCtrl", [](engine::GameObject* go, Fields&) { go->AddComponent<TweenCtrl>(); });
  UITemplate::RegisterComponent("AddChildRenderSort", [](engine::GameObject* go, Fields& f) {
    auto* c = go->AddComponent<AddChildRenderSort>();
    f.String("layerName", c->layerName);
    f.Int("order", c->order);
  });
  UITemplate::RegisterComponent("LogoAdapter", [](engine::GameObject* go, Fields& f) {
    auto* c = go->AddComponent<LogoAdapter>();
    f.Float("ratioX", c->ratioX);
    f.Float("ratioY", c->ratioY);
  });
}
