#pragma once
// The chooser of the login way a channel implementation opens: Google, Facebook, Apple, guest,
// or a migration code typed into its own small container.
#include <cstdint>
#include <functional>
#include <string>

#include "core/util/hotfix_hook.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UIButton;
class UIInput;
class UISprite;
}  // namespace engine

enum eSelectLoginType : std::int32_t {
  eSLT_Google = 0,
  eSLT_Facebook = 1,
  eSLT_Apple = 2,
  eSLT_Guest = 3,
};

class SelectLoginUI : public TBaseUI<SelectLoginUI> {
 public:
  std::function<void(eSelectLoginType)> onClickLogin;
  std::function<void(const std::string&)> onMigrationCodeInput;

  void OnInitUICtrl() override;
  std::string ResourceName() const override;

  engine::GameObject* GetMigrationCodeContainer() const {
    HOTFIX_RET(SelectLoginUI, GetMigrationCodeContainer);
    return migrationCodeContainer.Get();
  }

 private:
  void onLogin(eSelectLoginType _type);
  void onCodeChange();
  void onCodeOk();

  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::GameObject> migrationCodeContainer;
  engine::ObjectRef<engine::UIInput> migrationCodeInput;
  engine::ObjectRef<engine::UIButton> migrationCodeOkButton;
};
