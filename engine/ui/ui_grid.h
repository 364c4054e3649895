#pragma once
// Layouts of an object's children: a grid of fixed cells and a table sized by its children's
// widgets. A reposition asked for (repositionNow) is done once in the next update pass, however
// many times it was asked in between; Reposition() lays out at once.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_callback.h"

namespace engine {

class Transform;

enum class UISorting : std::uint8_t { None, Alphabetic, Horizontal, Vertical, Custom };

// Orders by object name, byte by byte ("990001" before "990002", "B" before "a").
bool UICompareByName(const Transform* a, const Transform* b);

class UIGrid : public Behaviour {
 public:
  enum class Arrangement : std::uint8_t { Horizontal, Vertical };
  Arrangement arrangement = Arrangement::Horizontal;
  UISorting sorting = UISorting::None;
  float cellWidth = 200.0f;
  float cellHeight = 200.0f;
  // Cells per line; 0 = one line.
  std::int32_t maxPerLine = 0;
  // Inactive children take no cell.
  bool hideInactive = true;
  // Asks for a layout in the next update pass; many asks give one layout.
  bool repositionNow = false;
  std::function<bool(const Transform*, const Transform*)> onCustomSort;
  // A custom sort of the whole list in place, used instead of onCustomSort when set: a large grid
  // can work out each child's key once rather than on every comparison. It must keep the order of
  // children that compare equal.
  std::function<void(std::vector<Transform*>&)> onCustomSortList;

  UICallback<> onReposition;

  // The children that take cells, in layout order.
  std::vector<Transform*> GetChildList() const;
  void Reposition();
  // For the owner of a custom order who knows its inputs are what the last layout sorted on (the
  // same sort, the same keys): with the same settings and no child changed since, every child
  // already stands where a layout would put it, so none is placed again; else a Reposition.
  void RepositionKept();
  // Layouts done so far (for whoever waits on one).
  std::uint32_t repositionCount() const { return repositionCount_; }
  // The children the last layout placed.
  std::size_t placedCount() const { return placed_; }
  // The children's count (childChanges) as the last layout left it.
  std::uint64_t laidOutChildChanges() const { return lastLayout_.childChanges; }

 protected:
  void Start() override { repositionNow = true; }
  void Update() override;

 private:
  // What the last layout by name or sibling order depended on: with the same settings and no
  // child changed since, every child already stands where a layout would put it.
  struct LaidOut {
    Arrangement arrangement = Arrangement::Horizontal;
    UISorting sorting = UISorting::None;
    float cellWidth = 0.0f;
    float cellHeight = 0.0f;
    std::int32_t maxPerLine = 0;
    bool hideInactive = false;
    std::uint64_t childChanges = 0;
    bool operator==(const LaidOut&) const = default;
  };
  std::uint32_t repositionCount_ = 0;
  bool laidOut_ = false;
  bool anyLayout_ = false;
  std::size_t placed_ = 0;
  LaidOut lastLayout_;
};

class UITable : public Behaviour {
 public:
  enum class Direction : std::uint8_t { Down, Up };
  // Cells per row; 0 = one column.
  std::int32_t columns = 0;
  Direction direction = Direction::Down;
  UISorting sorting = UISorting::None;
  bool hideInactive = true;
  Vector2 padding;
  bool repositionNow = false;
  std::function<bool(const Transform*, const Transform*)> onCustomSort;

  UICallback<> onReposition;

  // For an owner whose rows change only through its own code, which marks each row it changed: a
  // row's bounds are kept from one layout to the next until it is marked (or leaves the layout, or
  // is shown or hidden), so a long list is not walked whole at every layout.
  bool keepRowBounds = false;
  void MarkChanged(const Transform* row);

  std::vector<Transform*> GetChildList() const;
  void Reposition();
  std::uint32_t repositionCount() const { return repositionCount_; }

 protected:
  void Start() override { repositionNow = true; }
  void Update() override;

 private:
  struct KeptBounds {
    std::int32_t row = 0;  // the row's instance id
    bool active = false;
    Rect bounds;
  };
  std::uint32_t repositionCount_ = 0;
  // Sorted by row, from the last layout; the second vector is the next layout's, kept for its room.
  std::vector<KeptBounds> kept_;
  std::vector<KeptBounds> nextKept_;
};

// The rectangle covered by the widgets at and below an object, in that object's local space
// (active ones only); zero size when there are none.
Rect CalculateRelativeWidgetBounds(const Transform* root);

}  // namespace engine
