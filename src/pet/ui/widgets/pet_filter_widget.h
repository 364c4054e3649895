#pragma once
// The sort and filter bar above a pet list: a drop-down of five sort types with a direction, and
// a filter by attribute type and rank that the classify pop-up edits. It holds no list: the
// owning screen asks Filter and Compare, and is called back when the player changed either. Bound
// to the bar's object of the screen's layout; the screen owns the widget. Main thread only.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "config/tables/pet_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/object.h"
#include "engine/core/slot_dictionary.h"
#include "engine/ui/ui_widget.h"
#include "pet/manager/held_fight_powers.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "proto/pet.pb.h"

namespace engine {
class GameObject;
class Transform;
class UIGrid;
}  // namespace engine

enum class ePetFilterWidgetSortOrder : std::int32_t {
  ePFWSO_None = 0,
  ePFWSO_Asc = 1,
  ePFWSO_Desc = 2,
};

class PetFilterWidgetSortOrderTool {
 public:
  // Descending first; a descending sort flips to ascending.
  static ePetFilterWidgetSortOrder NextOrder(ePetFilterWidgetSortOrder _order);
};

// One type button of the drop-down; its two arrows show the direction it carries.
class PetFilterWidgetSortButton {
 public:
  PetFilterWidgetSortButton(engine::GameObject* _parentGO, std::int32_t _sortType,
                            std::function<void(PetFilterWidgetSortButton*)> _onClick);
  // Its button's handler refers to this object.
  PetFilterWidgetSortButton(const PetFilterWidgetSortButton&) = delete;
  PetFilterWidgetSortButton& operator=(const PetFilterWidgetSortButton&) = delete;

  std::int32_t SortType() const { return sortType; }
  ePetFilterWidgetSortOrder SortOrder() const { return sortOrder; }
  void SetSortOrder(ePetFilterWidgetSortOrder _order);
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> descSprite;
  engine::ObjectRef<engine::GameObject> ascSprite;
  std::int32_t sortType = 0;
  ePetFilterWidgetSortOrder sortOrder = ePetFilterWidgetSortOrder::ePFWSO_None;
  std::function<void(PetFilterWidgetSortButton*)> onClick;
};

class PetFilterWidget {
 public:
  using AttrList = std::vector<ePetAttributeType>;
  using RankList = std::vector<ePetRank>;
  static constexpr std::int32_t kSortTypeCount = 5;

  // Without a sort callback the bar only sorts: it has no filter lists and must not filter.
  PetFilterWidget(engine::GameObject* _parentGO, std::function<void()> _onSortChange,
                  std::function<void()> _onFilterChange);
  // The bar's button handlers refer to this object.
  PetFilterWidget(const PetFilterWidget&) = delete;
  PetFilterWidget& operator=(const PetFilterWidget&) = delete;

  // Whether the species' rank passes and its first or second attribute type does.
  bool Filter(const PetConfig* _petCfg) const;
  // A record whose species has no row never passes. Inline: lists filter every record.
  bool Filter(const pb::MsgPetInfo* _petInfo) const;
  // Negative, 0 or positive by the current type and direction; ties go by instance id in the same
  // direction, so two different pets never compare equal.
  std::int32_t Compare(const pb::MsgPetInfo& _lhs, const pb::MsgPetInfo& _rhs) const;
  // The order Compare gives, with each pet's sort value worked out once rather than per pair (a
  // fight power costs a whole attribute calculation). Without a direction the list is kept.
  void SortPets(std::vector<std::shared_ptr<pb::MsgPetInfo>>& _pets) const;
  // The same order over the records a list holds, so a redraw sorts without touching their counts.
  void SortPets(std::vector<const std::shared_ptr<pb::MsgPetInfo>*>& _pets) const;
  // The same order over (bag position, record) entries.
  void SortPets(std::vector<std::pair<std::uint32_t, std::shared_ptr<pb::MsgPetInfo>>>& _pets) const;
  // The order SortPets gives the entries taken in the given order (indices into _pets, each entry
  // once), without moving them into it first.
  void SortPets(std::vector<std::pair<std::uint32_t, std::shared_ptr<pb::MsgPetInfo>>>& _pets,
                const std::vector<std::uint32_t>& _given) const;

  // Every type and rank passes again and the drop-down closes; type and direction are kept.
  void Reset();
  std::int32_t GetSortType() const { return sortType; }
  ePetFilterWidgetSortOrder GetSortOrder() const { return sortOrder; }
  void SetSortContainerVisible(bool _visible);
  // The screen maps each list item it lets the bar sort to the record the item shows.
  PetInfoByTransform& TransformToPetInfoDict() { return tfToPetInfoDict; }
  // The grid orders its items by Compare of their records at once and at every later layout.
  void SetUIGridSortor(engine::UIGrid* _grid, bool _showSortAssert);
  // What the grid's order reads of a mapped record under the current type (with its id and the
  // direction): a screen that finds these unchanged knows the order is.
  std::int64_t GridSortValue(const pb::MsgPetInfo& _pet) const;
  // Items the map lacks go first.
  std::int32_t CompareItems(const engine::Transform* _lhs, const engine::Transform* _rhs) const;
  // The grid items in CompareItems' order (stable), each item's record looked up and keyed once.
  void SortItems(std::vector<engine::Transform*>& _items) const;

