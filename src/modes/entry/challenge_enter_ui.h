#pragma once
// The challenge screen: one tile per row of the challenge entry table, in table order, in a
// zig-zag of two rows. A locked tile is grey and tells its unlock reminder, and a click on it only
// shows that reminder; an open tile's click opens its function's screen and leaves this one open.
// The NPC-battle tile marks the double drop while it runs. Tiles are copies of a hidden template,
// made when first needed and reused; the screen follows every function change while open. Main
// thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class ChallengeEntryConfig;
class MainUIBackWidget;

class ChallengeEnterWidget {
 public:
  // The grey of a locked tile's icon.
  static constexpr float kLockedGrey = 107.0f / 255.0f;

  explicit ChallengeEnterWidget(engine::GameObject* _parentGO);

  void Refresh(const ChallengeEntryConfig& _cfg);
  void SetPosition(float _x, float _y, float _z);
  void SetVisible(bool _visible);
  bool IsVisible() const;
  void OpenUIByFunctionTokenType(std::int32_t _funcTokenType);

  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  engine::GameObject* GetLockObject() const { return lockObject.Get(); }
  engine::UILabel* GetLockReason() const { return lockReason.Get(); }
  engine::UISprite* GetIconSprite() const { return iconSprite.Get(); }
  engine::UISprite* GetDoubleDropSprite() const { return doubleDropSprite.Get(); }
  engine::UIButton* GetMainButton() const { return mainButton.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> iconSprite;
  engine::ObjectRef<engine::UIButton> mainButton;
  engine::ObjectRef<engine::GameObject> lockObject;
  engine::ObjectRef<engine::UILabel> lockReason;
  engine::ObjectRef<engine::UISprite> doubleDropSprite;
};

class ChallengeEnterUI : public TBaseUI<ChallengeEnterUI> {
 public:
  // The zig-zag: columns 330 apart from the left, the even tiles up and the odd ones down.
  static constexpr float kFirstX = -678.0f;
  static constexpr float kStepX = 330.0f;
  static constexpr float kUpperY = 70.0f;
  static constexpr float kLowerY = -280.0f;

  ChallengeEnterUI();
  ~ChallengeEnterUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;
  void Release() override;

  void OnSystemFunctionUpdateAction();
  void onActivityInfoAction() { OnSystemFunctionUpdateAction(); }

  const std::vector<std::unique_ptr<ChallengeEnterWidget>>& GetFuncContainer() const { return funcContainer; }

 private:
  std::unique_ptr<MainUIBackWidget> backWidget;
  engine::ObjectRef<engine::GameObject> itemTemplate;
  engine::ObjectRef<engine::GameObject> itemParent;
  std::vector<std::unique_ptr<ChallengeEnterWidget>> funcContainer;
  // The screen may be released or destroyed while open, without its close.
  bool subscribed = false;

  void unsubscribe();
};
