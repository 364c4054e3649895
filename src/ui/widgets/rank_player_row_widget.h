#pragma once
// One player's row of a ranking grid: head, level, name, points and the place, as one of three
// top sprites or a number past them. The row's own button runs OnClick. A row is named by its
// place plus kNameBase, so the grid's name sort keeps the rows in place order.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/object.h"
#include "ui/widgets/list_item_value.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class RankPlayerRowWidget : public IGridItemValue {
 public:
  static constexpr std::uint32_t kNameBase = 1000;

  void Init(engine::GameObject* _parentGO) override;
  virtual void OnClick() = 0;
  engine::GameObject* GetTop3Widget() const { return top3Widget.Get(); }
  engine::GameObject* GetOtherRankWidget() const { return otherRankWidget.Get(); }
  engine::UISprite* GetRankSprite(std::int32_t _place) const;
  engine::UILabel* GetRankLabel() const { return rankLabel.Get(); }

 protected:
  void ShowPlayer(std::uint32_t _headImage, std::uint32_t _lv, std::string _nameText, std::uint32_t _point, std::uint32_t _rankIndex);

 private:
  engine::ObjectRef<engine::UISprite> headSprite;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> arenaPointLabel;
  engine::ObjectRef<engine::GameObject> top3Widget;
  std::map<std::int32_t, engine::ObjectRef<engine::UISprite>> rankSpriteDict;
  engine::ObjectRef<engine::GameObject> otherRankWidget;
  engine::ObjectRef<engine::UILabel> rankLabel;
};
