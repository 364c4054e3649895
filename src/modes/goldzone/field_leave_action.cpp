#include "modes/goldzone/field_leave_action.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "config/tools/msg_cfg_tool.h"
#include "core/loop/stage_mgr.h"
#include "ui/dialog/system_tips_ui.h"
#include "world/walk/walk_mgr.h"

FieldLeaveAction::FieldLeaveAction(std::string messageKey) : key(std::move(messageKey)) {
  WalkMgr::Instance().RegCheckChangeScene(this);
  WalkMgr::Instance().RegCheckCanWalk(this);
}

FieldLeaveAction::~FieldLeaveAction() {
  engine::StopRoutine(routine);
  if (!WalkMgr::HasInstance()) return;
  WalkMgr::Instance().UnRegCheckChangeScene(this);
  WalkMgr::Instance().UnRegCheckCanWalk(this);
}

void FieldLeaveAction::ShowLeaveAction() {
  // The tips under way are the farewell already; a second routine would hold the player twice.
  if (isShowingTip) return;
  isShowingTip = true;
  routine = engine::StartRoutine(LeaveCO());
}

void FieldLeaveAction::Cancel() {
  engine::StopRoutine(routine);
  isShowingTip = false;
}

engine::Routine FieldLeaveAction::LeaveCO() {
  while (!StageMgr::Instance().IsInGameStage(eGS_Main)) co_await engine::NextFrame();
  const std::string text = MsgCfgTool::GetMsgByMsgId(key);
  std::vector<std::string> lines;
  for (std::size_t from = 0;;) {
    const std::size_t cut = text.find(';', from);
    lines.push_back(text.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
    if (cut == std::string::npos) break;
    from = cut + 1;
  }
  SystemTipsUI* tips = SystemTipsUI::Instance();
  // Nothing to show never reports its end, so the hold would never clear; a text of separators
  // alone has nothing to show either.
  const bool blank = std::all_of(lines.begin(), lines.end(), [](const std::string& line) { return line.empty(); });
  if (blank || tips == nullptr) {
    isShowingTip = false;
    co_return;
  }
  // The band drops the completion unrun when other tips replace these or it closes: the token
  // goes with it, and the hold ends then as well.
  auto shown = std::make_shared<bool>(true);
  const std::weak_ptr<bool> showing = shown;
  tips->ShowTips(std::move(lines), [this, alive = std::weak_ptr<bool>(alive), shown = std::move(shown)] {
    if (!alive.expired()) isShowingTip = false;
  }, false);
  // A band whose template failed to load shows nothing either.
  if (tips->GetTalkWidget() == nullptr) isShowingTip = false;
  while (isShowingTip && !showing.expired()) co_await engine::NextFrame();
  isShowingTip = false;
}
