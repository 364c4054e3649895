#pragma once
// The achievement tab's sub-tab menu: one button per achievement type (the page's types less
// intimacy), copied from the menu's template and stacked downwards; choosing one selects it and
// calls back with its type. Showing or hiding the menu turns the arrow a quarter turn. Made once
// by the quest book's achievement tab. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "config/tables/achievement_config.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}  // namespace engine

class AchieveQuestTabWidget {
 public:
  AchieveQuestTabWidget(engine::GameObject* _root, eAchievementType _type, std::function<void(eAchievementType)> _onTabAction);

  void SetSelected(bool _selected);
  void SetRedSprite(bool _red);
  void SetVisable(bool _visible);
  eAchievementType GetTabType() const { return tabType; }
  bool IsSelected() const { return selected; }
  bool IsRed() const;
  engine::GameObject* GetRoot() const { return root.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> root;
  eAchievementType tabType;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  engine::ObjectRef<engine::GameObject> noSelectedSprite;
  engine::ObjectRef<engine::GameObject> redSprite;
  std::function<void(eAchievementType)> onTabAction;
  bool selected = false;
};

class AchieveQuestTabContainer {
 public:
  static constexpr std::array<eAchievementType, 17> kTabTypes{
      eAchievementType::eAT_CatchPet,   eAchievementType::eAT_PetDex,        eAchievementType::eAT_PetLv,
      eAchievementType::eAT_PetDegree,  eAchievementType::eAT_PetStar,       eAchievementType::eAT_PetTrain,
      eAchievementType::eAT_FightPower, eAchievementType::eAT_DefeatedNpc,   eAchievementType::eAT_PetExpedition,
      eAchievementType::eAT_AttrConquest, eAchievementType::eAT_Hunting,     eAchievementType::eAT_Forest,
      eAchievementType::eAT_RuneTowerLoayer, eAchievementType::eAT_Arena,    eAchievementType::eAT_PvpLeague,
      eAchievementType::eAT_CrossLeague, eAchievementType::eAT_HonorLeague};

  AchieveQuestTabContainer(engine::GameObject* _root, std::function<void(eAchievementType)> _onTabAction);

  void ShowTabInfo(eAchievementType _type);
  void SetVisable(bool _visible);
  void SetRedSprite(bool _red);

  AchieveQuestTabWidget* GetTab(eAchievementType _type) const;
  eAchievementType GetCurAchieveType() const { return curAchieveType; }
  bool IsMenuVisible() const;
  engine::GameObject* GetArrow() const { return tabSprite.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> tabContainer;
  engine::ObjectRef<engine::GameObject> tabSprite;
  std::map<eAchievementType, std::unique_ptr<AchieveQuestTabWidget>> achieveTabDict;
  eAchievementType curAchieveType = eAchievementType::eAT_CatchPet;
  std::function<void(eAchievementType)> onTabAction;
};
