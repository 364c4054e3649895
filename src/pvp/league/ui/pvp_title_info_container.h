#pragma once
// The fold-out list of the ten PvP titles, each marked owned up to the player's highest PvP
// title. Picking a title the player does not hold shows a hint; a held one goes to the caller.
// Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "config/tables/player_title_type.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class UISprite;
}  // namespace engine
class PlayerTitleItem;

class PvpTitleInfoContainer {
 public:
  static constexpr std::uint32_t kTitleCount = 10;

  // Without a container object it builds nothing.
  PvpTitleInfoContainer(engine::GameObject* _parentGO, std::function<void()> _onTitleButton,
                        std::function<void(ePlayerTitleType)> _onSetPlayerTitleAction);
  ~PvpTitleInfoContainer();
  // With `_onlyOwned` the titles above the highest held one are hidden.
  void Refresh(bool _onlyOwned);
  void onClickPlayerTitle(ePlayerTitleType _titleType);
  void SetUnVisableTitleGridItems();
  void SetShowTitleState(bool _isShow);
  bool IsShowNow() const { return isShowNow; }
  void Clear() {}
  const std::vector<std::unique_ptr<PlayerTitleItem>>& GetTitleItems() const { return pvpTitleItemList; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> pvpTitleButton;
  engine::ObjectRef<engine::GameObject> pvpArrowSprite;
  std::vector<std::unique_ptr<PlayerTitleItem>> pvpTitleItemList;
  std::function<void(ePlayerTitleType)> onSetPlayerTitleAction;
  bool isShowNow = false;
};
