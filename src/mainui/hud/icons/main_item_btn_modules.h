/*
 * Declares one module class per button group, all built on the same base and told apart by
 * GetMainItemType. The constructors connect the buttons to the public click handlers, which can
 * also be called directly. Only the berry module reacts to opening and closing, because it listens
 * for plot changes while shown.
 */
#pragma once
// The context button groups other than fishing: the hide-and-show fold of the bottom icon bars,
// NPC talk, pick-up, berry plot and scene-pet talk. Each press acts only on the manager's near
// object of its own kind; requests carry the object's id and table ids, never server text.
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "mainui/hud/icons/i_main_item_btn_module.h"

namespace engine {
class GameObject;
class TweenPosition;
class UISprite;
}  // namespace engine
class SceneObject;

class MainHideAndShowItemBtnModule : public IMainItemBtnModule {
 public:
  MainHideAndShowItemBtnModule(MainItemButtonMgr* _mgr, engine::GameObject* _parentGO);
  eMainItemButtonType GetMainItemType() const override { return eMainItemButtonType::eMIBT_HideAndShow; }
  void onHitShowClicked();
  bool IsExpand() const { return isExpand; }
  void UpdateRedPoint();
  bool IsRedPointOn() const;

 private:
  // References to tweens on the bottom and right bars, which this module does not own; each is
  // checked before use.
  std::vector<engine::ObjectRef<engine::TweenPosition>> iconTweenPosList;
  // True while the bars are folded out. The constructor ends with it true, and each press flips
  // it.
  bool isExpand = true;
  engine::ObjectRef<engine::UISprite> redPointSprite;
};

class MainNpcTalkItemBtnModule : public IMainItemBtnModule {
 public:
  MainNpcTalkItemBtnModule(MainItemButtonMgr* _mgr, engine::GameObject* _parentGO);
  eMainItemButtonType GetMainItemType() const override { return eMainItemButtonType::eMIBT_NpcTalk; }
  void onClicked();
};

class MainPickItemBtnModule : public IMainItemBtnModule {
 public:
  MainPickItemBtnModule(MainItemButtonMgr* _mgr, engine::GameObject* _parentGO);
  eMainItemButtonType GetMainItemType() const override { return eMainItemButtonType::eMIBT_PickItem; }
  void onClicked();
};

class MainScenePetTalkItemBtnModule : public IMainItemBtnModule {
 public:
  // The scene config ID in which a press on a scene pet starts a fight instead of a talk.
  static constexpr std::int32_t kDirectFightSceneId = 210;
  MainScenePetTalkItemBtnModule(MainItemButtonMgr* _mgr, engine::GameObject* _parentGO);
  eMainItemButtonType GetMainItemType() const override { return eMainItemButtonType::eMIBT_ScenePet; }
  void onClicked();
};

class MainBerryItemBtnModule : public IMainItemBtnModule {
 public:
  // The item type the player must hold before a watering request is sent.
  static constexpr std::int32_t kWateringItemType = 11009;
  MainBerryItemBtnModule(MainItemButtonMgr* _mgr, engine::GameObject* _parentGO);
  ~MainBerryItemBtnModule() override;
  eMainItemButtonType GetMainItemType() const override { return eMainItemButtonType::eMIBT_Berry; }
  void onBerryInfoSyncAction();
  void onPlantClicked();
  void onWateringClicked();
  void onPickClicked();
  // The plot the buttons currently act on, or null before the first opening near an object and
  // after closing.
  SceneObject* GetBerrySoftSoilObj() const { return berrySoftSoilObj; }

 protected:
  // Opening and closing bound the subscription to plot pushes.
  void onPreOpen() override;
  void onPreClose() override;

 private:
  engine::ObjectRef<engine::GameObject> plantButton;
  engine::ObjectRef<engine::GameObject> pickButton;
  engine::ObjectRef<engine::GameObject> wateringButton;
  // Not owned. Set from the manager's near object on each sync and cleared on closing.
  SceneObject* berrySoftSoilObj = nullptr;
  // Keeps repeated openings from adding the handler twice, and tells the destructor whether one is
  // left to remove.
  bool subscribed = false;
};
