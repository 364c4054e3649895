/*
 * Looks up message texts, start-up texts and constants by key, and formats numbers for display.
 * Message lookups go through one helper that returns null only for a missing row; each public
 * method then picks its own fallback. Missing message and start-up rows are logged through a
 * shared, locked set, while missing constants give zero silently.
 */
#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"

#include <mutex>
#include <set>

#include "config/tables/text_config.h"
#include "engine/log/log.h"

namespace {

// A key without its row shows an empty or raw text; say so once per key and table, so a run's
// log names every key it reached that the tables lack. The empty key asks for no text, and a
// table not loaded yet (the start-up steps before the pre-start messages arrive) lacks no row.
void ReportMissing(const char* table, bool loaded, const std::string& id) {
  if (id.empty() || !loaded) return;
  static std::mutex mutex;
  static std::set<std::pair<std::string, std::string>> reported;
  std::lock_guard<std::mutex> lock(mutex);
  // `second` is true only on the first insertion of this table and key, so repeated lookups log
  // nothing more.
  if (reported.emplace(table, id).second) ELOG_WARN("messages: no row {} in {}", id, table);
}

// Null means no row, while a row without a text gives an empty string, so callers can tell the two
// apart. The pointer refers to the row's own text, so use it before the table is changed.
const std::string* MessageText(const std::string& id) {
  const MessageConfig* row = MessageConfigMgr::Instance().GetConfig(id);
  if (row == nullptr) {
    ReportMissing("Message", !MessageConfigMgr::Instance().config.Empty(), id);
    return nullptr;
  }
  // Static because its address is returned and must outlive the call.
  static const std::string kEmpty;
  return row->Message ? &*row->Message : &kEmpty;
}

std::string FormatOrAsIs(const std::string& text, std::span<const FormatArg> objects) {
  try {
    return StringFormatArgs(text, objects);
  } catch (const FormatError&) {
    // A text whose placeholders do not fit the arguments is shown unformatted rather than letting
    // the exception reach the caller.
    return text;
  }
}

}  // namespace

std::string MsgCfgTool::GetMsgCfgFormatArgs(const std::string& _msgId, std::span<const FormatArg> objects) {
  HOTFIX_STATIC_RET(MsgCfgTool, GetMsgCfgFormatArgs, _msgId, objects);
  const std::string* text = MessageText(_msgId);
  return text == nullptr ? std::string() : FormatOrAsIs(*text, objects);
}

// A missing row gives an empty string here, whereas GetMessage gives back the key. The flag has no
// effect.
std::string MsgCfgTool::GetMsgByMsgId(const std::string& _msgId, bool) {
  const std::string* text = MessageText(_msgId);
  return text == nullptr ? std::string() : *text;
}

std::string MsgCfgTool::GetMessage(const std::string& configKey) {
  HOTFIX_STATIC_RET(MsgCfgTool, GetMessage, configKey);
  const std::string* text = MessageText(configKey);
  return text == nullptr ? configKey : *text;
}

// Each unit starts at ten times its size and the division drops the remainder: 9,999 stays "9999",
// 19,999 gives "19K" and 9,999,999 gives "9999K".
std::string MsgCfgTool::GetEnglishCurrencyValue(uint64_t _curNumber) {
  HOTFIX_STATIC_RET(MsgCfgTool, GetEnglishCurrencyValue, _curNumber);
  if (_curNumber >= 10'000'000'000ull) return std::to_string(_curNumber / 1'000'000'000ull) + "B";
  if (_curNumber >= 10'000'000ull) return std::to_string(_curNumber / 1'000'000ull) + "M";
  if (_curNumber >= 10'000ull) return std::to_string(_curNumber / 1'000ull) + "K";
  return std::to_string(_curNumber);
}

// Only 1 to 999 are looked up, 12 as "ChineseNumber_12"; a number without a row gives an empty
// string, as zero does.
std::string MsgCfgTool::GetChineseNumber(uint32_t _number) {
  HOTFIX_STATIC_RET(MsgCfgTool, GetChineseNumber, _number);
  if (_number >= 1000) return std::to_string(_number);
  if (_number == 0) return std::string();
  return GetMsgByMsgId("ChineseNumber_" + std::to_string(_number));
}

std::string PreMsgCfgTool::GetMsgCfgFormatArgs(const std::string& _msgId, std::span<const FormatArg> objects) {
  HOTFIX_STATIC_RET(PreMsgCfgTool, GetMsgCfgFormatArgs, _msgId, objects);
  const PreMessageConfig* row = PreMessageConfigMgr::Instance().GetConfig(_msgId);
  if (row == nullptr) {
    ReportMissing("PreMessage", !PreMessageConfigMgr::Instance().config.Empty(), _msgId);
    return _msgId;
  }
  return FormatOrAsIs(row->Message.value_or(std::string()), objects);
}

std::string PreMsgCfgTool::GetMessage(const std::string& _msgId, const std::string& _defaultMsg) {
  HOTFIX_STATIC_RET(PreMsgCfgTool, GetMessage, _msgId, _defaultMsg);
  const PreMessageConfig* row = PreMessageConfigMgr::Instance().GetConfig(_msgId);
  if (row != nullptr) return row->Message.value_or(std::string());
  ReportMissing("PreMessage", !PreMessageConfigMgr::Instance().config.Empty(), _msgId);
  // The default serves only when the row is missing; a row with no text has already returned an
  // empty string.
  return _defaultMsg.empty() ? _msgId : _defaultMsg;
}

float ConstValueTool::GetFloatValue(const std::string& _key) {
  HOTFIX_STATIC_RET(ConstValueTool, GetFloatValue, _key);
  const ConstValueConfig* row = ConstValueConfigMgr::Instance().GetConfig(_key);
  // Zero also stands for a missing row, so a caller cannot tell it from a stored zero.
  return row == nullptr ? 0.0f : row->GetFloatValue();
}

uint32_t ConstValueTool::GetUInValue(const std::string& _key) {
  HOTFIX_STATIC_RET(ConstValueTool, GetUInValue, _key);
  const ConstValueConfig* row = ConstValueConfigMgr::Instance().GetConfig(_key);
  return row == nullptr ? 0u : row->GetUIntValue();
}
