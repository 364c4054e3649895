/*
 * Both layouts take their children from SortedChildren, write local positions, then count the
 * layout and raise onReposition. The grid steps through fixed cells and remembers the settings and
 * child count of its last layout, so an unchanged one can skip the placing. The table first
 * measures each row with CalculateRelativeWidgetBounds, or reuses bounds it kept, then sizes
 * columns and rows by their largest cells before it places anything. Update acts only on
 * repositionNow, which a layout clears as it starts.
 */
#include "engine/ui/ui_grid.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {

// The same order as UICompareByName, sorted on copies of the names' first bytes so a long list
// does not reach into every object at each comparison.
void SortByName(std::vector<Transform*>& list) {
  struct Keyed {
    std::uint64_t prefix;  // the first 8 bytes, big-endian, zero-padded
    std::string_view name;
    Transform* t;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(list.size());
  for (Transform* t : list) {
    const std::string_view name = t->gameObject()->name();
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i) {
      // The first byte ends up highest, so comparing the integers compares the bytes in order. The
      // unsigned cast keeps bytes above 127 from sign-extending over the others.
      prefix = (prefix << 8) | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
    }
    keyed.push_back({prefix, name, t});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    // "990001" and "990002" differ within the prefix; "Item_0001" and "Item_0002" share their
    // first eight bytes and need the full names.
    return a.prefix != b.prefix ? a.prefix < b.prefix : a.name < b.name;
  });
  for (std::size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].t;
}

// The sorts used here are stable, so children that compare equal keep their sibling order.
// Vertical puts the highest y first, and Custom without a function leaves the sibling order. Only
// a child's own active flag counts, so a hidden parent does not empty the list.
std::vector<Transform*> SortedChildren(const Transform* t, bool hideInactive, UISorting sorting,
                                       const std::function<bool(const Transform*, const Transform*)>& custom,
                                       const std::function<void(std::vector<Transform*>&)>& customList = nullptr) {
  std::vector<Transform*> list;
  for (Transform* child : t->children()) {
    if (!hideInactive || child->gameObject()->activeSelf()) list.push_back(child);
  }
  switch (sorting) {
    case UISorting::None: break;
    case UISorting::Alphabetic: SortByName(list); break;
    case UISorting::Horizontal:
      std::stable_sort(list.begin(), list.end(),
                       [](const Transform* a, const Transform* b) { return a->localPosition().x < b->localPosition().x; });
      break;
    case UISorting::Vertical:
      std::stable_sort(list.begin(), list.end(),
                       [](const Transform* a, const Transform* b) { return a->localPosition().y > b->localPosition().y; });
      break;
    case UISorting::Custom:
      if (customList) {
        customList(list);
      } else if (custom) {
        std::stable_sort(list.begin(), list.end(), custom);
      }
      break;
  }
  return list;
}

// The first rectangle replaces the bounds instead of joining them, or the empty default at the
// origin would count: one widget from 10 to 20 must give 10 to 20, not 0 to 20.
void Extend(Rect& bounds, bool& any, const Rect& r) {
  if (!any) {
    bounds = r;
    any = true;
    return;
  }
  bounds = Rect::MinMaxRect(std::min(bounds.xMin(), r.xMin()), std::min(bounds.yMin(), r.yMin()),
                            std::max(bounds.xMax(), r.xMax()), std::max(bounds.yMax(), r.yMax()));
}

}  // namespace

bool UICompareByName(const Transform* a, const Transform* b) { return a->gameObject()->name() < b->gameObject()->name(); }

std::vector<Transform*> UIGrid::GetChildList() const {
  return SortedChildren(transform(), hideInactive, sorting, onCustomSort, onCustomSortList);
}

void UIGrid::Update() {
  if (!repositionNow) return;
  Reposition();
}

