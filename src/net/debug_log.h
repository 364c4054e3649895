#pragma once
// Client texts to the engine log. Formats are composite formats ("{0}", "{1:D2}"); outside texts
// are arguments, never the format of the log call itself.
#include <string>
#include <string_view>
#include <utility>

#include "core/util/composite_format.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"

class DebugLog {
 public:
  static void Log(std::string_view message) {
    HOTFIX_STATIC_VOID(DebugLog, Log_0, message);
    ELOG_INFO("{}", message);
  }
  template <class T>
  static void Log(const T& message) {
    ELOG_INFO("{}", FormatArgToString(composite_format_detail::ToArg(message)));
  }
  static void LogError(std::string_view message) {
    HOTFIX_STATIC_VOID(DebugLog, LogError, message);
    ELOG_ERROR("{}", message);
  }

  // A format text that does not format is logged as it stands, with the reason.
  template <class... Args>
  static void LogFormat(std::string_view format, Args&&... args) {
    ELOG_INFO("{}", Format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogErrorFormat(std::string_view format, Args&&... args) {
    ELOG_ERROR("{}", Format(format, std::forward<Args>(args)...));
  }

 private:
  template <class... Args>
  static std::string Format(std::string_view format, Args&&... args) {
    try {
      return StringFormat(format, std::forward<Args>(args)...);
    } catch (const FormatError& e) {
      return std::string(format) + " (format error: " + e.what() + ")";
    }
  }
};
