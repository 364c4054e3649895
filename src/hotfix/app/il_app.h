#pragma once
// The client's access point to the script application: script objects by type name, static
// script calls, script behaviours on engine objects.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/loop/singleton.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/script/script_domain.h"

class ILApp : public Singleton<ILApp> {
 public:
  using Value = engine::script::Value;
  // Makes a new object of a client type for CreateInstance.
  using ClientFactory = std::function<Value()>;

  ILApp();

  // The domain of the run; null before the script assembly is loaded.
  engine::script::ScriptDomain* get_AppDomain();
  engine::script::ScriptDomain* AppDomain() { return get_AppDomain(); }

  // A client type of that name, made by its factory; otherwise the script class of that full name.
  Value CreateInstance(const std::string& fullName);
  // "Hot." + name made with the arguments; a script object that has a native counterpart gives
  // that counterpart when T is a pointer type.
  template <class T>
  T CreateILObject(const std::string& name, std::span<const Value> args) {
    return ConvertCreated<T>(CreateILObjectValue(name, args));
  }
  Value CreateILObjectValue(const std::string& name, std::span<const Value> args);
  // The static method of "Hot." + type with these arguments; its result, nil for none.
  Value InvokeStatic(const std::string& type, const std::string& method, std::span<const Value> args);
  Value InvokeStatic(const std::string& type, const std::string& method, const Value& arg);
  // The static "AddComponent" of "Hot." + type with the engine object (and the origin).
  Value AddComponent(engine::GameObject* go, const std::string& type);
  Value AddComponent(engine::GameObject* go, const std::string& type, engine::Component* origin);
  // Script code uses Lua tables for the host's containers; this records that the domain has them.
  void RegisterGeneric();
  bool IsGenericRegistered() const { return genericRegistered; }

  void RegisterClientType(std::string fullName, ClientFactory factory);

  std::vector<Value> singleArgCache = std::vector<Value>(1);
  std::vector<Value> twoArgCache = std::vector<Value>(2);

 private:
  engine::script::ScriptDomain& Domain();
  template <class T>
  T ConvertCreated(const Value& v) {
    if constexpr (std::is_pointer_v<T>) {
      if (auto wrapper = Domain().GetCounterpart(v)) return engine::script::FromValue<T>(Value(*wrapper));
    }
    return engine::script::FromValue<T>(v);
  }

  std::unordered_map<std::string, ClientFactory> clientTypes;
  bool genericRegistered = false;
};
