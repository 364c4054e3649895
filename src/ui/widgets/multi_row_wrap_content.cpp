/*
 * Lays a fixed set of child objects out as a grid under a scroll view and recycles them while the
 * view scrolls. Start collects the children, puts them at their home cells and runs a first wrap;
 * LateUpdate wraps again once the panel has moved or its clip offset has changed. WrapContent
 * shifts children by one whole span, and UpdateItem reads the data index back from a child's
 * position, so the position has to be set before it is called. CacheScrollView must have found the
 * panel and its scroll view, or wrapping does nothing.
 */
#include "ui/widgets/multi_row_wrap_content.h"
#include "core/util/hotfix_hook.h"

#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"

namespace {
// Halves go to even, as the layout's row and column maths expects.
std::int32_t RoundToInt(float v) { return static_cast<std::int32_t>(std::nearbyint(v)); }
}  // namespace

bool MultiRowWrapContent::CacheScrollView() {
  HOTFIX_RET(MultiRowWrapContent, CacheScrollView);
  engine::UIPanel* panel = engine::UIPanel::Find(gameObject());
  mPanel = panel;
  engine::UIScrollView* scroll = panel != nullptr ? panel->GetComponent<engine::UIScrollView>() : nullptr;
  mScroll = scroll;
  if (scroll == nullptr) return false;
  if (scroll->movement == engine::UIScrollView::Movement::Horizontal) {
    mHorizontal = true;
  } else if (scroll->movement == engine::UIScrollView::Movement::Vertical) {
    mHorizontal = false;
  } else {
    return false;
  }
  return true;
}

void MultiRowWrapContent::SortBasedOnScrollMovement() {
  HOTFIX_VOID(MultiRowWrapContent, SortBasedOnScrollMovement);
  // Without a usable scroll view the collected children stay as they were, which on a first call
  // means none.
  if (!CacheScrollView()) return;
  mChildren.clear();
  for (engine::Transform* child : transform()->children()) {
    if (hideInactive && !child->gameObject()->activeInHierarchy()) continue;
    mChildren.emplace_back(child);
  }
  ResetChildPositions();
}

void MultiRowWrapContent::ResetChildPositions() {
  HOTFIX_VOID(MultiRowWrapContent, ResetChildPositions);
  const float s = static_cast<float>(itemSize);
  const std::int32_t rows = Rows();
  for (std::size_t i = 0; i < mChildren.size(); ++i) {
    engine::Transform* t = mChildren[i].Get();
    // An empty reference is skipped but still takes up its index, so the wrap indexes of the other
    // children do not shift.
    if (t == nullptr) continue;
    const auto n = static_cast<std::int32_t>(i);
    if (mHorizontal) {
      t->SetLocalPosition(engine::Vector3(static_cast<float>(n) * s, 0.0f, 0.0f));
    } else {
      // Rows grow downward, hence the negative y: with three cells to a row and a pitch of 100,
      // child 7 goes to column 1, row 2, at (100, -200).
      t->SetLocalPosition(engine::Vector3(s * static_cast<float>(n % rows), -s * static_cast<float>(n / rows), 0.0f));
    }
    UpdateItem(t, n);
  }
}

void MultiRowWrapContent::UpdateItem(engine::Transform* item, std::int32_t index) {
  HOTFIX_VOID(MultiRowWrapContent, UpdateItem, item, index);
  if (!onInitializeItem || item == nullptr) return;
  const float s = static_cast<float>(itemSize);
  const engine::Vector3 p = item->localPosition();
  // The real index depends on where the item stands, not on the wrap index passed in: at (200,
  // -1000), with three to a row and a pitch of 100, it is 2 + 10 * 3 = 32.
  const std::int32_t row = std::abs(RoundToInt(p.y / s));
  const std::int32_t column = std::abs(RoundToInt(p.x / s));
  onInitializeItem(item->gameObject(), index, column + row * Rows());
}

