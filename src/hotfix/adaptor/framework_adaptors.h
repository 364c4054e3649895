/*
 * Lets script classes stand in for client base classes: each outer class serves one base, and its
 * nested Adaptor is the object the client holds and calls through that base's virtual methods. The
 * Adaptor passes a call to the script object through model. Screens and table rows fall back to
 * the base class when the script does not handle a call. The other wrappers ignore whether it was
 * handled, so a step the script lacks does nothing.
 */
#pragma once
// Adaptors of the framework bases: screens, table rows, game modules, sockets, time listeners and
// login modules.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/framework/config_base.h"
#include "core/loop/i_game_module.h"
#include "core/services/time_mgr.h"
#include "hotfix/adaptor/cross_binding_adaptor.h"
#include "hotfix/adaptor/feature_interfaces/i_login_module.h"
#include "hotfix/adaptor/feature_interfaces/i_socket.h"
#include "ui/base_ui.h"

class BaseUIILAdaptor : public CrossBindingAdaptor {
 public:
  // A virtual step added to BaseUI needs an override here to reach scripts. If it takes and
  // returns nothing, it also needs an entry in the table of RegisterBaseCalls before a script can
  // call its base version.
  class Adaptor : public ILWrapper<BaseUI> {
   public:
    using ILWrapper::ILWrapper;
    // Without a script getter: the script class's name without its namespace.
    std::string ResourceName() const override;
    void Init() override;
    void Run() override;
    void Release() override;
    void InitLocalLanguage() override;
    std::int32_t GetOpenPrority() override;
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;
    void OnAfterClose() override;
    std::string ToString() { return ForwardToString(ScriptTypeName()); }
  };
  IL_ADAPTOR_SERVES(BaseUI)
  // Offers scripts client.BaseUI.CallBase(self, "<step>") to run the screen base of a step.
  static void RegisterBaseCalls(engine::script::ScriptDomain& domain);
};

class ConfigBaseInheritanceILAdpator : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ConfigBase> {
   public:
    using ILWrapper::ILWrapper;
    // The script receives the row as a client object it can hand back to the base.
    void LoadByLine(const ConfigLine& _value) override;
    // Const in the base, yet it has to store the script's answer, which is why firstKeyName is
    // mutable.
    std::string_view GetFirstKeyName() const override;
    std::string ToString() { return ForwardToString(ScriptTypeName()); }

   private:
    mutable std::string firstKeyName;  // keeps the script's answer alive for the view
  };
  IL_ADAPTOR_SERVES(ConfigBase)
};

class IGameModuleILAdpator : public CrossBindingAdaptor {
 public:
  // The script result is dropped in all three steps, so a script module may define only the steps
  // it needs.
  class Adaptor : public ILWrapper<IGameModule> {
   public:
    using ILWrapper::ILWrapper;
    void Init() override { model.Invoke("Init"); }
    void Release() override { model.Invoke("Release"); }
    void Run() override { model.Invoke("Run"); }
    std::string ToString() { return ForwardToString(ScriptTypeName()); }
  };
  IL_ADAPTOR_SERVES(IGameModule)
};

class ISocketILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ISocket> {
   public:
    using ILWrapper::ILWrapper;
    void Run() override { model.Invoke("Run"); }
    void Send(const std::string& _bytes, std::int32_t _length) override;

   private:
    // One pair of slots shared by all socket wrappers, so Send fills it without building a new
    // list each time. Send writes slots 0 and 1 without resizing, so the size must match its two
    // parameters.
    static inline std::vector<Value> args2 = std::vector<Value>(2);
  };
  IL_ADAPTOR_SERVES(ISocket)
};

class ITimeModuleILAdaptor : public CrossBindingAdaptor {
 public:
  class Adaptor : public ILWrapper<ITimeModule> {
   public:
    using ILWrapper::ILWrapper;
    // The event type travels as a single script value, and one OnTimeEvent method receives every
    // type, so the script has to tell them apart itself.
    void OnTimeEvent(eTimeEventType _eTET) override { model.InvokeSingleArg("OnTimeEvent", Value(_eTET)); }
    std::string ToString() { return ForwardToString(ScriptTypeName()); }
  };
  IL_ADAPTOR_SERVES(ITimeModule)
};

class ILoginModuleILAdaptor : public CrossBindingAdaptor {
 public:
  // Logout is forwarded apart from Release, so a script can drop the player's data on logout and
  // keep what it set up in Init.
  class Adaptor : public ILWrapper<ILoginModule> {
   public:
    using ILWrapper::ILWrapper;
    void Init() override { model.Invoke("Init"); }
    void Release() override { model.Invoke("Release"); }
    void Run() override { model.Invoke("Run"); }
    void Logout() override { model.Invoke("Logout"); }
  };
  IL_ADAPTOR_SERVES(ILoginModule)
};
