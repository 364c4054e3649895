#pragma once
// One required-item slot of the degree tab: the item icon with "held/1", and a mark for worn
// (none), held ("YesSprite" and a red point) or missing ("NoSprite", with a red point when it can
// be composed). A tap opens the compose screen for a worn item a recipe makes, the wear pop-up
// for a held one, else the ways to obtain it or its piece merge. Owned by the tab; main thread.
#include <cstdint>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "proto/pet.pb.h"

class RewardItemWidget;
class ItemConfig;
namespace engine {
class UISprite;
}

class DegreeItemWidget {
 public:
  explicit DegreeItemWidget(engine::GameObject* _parentGO);
  ~DegreeItemWidget();
  DegreeItemWidget(const DegreeItemWidget&) = delete;
  DegreeItemWidget& operator=(const DegreeItemWidget&) = delete;

  void Refresh(std::uint32_t _itemId, std::shared_ptr<const pb::MsgPetInfo> _petInfo);
  void PlayEffect();
  void SetVisible(bool _visible);
  void OnClick();

  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  RewardItemWidget* GetRewardItemWidget() const { return rwdItemWidget.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::UISprite> canWearSprite;
  engine::ObjectRef<engine::UISprite> noCanWearSprite;
  engine::ObjectRef<engine::UISprite> redPointSprite;
  const ItemConfig* itemCfg = nullptr;
  std::shared_ptr<const pb::MsgPetInfo> msgPetInfo;
};
