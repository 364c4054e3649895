#include "modules/client_league_ports.h"

#include <memory>

#include "pet/formation/common_formation_hosts.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/league/ui/pvp_league_sort_container.h"
#include "world/player/player_info_ports.h"

void InstallLeaguePorts() {
  PlayerInfoPorts& player = PlayerInfoPorts::Instance();
  if (!player.getLeagueRankIndex) player.getLeagueRankIndex = [] { return PvpLeagueMgr::Instance().GetRankIndex(); };
  if (!player.getLeaguePoint) player.getLeaguePoint = [] { return PvpLeagueMgr::Instance().GetPoint(); };
  CommonFormationHosts& formation = CommonFormationHosts::Instance();
  if (!formation.makeSortContainer) {
    formation.makeSortContainer = [](engine::GameObject* _menu, std::function<void()> _onSort) -> std::shared_ptr<void> {
      return std::make_shared<PvpLeagueSortContainer>(_menu, [onSort = std::move(_onSort)](ePvpLeagueSortType) {
        if (onSort) onSort();
      });
    };
  }
}
