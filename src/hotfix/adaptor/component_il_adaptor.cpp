#include "hotfix/adaptor/component_il_adaptor.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/loop/platform_utility.h"
#include "engine/log/log.h"

using engine::script::ScriptDomain;
using engine::script::ScriptError;
using engine::script::Value;

namespace {

// Restores the Lua stack height on every way out.
struct StackGuard {
  lua_State* L;
  int top;
  explicit StackGuard(lua_State* l) : L(l), top(lua_gettop(l)) {}
  ~StackGuard() { lua_settop(L, top); }
};

// A script object of the class with its field defaults and none of its constructors run: the
// class's constructor is shadowed while the object is made.
Value NewWithoutConstructor(ScriptDomain& domain, const std::string& fullName) {
  lua_State* L = domain.state();
  StackGuard guard(L);
  lua_getglobal(L, "hot");
  lua_getfield(L, -1, "new");
  const int fn = lua_gettop(L);
  int types = 0;
  for (int i = 1;; ++i) {
    const char* up = lua_getupvalue(L, fn, i);
    if (up == nullptr) break;
    if (std::string_view(up) == "types" && lua_istable(L, -1)) {
      types = lua_gettop(L);
      break;
    }
    lua_pop(L, 1);
  }
  if (types == 0) throw ScriptError("the script host cannot make objects without their constructors");
  lua_getfield(L, types, fullName.c_str());
  if (!lua_istable(L, -1)) throw engine::script::ScriptNotFound("no script class " + fullName);
  const int cls = lua_gettop(L);
  lua_pushstring(L, "ctor");
  lua_rawget(L, cls);
  const int saved = lua_gettop(L);
  lua_pushstring(L, "ctor");
  lua_pushboolean(L, 0);
  lua_rawset(L, cls);
  struct Restore {
    lua_State* L;
    int cls, saved;
    ~Restore() {
      lua_pushstring(L, "ctor");
      lua_pushvalue(L, saved);
      lua_rawset(L, cls);
    }
  } restore{L, cls, saved};
  return domain.Instantiate(fullName, {});
}

bool IsInstanceOf(ScriptDomain& domain, const Value& object, const std::string& fullName) {
  const auto* ref = object.script();
  if (ref == nullptr) return false;
  lua_State* L = domain.state();
  StackGuard guard(L);
  lua_getglobal(L, "hot");
  lua_getfield(L, -1, "is");
  lua_rawgeti(L, LUA_REGISTRYINDEX, (*ref)->ref());
  lua_pushstring(L, fullName.c_str());
  if (lua_pcall(L, 2, 1, 0) != LUA_OK) return false;
  return lua_toboolean(L, -1) != 0;
}

// A script array of the values, made by a tiny script function kept per domain.
Value MakeArray(ScriptDomain& domain, std::span<const Value> items) {
  static std::unordered_map<ScriptDomain*, std::shared_ptr<engine::script::ScriptRef>> packers;
  auto& packer = packers[&domain];
  if (packer == nullptr || packer->state() == nullptr) {
    const Value probe = domain.MakeFunction([](std::span<const Value>) { return Value(); });
    lua_State* L = domain.state();
    if (luaL_loadstring(L, "return {...}") != LUA_OK) {
      std::string msg = lua_tostring(L, -1);
      lua_pop(L, 1);
      throw ScriptError(msg);
    }
    packer = std::make_shared<engine::script::ScriptRef>((*probe.script())->state(), luaL_ref(L, LUA_REGISTRYINDEX));
  }
  return domain.Call(*packer, items);
}

engine::GameObject& Receiver(const Value& receiver, std::string_view op) {
  if (const auto* o = receiver.get_if<engine::script::EngineObject>()) {
    if (auto* go = dynamic_cast<engine::GameObject*>(o->Get()); go != nullptr && !go->IsDestroyed()) return *go;
  }
  throw ScriptError("NullReferenceException: " + std::string(op) + " called on no live engine object");
}

}  // namespace

engine::script::ClientObject ComponentILAdaptor::Adaptor::ServedObject() {
  engine::script::ClientObject o = engine::script::MakeClientObject(static_cast<engine::Behaviour*>(this));
  o.backed = this;
  return o;
}

void ComponentILAdaptor::Adaptor::Awake() {
  if (IsLinked()) model.Invoke("Awake");
}

void ComponentILAdaptor::Adaptor::OnEnable() {
  if (IsLinked()) model.Invoke("OnEnable");
}

void ComponentILAdaptor::Adaptor::OnApplicationQuit() {
  if (!PlatformUtility::IsEditor()) Forward("OnApplicationQuit");
}

void ComponentILAdaptor::Adaptor::ForwardOne(std::string_view method, const Value& arg) {
  if (!IsLinked()) return;
  argsCache[0] = arg;
  model.Invoke(method, std::span<const Value>(argsCache));
}

std::string ComponentILAdaptor::Adaptor::ToString() {
  std::string text;
  if (IsLinked() && model.Invoke<std::string>("ToString", text)) return text;
  return (gameObject() != nullptr ? gameObject()->name() : std::string()) + " (" + ScriptTypeName() + ")";
}

std::unordered_map<std::string, ComponentILAdaptor::NativeType>& ComponentILAdaptor::nativeTypes() {
  static std::unordered_map<std::string, NativeType> types;
  return types;
}

