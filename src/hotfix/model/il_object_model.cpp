#include "hotfix/model/il_object_model.h"

#include "core/util/hotfix_hook.h"
#include "engine/core/instance_registry.h"
#include "hotfix/app/il_app.h"
#include "hotfix/loader/hot_fix_names.h"
#include "hotfix/loader/hot_fixed_il_ab_mgr.h"

using engine::script::ScriptDomain;
using engine::script::ScriptNotFound;
using engine::script::Value;

namespace {

std::string Hot(std::string_view name) { return std::string(HotFixNames::HOT_NAMESPACE) + std::string(name); }

// The run-long caches of handles and models, emptied only by the test reset.
struct ModelCaches {
  std::unordered_map<std::string, std::unique_ptr<ILObjectModel>> singletonDict;
  std::unordered_map<std::string, std::unique_ptr<ILStaticClassModel>> staticClassDict;
  std::unordered_map<std::string, std::unique_ptr<ILEnumModel>> enumDict;
};

ModelCaches*& CachesPtr() {
  static ModelCaches* caches = nullptr;
  return caches;
}

ModelCaches& Caches() {
  ModelCaches*& c = CachesPtr();
  if (c == nullptr) {
    c = new ModelCaches();
    engine::InstanceRegistry::Record([] {
      delete CachesPtr();
      CachesPtr() = nullptr;
    });
  }
  return *c;
}

ScriptDomain& RequireDomain(ScriptDomain* d) {
  if (d == nullptr) throw engine::script::ScriptError("the script application is not loaded yet");
  return *d;
}

std::string MethodKey(std::string_view name, int32_t count) { return std::string(name) + '/' + std::to_string(count); }

// The running mark of one method name, cleared however the call ends.
struct RunningMark {
  bool& flag;
  explicit RunningMark(bool& f) : flag(f) { flag = true; }
  ~RunningMark() { flag = false; }
};

}  // namespace

ILObjectModel::ILObjectModel(std::string_view name, std::span<const Value> args)
    : appDomain(ILApp::Instance().AppDomain()) {
  instance = RequireDomain(appDomain).Instantiate(Hot(name), args);
}

ILObjectModel::ILObjectModel(Value script) : instance(std::move(script)), appDomain(HotFixedILABMgr::Instance().AppDomain()) {}

ILObjectModel::ILObjectModel(ScriptDomain* domain, Value script) : instance(std::move(script)), appDomain(domain) {}

ScriptDomain& ILObjectModel::Domain() const { return RequireDomain(appDomain); }

ILObjectModel* ILObjectModel::GetSingleInstance(std::string_view name, bool withHot) {
  HOTFIX_STATIC_RET(ILObjectModel, GetSingleInstance, name, withHot);
  const std::string key = withHot ? Hot(name) : std::string(name);
  auto& dict = Caches().singletonDict;
  if (auto it = dict.find(key); it != dict.end()) return it->second.get();
  ScriptDomain* domain = HotFixedILABMgr::Instance().AppDomain();
  if (domain == nullptr || !domain->HasType(key)) return nullptr;
  Value inst;
  if (auto getter = domain->FindStaticMethod(key, "get_Instance", 0)) {
    inst = domain->Invoke(*getter, Value(), {});
  } else if (domain->HasStaticField(key, "Instance")) {
    inst = domain->GetStaticField(key, "Instance");
  }
  if (auto c = inst.get_if<engine::script::ClientObject>(); c && c->backed != nullptr) {
    inst = Value(c->backed->GetScriptObject());
  }
  if (!domain->TypeNameOf(inst)) return nullptr;  // nothing yet: ask again next time
  auto handle = std::make_unique<ILObjectModel>(domain, std::move(inst));
  ILObjectModel* raw = handle.get();
  dict.emplace(key, std::move(handle));
  return raw;
}

bool ILObjectModel::CoreInvoke(std::string_view method, int32_t paramCount, std::span<const Value> args,
                               Value* result) {
  const std::string key = MethodKey(method, paramCount);
  auto it = methodDict.find(key);
  if (it == methodDict.end()) {
    it = methodDict.emplace(key, Domain().FindMethod(instance, method, paramCount)).first;
    methodInvokingDict.try_emplace(std::string(method), false);
  }
  if (!it->second) return false;
  bool& running = methodInvokingDict[std::string(method)];
  if (running) return false;
  RunningMark mark(running);
  Value r = appDomain->Invoke(*it->second, instance, args);
  if (result != nullptr) *result = std::move(r);
  return true;
}

bool ILObjectModel::Invoke(std::string_view method, int32_t paramCount, std::span<const Value> args) {
  return CoreInvoke(method, paramCount, args, nullptr);
}

bool ILObjectModel::InvokeSingleArg(std::string_view method, const Value& arg) {
  singleArgCache[0] = arg;
  return CoreInvoke(method, 1, singleArgCache, nullptr);
}

bool ILObjectModel::CallProperty(std::string_view name, Value* result) {
  const std::optional<engine::script::ScriptMethod> getter = Domain().FindMethod(instance, "get_" + std::string(name), 0);
  if (!getter) return false;
  *result = appDomain->Invoke(*getter, instance, {});
  return true;
}

