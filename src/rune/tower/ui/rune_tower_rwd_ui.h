#pragma once
// The reward preview of one rune tower: its picture and name plate, the rune type it yields with
// its set bonus, and up to four of the items its layers drop (each once, in table order). Opened
// from the tower screen's rewards button. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UISprite;
}  // namespace engine
class RewardItemWidget;
class RuneTypeRwdWidget;

class RuneTowerRwdUI : public TBaseUI<RuneTowerRwdUI> {
 public:
  static constexpr std::size_t kItemCount = 4;

  struct TowerLook {
    const char* building;
    const char* font;
    std::int32_t width;
    std::int32_t height;
  };
  // The HP tower's look stands for type 1 and any type without its own.
  static TowerLook GetTowerLook(std::uint32_t _towerType);
  // The non-zero drop items of the tower's layers, each the first time it appears, at most four.
  static std::vector<std::uint32_t> CollectDropItems(std::uint32_t _towerType);

  RuneTowerRwdUI();
  ~RuneTowerRwdUI() override;

  void ShowUI(std::uint32_t _towerType);
  void OnInitUICtrl() override;

  engine::UISprite* GetTowerSprite() const { return towerSprite.Get(); }
  engine::UISprite* GetTowerNameSprite() const { return towerNameSprite.Get(); }
  const std::array<std::unique_ptr<RewardItemWidget>, kItemCount>& GetRwdItemWidgetList() const { return rwdItemWidgetList; }

 private:
  engine::ObjectRef<engine::UISprite> towerSprite;
  engine::ObjectRef<engine::UISprite> towerNameSprite;
  std::unique_ptr<RuneTypeRwdWidget> runeTypeRwdWiget;
  std::array<std::unique_ptr<RewardItemWidget>, kItemCount> rwdItemWidgetList;
};
