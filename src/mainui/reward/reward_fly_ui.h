#pragma once
// The reward fly-out over the main scene: rewards are queued and never dropped, one tag starts at
// most every 0.35 s of game time, each floats into the next of six slots, and after 2.5 s without
// a start the turn begins again at the top slot. Tags are pooled and reused in the order they
// finished. Rewards queued without immediatelyOpen wait for the main scene outside a switch.
// Callers reach the one screen through RewardFlyUI::Instance(). Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "config/framework/reward_item.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UILabel;
class TweenPosition;
}  // namespace engine
class RewardItemWidget;
class RewardFlyEventMgr;

// One clone of the tag template: its root, its name label and the root's position tween.
class RewardFlyWidget {
 public:
  explicit RewardFlyWidget(engine::GameObject* _parentGO);
  ~RewardFlyWidget();

  // The name (with " * count" above one) in the reward's quality colour, floated into the slot;
  // the action gets this widget once the tag has gone.
  void ShowRwd(const RewardItem& _rwdItem, std::uint32_t _index, std::function<void(RewardFlyWidget*)> _onFinishedAction);

  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  engine::UILabel* GetItemNameLabel() const { return itemNameLabel.Get(); }
  RewardItemWidget* GetRwdItemWidget() const { return rwdItemWidget.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::UILabel> itemNameLabel;
  engine::ObjectRef<engine::TweenPosition> tweenPos;
};

class RewardFlyUI : public TBaseUI<RewardFlyUI> {
 public:
  RewardFlyUI();
  ~RewardFlyUI() override;

  // An empty list does nothing.
  void ShowRewardItemList(const std::vector<RewardItem>& _rwdItemList, bool _immediatelyOpen);
  // The records of one activity reward entry, or of several of one activity in the order of the
  // ids, queued as a list.
  void ShowAtyRewardUI(std::uint32_t _atyType, std::uint32_t _atyRwdType, std::uint32_t _atyRwdId, bool _immediatelyOpen);
  void ShowAtyRewardUI(std::uint32_t _atyType, std::uint32_t _atyRwdType, const std::vector<std::uint32_t>& _atyRwdIds,
                       bool _immediatelyOpen);

  void Init() override;
  void Release() override;

  void OnInitUICtrl() override;
  void Run() override;

  std::uint32_t GetIndex() const { return index; }
  std::size_t GetQueuedCount() const { return rwdItemList.size(); }
  RewardFlyEventMgr* GetEventMgr() const { return rwdFlyEvtMgr.get(); }

 private:
  bool isShowRwdTime() const;
  void flyRwdWidget();

  engine::ObjectRef<engine::GameObject> prefabWidget;
  // Every clone, kept for the screen's life; flyWidgetList holds the idle ones.
  std::vector<std::unique_ptr<RewardFlyWidget>> allWidgets;
  std::deque<RewardFlyWidget*> flyWidgetList;
  std::deque<RewardItem> rwdItemList;
  float lastShowTime = 0.0f;
  bool isWaitingMainScene = false;
  std::uint32_t index = 0;
  std::unique_ptr<RewardFlyEventMgr> rwdFlyEvtMgr;
};
