/*
 * Carries calls that the client makes on a screen, a table row or a socket over to the script
 * object behind the wrapper. Each forwarder asks the script first through model; for screens and
 * rows, a call the script does not handle goes on to the base class, while a socket's Send ends
 * with the script. RegisterBaseCalls adds the way back, so that a script override can still run
 * the screen step it replaced.
 */
#include "hotfix/adaptor/framework_adaptors.h"

#include <unordered_map>

#include "engine/log/log.h"

using engine::script::Value;

// A script property wins when the wrapper is linked and the property can be read. Otherwise the
// text after the last dot of the type name is used: "Hot.Bag.BagUI" gives "BagUI", and a name with
// no dot is returned whole.
std::string BaseUIILAdaptor::Adaptor::ResourceName() const {
  std::string name;
  if (IsLinked() && model.GetPropertyValue<std::string>("ResourceName", name)) return name;
  const std::string full = ScriptTypeName();
  const size_t dot = full.rfind('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

// Each step: the script's method when it handles the call, else the screen base's.
void BaseUIILAdaptor::Adaptor::Init() {
  if (!model.Invoke("Init")) BaseUI::Init();
}
void BaseUIILAdaptor::Adaptor::Run() {
  if (!model.Invoke("Run")) BaseUI::Run();
}
void BaseUIILAdaptor::Adaptor::Release() {
  if (!model.Invoke("Release")) BaseUI::Release();
}
void BaseUIILAdaptor::Adaptor::InitLocalLanguage() {
  if (!model.Invoke("InitLocalLanguage")) BaseUI::InitLocalLanguage();
}
// Invoke reports separately whether the script handled the call, so a script answer of 0 counts as
// an answer and does not lead to the base value.
std::int32_t BaseUIILAdaptor::Adaptor::GetOpenPrority() {
  std::int32_t value = 0;
  if (model.Invoke<std::int32_t>("GetOpenPrority", value)) return value;
  return BaseUI::GetOpenPrority();
}
void BaseUIILAdaptor::Adaptor::OnInitUICtrl() {
  if (!model.Invoke("OnInitUICtrl")) BaseUI::OnInitUICtrl();
}
void BaseUIILAdaptor::Adaptor::OnPreOpen() {
  if (!model.Invoke("OnPreOpen")) BaseUI::OnPreOpen();
}
void BaseUIILAdaptor::Adaptor::OnAfterOpen() {
  if (!model.Invoke("OnAfterOpen")) BaseUI::OnAfterOpen();
}
void BaseUIILAdaptor::Adaptor::OnPreClose() {
  if (!model.Invoke("OnPreClose")) BaseUI::OnPreClose();
}
void BaseUIILAdaptor::Adaptor::OnAfterClose() {
  if (!model.Invoke("OnAfterClose")) BaseUI::OnAfterClose();
}

void BaseUIILAdaptor::RegisterBaseCalls(engine::script::ScriptDomain& domain) {
  // A script override reaches the screen base by calling the wrapper's step again: the running
  // mark makes it "not handled", so the base implementation runs.
  static const std::unordered_map<std::string, void (Adaptor::*)()> steps = {
      {"Init", &Adaptor::Init},           {"Run", &Adaptor::Run},
      {"Release", &Adaptor::Release},     {"InitLocalLanguage", &Adaptor::InitLocalLanguage},
      {"OnInitUICtrl", &Adaptor::OnInitUICtrl}, {"OnPreOpen", &Adaptor::OnPreOpen},
      {"OnAfterOpen", &Adaptor::OnAfterOpen},   {"OnPreClose", &Adaptor::OnPreClose},
      {"OnAfterClose", &Adaptor::OnAfterClose}};
  engine::script::ScriptDomain* d = &domain;
  // For example, a script's OnPreOpen calls CallBase(self, "OnPreOpen"), which enters the
  // wrapper's OnPreOpen a second time and ends in BaseUI::OnPreOpen. GetOpenPrority is not in the
  // table, whose entries take and return nothing, so asking for it raises the unknown step error.
  domain.RegisterNative("BaseUI", "CallBase", [d](std::span<const Value> args) -> Value {
    if (args.size() != 2) throw engine::script::ScriptError("BaseUI.CallBase takes the screen and a step name");
    const std::string step = engine::script::FromValue<std::string>(args[1]);
    auto it = steps.find(step);
    if (it == steps.end()) throw engine::script::ScriptError("BaseUI has no overridable step " + step);
    // An argument with no counterpart, one with no wrapper behind it and one backed by another
    // kind of wrapper all leave w null and end in the same error.
    std::optional<engine::script::ClientObject> c = d->GetCounterpart(args[0]);
    auto* w = c && c->backed != nullptr ? dynamic_cast<Adaptor*>(c->backed) : nullptr;
    if (w == nullptr) throw engine::script::ScriptError("BaseUI.CallBase needs a script screen");
    (w->*(it->second))();
    return Value();
  });
}

void ConfigBaseInheritanceILAdpator::Adaptor::LoadByLine(const ConfigLine& _value) {
  if (!model.InvokeSingleArg("LoadByLine", engine::script::ToValue(&_value))) ConfigBase::LoadByLine(_value);
}

// The answer is written to a member because the returned view only points at the characters; a
// local string would be gone on return. A later call that the script answers rewrites that string,
// so an earlier view must not be kept across it.
std::string_view ConfigBaseInheritanceILAdpator::Adaptor::GetFirstKeyName() const {
  if (model.Invoke<std::string>("GetFirstKeyName", firstKeyName)) return firstKeyName;
  return ConfigBase::GetFirstKeyName();
}

void ISocketILAdaptor::Adaptor::Send(const std::string& _bytes, std::int32_t _length) {
  args2[0] = Value(_bytes);
  args2[1] = Value(_length);
  model.Invoke("Send", std::span<const Value>(args2));
}
