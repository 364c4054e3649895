/*
 * Creates the script object behind a room module and sends its calls through one guarded path.
 * Make looks the class up in the current domain and answers null when the native staging has to
 * play. After that the Call overloads, CallBool and CallObject end in Invoke, which turns a
 * ScriptError into a logged false. Step and Completion go the other way and wrap native callbacks
 * as script functions, with Completion bound to the life token that Forget replaces.
 */
#include "battle/room/fight_show_script.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/script/script_domain.h"
#include "hotfix/app/il_app.h"
#include "hotfix/loader/hot_fix_names.h"
#include "hotfix/loader/hot_fixed_il_ab_mgr.h"

using engine::script::ScriptDomain;
using engine::script::Value;

namespace {

// A function-local static is built on first use, so the source can be set or read during static
// initialisation too.
std::function<ScriptDomain*()>& DomainSource() {
  static std::function<ScriptDomain*()> source;
  return source;
}

// A source that has been set decides alone: when it answers null, the hot-fix host is not asked
// instead.
ScriptDomain* CurrentDomain() {
  if (const auto& source = DomainSource()) return source();
  // Before the hot-fix host exists no script is loaded: nothing is made just to ask.
  if (!HotFixedILABMgr::HasInstance()) return nullptr;
  return ILApp::Instance().AppDomain();
}

}  // namespace

void FightShowScript::SetDomainSource(std::function<ScriptDomain*()> _source) { DomainSource() = std::move(_source); }

std::unique_ptr<FightShowScript> FightShowScript::Make(std::string_view _className, std::span<const Value> _args) {
  ScriptDomain* domain = CurrentDomain();
  const std::string full = std::string(HotFixNames::HOT_NAMESPACE) + std::string(_className);
  if (domain == nullptr || !domain->HasType(full) || domain->IsEnum(full)) return nullptr;
  try {
    Value instance = domain->Instantiate(full, _args);
    ELOG_INFO("battle: {} is staged by its hot-loaded class", _className);
    return std::make_unique<FightShowScript>(std::string(_className), ILObjectModel(domain, std::move(instance)));
  } catch (const engine::script::ScriptError& e) {
    ELOG_WARN("battle: the hot-loaded {} could not be made ({}); the native staging plays", _className, e.what());
    return nullptr;
  }
}

FightShowScript::FightShowScript(std::string _className, ILObjectModel _proxy)
    : className(std::move(_className)), proxy(std::move(_proxy)) {}

bool FightShowScript::Invoke(std::string_view _method, std::span<const Value> _args, Value* _result) {
  try {
    // A null _result picks the overload that drops the return value, so plain calls need no Value
    // to receive it.
    if (_result == nullptr) return proxy.Invoke(_method, _args);
    return proxy.Invoke<Value>(_method, *_result, _args);
  } catch (const engine::script::ScriptError& e) {
    ELOG_WARN("battle: {}.{} failed: {}", className, _method, e.what());
    return false;
  }
}

bool FightShowScript::Call(std::string_view _method, std::span<const Value> _args) { return Invoke(_method, _args, nullptr); }

bool FightShowScript::Call(std::string_view _method, const Value& _arg) { return Call(_method, std::span<const Value>(&_arg, 1)); }

bool FightShowScript::Call(std::string_view _method, const Value& _arg1, const Value& _arg2) {
  // One array refilled for every two-argument call; a call made from inside the script while it
  // runs gets an array of its own.
  if (args2InUse) {
    const Value args[2] = {_arg1, _arg2};
    return Call(_method, std::span<const Value>(args));
  }
  args2InUse = true;
  args2[0] = _arg1;
  args2[1] = _arg2;
  const bool called = Call(_method, std::span<const Value>(args2));
  // The slots are emptied after the call so that this member array does not hold on to the last
  // arguments until the next one.
  args2[0] = Value();
  args2[1] = Value();
  args2InUse = false;
  return called;
}

bool FightShowScript::CallBool(std::string_view _method) {
  Value r;
  if (!Invoke(_method, {}, &r)) return false;
  const bool* b = r.get_if<bool>();
  return b != nullptr && *b;
}

engine::GameObject* FightShowScript::CallObject(std::string_view _method, const Value& _arg) {
  Value r;
  if (!Invoke(_method, std::span<const Value>(&_arg, 1), &r)) return nullptr;
  const engine::script::EngineObject* o = r.get_if<engine::script::EngineObject>();
  // The script may hand back an engine object of another kind; the cast turns that into null
  // instead of a wrong pointer.
  return o != nullptr ? dynamic_cast<engine::GameObject*>(o->Get()) : nullptr;
}

namespace {

Value MakeStep(ScriptDomain* _domain, std::function<void()> _step) {
  if (_domain == nullptr) return Value();
  return _domain->MakeFunction([step = std::move(_step)](std::span<const Value>) {
    if (step) step();
    return Value();
  });
}

}  // namespace

Value FightShowScript::Step(std::function<void()> _step) { return MakeStep(CurrentDomain(), std::move(_step)); }

Value FightShowScript::Completion(std::function<void()> _done) {
  // The callback sits in one shared cell, so copies of the script function still share a single
  // run.
  auto once = std::make_shared<std::function<void()>>(std::move(_done));
  return MakeStep(proxy.AppDomain(), [once, alive = std::weak_ptr<int>(life)] {
    if (alive.expired() || !*once) return;
    // The callback is moved out and the cell cleared before it runs. If done() itself leads to the
    // completion being called again, the inner call finds an empty cell and returns.
    std::function<void()> done = std::move(*once);
    *once = nullptr;
    done();
  });
}

// Replacing the token drops the strong reference, so every weak_ptr captured earlier expires.
// Completions made after this hold the new token and work.
void FightShowScript::Forget() { life = std::make_shared<int>(0); }
