#pragma once
// The two pickers of the league match screen. PvpLeaguePetTeamContainer shows the team of the
// shown page as six round icons (one page is built; a tap takes a pet out). PvpLeagueAllPetContainer
// shows every pet the player holds but eggs as a grid ordered by a sort key in each item's name,
// with a mark on the team's pets (a tap adds or takes out). Neither sends anything: taps go to
// the match screen's current handler, and the team shown is always read back from the screen.
// Owned by the match screen; main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "proto/pet.pb.h"
#include "pvp/league/ui/pvp_league_sort_container.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
class PvpLeagueMatchUI;

class PvpLeagueTeamPetIcon {
 public:
  PvpLeagueTeamPetIcon(engine::GameObject* _parentGO, PvpLeagueMatchUI* _matchUI);
  ~PvpLeagueTeamPetIcon();
  // Shows the pet and names the icon 10000 − index, so the slots keep their order.
  void Refresh(const pb::MsgPetInfo& _pet, std::uint32_t _index);
  void Clear();
  void OnClick();
  const std::optional<pb::MsgPetInfo>& GetPetInfo() const { return msgPetInfo; }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<PetIconWidget> petIconWidget;
  std::optional<pb::MsgPetInfo> msgPetInfo;
  PvpLeagueMatchUI* matchUI = nullptr;
};

class PvpLeaguePetTeamContainer {
 public:
  static constexpr std::int32_t kIconsPerPage = 6;

  PvpLeaguePetTeamContainer(engine::GameObject* _parentGO, PvpLeagueMatchUI* _matchUI, std::function<void()> _onChangePageAction);
  ~PvpLeaguePetTeamContainer();
  // The page the strip shows; one page is built, so always 0.
  std::int32_t GetPageIndex() const { return 0; }
  void SetPageIndex(std::int32_t _page);
  void Refresh();
  const std::vector<std::unique_ptr<PvpLeagueTeamPetIcon>>* GetTeamPetIconWidgetList(std::int32_t _page) const;
  void OnChangePageAction();

 private:
  void refreshPetWidgetList(std::int32_t _page);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> teamTitleLabel;
  std::map<std::int32_t, std::vector<std::unique_ptr<PvpLeagueTeamPetIcon>>> petTeamIconDict;
  std::function<void()> onChangePageAction;
  PvpLeagueMatchUI* matchUI = nullptr;
  std::int32_t totalPage = 1;
  std::int32_t canSelectTeamCount = 1;
};

class PvpLeaguePetGridItem : public IGridItemValue {
 public:
  explicit PvpLeaguePetGridItem(PvpLeagueMatchUI* _matchUI);
  ~PvpLeaguePetGridItem() override;
  void Init(engine::GameObject* _parentGO) override;
  // Shows the store's record itself (records are replaced whole on a sync, never redrawn here
  // behind the list's back).
  // _namesKept: no cell of the grid was renamed since the last redraw ended.
  void Refresh(const std::shared_ptr<pb::MsgPetInfo>& _pet, bool _selected, ePvpLeagueSortType _sortType, bool _namesKept = false);
  void OnClick();
  bool IsSelected() const;
  const std::shared_ptr<pb::MsgPetInfo>& GetPetInfo() const { return petInfo; }
  // The grid's order key: by the sort type first, then more stars, then a higher level.
  static std::int64_t SortKey(std::uint32_t _star, std::uint32_t _level, std::uint32_t _rank, ePvpLeagueSortType _sortType);

 private:
  std::shared_ptr<pb::MsgPetInfo> petInfo;
  // The last sort key and the name it gave the object, while the object is known to bear it.
  std::optional<std::pair<std::int64_t, std::string>> keyName;
  struct SpeciesRank {
    std::uint32_t petCfgId = 0;
    std::uint64_t rows = 0;  // the species table's change stamp when read
    std::uint32_t rank = 0;
  };
  std::optional<SpeciesRank> rankOf;
  std::optional<PetIconWidget> petIconWidget;  // held inline: a long list reads every item each redraw
  engine::ObjectRef<engine::GameObject> selectedSprite;
  PvpLeagueMatchUI* matchUI = nullptr;
};

class PvpLeagueAllPetContainer {
 public:
  PvpLeagueAllPetContainer(engine::GameObject* _parentGO, PvpLeagueMatchUI* _matchUI);
  void Refresh(bool _reposition);
  void onPetSort(ePvpLeagueSortType _sortType);
  PvpLeagueSortContainer* GetSortContainer() const { return sortContainer.get(); }
  UIGridTemplate<std::uint64_t, PvpLeaguePetGridItem>* GetGrid() const { return allPetItemGrid.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> sortLabel;
  std::unique_ptr<PvpLeagueSortContainer> sortContainer;
  std::unique_ptr<UIGridTemplate<std::uint64_t, PvpLeaguePetGridItem>> allPetItemGrid;
  std::optional<std::uint64_t> namedCells;  // the grid's child changes when the last redraw ended
  PvpLeagueMatchUI* matchUI = nullptr;
};
