/*
 * Looks the entry up on each call and stores nothing; a missing entry or a factor of exactly 1.0
 * answers false, while 1.5 passes.
 */
#include "activity/daily/double_drop_mgr.h"

#include "activity/manager/activity_info_mgr.h"
#include "core/util/hotfix_hook.h"
#include "ui/widgets/i_activity_ui_module.h"

bool DoubleDropMgr::IsDoubleNpcDrop() const {
  HOTFIX_RET(DoubleDropMgr, IsDoubleNpcDrop);
  const pb::MsgActivityInfo* info =
      ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(eActivityType::eATT_DoubleDrop));
  return info != nullptr && info->isopen() && info->param1() > 1.0f;
}
