#pragma once
// What the battle command panels ask of subsystems that are not built beside them: the month-card
// record of the shop, the ball and bag-item list with the battle bag, the battle chat screen and
// the long-press tips. Filled where the client is assembled; an empty member answers as if its
// subsystem had nothing to say (no card, a plain item list, no screen). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/loop/singleton.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}
class PetInfo;
namespace pb {
class MsgItemInfo;
}

// What the item sub-panel lists.
enum class eFightItemType : std::int32_t { eFIT_HealItem = 0, eFIT_Ball = 1 };

// The item and ball sub-panel of the command panel.
class IFightSelectItemContainer {
 public:
  virtual ~IFightSelectItemContainer() = default;
  virtual void SetVisible(bool _visible) = 0;
  virtual void Refresh(eFightItemType _type) = 0;
};

class FightCommandPorts : public Singleton<FightCommandPorts> {
 public:
  // MonthCardMgr.IsHaveForeverCard.
  std::function<bool()> isHaveForeverCard;
  // FightSelectItemContainer over the panel's child "ItemContainer"; empty: a plain panel.
  std::function<std::unique_ptr<IFightSelectItemContainer>(engine::GameObject*)> itemContainer;
  // FightBagUI, the battle bag screen.
  std::function<void()> showFightBag;
  // FightDialogUI, the battle chat screen.
  std::function<void()> showFightDialog;
  // The long-press tips: the held button's local position and what it shows; hidden on release.
  std::function<void(engine::Vector3, std::uint32_t)> showSkillPress;
  std::function<void()> hideSkillPress;
  std::function<void(engine::Vector3, const PetInfo*)> showPetPress;
  std::function<void()> hidePetPress;
  // The item tip of a held ball-list cell, at the cell's world position; hidden on release.
  std::function<void(engine::Vector3, const pb::MsgItemInfo&)> showItemPress;
  std::function<void()> hideItemPress;

  bool IsHaveForeverCard() const { return isHaveForeverCard && isHaveForeverCard(); }
};
