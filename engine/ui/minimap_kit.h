#pragma once
// The minimap kit: one map controller holding the current map image and the box of the world it
// shows, a mini-map view that follows a target on the main screen and a world-map view that shows
// the whole image, zooms and reports a click as the world position under it. Both views are found
// through their static instance slots. World x runs along the image to the right, world z
// upwards; nothing is rotated. The views take up a new image and bounds when restarted. Nothing is
// drawn: the views keep what they would show. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_callback.h"
#include "engine/ui/ui_event_receiver.h"

namespace engine {

class GameObject;
class Texture2D;
class Transform;
class MiniMapView;
class WorldMapView;

class MinimapController : public Behaviour {
 public:
  enum class BoundsMode : std::int32_t { Auto = 0, Manual = 1 };

  void SetMapTexture(std::shared_ptr<Texture2D> texture) { mapTexture_ = std::move(texture); }
  void ClearMapTexture() { mapTexture_.reset(); }
  const std::shared_ptr<Texture2D>& mapTexture() const { return mapTexture_; }
  bool HasMapTexture() const { return mapTexture_ != nullptr; }

  void SetCustomBounds(Vector3 size, Vector3 center) {
    customSize_ = size;
    customCenter_ = center;
  }
  BoundsMode boundsMode = BoundsMode::Auto;
  // The kit's own border around the bounds, in world units on each side.
  float border = 0.0f;
  // Takes the custom bounds in manual mode; in automatic mode keeps the bounds it had.
  void RecomputeBounds();
  // The box the image covers (centre and size), as last recomputed.
  Vector3 boundsCenter() const { return boundsCenter_; }
  Vector3 boundsSize() const { return boundsSize_; }
  // The restart that takes up the image and bounds set since the last one.
  void Restart();
  std::int32_t restartCount() const { return restartCount_; }

  ObjectRef<MiniMapView> miniMapView;
  ObjectRef<WorldMapView> worldMapView;

 private:
  std::shared_ptr<Texture2D> mapTexture_;
  Vector3 customSize_;
  Vector3 customCenter_;
  Vector3 boundsCenter_;
  Vector3 boundsSize_;
  std::int32_t restartCount_ = 0;
};

// A marker placed on a view: its node's kind and its offset from the view's centre.
struct PlacedMarker {
  GameObject* node = nullptr;
  std::int32_t kind = 0;
  Vector2 offset;
};

// What both views share: the controller they show, the image and bounds taken at their last restart.
class MapViewBase : public Behaviour {
 public:
  float width = 0.0f;
  float height = 0.0f;
  ObjectRef<MinimapController> controller;

  void Restart();
  const std::shared_ptr<Texture2D>& shownTexture() const { return shownTexture_; }
  Vector3 shownCenter() const { return shownCenter_; }
  Vector3 shownSize() const { return shownSize_; }
  // The view offset of a world position (the inverse of the click mapping at zoom 1 without scroll
  // for the mini-map's follow frame); a view without bounds places everything at its centre.
  Vector2 ToView(Vector3 world, float zoom, Vector2 scroll) const;
  // The marked nodes of the loaded scenes (kinds 1 local player, 2 other players, 3 NPCs), active
  // ones only, placed by the same mapping.
  std::vector<PlacedMarker> Markers(float zoom, Vector2 scroll) const;

 private:
  std::shared_ptr<Texture2D> shownTexture_;
  Vector3 shownCenter_;
  Vector3 shownSize_;
};

class MiniMapView : public MapViewBase {
 public:
  static MiniMapView* instance();
  static void SetInstance(MiniMapView* view);

  ObjectRef<Transform> followTarget;
  // The view keeps the follow target at its centre: the scroll is the target's position.
  Vector2 scroll() const;
  std::vector<PlacedMarker> Markers() const { return MapViewBase::Markers(1.0f, scroll()); }
};

class WorldMapView : public MapViewBase {
 public:
  static constexpr float kMinZoom = 1.0f;
  static constexpr float kMaxZoom = 4.0f;

  static WorldMapView* instance();
  static void SetInstance(WorldMapView* view);

  // The texture drawn as the main texture of the view's material (set by the map screen).
  std::shared_ptr<Texture2D> materialMainTexture;
  float zoom() const { return zoom_; }
  Vector2 scroll;
  // Zoom in or out by adding or taking the amount, within the limits.
  void ZoomIn(float amount);
  void ZoomOut(float amount);
  // The world position under a click at the offset from the view's centre, height 0.
  Vector3 ToWorld(Vector2 offset) const;
  // A click on the view: raises onClick with the world position under it.
  void Click(Vector2 offset);
  UICallback<Vector3> onClick;
  std::vector<PlacedMarker> Markers() const { return MapViewBase::Markers(zoom_, scroll); }

 private:
  float zoom_ = 1.0f;
};

// The image of the world-map view: a click on it reports the world position under the pointer
// through the view in the instance slot. The image's size is the view's.
class WorldMapClickArea : public Behaviour, public UIEventReceiver {
 public:
  void OnClick() override;
};

}  // namespace engine
