#pragma once
// The in-zone bar on the main scene while the player is in the hunting zone: the meets left of
// the VIP level's allowance, the legendary pet in the zone with its countdown and a walk to its
// area, the one-key catch screen and the exit. The main-scene screen manager shows it only
// inside the zone. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>

#include "core/services/time_mgr.h"
#include "engine/core/object.h"
#include "proto/hunting.pb.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
class CreateModelPreviewInfo;
class ModelPreviewWidget;

// The legendary pet of the zone on the bar; registered for second ticks while visible and hides
// itself when its time runs out.
class HuntingZoneSceneLendaryPetContainer : public ITimeModule {
 public:
  static constexpr float kModelScale = 1.2f;

  explicit HuntingZoneSceneLendaryPetContainer(engine::GameObject* _parentGO);
  ~HuntingZoneSceneLendaryPetContainer() override;

  void Show(const pb::MsgHuntingFiledLendaryPetInfo* _msgLendaryPetInfo);
  void SetVisible(bool _visible);
  bool IsVisible() const { return visible; }
  void OnTimeEvent(eTimeEventType _eTET) override;
  // Walks to the shown pet's hunting area in the current scene; there the fight is asked for.
  void OnLendaryButton();
  // The walk's end: arrived while the same pet is shown, the server is asked to fight it once it
  // has answered what was sent before (the walk's last report may meet a wild pet), and only when
  // no battle is open then.
  void OnLendaryArrived(bool _isFinished, std::uint32_t _petCfgId);

  std::uint32_t GetLeftTime() const;
  engine::UILabel* GetLeftTimeLabel() const { return leftTimeLabel.Get(); }
  engine::UILabel* GetAreaLabel() const { return areaLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> leftTimeLabel;
  engine::ObjectRef<engine::UILabel> areaLabel;
  std::unique_ptr<ModelPreviewWidget> previewWidget;
  std::unique_ptr<CreateModelPreviewInfo> previewInfo;
  std::optional<pb::MsgHuntingFiledLendaryPetInfo> msgLendaryPetInfo;
  std::uint32_t syncTime = 0;
  bool visible = false;
};

class HuntingZoneSceneUI : public TBaseUI<HuntingZoneSceneUI> {
 public:
  HuntingZoneSceneUI();
  ~HuntingZoneSceneUI() override;

  void OnPreClose() override;
  void OnPreOpen() override;
  void OnInitUICtrl() override;
  void Release() override;

  void OnInfoUpdateAction(const pb::MsgHuntingFieldInfoSync& _msg);

  engine::UILabel* GetLeftTimeLabel() const { return leftTimeLabel.Get(); }
  HuntingZoneSceneLendaryPetContainer* GetLendaryPetContainer() const { return lendaryPetContainer.get(); }

 private:
  void unsubscribe();
  void refreshMeets();

  engine::ObjectRef<engine::UILabel> leftTimeLabel;
  std::unique_ptr<HuntingZoneSceneLendaryPetContainer> lendaryPetContainer;
  std::optional<pb::MsgHuntingFieldInfoSync> msgInfoSync;
  bool subscribed = false;
};
