/*
 * Links script classes to the native types they derive from. RegisterAll fills the registry for
 * one domain; CreateWrapper then reads a class's NativeBase, finds the adaptor of that name,
 * instantiates the script object and has Wrap join the two. Install connects this to the rest of
 * the program, through the domain-creation event and the UI framework's factory slot. The registry
 * keeps the current domain as a plain pointer, so creation works only after RegisterAll and while
 * that domain lives.
 */
#include "hotfix/adaptor/cross_binding_adaptor.h"

#include "engine/log/log.h"
#include "hotfix/adaptor/component_il_adaptor.h"
#include "hotfix/adaptor/feature_adaptors.h"
#include "hotfix/adaptor/framework_adaptors.h"
#include "hotfix/adaptor/ui_drag_drop_item_il_adaptor.h"
#include "hotfix/loader/hot_fixed_il_ab_mgr.h"
#include "ui/ui_framework_hooks.h"

using engine::script::ScriptDomain;
using engine::script::Value;

namespace {
// Script classes spell this field name out themselves, so changing it here cuts off the classes
// that declare it.
constexpr std::string_view kNativeBaseField = "NativeBase";
}  // namespace

// Returns a shared owner of the script object, or null when the stored value is not a script
// object.
std::shared_ptr<engine::script::ScriptRef> CrossBindingWrapper::GetScriptObject() const {
  const auto* s = model.Instance().script();
  return s == nullptr ? nullptr : *s;
}

// Gives empty text both without a domain and when the domain knows no type name for the value, so
// callers need no separate check.
std::string CrossBindingWrapper::ScriptTypeName() const {
  if (model.AppDomain() == nullptr) return {};
  return model.AppDomain()->TypeNameOf(model.Instance()).value_or(std::string());
}

// The fallback is returned in two cases: the wrapper is not linked, or Invoke reports that the
// script did not handle ToString. The text is used only when Invoke returns true.
std::string CrossBindingWrapper::ForwardToString(std::string fallback) {
  if (!IsLinked()) return fallback;
  std::string text;
  if (model.Invoke<std::string>("ToString", text)) return text;
  return fallback;
}

// The name index holds a plain pointer to an adaptor that the vector owns. It is taken before the
// move, which empties the parameter, and it stays valid when the vector grows because only the
// owning pointers are relocated. If two adaptors serve the same name, the later one wins the
// lookup while both stay in the vector.
void ILAdaptorRegistry::RegisterCrossBindingAdaptor(std::unique_ptr<CrossBindingAdaptor> adaptor) {
  byName[std::string(adaptor->BaseCLRTypeName())] = adaptor.get();
  adaptors.push_back(std::move(adaptor));
}

// Starts from empty containers, so a second domain gets new adaptors instead of duplicates. Both
// containers are cleared together because the index points into what the vector owns; wrappers
// already handed out are owned by their callers and are not touched.
void ILAdaptorRegistry::RegisterAll(ScriptDomain& d) {
  adaptors.clear();
  byName.clear();
  domain = &d;
  RegisterCrossBindingAdaptor(std::make_unique<BaseUIILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<ConfigBaseInheritanceILAdpator>());
  RegisterCrossBindingAdaptor(std::make_unique<IBasePresserILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<ICheckCanFightILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<ICheckCanWalkILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<ICheckChangeSceneILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<ICheckDeleteNpcILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<ICheckPetCanDeleteILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<ICommonStoreHandlerILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<IFollowViewILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<IGameModuleILAdpator>());
  RegisterCrossBindingAdaptor(std::make_unique<IGuideModuleILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<IItemMergeHandleILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<ILoginModuleILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<IMainSceneUICheckILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<INpcTalkInjectorILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<IPetInfoContainerILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<IPvpLeagueWaitingHandlerILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<IRewardPreviewContainerILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<ISocketILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<IStoreItemInfoILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<ISwitchObjectILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<ITimeModuleILAdaptor>());
  // The one adaptor here built with the domain: its constructor installs the component
  // redirections there, so it must be rebuilt for each new domain.
  RegisterCrossBindingAdaptor(std::make_unique<ComponentILAdaptor>(d));
  RegisterCrossBindingAdaptor(std::make_unique<UIDragDropItemILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<IPvpLeagueMatchHandlerILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<ICommonPetSelectorILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<ICommonPvpRankUIHandlerILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<IPetExtraAttrSystemEventILAdaptor>());
  RegisterCrossBindingAdaptor(std::make_unique<IPetExtraAddValueEventILAdaptor>());
  BaseUIILAdaptor::RegisterBaseCalls(d);
}

