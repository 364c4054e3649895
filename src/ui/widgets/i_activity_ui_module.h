#pragma once
// The base of an activity panel: a plain object over the panel's root, owned by its screen. It
// shows the activity's time span in "AtyTimeContainer/AtyTimeLabel" and makes
// "AtyDescContainer/AtyDescButton" show the activity's description. Showing runs the open step
// and then activates the root; hiding runs the close step and then deactivates it, also when the
// panel already is in the requested state.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

// An activity by its number; the activity subsystem names the members.
enum class eActivityType : std::int32_t;

class IActivityUIModule {
 public:
  // The growth fund's description is the rule screen's growth-fund page, not a server text.
  static constexpr std::int32_t kGrowthFundActivityType = 25;

  // A null root stores nothing: the type stays 0 and the panel has no label or button.
  IActivityUIModule(engine::GameObject* _parentGO, eActivityType _activityType);
  virtual ~IActivityUIModule() = default;
  IActivityUIModule(const IActivityUIModule&) = delete;
  IActivityUIModule& operator=(const IActivityUIModule&) = delete;

  virtual bool IsHaveRedPoint();
  virtual void OnPreOpen();
  // Writes the activity's time span from the last activity list; without an entry of the panel's
  // type the label keeps its text.
  virtual void Refresh();
  virtual void OnPreClose();

  void SetVisible(bool _value);
  bool IsVisible() const;
  eActivityType ActivityType() const { return activityType; }

 protected:
  engine::ObjectRef<engine::GameObject> parentGO;
  eActivityType activityType{};
  engine::ObjectRef<engine::UILabel> activityTimeLabel;

 private:
  void OnDescButtonClicked();

  // The button's click and a detail answer arriving later reach the panel only while it exists.
  std::shared_ptr<IActivityUIModule*> self_ = std::make_shared<IActivityUIModule*>(this);
};
