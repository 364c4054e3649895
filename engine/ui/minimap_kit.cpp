/*
 * Maps between world positions on the x/z plane and offsets in a map view, and places the scene's
 * markers with that mapping. The controller holds the bounds; a view copies them and the texture
 * in Restart and works from the copies, so later changes to the controller show only after the
 * view restarts. The current mini map and world map are found through two global slots that the
 * instance registry clears.
 */
#include "engine/ui/minimap_kit.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/instance_registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/minimap_marker.h"
#include "engine/ui/ui_camera.h"

namespace engine {

namespace {

ObjectRef<MiniMapView>* miniSlot = nullptr;
ObjectRef<WorldMapView>* worldSlot = nullptr;

// The slots are engine globals: dropped with the others between tests.
void RecordSlots() {
  static bool recorded = false;
  if (recorded) return;
  recorded = true;
  miniSlot = new ObjectRef<MiniMapView>();
  worldSlot = new ObjectRef<WorldMapView>();
  // Clearing the flag as well lets the next SetInstance create and record the slots again.
  InstanceRegistry::Record([] {
    delete miniSlot;
    delete worldSlot;
    miniSlot = nullptr;
    worldSlot = nullptr;
    recorded = false;
  });
}

}  // namespace

void MinimapController::RecomputeBounds() {
  if (boundsMode != BoundsMode::Manual) return;
  boundsCenter_ = customCenter_;
  // The border is added on both sides: a size of 100 with a border of 5 gives 110 in x and z,
  // while the height stays as set.
  boundsSize_ = Vector3(customSize_.x + 2.0f * border, customSize_.y, customSize_.z + 2.0f * border);
}

void MinimapController::Restart() { ++restartCount_; }

void MapViewBase::Restart() {
  MinimapController* c = controller.Get();
  if (c == nullptr) {
    shownTexture_.reset();
    return;
  }
  shownTexture_ = c->mapTexture();
  shownCenter_ = c->boundsCenter();
  shownSize_ = c->boundsSize();
}

// Offsets are measured from the view's centre. A point 10 units right of the centre, on a view 200
// wide showing 100 units at zoom 2, lands at 10 * 200 * 2 / 100 = 40. Bounds without extent give
// the centre and avoid a division by zero.
Vector2 MapViewBase::ToView(Vector3 world, float zoom, Vector2 scroll) const {
  if (shownSize_.x == 0.0f || shownSize_.z == 0.0f) return Vector2(0.0f, 0.0f);
  return Vector2((world.x - shownCenter_.x - scroll.x) * width * zoom / shownSize_.x,
                 (world.z - shownCenter_.z - scroll.y) * height * zoom / shownSize_.z);
}

std::vector<PlacedMarker> MapViewBase::Markers(float zoom, Vector2 scroll) const {
  std::vector<PlacedMarker> out;
  for (GameObject* root : World::Instance().Roots()) {
    for (MinimapMarker* m : root->GetComponentsInChildren<MinimapMarker>(false)) {
      GameObject* node = m->gameObject();
      // Markers beyond the view's edges are returned too, with offsets larger than half its size.
      out.push_back({node, m->kind, ToView(node->transform()->position(), zoom, scroll)});
    }
  }
  return out;
}

MiniMapView* MiniMapView::instance() { return miniSlot == nullptr ? nullptr : miniSlot->Get(); }

void MiniMapView::SetInstance(MiniMapView* view) {
  RecordSlots();
  *miniSlot = view;
}

Vector2 MiniMapView::scroll() const {
  Transform* t = followTarget.Get();
  if (t == nullptr) return Vector2(0.0f, 0.0f);
  const Vector3 p = t->position();
  // Scrolling by the target's distance from the centre makes ToView put the target itself at (0,
  // 0).
  return Vector2(p.x - shownCenter().x, p.z - shownCenter().z);
}

WorldMapView* WorldMapView::instance() { return worldSlot == nullptr ? nullptr : worldSlot->Get(); }

void WorldMapView::SetInstance(WorldMapView* view) {
  RecordSlots();
  *worldSlot = view;
}

void WorldMapView::ZoomIn(float amount) { zoom_ = std::clamp(zoom_ + amount, kMinZoom, kMaxZoom); }

void WorldMapView::ZoomOut(float amount) { zoom_ = std::clamp(zoom_ - amount, kMinZoom, kMaxZoom); }

// Undoes ToView for this view's zoom and scroll: the offset 40 from the example there gives 40 *
// 100 / (200 * 2) = 10 again. A view without width or height yields the scrolled centre on that
// axis. Height is lost in the mapping, so y is 0.
Vector3 WorldMapView::ToWorld(Vector2 offset) const {
  const float w = width * zoom_;
  const float h = height * zoom_;
  const float x = shownCenter().x + (w == 0.0f ? 0.0f : offset.x * shownSize().x / w) + scroll.x;
  const float z = shownCenter().z + (h == 0.0f ? 0.0f : offset.y * shownSize().z / h) + scroll.y;
  return Vector3(x, 0.0f, z);
}

void WorldMapView::Click(Vector2 offset) { onClick.Invoke(ToWorld(offset)); }

void WorldMapClickArea::OnClick() {
  WorldMapView* view = WorldMapView::instance();
  if (view == nullptr) return;
  // Brings the pointer into this area's local space, so the offset counts from the area's own
  // origin, which has to match the centre of the map.
  const Vector3 local = transform()->InverseTransformPoint(UIDriver::pointerPosition());
  view->Click(Vector2(local.x, local.y));
}

}  // namespace engine