void UIGrid::Reposition() {
  // Cleared before the callback runs, so a layout asked for from onReposition survives to the next
  // update pass.
  repositionNow = false;
  // Sorting by position reads what the last layout wrote, and a custom order may read anything:
  // those always lay out.
  const bool keyedByName = sorting == UISorting::None || sorting == UISorting::Alphabetic;
  const LaidOut now{arrangement, sorting, cellWidth, cellHeight, maxPerLine, hideInactive, transform()->childChanges()};
  // The skipped layout still counts and raises the callback, so whoever waits on either sees it
  // done.
  if (keyedByName && laidOut_ && now == lastLayout_) {
    ++repositionCount_;
    onReposition.Invoke();
    return;
  }
  std::int32_t x = 0;
  std::int32_t y = 0;
  const std::vector<Transform*> children = GetChildList();
  for (Transform* t : children) {
    const Vector3 p = t->localPosition();
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    if (arrangement == Arrangement::Horizontal) {
      t->SetLocalPosition(Vector3(cellWidth * fx, -cellHeight * fy, p.z));
    } else {
      t->SetLocalPosition(Vector3(cellWidth * fy, -cellHeight * fx, p.z));
    }
    // With three per line and cells of 200, the sixth child has x = 2 and y = 1: (400, -200) when
    // Horizontal, (200, -400) when Vertical. At maxPerLine 0, y stays 0.
    if (++x >= maxPerLine && maxPerLine > 0) {
      x = 0;
      ++y;
    }
  }
  // Only an order by name or siblings lets Reposition skip the next time; anyLayout_ is set for
  // every order and serves RepositionKept.
  laidOut_ = keyedByName;
  anyLayout_ = true;
  placed_ = children.size();
  lastLayout_ = now;
  // Read again after the loop, so that moves made by this layout are not taken for later changes.
  lastLayout_.childChanges = transform()->childChanges();
  ++repositionCount_;
  onReposition.Invoke();
}

void UIGrid::RepositionKept() {
  const LaidOut now{arrangement, sorting, cellWidth, cellHeight, maxPerLine, hideInactive, transform()->childChanges()};
  // The comparison covers the settings and the child count, not the sort function or its keys; the
  // caller answers for those.
  if (!anyLayout_ || !(now == lastLayout_)) {
    Reposition();
    return;
  }
  repositionNow = false;
  ++repositionCount_;
  onReposition.Invoke();
}

void UITable::MarkChanged(const Transform* row) {
  if (row == nullptr) return;
  const std::int32_t id = row->gameObject()->GetInstanceID();
  // Erasing keeps the remaining entries in order, which the binary search in Reposition relies on.
  std::erase_if(kept_, [id](const KeptBounds& k) { return k.row == id; });
}

std::vector<Transform*> UITable::GetChildList() const { return SortedChildren(transform(), hideInactive, sorting, onCustomSort); }

void UITable::Update() {
  if (!repositionNow) return;
  Reposition();
}