  const std::shared_ptr<AttrList>& GetFilterAttributeTypes() const { return filterAttributeTypes; }
  const std::shared_ptr<RankList>& GetFilterPetRanks() const { return filterPetRanks; }
  PetFilterWidgetSortButton* GetSortButton(std::int32_t _sortType) const;
  engine::UILabel* GetSortLabel() const { return sortLabel.Get(); }
  engine::UILabel* GetFilterLabel() const { return filterLabel.Get(); }

 private:
  // _given: the indices of the entries in the order taken, or null for their order in _pets.
  template <class Entry>
  void SortKeyed(std::vector<Entry>& _pets, const std::vector<std::uint32_t>* _given = nullptr) const;
  // Indices of the entries in the order of (value, id), both descending with _desc, equal ones by
  // index. False when the value range is too wide for the byte-wise sort.
  bool OrderByValueAndId(const std::vector<std::int64_t>& _values, const std::vector<std::uint64_t>& _ids, bool _desc,
                         std::vector<std::uint32_t>& _order) const;
  // Compare's first comparison for the types that look rows up (rank) or work values out (fight
  // power of a record the store does not hold, or while the store's kept values are stale).
  std::int32_t CompareLookedUp(const pb::MsgPetInfo& _a, const pb::MsgPetInfo& _b) const;
  // Filter of a row without asking for a script's replacement.
  bool PassesRow(const PetConfig* _petCfg) const;
  // Filter of a record whose row Filter did not find in place.
  bool FilterLookedUp(const pb::MsgPetInfo* _petInfo) const;

 public:
  // The kept rank values by species id (below kIds; kNotYet where not yet worked out) and the
  // newest change stamp of any dictionary when the species and myth tables were last found
  // unchanged: Compare reads them in place while no dictionary changed since and no script
  // replaces the species lookup, else asks CompareLookedUp (which finds the tables unchanged
  // again, or starts over). Cleared with the tables' owners.
  struct RankValueView {
    static constexpr std::uint32_t kIds = 4096;
    static constexpr std::int64_t kNotYet = INT64_MIN;
    const std::int64_t* values = nullptr;
    std::uint64_t changeStamp = 0;
  };
  static RankValueView rankValueView;

  // The species table's entries by species id (below kIds; null where not yet looked up), kept
  // while the table and its stamp are the ones they were found in, and the newest change stamp of
  // any dictionary when that was last checked: Filter reads the row through them while no
  // dictionary changed since and no script replaces the lookup or the row's filter, else asks
  // FilterLookedUp. Cleared with the table's owner.
  struct SpeciesRowView {
    static constexpr std::uint32_t kIds = RankValueView::kIds;
    const std::shared_ptr<PetConfig>* const* rows = nullptr;
    std::uint64_t changeStamp = 0;
  };
  static SpeciesRowView speciesRowView;

 private:
  void OnSortButtonClick(PetFilterWidgetSortButton* _button);
  void OnOrderButtonClick();
  void AfterSortChange();
  void RefreshSortButtons();
  void RefreshSortLabel();
  void RefreshFilterLabel();
  void OnFilterConfirm();

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> sortButtonContainer;
  engine::ObjectRef<engine::UILabel> sortLabel;
  std::vector<std::unique_ptr<PetFilterWidgetSortButton>> sortButtons;
  PetInfoByTransform tfToPetInfoDict;
  std::int32_t sortType = 1;
  ePetFilterWidgetSortOrder sortOrder = ePetFilterWidgetSortOrder::ePFWSO_Desc;
  // Shared with the classify pop-up, which edits them in place.
  std::shared_ptr<AttrList> filterAttributeTypes;
  std::shared_ptr<RankList> filterPetRanks;
  engine::ObjectRef<engine::UILabel> filterLabel;
  std::size_t attrCntMax = 0;
  std::size_t rankCntMax = 0;
  std::function<void()> onSortChange;
  std::function<void()> onFilterChange;
  // The id order of the last list sorted (indices by id in the direction, equal ids by index), kept
  // with the ids it was made from: a list of the same ids sorts by value over it. Sort changes and
  // redraws list the same pets, and the ids are compared each time.
  struct KeptIdOrder {
    std::vector<std::uint64_t> ids;
    bool desc = false;
    std::vector<std::uint32_t> order;
  };
  mutable KeptIdOrder keptIdOrder;
};

