/*
 * Turns each queue place raised by the line-up manager into two texts: the place itself and a wait
 * looked up from fixed bands. OnWaitAction stores the estimate with the real time it was taken,
 * and Run takes the time passed since then off it and rewrites the time label. The subscription
 * made in Init lasts until Release.
 */
#include "pet/ui/line_up_ui.h"

#include <cmath>
#include <string>

#include "boot/state/start_up_flow.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/time/time.h"
#include "pet/manager/line_up_mgr.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

// Each limit belongs to its own band: place 10 gives 60 s, place 11 gives 300 s.
float LineUpUI::GetEstimatedTime(std::uint32_t _place) {
  if (_place == 0) return 0.0f;
  if (_place <= 10) return 60.0f;
  if (_place <= 50) return 300.0f;
  if (_place <= 100) return 600.0f;
  if (_place <= 500) return 900.0f;
  if (_place <= 1000) return 1200.0f;
  return 1800.0f;
}

void LineUpUI::Init() {
  BaseUI::Init();
  // Removing before adding keeps a single subscription when Init runs again.
  LineUpMgr::Instance().OnWaitAction.Remove(this, &LineUpUI::OnWaitAction);
  LineUpMgr::Instance().OnWaitAction.Add(this, &LineUpUI::OnWaitAction);
}

void LineUpUI::Release() {
  BaseUI::Release();
  if (LineUpMgr::HasInstance()) LineUpMgr::Instance().OnWaitAction.Remove(this, &LineUpUI::OnWaitAction);
}

void LineUpUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  lineUpNumnerLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "NumberTitleLabel/NumberLabel");
  timeNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "TimeTitleLabel/NumberLabel");
  UILogicToolMgr::Instance().SetButtonEvent(root, "NoButton", [] { StartUpFlow::Instance().Host().QuitApplication(); });
}

void LineUpUI::OnWaitAction(std::uint32_t _place) {
  // The labels are bound in OnInitUICtrl, so the resources are requested before the texts are
  // written.
  CheckLoadResource();
  pet_ui::Text(lineUpNumnerLabel, std::to_string(_place));
  estimatedTime = GetEstimatedTime(_place);
  // A new place restarts the countdown from its full band, even if the band is unchanged.
  signTime = engine::Time::realtimeSinceStartup();
  if (!IsVisible()) SetVisible(true, false);
}

void LineUpUI::Run() {
  BaseUI::Run();
  // At 0 the label is no longer written, so place 0 leaves the earlier time text standing.
  if (estimatedTime <= 0.0f) return;
  const float now = engine::Time::realtimeSinceStartup();
  estimatedTime -= now - signTime;
  // Moving the mark forward makes the next call subtract only the time since this one.
  signTime = now;
  // The estimate never counts below 0, so the last text shown is of 0 seconds at worst.
  if (estimatedTime < 0.0f) estimatedTime = 0.0f;
  // Both parts are cut, not rounded: 299.5 s gives 4 minutes and 59 seconds.
  const auto minutes = static_cast<std::int32_t>(std::trunc(estimatedTime / 60.0f));
  const auto seconds = static_cast<std::int32_t>(std::trunc(std::fmod(estimatedTime, 60.0f)));
  pet_ui::Text(timeNumberLabel, minutes < 1 ? MsgCfgTool::GetMsgCfgFormat("ETFormatWithoutMinite", seconds)
                                            : MsgCfgTool::GetMsgCfgFormat("ETFormat", minutes, seconds));
}