void UITable::Reposition() {
  repositionNow = false;
  const std::vector<Transform*> children = GetChildList();
  // Never 0, since the code below divides by it.
  const std::size_t cols = columns > 0 ? static_cast<std::size_t>(columns) : 1;
  std::vector<Rect> bounds;
  bounds.reserve(children.size());
  nextKept_.clear();
  for (const Transform* t : children) {
    if (!keepRowBounds) {
      bounds.push_back(CalculateRelativeWidgetBounds(t));
      continue;
    }
    const std::int32_t id = t->gameObject()->GetInstanceID();
    const bool active = t->gameObject()->activeInHierarchy();
    const auto it = std::lower_bound(kept_.begin(), kept_.end(), id, [](const KeptBounds& k, std::int32_t v) { return k.row < v; });
    // A kept entry also has to match the active state, because an inactive row measures as empty.
    const bool fresh = it != kept_.end() && it->row == id && it->active == active;
    bounds.push_back(fresh ? it->bounds : CalculateRelativeWidgetBounds(t));
    nextKept_.push_back({id, active, bounds.back()});
  }
  // Only the rows of this layout stay kept: a row parked and brought back is measured again.
  std::sort(nextKept_.begin(), nextKept_.end(), [](const KeptBounds& x, const KeptBounds& y) { return x.row < y.row; });
  // With keepRowBounds off, nextKept_ is empty here, so the swap also drops what was kept earlier,
  // and turning it on again starts with fresh measurements.
  std::swap(kept_, nextKept_);
  // Column widths and row heights are the largest cells in them.
  std::vector<float> colWidth(cols, 0.0f);
  // Rounds up for a partly filled last row: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
  std::vector<float> rowHeight((children.size() + cols - 1) / cols, 0.0f);
  for (std::size_t i = 0; i < children.size(); ++i) {
    colWidth[i % cols] = std::max(colWidth[i % cols], bounds[i].width);
    rowHeight[i / cols] = std::max(rowHeight[i / cols], bounds[i].height);
  }
  float y = 0.0f;
  for (std::size_t row = 0; row < rowHeight.size(); ++row) {
    float x = 0.0f;
    for (std::size_t col = 0; col < cols; ++col) {
      const std::size_t i = row * cols + col;
      if (i >= children.size()) break;
      const Rect& b = bounds[i];
      const Vector3 p = children[i]->localPosition();
      // The cell's top-left corner lands on (x, y) below (or above) the previous rows.
      const float px = x + padding.x - b.xMin();
      // Down hangs the top edge below the line, Up stands the bottom edge above it. With y = 0,
      // padding 2 and yMax 10, Down gives -12, which puts the top edge at -2.
      const float py = direction == Direction::Down ? -(y + padding.y) - b.yMax() : (y + padding.y) - b.yMin();
      children[i]->SetLocalPosition(Vector3(px, py, p.z));
      x += colWidth[col] + padding.x * 2.0f;
    }
    y += rowHeight[row] + padding.y * 2.0f;
  }
  ++repositionCount_;
  onReposition.Invoke();
}

namespace {

// The widgets of an active object and of its active children, each mapped into the root's space by
// `pos`, `rot` and `scale` (the object's local space as seen from the root). Walking down from the
// root keeps the chain above it out of every widget's sums.
void ExtendWidgetsBelow(const GameObject* go, Vector3 pos, Quaternion rot, Vector3 scale, Rect& bounds, bool& any) {
  // Ends the whole branch, so an inactive root yields the zero rectangle.
  if (!go->activeInHierarchy()) return;
  const Transform* own = go->transform();
  for (std::size_t i = 0; i < go->componentCount(); ++i) {
    Component* c = go->GetComponentAt(i);
    if (c == own || c->IsDestroyed()) continue;
    if (const UIWidget* w = detail::ComponentCast<UIWidget>(c)) {
      const Rect r = w->localRect();
      Extend(bounds, any, Rect(pos.x + r.x * scale.x, pos.y + r.y * scale.y, r.width * scale.x, r.height * scale.y));
    }
  }
  for (const Transform* child : own->children()) {
    // The child's offset is scaled and turned by its parent's mapping before it is added: under a
    // parent at x = 10 with scale 2 and no rotation, a child at 5 lands at 20.
    ExtendWidgetsBelow(child->gameObject(), pos + rot * Vector3::Scale(scale, child->localPosition()), rot * child->localRotation(),
                       Vector3::Scale(scale, child->localScale()), bounds, any);
  }
}

}  // namespace

Rect CalculateRelativeWidgetBounds(const Transform* root) {
  Rect bounds;
  bool any = false;
  // A root scaled to nothing on an axis covers nothing along it.
  const Vector3 rootScale = root->lossyScale();
  // Other axes use 1 rather than the root's scale, because the result is in the root's own space.
  const Vector3 flat(rootScale.x != 0.0f ? 1.0f : 0.0f, rootScale.y != 0.0f ? 1.0f : 0.0f, 1.0f);
  ExtendWidgetsBelow(root->gameObject(), Vector3(), Quaternion::identity(), flat, bounds, any);
  return bounds;
}

}  // namespace engine