inline PetFilterWidget::RankValueView PetFilterWidget::rankValueView{};
inline PetFilterWidget::SpeciesRowView PetFilterWidget::speciesRowView{};

inline bool PetFilterWidget::PassesRow(const PetConfig* _petCfg) const {
  if (_petCfg == nullptr || !filterAttributeTypes || !filterPetRanks) return false;
  const auto has = [](const auto& list, auto v) { return std::find(list.begin(), list.end(), v) != list.end(); };
  if (!has(*filterPetRanks, _petCfg->Rank)) return false;
  const std::vector<ePetAttributeType>& types = _petCfg->Type;
  if (!types.empty() && has(*filterAttributeTypes, types[0])) return true;
  return types.size() > 1 && has(*filterAttributeTypes, types[1]);
}

inline bool PetFilterWidget::Filter(const pb::MsgPetInfo* _petInfo) const {
  if (_petInfo == nullptr) return false;
  const SpeciesRowView& view = speciesRowView;
  const std::uint32_t id = _petInfo->petcfgid();
  if (view.rows != nullptr && id < SpeciesRowView::kIds) [[likely]] {
    const std::shared_ptr<PetConfig>* row = view.rows[id];
    if (row != nullptr && view.changeStamp == engine::LastChangeStamp() &&
        HOTFIX_SLOT_(PetConfigMgr, "__Hotfix_GetConfig").target == nullptr &&
        HOTFIX_SLOT_(PetFilterWidget, "__Hotfix_Filter_0").target == nullptr) [[likely]] {
      return PassesRow(row->get());
    }
  }
  return FilterLookedUp(_petInfo);
}

// Inline: grids and lists sort pair by pair through it, and the plain types read one field.
inline std::int32_t PetFilterWidget::Compare(const pb::MsgPetInfo& _lhs, const pb::MsgPetInfo& _rhs) const {
  if (sortOrder == ePetFilterWidgetSortOrder::ePFWSO_None) return 0;
  const bool desc = sortOrder == ePetFilterWidgetSortOrder::ePFWSO_Desc;
  const pb::MsgPetInfo& a = desc ? _rhs : _lhs;
  const pb::MsgPetInfo& b = desc ? _lhs : _rhs;
  const auto cmp = [](auto x, auto y) -> std::int32_t { return x < y ? -1 : (y < x ? 1 : 0); };
  std::int32_t result = 0;
  switch (sortType) {
    case 1: result = cmp(a.level(), b.level()); break;
    case 3: result = cmp(a.star(), b.star()); break;
    case 4: result = cmp(a.degree(), b.degree()); break;
    case 2: {
      const RankValueView& view = rankValueView;
      const std::uint32_t x = a.petcfgid();
      const std::uint32_t y = b.petcfgid();
      // The tests joined without branching, so a pair takes two branches (ids below kIds: a power of two).
      static_assert((RankValueView::kIds & (RankValueView::kIds - 1)) == 0);
      if (view.values != nullptr && (x | y) < RankValueView::kIds) [[likely]] {
        const std::int64_t vx = view.values[x];
        const std::int64_t vy = view.values[y];
        const std::uint64_t stale =
            (view.changeStamp ^ engine::LastChangeStamp()) |
            reinterpret_cast<std::uintptr_t>(HOTFIX_SLOT_(PetConfigMgr, "__Hotfix_GetConfig").target);
        if (((vx == RankValueView::kNotYet) | (vy == RankValueView::kNotYet) | (stale != 0)) == 0) [[likely]] {
          result = cmp(vx, vy);
          break;
        }
      }
      result = CompareLookedUp(a, b);
      break;
    }
    case 5: {
      // The store keeps the fight power beside each record it holds, all worked out while the
      // view is fresh (never made so while a script is in place; filling a slot moves the stamp).
      // Its entries stay readable while stale, so both pets' first slots are read before the one
      // test of every condition; a pet in its second slot (few are) or not held is looked up again.
      const HeldFightPowers::Entry& x = HeldFightPowers::FirstEntry(&a);
      const HeldFightPowers::Entry& y = HeldFightPowers::FirstEntry(&b);
      const std::uint64_t stale = (HeldFightPowers::view.changeStamp ^ engine::LastChangeStamp()) |
                                  (reinterpret_cast<std::uintptr_t>(x.record) ^ reinterpret_cast<std::uintptr_t>(&a)) |
                                  (reinterpret_cast<std::uintptr_t>(y.record) ^ reinterpret_cast<std::uintptr_t>(&b));
      if (stale == 0) [[likely]] {
        result = cmp(x.value, y.value);
        break;
      }
      result = CompareLookedUp(a, b);
      break;
    }
    default: result = CompareLookedUp(a, b); break;
  }
  return result != 0 ? result : cmp(a.petobjid(), b.petobjid());
}
