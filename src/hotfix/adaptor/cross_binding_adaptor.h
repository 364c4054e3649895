#pragma once
// Cross-binding adaptors: a script class may derive from a client class or implement a client
// interface. The client only sees the native wrapper; each wrapper call goes by name and parameter
// count to the script object behind it, and falls back to the client's implementation (classes)
// or the default result (interfaces) when the script does not handle it.
//
// A script class names the client type it derives from in its static text field "NativeBase"
// (derived script classes inherit it):
//   local S = hot.class("Hot.MyUI", { static = { NativeBase = "BaseUI" } })
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/loop/singleton.h"
#include "engine/script/script_domain.h"
#include "hotfix/model/il_object_model.h"

// The native side of one script object: its handle and the served view handed to scripts.
class CrossBindingWrapper : public engine::script::IScriptBacked {
 public:
  using Value = engine::script::Value;
  using ScriptDomain = engine::script::ScriptDomain;

  CrossBindingWrapper() = default;
  CrossBindingWrapper(ScriptDomain* domain, Value script) : model(domain, std::move(script)) {}
  ~CrossBindingWrapper() override = default;

  std::shared_ptr<engine::script::ScriptRef> GetScriptObject() const override;
  // The wrapper as the client type it serves, the way scripts receive it.
  virtual engine::script::ClientObject ServedObject() = 0;

  const Value& ILInstance() const { return model.Instance(); }
  ScriptDomain* AppDomain() const { return model.AppDomain(); }
  void SetILInstance(Value v) { model.SetInstance(std::move(v)); }
  void SetAppDomain(ScriptDomain* d) { model.SetAppDomain(d); }
  bool IsLinked() const { return !model.Instance().IsNil() && model.AppDomain() != nullptr; }
  // The full name of the script class, namespace included; empty without a script object.
  std::string ScriptTypeName() const;

  mutable ILObjectModel model;

 protected:
  // Script ToString when handled, else the fallback.
  std::string ForwardToString(std::string fallback);
};

// A wrapper that derives from the served client type.
template <class Served>
class ILWrapper : public Served, public CrossBindingWrapper {
 public:
  ILWrapper() = default;
  ILWrapper(ScriptDomain* domain, Value script) : CrossBindingWrapper(domain, std::move(script)) {}
  engine::script::ClientObject ServedObject() override {
    engine::script::ClientObject o = engine::script::MakeClientObject(static_cast<Served*>(this));
    o.backed = this;
    return o;
  }
};

class CrossBindingAdaptor {
 public:
  virtual ~CrossBindingAdaptor() = default;
  // The served type, as script classes name it in NativeBase.
  virtual std::string_view BaseCLRTypeName() const = 0;
  virtual const std::type_info& BaseCLRType() const = 0;
  // A new wrapper for a newly made script object.
  virtual std::unique_ptr<CrossBindingWrapper> CreateCLRInstance(engine::script::ScriptDomain& domain,
                                                                 engine::script::Value script) const = 0;
};

#define IL_ADAPTOR_SERVES(ServedType)                                                            \
  std::string_view BaseCLRTypeName() const override { return #ServedType; }                      \
  const std::type_info& BaseCLRType() const override { return typeid(ServedType); }              \
  std::unique_ptr<CrossBindingWrapper> CreateCLRInstance(engine::script::ScriptDomain& domain,   \
                                                         engine::script::Value script) const override { \
    return std::make_unique<Adaptor>(&domain, std::move(script));                                \
  }

// The adaptors of the run's domain, registered when the domain is created.
class ILAdaptorRegistry : public Singleton<ILAdaptorRegistry> {
 public:
  using Value = engine::script::Value;

  // Creates every adaptor for the domain, in the fixed order, replacing those of an earlier one.
  void RegisterAll(engine::script::ScriptDomain& domain);
  // Subscribes RegisterAll to the hot-fix manager's domain creation and fills the UI framework's
  // script-screen slot; once per run (the hot-fix manager's Init calls it).
  static void Install();

  void RegisterCrossBindingAdaptor(std::unique_ptr<CrossBindingAdaptor> adaptor);
  const CrossBindingAdaptor* Find(std::string_view servedName) const;
  const std::vector<std::unique_ptr<CrossBindingAdaptor>>& Adaptors() const { return adaptors; }
  engine::script::ScriptDomain* Domain() const { return domain; }

  // The client type a script class derives from; none for a plain script class.
  std::optional<std::string> NativeBaseOf(std::string_view scriptType) const;

  // Makes the script object of that full name and its wrapper, the wrapper registered as the
  // object's native counterpart. Null (logged) for an unknown class or one not serving T.
  template <class T>
  std::unique_ptr<T> CreateInstance(std::string_view fullName, std::span<const Value> args = {}) {
    std::unique_ptr<CrossBindingWrapper> w = CreateWrapper(fullName, args, typeid(T));
    T* typed = dynamic_cast<T*>(w.get());
    if (typed == nullptr) return nullptr;
    w.release();
    return std::unique_ptr<T>(typed);
  }
  std::unique_ptr<CrossBindingWrapper> CreateWrapper(std::string_view fullName, std::span<const Value> args,
                                                     const std::type_info& expected);
  // Wraps an existing script object through the adaptor of the served type.
  std::unique_ptr<CrossBindingWrapper> Wrap(const CrossBindingAdaptor& adaptor, Value script);

 private:
  engine::script::ScriptDomain* domain = nullptr;
  bool installed = false;
  std::vector<std::unique_ptr<CrossBindingAdaptor>> adaptors;
  std::unordered_map<std::string, const CrossBindingAdaptor*> byName;
};
