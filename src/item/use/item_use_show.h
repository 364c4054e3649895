#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "config/tools/msg_cfg_tool.h"

// The two ways the item layer tells the player: the floating hint and the system tip, each from a
// message key formatted with its arguments.
class ItemUseShow {
 public:
  template <class... Args>
  static void Hint(const std::string& _msgId, Args&&... _args) {
    HintText(MsgCfgTool::GetMsgCfgFormat(_msgId, std::forward<Args>(_args)...));
  }
  template <class... Args>
  static void Tip(const std::string& _msgId, Args&&... _args) {
    TipText(MsgCfgTool::GetMsgCfgFormat(_msgId, std::forward<Args>(_args)...));
  }
  static void HintText(const std::string& _text);
  static void TipText(const std::string& _text);
  // "PetFightAttrName_{n}".
  static std::string AttrName(std::int32_t _attr);
};
