#pragma once
// The welfare window's food panel (type 202): up to three daily meal slots, each free inside its
// hours of the server's time and for diamonds once they have passed, as PowerMgr reports them. The
// slots are looked at again every second while the panel is open; with fewer meal rows than slots
// the spare slots keep what they showed. Listens to PowerMgr and the time manager only while
// open. Main thread.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/services/time_mgr.h"
#include "engine/core/object.h"
#include "ui/widgets/i_activity_ui_module.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class PowerConfig;

class ActivityFoodWidget {
 public:
  explicit ActivityFoodWidget(engine::GameObject* _parentGO);

  void Refresh(const PowerConfig& _cfg);
  std::string getTimeString(bool _isInTime) const;

  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  engine::UIButton* GetByDiamondButton() const { return getByDiamondButton.Get(); }
  engine::UILabel* GetDiamondLabel() const { return diamondLabel.Get(); }
  engine::UIButton* GetButton() const { return getButton.Get(); }
  engine::UIButton* GetGrayButton() const { return grayButton.Get(); }
  engine::UISprite* GetGotSprite() const { return gotSprite.Get(); }
  engine::UISprite* GetTopSprite() const { return topSprite.Get(); }
  engine::UILabel* GetTimeLabel() const { return timeLabel.Get(); }
  const PowerConfig* GetPowerCfg() const { return powerCfg; }

 private:
  void onGetClicked();
  void onDiamondClicked();

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> getByDiamondButton;
  engine::ObjectRef<engine::UILabel> diamondLabel;
  engine::ObjectRef<engine::UIButton> getButton;
  engine::ObjectRef<engine::UIButton> grayButton;
  engine::ObjectRef<engine::UISprite> gotSprite;
  engine::ObjectRef<engine::UISprite> topSprite;
  engine::ObjectRef<engine::UILabel> timeLabel;
  const PowerConfig* powerCfg = nullptr;
};

class ActivityFoodUIModule : public IActivityUIModule, public ITimeModule {
 public:
  static constexpr std::size_t kSlotCount = 3;

  explicit ActivityFoodUIModule(engine::GameObject* _parentGO);
  ~ActivityFoodUIModule() override;

  bool IsHaveRedPoint() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void OnTimeEvent(eTimeEventType _eTET) override;

  ActivityFoodWidget* GetWidget(std::size_t _i) const { return _i < widgets.size() ? widgets[_i].get() : nullptr; }

 private:
  void refresh();
  void onSync() { refresh(); }
  void onGetPower(std::uint32_t _id);

  std::array<std::unique_ptr<ActivityFoodWidget>, kSlotCount> widgets;
  bool timeRegistered = false;
};
