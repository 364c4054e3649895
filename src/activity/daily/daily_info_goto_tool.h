#pragma once
// Where a daily task row's go-to button leads, by the task's kind: most targets open only when
// their function is open; a target not built yet (or a missing script object) logs one line and
// shows the "OpenServGotoDesc{kind}" hint. Stateless; main thread.
#include <cstdint>

class DailyConfig;
class IDailyGotoActions;
enum class eConsortiaScreen : std::int32_t;
enum class DailyTaskType : int32_t;
enum class eFunctionTokenType : int32_t;

class DailyInfoGotoTool {
 public:
  // Nothing without a row.
  static void GotoBtnClicked(const DailyConfig* dailyCfg);
  // Kinds outside 2 to 31 do nothing.
  static void Jump(DailyTaskType taskType);
  static bool CheckFuncIsOpen(eFunctionTokenType func);
};

// The fallback of a go-to target that is not there: one log line and the kind's hint.
void DailyGotoFallback(const char* table, std::int32_t kind, const char* target);
// A guild script screen opened through its accessor; a screen the script lacks (the accessor has
// logged it) shows the "SystemNoOpen" hint and answers false.
bool GuildScreen(IDailyGotoActions& actions, eConsortiaScreen screen);
