/*
 * Turns a scroll view into pages that a drag or a call can flip. Init finds or adds the scroll
 * view and its spring and subscribes to the view's events. The start and stop of a movement record
 * the position; momentum compares against it and, past effortsFlip, asks for a page. Drags,
 * NextPage and PreviousPage all end in MovePage, which checks the range, updates mPageIndex and
 * starts the spring. Horizontal pages lie at x from 0 downwards, vertical ones at y from 0
 * upwards.
 */
#include "ui/widgets/wynd_turn_page.h"

#include <cmath>

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_template.h"

namespace {
constexpr float kSpringStartStrength = 13.0f;
constexpr float kSpringStrength = 8.0f;
}  // namespace

void WyndTurnPage::Init() {
  // A second run would subscribe the handlers again and overwrite the tokens OnDestroy needs.
  if (inited) return;
  inited = true;
  engine::UIScrollView* view = GetComponent<engine::UIScrollView>();
  if (view == nullptr) view = gameObject()->AddComponent<engine::UIScrollView>();
  scrollView = view;
  engine::SpringPanel* spring = GetComponent<engine::SpringPanel>();
  if (spring == nullptr) {
    // Added at rest: it moves the panel only once a page is turned.
    spring = gameObject()->AddComponent<engine::SpringPanel>();
    // MovePage adds a page width to this target, so it has to start at the panel's resting place.
    spring->target = transform()->localPosition();
    spring->SetEnabled(false);
  }
  sprintPanel = spring;
  // The handlers hold this reference, not a bare pointer, and do nothing once the component is
  // gone.
  engine::ObjectRef<WyndTurnPage> self(this);
  if (auto* center = EngineExtends::GetChildControl<engine::UICenterOnChild>(gameObject(), "Move")) {
    uiCenterOnChild = center;
    tokens_[0] = center->onFinished.Add([self] {
      if (WyndTurnPage* t = self.Get(); t != nullptr && t->OnChangePageAction) t->OnChangePageAction();
    });
  }
  tokens_[1] = view->onDragStarted.Add([self] {
    if (WyndTurnPage* t = self.Get()) t->OnDragStarted();
  });
  tokens_[2] = view->onMomentumMove.Add([self] {
    if (WyndTurnPage* t = self.Get()) t->OnMomentumMove();
  });
  tokens_[3] = view->onStoppedMoving.Add([self] {
    if (WyndTurnPage* t = self.Get()) t->OnStoppedMoving();
  });
  // Read before the call below, which uses it to choose the axis. A movement setting other than
  // Horizontal counts as vertical.
  isHorizontal = view->movement == engine::UIScrollView::Movement::Horizontal;
  OnStoppedMoving();
}

void WyndTurnPage::OnDestroy() {
  // Without a "Move" child the reference is empty, so its unset token is not used.
  if (engine::UICenterOnChild* center = uiCenterOnChild.Get()) center->onFinished.Remove(tokens_[0]);
  if (engine::UIScrollView* view = scrollView.Get()) {
    view->onDragStarted.Remove(tokens_[1]);
    view->onMomentumMove.Remove(tokens_[2]);
    view->onStoppedMoving.Remove(tokens_[3]);
  }
}

float WyndTurnPage::AxisPosition() const {
  const engine::Vector3 p = transform()->localPosition();
  return isHorizontal ? p.x : p.y;
}

void WyndTurnPage::OnDragStarted() {
  HOTFIX_VOID(WyndTurnPage, OnDragStarted);
  // The flag is set by MovePage and means a page was already asked for; clearing it allows one
  // turn for the new drag.
  isDrag = false;
  nowLocation = AxisPosition();
}

void WyndTurnPage::OnStoppedMoving() {
  HOTFIX_VOID(WyndTurnPage, OnStoppedMoving);
  isDrag = false;
  nowLocation = AxisPosition();
}

