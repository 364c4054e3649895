#include "modules/client_common_store_ports.h"

#include "engine/log/log.h"
#include "engine/script/script_value.h"
#include "hotfix/model/il_object_model.h"
#include "ui/common/common_store_hosts.h"

namespace {
// The guild lives in script code: without its manager (no script loaded) there is no guild.
template <class T>
T AskConsortiaMgr(const char* method, T none) {
  ILObjectModel* mgr = ILObjectModel::GetSingleInstance("ConsortiaMgr", true);
  if (mgr == nullptr) return none;
  try {
    return mgr->GetMethodReturn<T>(method);
  } catch (const std::exception& e) {
    ELOG_WARN("common store: the guild manager's {} failed: {}", method, e.what());
    return none;
  }
}
}  // namespace

void InstallCommonStorePorts() {
  CommonStoreHosts& hosts = CommonStoreHosts::Instance();
  if (!hosts.getConsortiaLv) hosts.getConsortiaLv = [] { return AskConsortiaMgr<std::int32_t>("GetConsortiaLv", 0); };
  if (!hosts.isJoinedConsortia) hosts.isJoinedConsortia = [] { return AskConsortiaMgr<bool>("IsJoinedConsortia", false); };
}
