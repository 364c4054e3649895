#pragma once
// The PvP hub: four mode buttons (arena, league, cross-server league, honour league), each locked
// and grey until its game function opens. A button's action runs, then the hub hides unless the
// action cleared the hub's flag (the honour screen answering false, or missing). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/achievement_config.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class FunctionUnlockConfig;
class LeagueEnterUI;
class MainUIBackWidget;

class LeagueButtonWidget {
 public:
  LeagueButtonWidget(LeagueEnterUI* _hub, engine::GameObject* _parentGO, eFunctionTokenType _ftType, std::function<void()> _onClick,
                     std::function<bool()> _validator, std::string _customLockString);
  void Refresh();
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }

 private:
  LeagueEnterUI* hub = nullptr;
  engine::ObjectRef<engine::GameObject> parentGO;
  eFunctionTokenType ftType;
  std::function<void()> onClick;
  std::function<bool()> validator;
  std::string customLockString;
  engine::ObjectRef<engine::UIButton> leagueButton;
  engine::ObjectRef<engine::UISprite> leagueSprite;
  engine::ObjectRef<engine::GameObject> lockObject;
  engine::ObjectRef<engine::UILabel> lockLabel;
  const FunctionUnlockConfig* unlockConfig = nullptr;
};

class LeagueEnterUI : public TBaseUI<LeagueEnterUI> {
 public:
  // The grey of a locked button's sprite.
  static constexpr float kLockedGrey = 107.0f / 255.0f;

  LeagueEnterUI();
  ~LeagueEnterUI() override;

  bool IsUnVisibleState() const { return isUnVisibleState; }
  void ResetVisibleState() { isUnVisibleState = true; }
  void SetUnVisibleState(bool _hide) { isUnVisibleState = _hide; }
  const std::vector<std::unique_ptr<LeagueButtonWidget>>& GetButtonWidgets() const { return buttonWidgets; }

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

 private:
  void ShowHonorPvp();

  std::unique_ptr<MainUIBackWidget> backWidget;
  std::vector<std::unique_ptr<LeagueButtonWidget>> buttonWidgets;
  bool isUnVisibleState = true;
};