void WyndTurnPage::OnMomentumMove() {
  HOTFIX_VOID(WyndTurnPage, OnMomentumMove);
  if (isDrag) return;
  const float d = nowLocation - AxisPosition();
  // Travel equal to effortsFlip is enough. With 50, a horizontal panel dragged from 0 to -60 gives
  // d = 60 and asks for the next page.
  if (std::fabs(d) < static_cast<float>(effortsFlip)) return;
  if (isHorizontal) {
    if (d > 0.0f) {
      if (mPageIndex < pageNums) MovePage(-pageWidth);
    } else if (mPageIndex >= 2) {
      MovePage(pageWidth);
    }
  } else {
    // On the vertical axis a falling y leads to a lower page number, the reverse of the horizontal
    // case.
    if (d > 0.0f) {
      if (mPageIndex >= 2) MovePage(-pageWidth);
    } else if (mPageIndex < pageNums) {
      MovePage(pageWidth);
    }
  }
}

void WyndTurnPage::MovePage(float v) {
  // Set before the range checks, so a refused turn also blocks further tries until the next drag
  // start or stop.
  isDrag = true;
  engine::SpringPanel* spring = sprintPanel.Get();
  if (spring == nullptr) return;
  // Starts from the spring's last target, not the panel's present place, which may be in the
  // middle of a drag; pages stay whole widths apart.
  engine::Vector3 target = spring->target;
  // With 3 pages of width 400 this is 800, so x may run from -800 to 0 and y from 0 to 800.
  const float last = static_cast<float>(pageNums - 1) * pageWidth;
  float along = 0.0f;
  if (isHorizontal) {
    target.x += v;
    along = target.x;
    if (along < -last || along > 0.0f) return;
  } else {
    target.y += v;
    along = target.y;
    if (along < 0.0f || along > last) return;
  }
  // A target of -400 with width 400 gives page 2. A width of zero leaves the number alone and
  // avoids the division.
  if (pageWidth > 0.0f) mPageIndex = static_cast<std::int32_t>(std::fabs(along) / pageWidth) + 1;
  engine::SpringPanel* sp = engine::SpringPanel::Begin(gameObject(), target, kSpringStartStrength);
  // Replaces the strength given to Begin, so the panel travels with this value.
  if (sp != nullptr) sp->strength = kSpringStrength;
}

// Shifts the panel by minus one width on either axis. Horizontally the page number rises;
// vertically it falls, for example from 3 to 2, and page 1 stays put.
void WyndTurnPage::NextPage() {
  HOTFIX_VOID(WyndTurnPage, NextPage);
  if (isHorizontal) {
    if (mPageIndex < pageNums) MovePage(-pageWidth);
  } else if (mPageIndex > 1) {
    MovePage(-pageWidth);
  }
}

// The mirror of NextPage: the number falls horizontally and rises vertically, up to pageNums.
void WyndTurnPage::PreviousPage() {
  HOTFIX_VOID(WyndTurnPage, PreviousPage);
  if (isHorizontal) {
    if (mPageIndex > 1) MovePage(pageWidth);
  } else if (mPageIndex < pageNums) {
    MovePage(pageWidth);
  }
}

std::int32_t WyndTurnPage::pageIndex() const {
  HOTFIX_RET(WyndTurnPage, get_pageIndex);
  return mPageIndex;
}

engine::GameObject* WyndTurnPage::GetCenterObject() const {
  HOTFIX_RET(WyndTurnPage, GetCenterObject);
  // Empty unless Init found a UICenterOnChild on the child "Move", so callers must expect null.
  const engine::UICenterOnChild* center = uiCenterOnChild.Get();
  return center != nullptr ? center->centeredObject() : nullptr;
}

void WyndTurnPage::RegisterTemplateComponent() {
  HOTFIX_STATIC_VOID(WyndTurnPage, RegisterTemplateComponent);
  engine::UITemplate::RegisterComponent("WyndTurnPage", [](engine::GameObject* go, engine::UITemplateFields& f) {
    // Read before the component wakes, which sets it up.
    float width = 0.0f;
    std::int32_t flip = 50;
    std::int32_t pages = 0;
    f.Float("pageWidth", width);
    f.Int("effortsFlip", flip);
    f.Int("pageNums", pages);
    auto* page = go->AddComponent<WyndTurnPage>();
    page->pageWidth = width;
    page->effortsFlip = flip;
    page->pageNums = pages;
  });
  engine::UITemplate::RegisterComponent("UICenterOnChild", [](engine::GameObject* go, engine::UITemplateFields& f) {
    // Registered here because the page turner relies on this component to report a finished page
    // change.
    f.Float("springStrength", go->AddComponent<engine::UICenterOnChild>()->springStrength);
  });
}
