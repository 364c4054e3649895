/*
 * Gives client code one place to create script objects, call static script methods and attach
 * script components. Most methods first offer the call to their own hotfix slot, then reach the
 * script domain through Domain(), which throws while none is loaded. Names are given without the
 * hot namespace, which is added here, except in CreateInstance.
 */
#include "hotfix/app/il_app.h"

#include "core/util/hotfix_hook.h"
#include "hotfix/loader/hot_fix_names.h"
#include "hotfix/loader/hot_fixed_il_ab_mgr.h"

using engine::script::ScriptDomain;
using engine::script::Value;

namespace {
std::string Hot(const std::string& name) { return std::string(HotFixNames::HOT_NAMESPACE) + name; }
}  // namespace

ILApp::ILApp() { HOTFIX_CTOR(ILApp, ctor); }

ScriptDomain* ILApp::get_AppDomain() {
  HOTFIX_RET(ILApp, get_AppDomain);
  return HotFixedILABMgr::Instance().AppDomain();
}

// It asks get_AppDomain rather than the manager, so a replacement of that slot also decides the
// domain used by the other methods.
ScriptDomain& ILApp::Domain() {
  ScriptDomain* d = get_AppDomain();
  if (d == nullptr) throw engine::script::ScriptError("the script application is not loaded yet");
  return *d;
}

Value ILApp::CreateInstance(const std::string& fullName) {
  HOTFIX_RET(ILApp, CreateInstance, fullName);
  // Registered client types come first and need no script domain, so they can be created before
  // the scripts are loaded.
  if (auto it = clientTypes.find(fullName); it != clientTypes.end()) return it->second();
  return Domain().Instantiate(fullName, {});
}

Value ILApp::CreateILObjectValue(const std::string& name, std::span<const Value> args) {
  // The slot receives only the name; a replacement does not see args.
  HOTFIX_RET(ILApp, CreateILObject, name);
  return Domain().Instantiate(Hot(name), args);
}

Value ILApp::InvokeStatic(const std::string& type, const std::string& method, std::span<const Value> args) {
  HOTFIX_RET(ILApp, InvokeStatic_1, type, method);
  return Domain().InvokeStatic(Hot(type), method, args);
}

// Passes two slots in turn, InvokeStatic_0 and then InvokeStatic_1. The argument is stored in a
// member to give the span something to point at.
Value ILApp::InvokeStatic(const std::string& type, const std::string& method, const Value& arg) {
  HOTFIX_RET(ILApp, InvokeStatic_0, type, method, arg);
  singleArgCache[0] = arg;
  return InvokeStatic(type, method, std::span<const Value>(singleArgCache));
}

Value ILApp::AddComponent(engine::GameObject* go, const std::string& type) {
  HOTFIX_RET(ILApp, AddComponent_0, go, type);
  return InvokeStatic(type, "AddComponent", engine::script::ToValue(go));
}

Value ILApp::AddComponent(engine::GameObject* go, const std::string& type, engine::Component* origin) {
  HOTFIX_RET(ILApp, AddComponent_1, go, type, origin);
  twoArgCache[0] = engine::script::ToValue(go);
  twoArgCache[1] = engine::script::ToValue(origin);
  return InvokeStatic(type, "AddComponent", std::span<const Value>(twoArgCache));
}

void ILApp::RegisterGeneric() {
  HOTFIX_VOID(ILApp, RegisterGeneric);
  genericRegistered = true;
}

// Registering a name again replaces its earlier factory.
void ILApp::RegisterClientType(std::string fullName, ClientFactory factory) {
  clientTypes[std::move(fullName)] = std::move(factory);
}
