#pragma once
// The floating hints over every screen: texts are queued and never dropped, one starts at most
// every 0.35 s of game time, each floats into the next of six slots (300 down to 0 in steps of
// 60), and after 2.5 s without a new text the turn starts again at the top slot. Text widgets are
// pooled: a finished one is reused before a new clone is made. Callers reach the one screen
// through HintsUI::Instance() and never open or close it; the queue has no limit on purpose.
// Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/tools/msg_cfg_tool.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "mainui/hud/fly_slot.h"
#include "ui/base_ui.h"

namespace engine {
class UILabel;
class TweenPosition;
}  // namespace engine

// One clone of the hint template: its root, its label and the root's position tween.
class HintsTextWidget {
 public:
  explicit HintsTextWidget(engine::GameObject* _parentGO);

  // Shows the text in the slot and calls the action with this widget once it has disappeared;
  // an empty text shows nothing and never calls it.
  void ShowText(const std::string& _strContent, std::uint32_t _index, std::function<void(HintsTextWidget*)> _onFinishedAction);

  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  engine::UILabel* GetHintsLabel() const { return hintsLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> hintsLabel;
  engine::ObjectRef<engine::TweenPosition> tweenPos;
};

class HintsUI : public TBaseUI<HintsUI> {
 public:
  static constexpr float kShowInterval = FlySlot::kShowInterval;
  static constexpr float kResetIndexSeconds = FlySlot::kResetIndexSeconds;
  static constexpr std::uint32_t kLastSlot = FlySlot::kLastSlot;

  void ShowString(const std::string& _content);
  void ShowByMsgId(const std::string& _msgId);
  template <class... Args>
  void ShowByFormatMsgId(const std::string& _msgId, Args&&... args) {
    ShowString(MsgCfgTool::GetMsgCfgFormat(_msgId, std::forward<Args>(args)...));
  }
  void ShowStrContentList(const std::vector<std::string>& _strContentList);
  void SetOffsetPos(engine::Vector3 _offsetPos);

  void OnInitUICtrl() override;
  void Run() override;

  std::uint32_t GetIndex() const { return index; }
  std::size_t GetQueuedCount() const { return strContentList.size(); }
  engine::GameObject* GetContainerGO() const { return containerGO.Get(); }

 private:
  bool isShowRwdTime() const;
  void flyRwdWidget();
  void onShowFlyWidgetFinished(HintsTextWidget* _widget);

  engine::ObjectRef<engine::GameObject> containerGO;
  engine::ObjectRef<engine::GameObject> prefabWidget;
  // Every clone, kept for the screen's life; flyWidgetList holds the free ones.
  std::vector<std::unique_ptr<HintsTextWidget>> allWidgets;
  std::deque<HintsTextWidget*> flyWidgetList;
  std::deque<std::string> strContentList;
  float lastShowTime = 0.0f;
  bool isWaitingMainScene = false;
  std::uint32_t index = 0;
};