Value ILObjectModel::GetFieldValue(std::string_view name) const { return Domain().GetField(instance, name); }

void ILObjectModel::SetFieldValue(std::string_view name, const Value& value) { Domain().SetField(instance, name, value); }

void ILObjectModel::AddDelegate(std::string_view field, const Value& callable) {
  ScriptDomain& d = Domain();
  if (!d.IsCallable(callable) || !d.HasField(instance, field)) return;
  d.SetField(instance, field, d.CombineDelegates(d.GetField(instance, field), callable));
}

void ILObjectModel::RemoveDelegate(std::string_view field, const Value& callable) {
  ScriptDomain& d = Domain();
  if (!d.IsCallable(callable) || !d.HasField(instance, field)) return;
  d.SetField(instance, field, d.RemoveDelegate(d.GetField(instance, field), callable));
}

ILObjectModel ILObjectModelExtensions::AsILModel(const Value& obj) {
  ScriptDomain* domain = HotFixedILABMgr::Instance().AppDomain();
  if (auto c = obj.get_if<engine::script::ClientObject>(); c && c->backed != nullptr) {
    return ILObjectModel(domain, Value(c->backed->GetScriptObject()));
  }
  if (domain == nullptr || !domain->TypeNameOf(obj)) throw std::invalid_argument("the object is not a script instance");
  return ILObjectModel(domain, obj);
}

ILStaticClassModel& ILStaticClassModel::Get(std::string_view name) {
  const std::string full = Hot(name);
  auto& dict = Caches().staticClassDict;
  if (auto it = dict.find(full); it != dict.end()) return *it->second;
  auto model = std::make_unique<ILStaticClassModel>(full);
  return *dict.emplace(full, std::move(model)).first->second;
}

ILStaticClassModel::ILStaticClassModel(std::string fullName) : type(std::move(fullName)) {
  ScriptDomain& d = Domain();
  if (!d.HasType(type) || d.IsEnum(type)) throw ScriptNotFound("no script class " + type + " is loaded");
}

ScriptDomain& ILStaticClassModel::Domain() const { return RequireDomain(ILApp::Instance().AppDomain()); }

const std::string& ILStaticClassModel::GetValue(std::string_view field) {
  const std::string key(field);
  if (auto it = defCache.find(key); it != defCache.end()) return it->second;
  std::string text;
  try {
    text = engine::script::FromValue<std::optional<std::string>>(Domain().GetStaticField(type, field)).value_or("");
  } catch (const engine::script::ScriptError&) {
    text.clear();  // no such text field: the empty text, remembered like any other answer
  }
  return defCache.emplace(key, std::move(text)).first->second;
}

Value ILStaticClassModel::GetFieldValue(std::string_view field) const { return Domain().GetStaticField(type, field); }

bool ILStaticClassModel::CallStatic(std::string_view method, int32_t count, std::span<const Value> args, Value* result,
                                    bool cached) {
  ScriptDomain& d = Domain();
  std::optional<engine::script::ScriptMethod> found;
  if (cached) {
    const std::string key = MethodKey(method, count);
    auto it = methodDict.find(key);
    if (it == methodDict.end()) it = methodDict.emplace(key, d.FindStaticMethod(type, method, count)).first;
    found = it->second;
  } else {
    found = d.FindStaticMethod(type, method, count);
  }
  if (!found) return false;
  Value r = d.Invoke(*found, Value(), args);
  if (result != nullptr) *result = std::move(r);
  return true;
}

void ILStaticClassModel::AddDelegate(std::string_view field, const Value& callable) {
  ScriptDomain& d = Domain();
  if (!d.IsCallable(callable) || !d.HasStaticField(type, field)) return;
  d.SetStaticField(type, field, d.CombineDelegates(d.GetStaticField(type, field), callable));
}

void ILStaticClassModel::RemoveDelegate(std::string_view field, const Value& callable) {
  ScriptDomain& d = Domain();
  if (!d.IsCallable(callable) || !d.HasStaticField(type, field)) return;
  d.SetStaticField(type, field, d.RemoveDelegate(d.GetStaticField(type, field), callable));
}

ILEnumModel& ILEnumModel::Get(std::string_view name) {
  const std::string full = Hot(name);
  auto& dict = Caches().enumDict;
  if (auto it = dict.find(full); it != dict.end()) return *it->second;
  auto model = std::make_unique<ILEnumModel>(full);
  return *dict.emplace(full, std::move(model)).first->second;
}

ILEnumModel::ILEnumModel(std::string fullName) : enumType(std::move(fullName)) {
  fields = RequireDomain(ILApp::Instance().AppDomain()).EnumMembers(enumType);
}

int32_t ILEnumModel::GetValue(std::string_view member) {
  const std::string key(member);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  int32_t value = -1;
  for (const auto& [name, v] : fields) {
    if (name == member) {
      value = v;
      break;
    }
  }
  cache.emplace(key, value);
  return value;
}
