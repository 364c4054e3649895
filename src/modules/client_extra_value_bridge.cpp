/*
 * Lets scripts register and remove pet extra-value handlers by type name. The natives create the
 * handler objects, keep them in a shared singleton and pass them to the pet manager, so both sides
 * have to change together. A new script domain first drops all handlers kept from the one before.
 * The install adds its domain-creation callback once, guarded by a flag in that same singleton.
 */
#include "modules/client_extra_value_bridge.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "core/loop/singleton.h"
#include "engine/script/script_domain.h"
#include "hotfix/adaptor/cross_binding_adaptor.h"
#include "hotfix/loader/hot_fixed_il_ab_mgr.h"
#include "pet/growth/extra/pet_extra_value_mgr.h"

namespace es = engine::script;

namespace {

// The handlers scripts registered, so that unregistering by name finds the same object and a new
// domain can drop them all.
class ExtraValueScriptHandlers : public Singleton<ExtraValueScriptHandlers> {
 public:
  bool installed = false;
  // Keyed by kind and type name, so one script type may serve both kinds but is held only once for
  // each.
  std::map<std::pair<std::int32_t, std::string>, PetExtraValueMgr::AddValueEvent> addValues;
  std::map<std::uint32_t, PetExtraValueMgr::AttrSystemEvent> systems;

  // The manager is told first, while the maps still hold the handlers that it must be given to
  // find the add-value entries. Attribute systems are removed by key alone.
  void DropAll() {
    PetExtraValueMgr& mgr = PetExtraValueMgr::Instance();
    for (const auto& [key, handler] : addValues) mgr.UnRegAddValueEvent(static_cast<ePetExtraEventType>(key.first), handler);
    for (const auto& [key, handler] : systems) mgr.UnRegAttrSystemEvent(key);
    addValues.clear();
    systems.clear();
  }
};

void NeedArgs(std::span<const es::Value> args, std::size_t n, const char* what) {
  // This is a lower limit: further arguments are accepted and ignored.
  if (args.size() < n) throw es::ScriptError(std::string(what) + " needs " + std::to_string(n) + " arguments");
}

ePetExtraEventType Kind(const es::Value& v) {
  const auto kind = es::FromValue<std::int64_t>(v);
  // The number is compared while still 64 bits wide, so a large value cannot shrink into a valid
  // kind through the cast.
  if (kind != ePEET_AddRatio && kind != ePEET_AddValue) throw es::ScriptCastError("no extra-value kind " + std::to_string(kind));
  return static_cast<ePetExtraEventType>(kind);
}

std::uint32_t Key(const es::Value& v) {
  const auto key = es::FromValue<std::int64_t>(v);
  // Read as a signed 64-bit number so that bad keys show up: -1 and 4294967296 throw, while
  // 4294967295 is the last key accepted. A direct cast would wrap the first two to other keys.
  if (key < 0 || key > UINT32_MAX) throw es::ScriptCastError("attribute-system key " + std::to_string(key) + " is out of range");
  return static_cast<std::uint32_t>(key);
}

}  // namespace

void RegisterExtraValueNatives(es::ScriptDomain& _domain) {
  // Handlers of the former domain have to go before new ones are registered, or their held names
  // would make the new script's registrations return false.
  ExtraValueScriptHandlers::Instance().DropAll();
  _domain.RegisterNative("PetExtraValueMgr", "RegAddValueEvent", [](std::span<const es::Value> args) {
    NeedArgs(args, 2, "RegAddValueEvent");
    const ePetExtraEventType kind = Kind(args[0]);
    const std::string type = es::FromValue<std::string>(args[1]);
    auto& held = ExtraValueScriptHandlers::Instance().addValues;
    if (held.count({kind, type}) != 0) return es::Value(false);
    // The object is created before anything is stored, so an unknown type throws and leaves the
    // map and the manager as they were.
    PetExtraValueMgr::AddValueEvent handler = ILAdaptorRegistry::Instance().CreateInstance<IPetExtraAddValueEvent>(type);
    if (handler == nullptr) throw es::ScriptNotFound("no extra-value handler type " + type);
    held[{kind, type}] = handler;
    PetExtraValueMgr::Instance().RegAddValueEvent(kind, handler);
    return es::Value(true);
  });
  _domain.RegisterNative("PetExtraValueMgr", "UnRegAddValueEvent", [](std::span<const es::Value> args) {
    NeedArgs(args, 2, "UnRegAddValueEvent");
    const ePetExtraEventType kind = Kind(args[0]);
    auto& held = ExtraValueScriptHandlers::Instance().addValues;
    const auto it = held.find({kind, es::FromValue<std::string>(args[1])});
    if (it == held.end()) return es::Value(false);
    // The manager needs the very object that was registered, so it is called before the erase
    // makes the iterator invalid.
    PetExtraValueMgr::Instance().UnRegAddValueEvent(kind, it->second);
    held.erase(it);
    return es::Value(true);
  });
  _domain.RegisterNative("PetExtraValueMgr", "RegAttrSystemEvent", [](std::span<const es::Value> args) {
    NeedArgs(args, 2, "RegAttrSystemEvent");
    const std::uint32_t key = Key(args[0]);
    auto& held = ExtraValueScriptHandlers::Instance().systems;
    if (held.count(key) != 0) return es::Value(false);  // a taken key keeps its first handler
    const std::string type = es::FromValue<std::string>(args[1]);
    PetExtraValueMgr::AttrSystemEvent handler = ILAdaptorRegistry::Instance().CreateInstance<IPetExtraAttrSystemEvent>(type);
    if (handler == nullptr) throw es::ScriptNotFound("no attribute-system handler type " + type);
    held[key] = handler;
    PetExtraValueMgr::Instance().RegAttrSystemEvent(key, handler);
    return es::Value(true);
  });
  _domain.RegisterNative("PetExtraValueMgr", "UnRegAttrSystemEvent", [](std::span<const es::Value> args) {
    NeedArgs(args, 1, "UnRegAttrSystemEvent");
    const std::uint32_t key = Key(args[0]);
    auto& held = ExtraValueScriptHandlers::Instance().systems;
    // Erase returns the number of entries removed; 0 means that no script holds this key, and the
    // manager is left alone, so a handler registered elsewhere is not removed by mistake.
    if (held.erase(key) == 0) return es::Value(false);
    PetExtraValueMgr::Instance().UnRegAttrSystemEvent(key);
    return es::Value(true);
  });
}

void InstallExtraValueBridge() {
  // The loader first, so the script handlers kept here go before its domain at a reset.
  HotFixedILABMgr& loader = HotFixedILABMgr::Instance();
  ExtraValueScriptHandlers& self = ExtraValueScriptHandlers::Instance();
  // The flag lives in the singleton, so a reset that destroys it also allows the next install to
  // add the callback again.
  if (self.installed) return;
  self.installed = true;
  loader.onAppDomainCreateAction.Add([](es::ScriptDomain& d) { RegisterExtraValueNatives(d); });
}