ComponentILAdaptor::ComponentILAdaptor(ScriptDomain& domain) {
  ScriptDomain* d = &domain;
  auto bind = [d](Value (*op)(ScriptDomain&, const Value&, const std::string&)) {
    return [d, op](std::span<const Value> args) -> Value {
      if (args.size() != 2) throw ScriptError("a component operation takes the engine object and a type name");
      return op(*d, args[0], engine::script::FromValue<std::string>(args[1]));
    };
  };
  domain.RegisterNative("GameObject", "AddComponent", bind(&AddComponent));
  domain.RegisterNative("GameObject", "GetComponent", bind(&GetComponent));
  domain.RegisterNative("GameObject", "GetComponents", bind(&GetComponents));
}

bool ComponentILAdaptor::IsDragDropItemClass(ScriptDomain& domain, const std::string& type) {
  if (!domain.HasStaticField(type, "NativeBase")) return false;
  const auto base = engine::script::FromValue<std::optional<std::string>>(domain.GetStaticField(type, "NativeBase"));
  return base && *base == "UIDragDropItem";
}

Value ComponentILAdaptor::AddComponent(ScriptDomain& domain, const Value& receiver, const std::string& type) {
  engine::GameObject& go = Receiver(receiver, "AddComponent");
  if (!domain.HasType(type)) {
    auto it = nativeTypes().find(type);
    if (it == nativeTypes().end()) throw ScriptError("AddComponent: no component type " + type);
    return engine::script::ToValue(it->second.add(go));
  }
  Value script = NewWithoutConstructor(domain, type);
  // Added empty: the engine's own creation and enable find no script object and do nothing.
  if (IsDragDropItemClass(domain, type)) {
    auto* w = go.AddComponent<UIDragDropItemILAdaptor::Adaptor>();
    w->SetILInstance(script);
    w->SetAppDomain(&domain);
    domain.SetCounterpart(script, w->ServedObject());
    w->CallAwake();
    w->CallOnEnable();
    return script;
  }
  Adaptor* w = go.AddComponent<Adaptor>();
  w->SetILInstance(script);
  w->SetAppDomain(&domain);
  domain.SetCounterpart(script, w->ServedObject());
  w->Awake();
  w->OnEnable();
  return script;
}

namespace {

// The script object of the first wrapper of the kind whose script class is the type or derives
// from it; nil for none.
template <class W>
Value FirstMatching(ScriptDomain& domain, std::vector<W*>& cache, engine::GameObject& go, const std::string& type) {
  cache = go.GetComponents<W>();
  Value found;
  for (W* w : cache) {
    if (!w->ILInstance().IsNil() && IsInstanceOf(domain, w->ILInstance(), type)) {
      found = w->ILInstance();
      break;
    }
  }
  cache.clear();
  return found;
}

// The wrappers themselves (not their script objects) whose script class matches, in order.
template <class W>
std::vector<Value> AllMatching(ScriptDomain& domain, std::vector<W*>& cache, std::vector<W*>& toArray,
                               engine::GameObject& go, const std::string& type) {
  toArray.clear();
  cache = go.GetComponents<W>();
  for (W* w : cache) {
    if (!w->ILInstance().IsNil() && IsInstanceOf(domain, w->ILInstance(), type)) toArray.push_back(w);
  }
  cache.clear();
  std::vector<Value> items;
  for (W* w : toArray) items.push_back(Value(w->ServedObject()));
  toArray.clear();
  return items;
}

}  // namespace

Value ComponentILAdaptor::GetComponent(ScriptDomain& domain, const Value& receiver, const std::string& type) {
  engine::GameObject& go = Receiver(receiver, "GetComponent");
  if (!domain.HasType(type)) {
    auto it = nativeTypes().find(type);
    if (it == nativeTypes().end()) throw ScriptError("GetComponent: no component type " + type);
    getClrComponetCache = it->second.getAll(go);
    Value r = getClrComponetCache.empty() ? Value() : engine::script::ToValue(getClrComponetCache.front());
    getClrComponetCache.clear();
    return r;
  }
  if (IsDragDropItemClass(domain, type)) return FirstMatching(domain, getUIDragDropItemIlComponentCache, go, type);
  return FirstMatching(domain, getIlComponentCache, go, type);
}

Value ComponentILAdaptor::GetComponents(ScriptDomain& domain, const Value& receiver, const std::string& type) {
  engine::GameObject& go = Receiver(receiver, "GetComponents");
  if (!domain.HasType(type)) {
    auto it = nativeTypes().find(type);
    if (it == nativeTypes().end()) throw ScriptError("GetComponents: no component type " + type);
    std::vector<Value> items;
    getClrComponetCache = it->second.getAll(go);
    for (engine::Component* c : getClrComponetCache) items.push_back(engine::script::ToValue(c));
    getClrComponetCache.clear();
    return MakeArray(domain, items);
  }
  const std::vector<Value> items =
      IsDragDropItemClass(domain, type)
          ? AllMatching(domain, getUIDragDropItemIlComponentCache, getUIDragDropItemILComponentToArrayCache, go, type)
          : AllMatching(domain, getIlComponentCache, getILComponentToArrayCache, go, type);
  return MakeArray(domain, items);
}
