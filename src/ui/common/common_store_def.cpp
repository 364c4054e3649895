/*
 * Keeps the store titles in a function-local static map filled by the first call to Name, so the
 * message table has to be loaded before that call.
 */
#include "ui/common/common_store_def.h"

#include "config/tools/msg_cfg_tool.h"

const std::map<eCommonStoreDef, std::string>& CommonStoreDef::Name() {
  using D = eCommonStoreDef;
  static const std::map<eCommonStoreDef, std::string> names{
      {D::eCSD_Arena, MsgCfgTool::GetMessage("CommonStoreDef_0")},
      {D::eCSD_PvpLeague, MsgCfgTool::GetMessage("CommonStoreDef_1")},
      {D::eCSD_CrossLeague, MsgCfgTool::GetMessage("CommonStoreDef_2")},
      {D::eCSD_Consortia, MsgCfgTool::GetMessage("ItemAccessTitle12")},
      {D::eCSD_LendaryPet, MsgCfgTool::GetMessage("CommonStoreDef_4")},
  };
  return names;
}
