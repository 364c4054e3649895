#pragma once
// Recycling content of equal cells, RowNum to a row, inside a clipped scroll view. The children
// are a fixed set of item objects; as the view scrolls, a child that leaves the wrap span at one
// end moves a whole block of rows to the other end and is told, through onInitializeItem, which
// data index (real index) it now shows.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/util/hotfix_hook.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Transform;
class UIPanel;
class UIScrollView;
}  // namespace engine

class MultiRowWrapContent : public engine::Behaviour {
 public:
  // (item object, wrap index = position among the children, real index = data row).
  using OnInitializeItem = std::function<void(engine::GameObject*, std::int32_t, std::int32_t)>;

  // Cells per row. Below 1 is treated as 1.
  std::int32_t RowNum = 3;
  // Pitch of one cell along and across the rows, in local units.
  std::int32_t itemSize = 100;
  bool cullContent = true;
  // Row indices a child may move to; equal values mean no limit.
  std::int32_t minIndex = 0;
  std::int32_t maxIndex = 0;
  // Children inactive in the hierarchy are left out when children are collected.
  bool hideInactive = false;
  OnInitializeItem onInitializeItem;

  MultiRowWrapContent() = default;
  // A copy starts unstarted, with no callback and no children of its own yet.
  MultiRowWrapContent(const MultiRowWrapContent& o)
      : engine::Behaviour(o),
        RowNum(o.RowNum),
        itemSize(o.itemSize),
        cullContent(o.cullContent),
        minIndex(o.minIndex),
        maxIndex(o.maxIndex),
        hideInactive(o.hideInactive) {
          HOTFIX_CTOR(MultiRowWrapContent, ctor_1, o);
        }

  // Finds the panel above and its scroll view; false when there is none or it does not move
  // purely horizontally or vertically.
  bool CacheScrollView();
  // Collects the children in sibling order and places them at their home cells.
  void SortBasedOnScrollMovement();
  void ResetChildPositions();
  void UpdateItem(engine::Transform* item, std::int32_t index);
  // Moves and culls the children for the current scroll position.
  void WrapContent();
  // Every child re-initialised where it stands (and wrapped when it lies beyond the span).
  void Refresh();

  const std::vector<engine::ObjectRef<engine::Transform>>& children() const { return mChildren; }
  bool horizontal() const {
    HOTFIX_RET(MultiRowWrapContent, horizontal);
    return mHorizontal;
  }

  // The template reader's builder for "MultiRowWrapContent".
  static void RegisterTemplateComponent();

 protected:
  void Start() override;
  // The panel's clipping moved since the last pass: wrap again.
  void LateUpdate() override;

 private:
  std::int32_t Rows() const { return RowNum < 1 ? 1 : RowNum; }
  void RememberClip();

  bool mFirstTime = true;
  bool mHorizontal = false;
  bool mStarted = false;
  engine::ObjectRef<engine::UIPanel> mPanel;
  engine::ObjectRef<engine::UIScrollView> mScroll;
  std::vector<engine::ObjectRef<engine::Transform>> mChildren;
  engine::Vector3 lastPanelPos_;
  engine::Vector2 lastClipOffset_;
};
