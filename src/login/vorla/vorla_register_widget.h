/*
 * Declares the form that sends a registration request and handles its answer, reporting back to
 * the owning screen.
 */
#pragma once
// The new-account form of the channel's own login.
#include <cstdint>

#include "engine/core/object.h"

namespace engine {
class GameObject;
class UIInput;
}  // namespace engine

class VorlaLoginUI;

class VorlaRegisterWidget {
 public:
  VorlaRegisterWidget(engine::GameObject* _parentGO, VorlaLoginUI* _owner);
  ~VorlaRegisterWidget();
  // Not copyable, because the constructor registers this very object with the buttons and the
  // login module; a copy would not be registered, yet its destructor would try to unregister.
  VorlaRegisterWidget(const VorlaRegisterWidget&) = delete;
  VorlaRegisterWidget& operator=(const VorlaRegisterWidget&) = delete;

  // Shown with empty inputs.
  void SetShow(bool _show);

  engine::UIInput* GetAccountInput() const { return accountInput.Get(); }
  engine::UIInput* GetPasswordInput() const { return passwordInput.Get(); }

 private:
  void onSubmitBtn();
  void onVorlaRegisterAccountAction(std::uint32_t _code);
  void clearInputs();

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIInput> accountInput;
  engine::ObjectRef<engine::UIInput> passwordInput;
  // Not owned; it must outlive this widget.
  VorlaLoginUI* owner;
};
