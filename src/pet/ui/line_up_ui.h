#pragma once
// The server queue screen: the player's place in the queue and an estimated wait counting down on
// real time; its one button quits the application. It opens itself on every place the line-up
// manager raises and stays until the framework closes it. Main thread only.
#include <cstdint>

#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "ui/base_ui.h"

class LineUpUI : public TBaseUI<LineUpUI> {
 public:
  // The estimated wait in seconds for a place in the queue.
  static float GetEstimatedTime(std::uint32_t _place);

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void Run() override;

  void OnWaitAction(std::uint32_t _place);
  float GetEstimatedTimeLeft() const { return estimatedTime; }

 private:
  engine::ObjectRef<engine::UILabel> lineUpNumnerLabel;
  engine::ObjectRef<engine::UILabel> timeNumberLabel;
  float estimatedTime = 0.0f;
  float signTime = 0.0f;
};
