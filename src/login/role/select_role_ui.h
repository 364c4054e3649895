#pragma once
// The screen over the role-creation scene: one step panel at a time (sex, fashion, name), the back
// button and the intro video's texture. It follows the stage of SelectRoleMgr.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/store_config.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/video_player.h"
#include "engine/routine/routine.h"
#include "login/role/select_role_define.h"
#include "proto/player.pb.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"
#include "ui/widgets/ui_tab_container.h"

namespace engine {
class RenderTexture;
class UIButton;
class UIInput;
class UISprite;
class UITexture;
}  // namespace engine

class SelectRoleSexUIModule {
 public:
  explicit SelectRoleSexUIModule(engine::GameObject* _parentGO);
  ~SelectRoleSexUIModule();
  SelectRoleSexUIModule(const SelectRoleSexUIModule&) = delete;
  SelectRoleSexUIModule& operator=(const SelectRoleSexUIModule&) = delete;

  void SetVisible(bool visible);
  bool IsVisible() const;

 private:
  void onSelectRole(ePlayerRoleType roleType);
  void refresh();

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> leftSelectedSprite;
  engine::ObjectRef<engine::UISprite> rightSelectedSprite;
};

class SelectRoleStylishGridItem : public IGridItemValue {
 public:
  // Name of an empty cell: sorts after every fashion row id.
  static constexpr const char* kEmptyName = "99999999";

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const StylishStoreConfig* _stylishStoreCfg);
  void Empty();
  void Clear() override;
  void CheckSprite(bool isCheck);
  const StylishStoreConfig* GetStylishStoreCfg() const {
    HOTFIX_RET(SelectRoleStylishGridItem, GetStylishStoreCfg);
    return stylishStoreCfg;
  }
  bool IsChecked() const;

 private:
  void onClick();

  engine::ObjectRef<engine::UISprite> stylishSprite;
  engine::ObjectRef<engine::UISprite> checkSprite;
  const StylishStoreConfig* stylishStoreCfg = nullptr;
};

class SelectRoleAvatarUIModule {
 public:
  static constexpr std::int32_t kTabCount = 7;
  static constexpr std::size_t kMinCells = 12;

  explicit SelectRoleAvatarUIModule(engine::GameObject* _parentGO);
  ~SelectRoleAvatarUIModule();
  SelectRoleAvatarUIModule(const SelectRoleAvatarUIModule&) = delete;
  SelectRoleAvatarUIModule& operator=(const SelectRoleAvatarUIModule&) = delete;

  void SetVisible(bool visible);
  bool IsVisible() const;
  UITabContainer* GetTabContainer() const {
    HOTFIX_RET(SelectRoleAvatarUIModule, GetTabContainer);
    return tabContainer.get();
  }
  UIGridTemplate<std::uint32_t, SelectRoleStylishGridItem>* GetStylishGrid() const {
    HOTFIX_RET(SelectRoleAvatarUIModule, GetStylishGrid);
    return stylishGrid.get();
  }

 private:
  void onTabAction(std::int32_t tab);
  void onChangeStylish();
  void refresh(bool isReposition);

  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<UITabContainer> tabContainer;
  std::unique_ptr<UIGridTemplate<std::uint32_t, SelectRoleStylishGridItem>> stylishGrid;
  // A layout queued for the next frame finds this expired once the panel is gone.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

class SelectRoleNameUIModule {
 public:
  explicit SelectRoleNameUIModule(engine::GameObject* _parentGO);
  ~SelectRoleNameUIModule();
  SelectRoleNameUIModule(const SelectRoleNameUIModule&) = delete;
  SelectRoleNameUIModule& operator=(const SelectRoleNameUIModule&) = delete;

  void SetVisible(bool visible);
  bool IsVisible() const;
  engine::UIInput* GetNameInput() const {
    return nameInput.Get();
  }

  // The creation request of the chosen role: name, role type and the worn fashion rows from hat
  // to socks; none when a worn part has no fashion row.
  static std::optional<pb::MsgSetRoleNameReq> BuildSetRoleNameReq(const std::string& name);

 private:
  void onDice();
  void onCreateRoleButtonClicked();
  void onSetRoleName(const pb::MsgSetRoleNameRes& res);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIInput> nameInput;
};

// What the role-creation screen needs of the sound manager, which is not part of this library.
class SelectRoleHooks : public Singleton<SelectRoleHooks> {
 public:
  std::function<void()> pauseAllSound;
  std::function<void()> resumeAllSound;
};

class SelectRoleUI : public TBaseUI<SelectRoleUI> {
 public:
  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void onSwitchRoleStageAction(eSelectRoleStage stage);
  // The intro video: shown over the screen into a 1920 x 1080 render texture until the player
  // stops (at least 10 s, the skip button hidden). Whoever wants the video starts the routine.
  engine::Routine playVideoCorotinue();
  // Ends the intro video: hides its texture, gives its render texture back and stops the player.
  void playVideoCorotinueEnd();

  SelectRoleSexUIModule* GetSexUIModule() const {
    HOTFIX_RET(SelectRoleUI, GetSexUIModule);
    return sexUIModule.get();
  }
  SelectRoleAvatarUIModule* GetAvatarUIModule() const {
    HOTFIX_RET(SelectRoleUI, GetAvatarUIModule);
    return avatarUIModule.get();
  }
  SelectRoleNameUIModule* GetNameUIModule() const {
    HOTFIX_RET(SelectRoleUI, GetNameUIModule);
    return nameUIModule.get();
  }

 private:
  void onSwitchGameStage(eGameStage current, eGameStage last);

  std::unique_ptr<SelectRoleSexUIModule> sexUIModule;
  std::unique_ptr<SelectRoleAvatarUIModule> avatarUIModule;
  std::unique_ptr<SelectRoleNameUIModule> nameUIModule;
  engine::ObjectRef<engine::UIButton> backButton;
  engine::ObjectRef<engine::UITexture> videoTexture;
  engine::ObjectRef<engine::VideoPlayer> videoPlayer;
  engine::ObjectRef<engine::UIButton> videoSkipButton;
  std::shared_ptr<engine::RenderTexture> renderTexture;
  bool subscribed = false;
};
