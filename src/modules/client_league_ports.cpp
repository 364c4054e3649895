/*
 * Connects the PvP league managers to the player card, the currency bar, the title screen, the
 * rank screens and the formation screen. Those screens call function slots held in shared host
 * singletons, and InstallLeaguePorts fills the empty slots with lambdas that look up the manager
 * or screen when called. In the other direction, a relay passes the league's base info event on to
 * the currency bar. Two small classes in the unnamed namespace support this: one adapts the league
 * title container to the title screen's interface, the other is the event relay.
 */
#include "modules/client_league_ports.h"

#include <memory>

#include "pet/formation/common_formation_hosts.h"
#include "pvp/cross/cross_pvp_league_mgr.h"
#include "pvp/cross/cross_pvp_league_script_host.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/league/rank_ui/pvp_league_rank_ui_handler.h"
#include "ui/common/common_pvp_rank_hosts.h"
#include "store/ui/currency_bar_hosts.h"
#include "pvp/league/ui/pvp_league_sort_container.h"
#include "pvp/league/ui/pvp_ticket_info_ui.h"
#include "pvp/league/ui/pvp_title_info_container.h"
#include "world/player/player_info_ports.h"
#include "world/player/player_title_info_ui.h"

namespace {

// The league's tab of the title screen: the fold-out list, shown unfolded with every title.
class LeagueTitleList : public IPlayerTitleList {
 public:
  // The container keeps a callback that captures this, so the list must stay at its address for as
  // long as the container can call back. The factory below builds it on the heap, which keeps that
  // address fixed.
  explicit LeagueTitleList(engine::GameObject* _container)
      : container(_container, [this] { Toggle(); }, nullptr) {
    container.SetShowTitleState(true);
  }
  void Refresh() override {
    // Unfolded, the container redraws its titles; folded, the grid items are hidden instead, so a
    // refresh from outside does not unfold the list.
    if (container.IsShowNow()) container.Refresh(false); else container.SetUnVisableTitleGridItems();
  }

 private:
  void Toggle() {
    // The state is flipped before Refresh because Refresh picks its branch from IsShowNow. In the
    // other order a click would redraw the state being left.
    container.SetShowTitleState(!container.IsShowNow());
    Refresh();
  }
  PvpTitleInfoContainer container;
};

// The league's base info reaches the currency bar (its ticket count).
struct LeagueCurrencyBarRelay {
  void OnBaseInfo() { CurrencyBarHosts::Instance().OnPvpBaseInfoAction.Invoke(); }
};

}  // namespace

// A slot that already holds a function is left alone, so a host set earlier, for instance by a
// test, wins over these defaults.
void InstallLeaguePorts() {
  PlayerInfoPorts& player = PlayerInfoPorts::Instance();
  if (!player.getLeagueRankIndex) player.getLeagueRankIndex = [] { return PvpLeagueMgr::Instance().GetRankIndex(); };
  if (!player.getLeaguePoint) player.getLeaguePoint = [] { return PvpLeagueMgr::Instance().GetPoint(); };
  if (!player.openTitleUI) {
    player.openTitleUI = [] {
      if (PlayerTitleInfoUI* ui = PlayerTitleInfoUI::Instance()) ui->ShowUI();
    };
  }
  CurrencyBarHosts& bar = CurrencyBarHosts::Instance();
  if (!bar.getPvpTicket) bar.getPvpTicket = [] { return PvpLeagueMgr::Instance().GetTicketNumber(); };
  // Added again after a reset of the managers, never twice.
  static LeagueCurrencyBarRelay relay;
  // The static relay has the same address on each call, so Remove finds the pair that an earlier
  // install added. Without it, a second install would make one base info event invoke the currency
  // bar's action twice.
  PvpLeagueMgr::Instance().OnBaseInfoAction.Remove(&relay, &LeagueCurrencyBarRelay::OnBaseInfo);
  PvpLeagueMgr::Instance().OnBaseInfoAction.Add(&relay, &LeagueCurrencyBarRelay::OnBaseInfo);
  if (!bar.showPvpTicketInfo) {
    bar.showPvpTicketInfo = [](engine::Vector3 pos) {
      if (PvpTicketInfoUI* info = PvpTicketInfoUI::Instance()) info->Show(pos.x, pos.y, pos.z);
    };
  }
  PlayerTitleListFactories& titles = PlayerTitleListFactories::Instance();
  if (!titles.leagueTitleList) {
    // Each call builds a new list, and the returned unique_ptr makes the caller its owner.
    titles.leagueTitleList = [](engine::GameObject* _container) -> std::unique_ptr<IPlayerTitleList> {
      return std::make_unique<LeagueTitleList>(_container);
    };
  }
  CommonPvpRankHosts& rank = CommonPvpRankHosts::Instance();
  if (!rank.getLeagueRankIndex) {
    // These two slots ask the cross league and need a fight type and a ranking; the getPvpLeague
    // slots further down ask PvpLeagueMgr and take no arguments.
    rank.getLeagueRankIndex = [](std::int32_t fightType, std::int32_t ranking) { return CrossPvpLeagueMgr::Instance().GetRankIndex(fightType, ranking); };
  }
  if (!rank.getLeaguePoint) {
    rank.getLeaguePoint = [](std::int32_t fightType, std::int32_t ranking) { return CrossPvpLeagueMgr::Instance().GetLeaguePoint(fightType, ranking); };
  }
  if (!rank.pvpLeagueHandler) {
    rank.pvpLeagueHandler = [](CommonPvpRankUI* _ui, std::vector<CommonPvpRankItemWidget*>* _rows) -> std::shared_ptr<ICommonPvpRankUIHandler> {
      return std::make_shared<PvpLeagueRankUIHandler>(_ui, _rows);
    };
  }
  if (!rank.getPvpLeagueRankIndex) rank.getPvpLeagueRankIndex = [] { return PvpLeagueMgr::Instance().GetRankIndex(); };
  if (!rank.getPvpLeaguePoint) rank.getPvpLeaguePoint = [] { return PvpLeagueMgr::Instance().GetPoint(); };
  // The cross league's search replies reach the screens through the shipped script class.
  CrossPvpLeagueScriptHost::Install();
  CommonFormationHosts& formation = CommonFormationHosts::Instance();
  if (!formation.makeSortContainer) {
    // The shared_ptr<void> hides the container's type from the formation screen, yet still
    // destroys it as a PvpLeagueSortContainer when the last reference goes.
    formation.makeSortContainer = [](engine::GameObject* _menu, std::function<void()> _onSort) -> std::shared_ptr<void> {
      // The chosen sort type is dropped here: the formation's callback learns that a sort was
      // picked, not which one. An empty callback is accepted and ignored.
      return std::make_shared<PvpLeagueSortContainer>(_menu, [onSort = std::move(_onSort)](ePvpLeagueSortType) {
        if (onSort) onSort();
      });
    };
  }
}
