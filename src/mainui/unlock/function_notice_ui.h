#pragma once
// The screens of the function notices: the strip that names the next function to open (it
// expands on a tap and leads to the details), the details screen that pages through every notice
// still closed (wrapping both ways), and the announcement of five main-screen functions at the
// moment the server opens them, queued in the main scene. Main thread only.
#include <cstdint>
#include <string>
#include <utility>

#include "config/tables/achievement_config.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UIButton;
class UILabel;
class UISprite;
class TweenPosition;
}  // namespace engine

class FunctionNoticeUI : public TBaseUI<FunctionNoticeUI> {
 public:
  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;

  void Show(bool _visible);
  bool isHaveNextFunction() const { return nextOpenFunction != nullptr; }
  void refresh(const FunctionNoticeConfig* _config);
  void onHitShowClicked();
  void onAddFinishTweenPosition();
  bool IsExpand() const { return isExpand; }
  engine::GameObject* GetFuncContainer() const { return functionNoticeUIWidget.Get(); }
  engine::TweenPosition* GetTween() const { return tweenPosition.Get(); }

 private:
  void onDetailsClicked();

  engine::ObjectRef<engine::GameObject> functionNoticeUIWidget;
  engine::ObjectRef<engine::TweenPosition> tweenPosition;
  bool isExpand = false;
  engine::ObjectRef<engine::UISprite> functionIconSprite;
  engine::ObjectRef<engine::UILabel> functionConditionLabel;
  const FunctionNoticeConfig* nextOpenFunction = nullptr;
  bool subscribed = false;
};

class FunctionNoticeDetailsUI : public TBaseUI<FunctionNoticeDetailsUI> {
 public:
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void refresh();
  void selectFunction(std::int32_t _i);
  void onLeftClicked();
  void onRightClicked();
  std::int32_t GetIndex() const { return index; }
  std::int32_t GetTotal() const { return total; }

 private:
  engine::ObjectRef<engine::UISprite> functionIconSprite;
  engine::ObjectRef<engine::UILabel> functionConditionLabel;
  engine::ObjectRef<engine::UIButton> leftButton;
  engine::ObjectRef<engine::UIButton> rightButton;
  std::int32_t index = 0;
  std::int32_t total = 1;
  bool subscribed = false;
};

class FuncOpenUI : public TBaseUI<FuncOpenUI> {
 public:
  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;

  void OnSystemFuncOpenAction(eFunctionTokenType _funcTokenType);
  eFunctionTokenType GetFuncTokenType() const { return funcTokenType; }
  // The sprite and the title of an announced function; null for the others.
  static const std::pair<std::string, std::string>* GetFuncTokenEntry(eFunctionTokenType _funcTokenType);

 private:
  engine::ObjectRef<engine::UISprite> funcIcon;
  engine::ObjectRef<engine::UILabel> funcLabel;
  eFunctionTokenType funcTokenType = eFunctionTokenType::eFTT_None;
  bool subscribed = false;
};
