#pragma once
// The farewell of a field mode (the gold zone, the hunting zone): once the game is back in its main
// stage, the lines of one message-table entry (cut at ";") run through the system tips band, and
// until they have run the player can neither walk nor change scene. An empty or missing entry (or one of
// separators alone), or no tips screen, ends the hold at once; so do other tips replacing the farewell, the band closing
// and Cancel; a leave while the tips run starts nothing more. Registered
// with the walk checks for its whole life; owned by its zone manager; main thread only.
#include <memory>
#include <string>

#include "engine/routine/routine.h"
#include "core/loop/loop_ports.h"

class FieldLeaveAction : public ICheckCanWalk, public ICheckChangeScene {
 public:
  explicit FieldLeaveAction(std::string messageKey);
  ~FieldLeaveAction() override;
  FieldLeaveAction(const FieldLeaveAction&) = delete;
  FieldLeaveAction& operator=(const FieldLeaveAction&) = delete;

  void ShowLeaveAction();
  // Ends the hold and the farewell's wait (a lost connection).
  void Cancel();
  bool IsCanWalk() override { return !isShowingTip; }
  bool IsCanChangeScene() override { return !isShowingTip; }
  bool IsShowingTip() const { return isShowingTip; }

 private:
  engine::Routine LeaveCO();

  std::string key;
  bool isShowingTip = false;
  engine::RoutineHandle routine;
  // The tips' completion may come after this object is gone.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
