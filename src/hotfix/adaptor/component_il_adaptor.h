#pragma once
// Script classes as components of engine objects. The wrapper is a real engine behaviour that
// passes each engine callback on to its script object: life cycle, physics contacts and the
// pointer over its collider (engine/physics), and the callbacks the host application raises.
// Script code adds and finds script components (plain or drag-and-drop items) and native ones
// through client.GameObject.AddComponent / GetComponent / GetComponents (engine object, type
// name).
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics.h"
#include "hotfix/adaptor/cross_binding_adaptor.h"
#include "hotfix/adaptor/ui_drag_drop_item_il_adaptor.h"

class ComponentILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public engine::Behaviour, public engine::PhysicsReceiver, public CrossBindingWrapper {
   public:
    Adaptor() = default;
    Adaptor(ScriptDomain* domain, Value script) : CrossBindingWrapper(domain, std::move(script)) {}
    // A copy made by instantiating a template stands for no script object.
    Adaptor(const Adaptor& o) : engine::Behaviour(o), engine::PhysicsReceiver(o), CrossBindingWrapper() {}
    engine::script::ClientObject ServedObject() override;

    // Creation and enable as the engine runs them; the add operation calls them once linked.
    void Awake() override;
    void OnEnable() override;
    void Start() override { Forward("Start"); }
    void Update() override { Forward("Update"); }
    void LateUpdate() override { Forward("LateUpdate"); }
    void OnDisable() override { Forward("OnDisable"); }
    void OnDestroy() override { Forward("OnDestroy"); }

    // Physics steps and contacts.
    void FixedUpdate() override { Forward("FixedUpdate"); }
    void OnCollisionEnter(const engine::Collision& c) override { ForwardOne("OnCollisionEnter", engine::script::ToValue(c)); }
    void OnCollisionStay(const engine::Collision& c) override { ForwardOne("OnCollisionStay", engine::script::ToValue(c)); }
    void OnCollisionExit(const engine::Collision& c) override { ForwardOne("OnCollisionExit", engine::script::ToValue(c)); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
      ForwardOne("OnCollisionEnter2D", engine::script::ToValue(c));
    }
    void OnCollisionStay2D(const engine::Collision2D& c) override {
      ForwardOne("OnCollisionStay2D", engine::script::ToValue(c));
    }
    void OnCollisionExit2D(const engine::Collision2D& c) override {
      ForwardOne("OnCollisionExit2D", engine::script::ToValue(c));
    }
    void OnTriggerEnter(engine::Collider* o) override { ForwardOne("OnTriggerEnter", engine::script::ToValue(o)); }
    void OnTriggerStay(engine::Collider* o) override { ForwardOne("OnTriggerStay", engine::script::ToValue(o)); }
    void OnTriggerExit(engine::Collider* o) override { ForwardOne("OnTriggerExit", engine::script::ToValue(o)); }
    void OnTriggerEnter2D(engine::Collider2D* o) override { ForwardOne("OnTriggerEnter2D", engine::script::ToValue(o)); }
    void OnTriggerStay2D(engine::Collider2D* o) override { ForwardOne("OnTriggerStay2D", engine::script::ToValue(o)); }
    void OnTriggerExit2D(engine::Collider2D* o) override { ForwardOne("OnTriggerExit2D", engine::script::ToValue(o)); }
    void OnJointBreak(float breakForce) override { ForwardOne("OnJointBreak", Value(static_cast<double>(breakForce))); }
    void OnJointBreak2D(engine::Joint2D* joint) override { ForwardOne("OnJointBreak2D", engine::script::ToValue(joint)); }
    // The pointer over the object's collider.
    void OnMouseDown() override { Forward("OnMouseDown"); }
    void OnMouseDrag() override { Forward("OnMouseDrag"); }
    void OnMouseEnter() override { Forward("OnMouseEnter"); }
    void OnMouseExit() override { Forward("OnMouseExit"); }
    void OnMouseOver() override { Forward("OnMouseOver"); }
    void OnMouseUp() override { Forward("OnMouseUp"); }
    void OnMouseUpAsButton() override { Forward("OnMouseUpAsButton"); }

    // Callbacks the host application and its renderer raise.
    void OnBecameVisible() { Forward("OnBecameVisible"); }
    void OnBecameInvisible() { Forward("OnBecameInvisible"); }
    void OnWillRenderObject() { Forward("OnWillRenderObject"); }
    void OnGUI() { Forward("OnGUI"); }
    void OnApplicationQuit();
    void OnApplicationPause(bool _pause) { ForwardOne("OnApplicationPause", Value(_pause)); }
    void OnApplicationFocus(bool _focus) { ForwardOne("OnApplicationFocus", Value(_focus)); }
    // Editor steps.
    void Reset() { Forward("Reset"); }
    void OnValidate() { Forward("OnValidate"); }

    // Script ToString, else "<object name> (<script class>)".
    std::string ToString();

   private:
    void Forward(std::string_view method) {
      if (IsLinked()) model.Invoke(method);
    }
    void ForwardOne(std::string_view method, const Value& arg);
    static inline std::vector<Value> argsCache = std::vector<Value>(1);
  };

  // Installs the add / get / get-all redirections for script code in the domain.
  explicit ComponentILAdaptor(engine::script::ScriptDomain& domain);

  std::string_view BaseCLRTypeName() const override { return "Behaviour"; }
  const std::type_info& BaseCLRType() const override { return typeid(engine::Behaviour); }
  std::unique_ptr<CrossBindingWrapper> CreateCLRInstance(engine::script::ScriptDomain& domain,
                                                         engine::script::Value script) const override {
    return std::make_unique<Adaptor>(&domain, std::move(script));
  }

  // Native component types script code may add and find by name.
  struct NativeType {
    std::function<engine::Component*(engine::GameObject&)> add;
    std::function<std::vector<engine::Component*>(engine::GameObject&)> getAll;
  };
  template <class T>
  static void RegisterNativeComponent(std::string name) {
    nativeTypes()[std::move(name)] = NativeType{
        [](engine::GameObject& go) -> engine::Component* { return go.AddComponent<T>(); },
        [](engine::GameObject& go) {
          std::vector<engine::Component*> out;
          for (T* c : go.GetComponents<T>()) out.push_back(c);
          return out;
        }};
  }

  // The three operations as script code reaches them. The receiver must be a live engine
  // object, else a null-reference error goes to the script.
  using Value = engine::script::Value;
  static Value AddComponent(engine::script::ScriptDomain& domain, const Value& receiver, const std::string& type);
  static Value GetComponent(engine::script::ScriptDomain& domain, const Value& receiver, const std::string& type);
  static Value GetComponents(engine::script::ScriptDomain& domain, const Value& receiver, const std::string& type);

 private:
  static std::unordered_map<std::string, NativeType>& nativeTypes();
  // Whether a script class's components are drag-and-drop items (its client base says so).
  static bool IsDragDropItemClass(engine::script::ScriptDomain& domain, const std::string& type);

  static inline std::vector<engine::Component*> getClrComponetCache;
  static inline std::vector<Adaptor*> getIlComponentCache;
  static inline std::vector<UIDragDropItemILAdaptor::Adaptor*> getUIDragDropItemIlComponentCache;
  static inline std::vector<Adaptor*> getILComponentToArrayCache;
  static inline std::vector<UIDragDropItemILAdaptor::Adaptor*> getUIDragDropItemILComponentToArrayCache;
};
