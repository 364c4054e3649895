#pragma once
// Script classes as drag-and-drop items. The wrapper is a real drag-and-drop item: each step the
// script does not define runs the item's own behaviour.
#include <string>
#include <string_view>

#include "engine/ui/ui_drag_drop_item.h"
#include "hotfix/adaptor/cross_binding_adaptor.h"

class UIDragDropItemILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public engine::UIDragDropItem, public CrossBindingWrapper {
   public:
    Adaptor() = default;
    Adaptor(ScriptDomain* domain, Value script) : CrossBindingWrapper(domain, std::move(script)) {}
    // The copy made for a drag stands for no script object.
    Adaptor(const Adaptor& o) : engine::UIDragDropItem(o), CrossBindingWrapper() {}
    engine::script::ClientObject ServedObject() override;

    // Creation and enable: nothing at all until the script object is linked.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    // The creation and enable steps as the engine runs them; the add operation calls them.
    void CallAwake() { Awake(); }
    void CallOnEnable() { OnEnable(); }

    void OnPress(bool isPressed) override;
    void OnDragStart() override;
    void OnDrag(engine::Vector2 delta) override;
    void OnDragEnd() override;
    void StartDragging() override;
    void OnClone(engine::GameObject* original) override;
    void OnDragDropStart() override;
    void OnDragDropMove(engine::Vector2 delta) override;
    void OnDragDropRelease(engine::GameObject* surface) override;
    void OnDragDropEnd() override;

    // Not a script step: losing focus ends a drag in progress with no surface.
    void OnApplicationFocus(bool _focus);

    std::string ToString() { return ForwardToString(ScriptTypeName()); }

   private:
    // Whether the script handled the step; never without a script object.
    bool Forward(std::string_view method) { return IsLinked() && model.Invoke(method); }
    bool ForwardOne(std::string_view method, const Value& arg) { return IsLinked() && model.InvokeSingleArg(method, arg); }
  };

  std::string_view BaseCLRTypeName() const override { return "UIDragDropItem"; }
  const std::type_info& BaseCLRType() const override { return typeid(engine::UIDragDropItem); }
  std::unique_ptr<CrossBindingWrapper> CreateCLRInstance(engine::script::ScriptDomain& domain,
                                                         engine::script::Value script) const override {
    return std::make_unique<Adaptor>(&domain, std::move(script));
  }
};
