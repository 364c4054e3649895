#pragma once
// The account and password form of the channel's own login. Its answer comes back through
// LoginVorlaModule; an accepted login goes on through the channel implementation's web login.
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "proto/login.pb.h"

namespace engine {
class GameObject;
class UIInput;
}  // namespace engine
namespace PlovFramework {
class VorlaSDKImplment;
}

class VorlaLoginUI;

class VorlaLoginWidget {
 public:
  VorlaLoginWidget(engine::GameObject* _parentGO, VorlaLoginUI* _owner);
  ~VorlaLoginWidget();
  VorlaLoginWidget(const VorlaLoginWidget&) = delete;
  VorlaLoginWidget& operator=(const VorlaLoginWidget&) = delete;

  // Shown with the remembered account and password filled in.
  void SetShow(bool _show);

  engine::UIInput* GetAccountInput() const { return accountInput.Get(); }
  engine::UIInput* GetPasswordInput() const { return passwordInput.Get(); }

 private:
  void onLoginBtn();
  void onVorlaLoginErrorAction(const pb::MsgClientVorlaErrorRes& _record);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIInput> accountInput;
  engine::ObjectRef<engine::UIInput> passwordInput;
  std::unique_ptr<PlovFramework::VorlaSDKImplment> sdkImplement;
  VorlaLoginUI* owner;
};
