#pragma once
// A page turner on a scroll view: a drag of at least effortsFlip units turns one page, sprung
// to whole multiples of pageWidth; the centring component on the child "Move" says when the
// turn settles and which page child is centred.
#include <cstdint>
#include <functional>

#include "core/util/hotfix_hook.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_center_on_child.h"
#include "engine/ui/ui_scroll_view.h"

class WyndTurnPage : public engine::Behaviour {
 public:
  float pageWidth = 0.0f;
  std::int32_t effortsFlip = 50;
  std::int32_t pageNums = 0;
  std::function<void()> OnChangePageAction;

  WyndTurnPage() = default;
  WyndTurnPage(const WyndTurnPage& o)
      : engine::Behaviour(o), pageWidth(o.pageWidth), effortsFlip(o.effortsFlip), pageNums(o.pageNums) {
        HOTFIX_CTOR(WyndTurnPage, ctor_1, o);
      }

  void NextPage();
  void PreviousPage();
  std::int32_t pageIndex() const;
  engine::GameObject* GetCenterObject() const;

  void OnDragStarted();
  void OnMomentumMove();
  void OnStoppedMoving();

  // The template reader's builder for "WyndTurnPage".
  static void RegisterTemplateComponent();

 protected:
  void Awake() override { Init(); }
  void OnDestroy() override;

 private:
  void Init();
  float AxisPosition() const;
  void MovePage(float v);

  engine::ObjectRef<engine::UIScrollView> scrollView;
  engine::ObjectRef<engine::SpringPanel> sprintPanel;
  engine::ObjectRef<engine::UICenterOnChild> uiCenterOnChild;
  std::int32_t mPageIndex = 1;
  float nowLocation = 0.0f;
  bool isDrag = false;
  bool isHorizontal = true;
  bool inited = false;
  std::uint64_t tokens_[4] = {};
};
