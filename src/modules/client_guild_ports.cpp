#include "modules/client_guild_ports.h"

#include "guild/script/consortia_host.h"
#include "guild/script/consortia_scripts.h"
#include "mainui/approach/approach_ports.h"
#include "world/player/player_info_ports.h"

void InstallGuildPorts() {
  ConsortiaHost::Install();
  PlayerInfoPorts& player = PlayerInfoPorts::Instance();
  if (!player.getConsortiaName) player.getConsortiaName = [] { return ConsortiaMgrScript::Instance().GetConsortiaName(); };
  ApproachPorts& approach = ApproachPorts::Instance();
  if (!approach.isJoinConsortia) approach.isJoinConsortia = [] { return ConsortiaCommonModuleScript::Instance().IsJoinConsortia(); };
}
