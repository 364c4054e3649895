/*
 * Gives the shared rank screen and the title screen their arena parts by filling empty factory and
 * callback slots. Rank handlers and title lists are made afresh for each request, while the
 * rival-pet pop-up keeps one wrapper in a static holder between calls.
 */
#include "modules/client_arena_ports.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "pvp/arena/ui/arena_new_ui.h"
#include "pvp/arena/ui/arena_rank_screens.h"
#include "pvp/arena/ui/arena_side_screens.h"
#include "ui/common/common_pvp_rank_hosts.h"
#include "world/player/player_mgr.h"
#include "world/player/player_title_info_ui.h"

namespace {

// The arena's tab of the title screen: the fold-out list, shown unfolded with every title; a held
// title picked there becomes the worn one.
class ArenaTitleList : public IPlayerTitleList {
 public:
  // The first lambda captures this, so the object must stay at one address; the factory below
  // creates it on the heap, where it does.
  explicit ArenaTitleList(engine::GameObject* _container)
      : container(_container, [this] { Toggle(); },
                  [](ePlayerTitleType title) { PlayerMgr::Instance().SetRoleWearTitleType(title); }) {
    container.SetShowTitleState(true);
  }
  void Refresh() override {
    // Refresh follows the fold state: unfolded redraws the titles, folded hides the grid items.
    if (container.IsShowNow()) container.Refresh(false); else container.SetUnVisableTitleGridItems();
  }

 private:
  void Toggle() {
    // The state flips before Refresh reads it. The list starts unfolded, so the first toggle hides
    // the items and the second shows them again.
    container.SetShowTitleState(!container.IsShowNow());
    Refresh();
  }
  ArenaTitleInfoContainer container;
};

// The rank screen's pop-up root, wrapped once; a new root (a rebuilt screen) gets a new wrapper.
struct RankRivalPets {
  engine::ObjectRef<engine::GameObject> root;
  std::unique_ptr<ArenaRivalPetContainer> container;
};

RankRivalPets& RankRivalPetsHolder() {
  static RankRivalPets holder;
  return holder;
}

}  // namespace

void InstallArenaPorts() {
  CommonPvpRankHosts& rank = CommonPvpRankHosts::Instance();
  if (!rank.arenaHandler) {
    rank.arenaHandler = [](CommonPvpRankUI* _ui, std::vector<CommonPvpRankItemWidget*>* _rows) -> std::shared_ptr<ICommonPvpRankUIHandler> {
      return std::make_shared<ArenaRankUIHandler>(_ui, _rows);
    };
  }
  if (!rank.showRivalPets) {
    rank.showRivalPets = [](engine::GameObject* _popup, engine::Vector3 _pos, float _x, float _yOffset, const std::vector<pb::MsgPetInfo>& _pets) {
      RankRivalPets& held = RankRivalPetsHolder();
      // A null pop-up leaves the held wrapper as it is.
      if (_popup == nullptr) return;
      // Pop-ups A, A, B in turn build a wrapper on the first and third calls; the second reuses
      // A's.
      if (held.root.Get() != _popup || !held.container) {
        held.root = _popup;
        held.container = std::make_unique<ArenaRivalPetContainer>(_popup);
      }
      // Runs on reuse too, so position and pets are always current. The pets come second here but
      // last in the hook's own parameters.
      held.container->ShowWithPos(_pos, _pets, _x, _yOffset);
    };
  }
  PlayerTitleListFactories& titles = PlayerTitleListFactories::Instance();
  if (!titles.arenaTitleList) {
    titles.arenaTitleList = [](engine::GameObject* _container) -> std::unique_ptr<IPlayerTitleList> {
      // The caller owns the list, and its fold state goes when the list does.
      return std::make_unique<ArenaTitleList>(_container);
    };
  }
}
