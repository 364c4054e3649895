#pragma once
// The pet detail pop-up of a battle status plate: the pet's degree, star grade, training degree
// and intimacy level. The caller places the card after showing it; a tap on the backdrop closes
// it. Main thread only.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/ui_widget.h"
#include "proto/fight.pb.h"
#include "ui/base_ui.h"

class FightPetDetailInfoUI : public TBaseUI<FightPetDetailInfoUI> {
 public:
  // The card's places beside the player's plate and the other side's.
  static constexpr float kOwnX = -630.0f, kOwnY = -135.0f;
  static constexpr float kOtherX = 630.0f, kOtherY = 240.0f;

  void OnInitUICtrl() override;

  // Nothing shows without a record, a species row or an advanced-degree row for its degree.
  void ShowUI(const pb::FightPet* _fightPet);
  void SetPosition(float _x, float _y, float _z);

  const engine::UILabel* GetDegreeLabel() const { return degreeLabel.Get(); }
  const engine::UISprite* GetStarSprite() const { return starSprite.Get(); }
  const engine::UILabel* GetTrainLabel() const { return trainLabel.Get(); }
  const engine::UILabel* GetIntimacyLabel() const { return intimacyLabel.Get(); }
  engine::GameObject* GetContainer() const { return containerGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> containerGO;
  engine::ObjectRef<engine::UILabel> degreeLabel;
  engine::ObjectRef<engine::UISprite> starSprite;
  engine::ObjectRef<engine::UILabel> trainLabel;
  engine::ObjectRef<engine::UILabel> intimacyLabel;
};
