/*
 * Gives the shared rank screen its makers for the cross league and honour pages, keeping any maker
 * set earlier.
 */
#include "modules/client_cross_ports.h"

#include <memory>

#include "pvp/cross/screens/cross_serv_pvp_rank_handlers.h"
#include "ui/common/common_pvp_rank_hosts.h"

void InstallCrossPorts() {
  CommonPvpRankHosts& rank = CommonPvpRankHosts::Instance();
  if (!rank.crossServPvpHandler) {
    // Each call makes a new handler over the caller's screen and row list, so pages share no
    // handler state.
    rank.crossServPvpHandler = [](CommonPvpRankUI* _ui, std::vector<CommonPvpRankItemWidget*>* _rows) -> std::shared_ptr<ICommonPvpRankUIHandler> {
      return std::make_shared<CrossServPvpRankUIHandler>(_ui, _rows);
    };
  }
  if (!rank.honorPvpHandler) {
    rank.honorPvpHandler = [](CommonPvpRankUI* _ui, std::vector<CommonPvpRankItemWidget*>* _rows) -> std::shared_ptr<ICommonPvpRankUIHandler> {
      return std::make_shared<HonorPvpRankUIHandler>(_ui, _rows);
    };
  }
}
