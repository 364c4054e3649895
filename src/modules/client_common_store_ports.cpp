#include "modules/client_common_store_ports.h"

#include "guild/script/consortia_scripts.h"
#include "ui/common/common_store_hosts.h"

void InstallCommonStorePorts() {
  CommonStoreHosts& hosts = CommonStoreHosts::Instance();
  // Without the guild script there is no guild: level 0, not joined.
  if (!hosts.getConsortiaLv) hosts.getConsortiaLv = [] { return ConsortiaMgrScript::Instance().GetConsortiaLv(); };
  if (!hosts.isJoinedConsortia) hosts.isJoinedConsortia = [] { return ConsortiaMgrScript::Instance().IsJoinedConsortia(); };
}