void MultiRowWrapContent::WrapContent() {
  HOTFIX_VOID(MultiRowWrapContent, WrapContent);
  engine::UIPanel* panel = mPanel.Get();
  engine::UIScrollView* scroll = mScroll.Get();
  if (panel == nullptr || scroll == nullptr) return;

  const float s = static_cast<float>(itemSize);
  const auto n = static_cast<std::int32_t>(mChildren.size());
  // Only whole rows count toward the wrap span.
  const float extents = static_cast<float>((n / Rows()) * itemSize) * 0.5f;
  // With 30 children, three to a row and a pitch of 100, extents is 500 and span 1000; 31 or 32
  // children give the same.
  const float span = extents * 2.0f;

  const engine::Rect world = panel->worldClipRegion();
  const float z = panel->transform()->position().z;
  const std::array<engine::Vector3, 4> worldCorners = {
      engine::Vector3(world.xMin(), world.yMin(), z), engine::Vector3(world.xMin(), world.yMax(), z),
      engine::Vector3(world.xMax(), world.yMax(), z), engine::Vector3(world.xMax(), world.yMin(), z)};
  std::array<engine::Vector3, 4> corners;
  // Child positions are local to this object, so the clip corners are brought into the same space.
  // Corners 0 and 2 are opposite, so their mean is the centre and they bound the view on either
  // axis.
  for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = transform()->InverseTransformPoint(worldCorners[i]);
  const engine::Vector3 center((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f,
                               (corners[0].z + corners[2].z) * 0.5f);

  const auto axis = [this](const engine::Vector3& v) { return mHorizontal ? v.x : v.y; };
  const auto axis2 = [this](const engine::Vector2& v) { return mHorizontal ? v.x : v.y; };
  const float centre = axis(center);
  const float ownPos = axis(transform()->localPosition());
  const float clipOffset = axis2(panel->clipOffset);

  bool allWithinRange = true;
  for (std::size_t i = 0; i < mChildren.size(); ++i) {
    engine::Transform* t = mChildren[i].Get();
    if (t == nullptr) continue;
    const auto index = static_cast<std::int32_t>(i);
    engine::Vector3 pos = t->localPosition();
    float distance = axis(pos) - centre;
    if (distance < -extents || distance > extents) {
      // A child at 0 with the centre at -700 is 700 away, more than 500, so its candidate is
      // -1000.
      const float candidate = distance < -extents ? axis(pos) + span : axis(pos) - span;
      const std::int32_t rowIndex = RoundToInt(candidate / s);
      distance = candidate - centre;
      // Rows below the first have negative numbers: with minIndex -10 and maxIndex 0, a candidate
      // of -1000 is row -10 and is taken, while -1100 is row -11 and the child stays put.
      if (minIndex == maxIndex || (minIndex <= rowIndex && rowIndex <= maxIndex)) {
        (mHorizontal ? pos.x : pos.y) = candidate;
        t->SetLocalPosition(pos);
        UpdateItem(t, index);
      } else {
        allWithinRange = false;
      }
    } else if (mFirstTime) {
      // Ordinary scrolling refills just the children that moved; a first-time pass also refills
      // those already within the span.
      UpdateItem(t, index);
    }
    if (cullContent) {
      // The toolkit keeps no per-touch press state for plain children, so none counts as held.
      distance += clipOffset - ownPos;
      // The distance is now back in local units: centre -449, clip offset -449 and own position 0
      // turn a child at -400 into 49, then -400 again. One cell of margin on each side activates
      // children shortly before they scroll into view.
      const bool inside = axis(corners[0]) - s < distance && distance < axis(corners[2]) + s;
      t->gameObject()->SetActive(inside);
    }
  }
  // A held-back child means the end of the allowed rows is reached, so the scroll view has to keep
  // its content within the panel again.
  scroll->restrictWithinPanel = !allWithinRange;
}

void MultiRowWrapContent::Refresh() {
  HOTFIX_VOID(MultiRowWrapContent, Refresh);
  mFirstTime = true;
  WrapContent();
  mFirstTime = false;
}

void MultiRowWrapContent::Start() {
  SortBasedOnScrollMovement();
  WrapContent();
  // Remembering the clip here spares the first LateUpdate a second wrap when nothing has moved
  // since.
  RememberClip();
  mStarted = true;
  mFirstTime = false;
}

void MultiRowWrapContent::RememberClip() {
  if (engine::UIPanel* panel = mPanel.Get()) {
    lastPanelPos_ = panel->transform()->localPosition();
    lastClipOffset_ = panel->clipOffset;
  }
}

void MultiRowWrapContent::LateUpdate() {
  engine::UIPanel* panel = mPanel.Get();
  if (!mStarted || panel == nullptr) return;
  if (panel->transform()->localPosition() == lastPanelPos_ && panel->clipOffset == lastClipOffset_) return;
  RememberClip();
  WrapContent();
}

void MultiRowWrapContent::RegisterTemplateComponent() {
  HOTFIX_STATIC_VOID(MultiRowWrapContent, RegisterTemplateComponent);
  // onInitializeItem is not among the template fields; until the list's owner assigns it,
  // UpdateItem does nothing.
  engine::UITemplate::RegisterComponent("MultiRowWrapContent", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* c = go->AddComponent<MultiRowWrapContent>();
    f.Int("RowNum", c->RowNum);
    f.Int("itemSize", c->itemSize);
    f.Bool("cullContent", c->cullContent);
    f.Int("minIndex", c->minIndex);
    f.Int("maxIndex", c->maxIndex);
    f.Bool("hideInactive", c->hideInactive);
  });
}