void ILAdaptorRegistry::Install() {
  ILAdaptorRegistry& registry = Instance();
  if (registry.installed) return;  // start-up may run its steps again
  // Set before subscribing, so a repeated call can never add RegisterAll to the event twice.
  registry.installed = true;
  HotFixedILABMgr::Instance().onAppDomainCreateAction.Add(
      [](ScriptDomain& d) { ILAdaptorRegistry::Instance().RegisterAll(d); });
  // Makes a script screen from a name with or without its namespace: "RankedUI" is tried as it
  // stands, then as "Hot.RankedUI". A null result means no script screen could be made.
  UIFrameworkHooks::Instance().createScriptUI = [](const std::string& name) -> std::unique_ptr<BaseUI> {
    ILAdaptorRegistry& self = ILAdaptorRegistry::Instance();
    if (self.domain == nullptr) return nullptr;
    for (const std::string& full : {name, "Hot." + name}) {
      // The first existing class that is no enum decides. If it turns out not to serve BaseUI, the
      // result is null and the second spelling is not tried.
      if (self.domain->HasType(full) && !self.domain->IsEnum(full)) return self.CreateInstance<BaseUI>(full);
    }
    return nullptr;
  };
}

// Exact, case-sensitive match on the served type name; null when no adaptor has it. The map is
// keyed by std::string, hence the temporary copy of the view.
const CrossBindingAdaptor* ILAdaptorRegistry::Find(std::string_view servedName) const {
  auto it = byName.find(std::string(servedName));
  return it == byName.end() ? nullptr : it->second;
}

std::optional<std::string> ILAdaptorRegistry::NativeBaseOf(std::string_view scriptType) const {
  // The order matters: the domain pointer is tested before it is used, and the class before its
  // field. An unknown class and one without the field give the same empty result.
  if (domain == nullptr || !domain->HasType(scriptType) || !domain->HasStaticField(scriptType, kNativeBaseField)) {
    return std::nullopt;
  }
  return engine::script::FromValue<std::optional<std::string>>(domain->GetStaticField(scriptType, kNativeBaseField));
}

// Needs a domain already set, since it is dereferenced unchecked; CreateWrapper tests that first.
std::unique_ptr<CrossBindingWrapper> ILAdaptorRegistry::Wrap(const CrossBindingAdaptor& adaptor, Value script) {
  // The script value is passed on without a move because the next statement needs it again to
  // register the wrapper as its counterpart.
  std::unique_ptr<CrossBindingWrapper> w = adaptor.CreateCLRInstance(*domain, script);
  domain->SetCounterpart(script, w->ServedObject());
  return w;
}

// Runs all its checks before instantiating, so a refused class never creates a script object. Each
// refusal logs its reason and returns null.
std::unique_ptr<CrossBindingWrapper> ILAdaptorRegistry::CreateWrapper(std::string_view fullName,
                                                                      std::span<const Value> args,
                                                                      const std::type_info& expected) {
  if (domain == nullptr) {
    ELOG_ERROR("adaptors: no script domain to create {} in", fullName);
    return nullptr;
  }
  const std::optional<std::string> base = NativeBaseOf(fullName);
  const CrossBindingAdaptor* adaptor = base ? Find(*base) : nullptr;
  if (adaptor == nullptr) {
    ELOG_ERROR("adaptors: script class {} derives from no client type with an adaptor ({})", fullName,
               base.value_or("none"));
    return nullptr;
  }
  // Compares exact types, so asking for a base class of the served type is refused as well. A
  // class with NativeBase "IGameModule" requested as BaseUI ends here.
  if (adaptor->BaseCLRType() != expected) {
    ELOG_ERROR("adaptors: script class {} serves {}, not the type asked for", fullName, *base);
    return nullptr;
  }
  // The script object is made before its wrapper, so script code that runs during Instantiate
  // cannot find a native counterpart yet.
  return Wrap(*adaptor, domain->Instantiate(fullName, args));
}
