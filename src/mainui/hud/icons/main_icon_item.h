#pragma once
// An icon of the main icon bars: its object, its red dot and its kind. The click goes to the bar
// that made it. The older MainIconItem kind shares the shape.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "mainui/hud/main_icon_types.h"

namespace engine {
class GameObject;
class UISprite;
}  // namespace engine

class MainIconItemBase {
 public:
  MainIconItemBase(engine::GameObject* _parentGO, std::function<void()> _onClick);
  virtual ~MainIconItemBase() = default;

  void SetVisible(bool _visible);
  bool IsVisible() const;
  void SetLocalPosition(float _x, float _y, float _z);
  engine::Vector3 GetLocalPosition() const;
  virtual void SetRedPoint(bool _isRed);
  // The dot's own flag, whether or not the icon is shown.
  bool IsHaveRedPoint() const;
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }

 protected:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> redSprite;
};

class MainTopIconContainer;

class MainTopIconItem : public MainIconItemBase {
 public:
  MainTopIconItem(eMainTopIconItemType _type, engine::GameObject* _parentGO, MainTopIconContainer* _owner,
                  std::function<void()> _onClick);
  // Also refreshes the fold button's dot.
  void SetRedPoint(bool _isRed) override;
  // An extension point: false lets the click proceed.
  bool hotFixClickedHandle() { return false; }
  eMainTopIconItemType iconType;

 private:
  MainTopIconContainer* owner = nullptr;
};

class MainBottomIconItem : public MainIconItemBase {
 public:
  MainBottomIconItem(eMainBottomIconItemType _type, engine::GameObject* _parentGO, std::function<void()> _onClick)
      : MainIconItemBase(_parentGO, std::move(_onClick)), iconType(_type) {}
  eMainBottomIconItemType iconType;
};

class MainIconItem : public MainIconItemBase {
 public:
  // Its click opens its screen without the team check.
  MainIconItem(eMainIconItemType _type, engine::GameObject* _parentGO);
  eMainIconItemType iconType;
};

// Opens a click target by its screen's type name: a compiled or script screen shown (on a tab when
// it offers one); a name the build lacks logs one line and opens nothing.
class MainIconScreenOpener {
 public:
  // True when the screen exists.
  static bool Open(const std::string& _uiName, int _tab = -1);
  // The activity centre as the welfare window or the activity window.
  static bool OpenActivity(bool _isWelfare);
};
